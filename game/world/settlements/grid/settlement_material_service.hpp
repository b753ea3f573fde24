// ISettlementMaterialService: the colour of every settlement, a tinted copy of the colourable material in a
// normal and a burning variant, so that all units and buildings of one settlement look alike.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::engine::render {
class Material;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class ISettlementUtils;
class IRandomProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::data {
class ISettlementColorsDatabase;
}

namespace terrarch::world::settlements {

using MaterialRef = std::shared_ptr<engine::render::Material>;

class ISettlementMaterialService {
  public:
    virtual ~ISettlementMaterialService() = default;
    /// A material index for a new settlement; indices never repeat within a scene.
    virtual std::int32_t PickOutMaterialIndex() = 0;
    /// The material of colour index mod N.
    virtual MaterialRef GetMaterial(std::int32_t index) = 0;
    /// The material of the entity's settlement when it belongs to one, else the default material.
    virtual MaterialRef GetMaterial(ecs::generated::GameEntity& entity) = 0;
    /// The material of the settlement; the default one (and an error logged) when it is gone.
    virtual MaterialRef GetMaterial(ecs::core::Uid settlementUid) = 0;
    virtual MaterialRef GetDefaultMaterial() = 0;
    /// The burning material of colour index mod N.
    virtual MaterialRef GetFireMaterial(std::int32_t index) = 0;
    virtual MaterialRef GetFireDefaultMaterial() = 0;
    /// The burning material of the entity's settlement when it belongs to one, else the default burning
    /// material.
    virtual MaterialRef GetFireMaterial(ecs::generated::GameEntity& entity) = 0;
    /// The burning material of the settlement; the default one (and an error logged) when it is gone.
    virtual MaterialRef GetFireMaterial(ecs::core::Uid settlementUid) = 0;
};

namespace Impls {

/// Tints its copies once, when the container starts. The index pool lives as long as the scene: a world
/// reset does not refill it.
class SettlementMaterialService final : public ISettlementMaterialService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&, ecs::core::IRandomProvider&,
                                      const data::ISettlementColorsDatabase&>;
    using Contracts = engine::di::Contracts<ISettlementMaterialService, engine::di::IInitializable>;
    SettlementMaterialService(ecs::core::ISettlementUtils& settlementContext, ecs::core::IRandomProvider& randomProvider,
                              const data::ISettlementColorsDatabase& colors);

    std::int32_t PickOutMaterialIndex() override;
    MaterialRef GetMaterial(std::int32_t index) override;
    MaterialRef GetMaterial(ecs::generated::GameEntity& entity) override;
    MaterialRef GetMaterial(ecs::core::Uid settlementUid) override;
    MaterialRef GetDefaultMaterial() override { return _defaultMaterial; }
    MaterialRef GetFireMaterial(std::int32_t index) override;
    MaterialRef GetFireDefaultMaterial() override { return _fireMaterial; }
    MaterialRef GetFireMaterial(ecs::generated::GameEntity& entity) override;
    MaterialRef GetFireMaterial(ecs::core::Uid settlementUid) override;
    /// Fills the index pool and makes the N tinted copies of both materials (property "_Color").
    void Initialize() override;

  private:
    /// The settlement's MaterialIndex, or nothing (an error logged) when it is gone.
    bool TryGetIndex(ecs::core::Uid settlementUid, std::int32_t& index);
    std::size_t Slot(std::int32_t index) const;

    ecs::core::ISettlementUtils& _settlementContext;
    ecs::core::IRandomProvider& _randomProvider;
    const data::ISettlementColorsDatabase& _colorsDatabase;
    MaterialRef _defaultMaterial;
    MaterialRef _fireMaterial;
    std::vector<MaterialRef> _materials;
    std::vector<MaterialRef> _fireMaterials;
    std::vector<std::int32_t> _possibleIndexes;  // the colours not yet handed out in this cycle
    std::int32_t _currentLoop = 0;               // completed cycles
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
