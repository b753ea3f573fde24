// The templates of the unit view and of each unit model, and the binding of their pools and factories in
// a game scene.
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

/// Binds the unit looks, the unit view pool, a model pool per unit row and model (humanoids draw with the
/// human model, the others with the animal model), the model factory and the unit factory.
void BindUnitViews(engine::di::Container& container, engine::scene::Scene& scene, const data::IUnitDatabase& units,
                   const data::IUnitSettingsDatabase& settings);

}  // namespace terrarch::app
