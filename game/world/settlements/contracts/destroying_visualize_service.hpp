// IDestroyingVisualizeService as the map calls it: an object plays its end and is destroyed shortly after.
#pragma once

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::settlements {

class IDestroyingVisualizeService {
  public:
    virtual ~IDestroyingVisualizeService() = default;
    /// Unless the entity is destroyed or already on its way out, schedules its destruction after its
    /// destroy animation.
    virtual void Destroy(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::settlements
