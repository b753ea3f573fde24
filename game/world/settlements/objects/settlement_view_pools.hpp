// The view templates and pools of items, buildings and plants, bound in a game scene.
#pragma once

#include <string>

#include "engine/scene/template.hpp"

namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Scene;
}

namespace terrarch::world::settlements {

/// The sorting layer of the pooled object views: above the tile map's layers (layer 0), whose orders the
/// objects' height-based orders would otherwise fall below.
inline constexpr int kObjectsSortingLayer = 1;

/// A root object with a sprite renderer and the item view over it.
engine::scene::Template ItemViewTemplate(std::string name);

/// A root object with a sprite renderer and the building view over it.
engine::scene::Template BuildingViewTemplate(std::string name);

/// A root object with a sprite renderer and the plant view over it.
engine::scene::Template PlantViewTemplate(std::string name);

/// Each binds one view pool (initialised at order -1000) in `scene`, with the template named by the plant
/// prefabs, building prefabs or item icons table.
void BindPlantViewPool(engine::di::Container& container, engine::scene::Scene& scene);
void BindBuildingViewPool(engine::di::Container& container, engine::scene::Scene& scene);
void BindItemViewPool(engine::di::Container& container, engine::scene::Scene& scene);

}  // namespace terrarch::world::settlements
