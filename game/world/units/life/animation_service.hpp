// IAnimationService: the animation a unit plays, chosen from its current task.
#pragma once

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IAnimationService {
  public:
    virtual ~IAnimationService() = default;
    /// Called when the unit's task changes and every frame for every moving unit.
    virtual void UpdateAnimation(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::units
