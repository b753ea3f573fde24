// The templates of the unit view and of each unit model, and the binding of their pools in a game scene.
#pragma once

namespace terrarch::data {
class IUnitDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Scene;
}

namespace terrarch::app {

/// Binds the unit view pool, then a model pool per unit row and model, in the table's order (humanoids draw
/// with the human model, the others with the animal model), all made at the initialization order -1000.
void BindUnitViewPools(engine::di::Container& container, engine::scene::Scene& scene, const data::IUnitDatabase& units,
                   const data::IUnitSettingsDatabase& settings);

}  // namespace terrarch::app
