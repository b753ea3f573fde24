// The per-type effects a building view gets when it is linked, as the views call them.
#pragma once

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core::Impls {
class BuildingView;
}

namespace terrarch::world::settlements {

class IBuildingInitializeService {
  public:
    virtual ~IBuildingInitializeService() = default;
    /// Runs, in registration order, every building-effect strategy of the entity's object type.
    virtual void InitializeBuilding(ecs::core::Impls::BuildingView& view,
                                    ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::settlements
