// ISettlementMaterialService: the materials that settlements give their objects.
#pragma once

#include <memory>

namespace terrarch::engine::render {
class Material;
}

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::settlements {

class ISettlementMaterialService {
  public:
    virtual ~ISettlementMaterialService() = default;
    /// The burning material of the entity's settlement when it belongs to one, else the default burning
    /// material.
    virtual std::shared_ptr<engine::render::Material> GetFireMaterial(ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::settlements
