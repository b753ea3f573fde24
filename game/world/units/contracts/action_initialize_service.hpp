// IActionInitializeService: gives a new unit, or a building with a brain, its brain of default works (built
// in game/world/units/ai/action_initialize_service_impl.hpp).
#pragma once

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IActionInitializeService {
  public:
    virtual ~IActionInitializeService() = default;
    /// A new brain with one work per action the brain-actions table lists for the entity's object type,
    /// in table order; then Brain is that brain, Memory a new empty list and Task None.
    virtual void InitializeDefaultBrain(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::units
