// The unit tools: one creature or person per tap where the player taps, paid at once at the tool's first
// price; a tap where the creature cannot stand shows the refusal particle and costs nothing.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class IToolsManaPriceDatabase;
class IUnitProducingBuildingDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::persistence {
class IBalanceState;
class ITechnologiesState;
}  // namespace terrarch::persistence
namespace terrarch::world::map {
class IMap;
class ITileLayersService;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class ISettlementService;
}
namespace terrarch::world::units {
class IAllowForMovingService;
class IUnitService;
}  // namespace terrarch::world::units

namespace terrarch::world::tools {

class IParticleEffectService;

/// What every unit tool is built with; bound once in the scene.
struct UnitToolServices {
    using Inject = engine::di::Inject<const units::IAllowForMovingService&, ecs::core::IRandomProvider&, map::IMap&,
                                      units::IUnitService&, IParticleEffectService&,
                                      const data::IToolsManaPriceDatabase&, persistence::IBalanceState&,
                                      engine::di::SignalBus&>;
    const units::IAllowForMovingService& allowForMovingService;
    ecs::core::IRandomProvider& randomProvider;
    map::IMap& map;
    units::IUnitService& unitService;
    IParticleEffectService& particleEffectService;
    const data::IToolsManaPriceDatabase& toolsManaPriceDatabase;
    persistence::IBalanceState& balance;
    engine::di::SignalBus& signalBus;

    /// The tool's price (entry 0 of its prices, read at each use) when the mana covers it; otherwise opens
    /// "UnlockToolByMana" on the local window layer and gives false.
    bool CanPay(data::EToolType type) const;
    /// Takes the price and reports the spending.
    void Charge(data::EToolType type) const;
    /// The point limited to the map's world rectangle.
    core::Vector2 Clamp(core::Vector2 worldPoint) const;
    /// The tile of a point, halves away from zero, kept on the map (the rectangle's far edge is the last
    /// tile's, not one past it).
    core::Vector2Short TileOf(core::Vector2 point) const;
    /// The refusal particle, shifted right by a random half tile at most.
    void Refuse(core::Vector2 point) const;
};

class AUnitToolStrategy : public IUseToolStrategy {
  public:
    /// One tap: spawns the unit at the clamped point when the tool allows it there and it can stand on that
    /// tile, then charges; otherwise plays the refusal particle.
    void Use(engine::scene::Vector2 worldPoint) override;
    /// Pushes UseToolEvent once for a touch that spawned anything.
    void Stop() override;
    bool IsSpawned() const { return _isSpawned; }

  protected:
    explicit AUnitToolStrategy(const UnitToolServices& services) : _services(services) {}

    /// The kind to spawn; read after CanUnitSpawn, which may choose it.
    virtual data::EObjectType UnitType() const = 0;
    virtual std::int32_t Level() { return 0; }
    /// Called with the new unit once it exists.
    virtual void OnSpawn(ecs::generated::GameEntity& /*entity*/) {}
    virtual bool CanUnitSpawn(core::Vector2 /*spawnPosition*/) { return true; }

    const UnitToolServices& Services() const { return _services; }

  private:
    const UnitToolServices& _services;
    bool _isSpawned = false;
};

/// A tool that spawns one fixed kind.
template <data::EToolType TTool, data::EObjectType TUnit, std::int32_t TLevel = 0>
class ASingleUnitToolStrategy : public AUnitToolStrategy {
  public:
    using Inject = engine::di::Inject<const UnitToolServices&>;
    explicit ASingleUnitToolStrategy(const UnitToolServices& services) : AUnitToolStrategy(services) {}
    data::EToolType Type() const override { return TTool; }

  protected:
    data::EObjectType UnitType() const override { return TUnit; }
    std::int32_t Level() override { return TLevel; }
};

using data::EObjectType;
using data::EToolType;

// clang-format off
class ChickenToolStrategy final : public ASingleUnitToolStrategy<EToolType::Chicken, EObjectType::Chicken> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class PigToolStrategy final : public ASingleUnitToolStrategy<EToolType::Pig, EObjectType::Pig> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class SheepToolStrategy final : public ASingleUnitToolStrategy<EToolType::Sheep, EObjectType::Sheep> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class WolfToolStrategy final : public ASingleUnitToolStrategy<EToolType::Wolf, EObjectType::Wolf> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class ZombieToolStrategy final : public ASingleUnitToolStrategy<EToolType::Zombie, EObjectType::Zombie> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class AncientCockroachToolStrategy final : public ASingleUnitToolStrategy<EToolType::AncientCockroach, EObjectType::AncientCockroach> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class AcidSlimeToolStrategy final : public ASingleUnitToolStrategy<EToolType::AcidSlime, EObjectType::AcidSlime, 2> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class CowToolStrategy final : public ASingleUnitToolStrategy<EToolType::Cow, EObjectType::Cow> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class NecromancerToolStrategy final : public ASingleUnitToolStrategy<EToolType::Necromancer, EObjectType::Necromancer> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class FoxToolStrategy final : public ASingleUnitToolStrategy<EToolType::Fox, EObjectType::Fox> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class CatToolStrategy final : public ASingleUnitToolStrategy<EToolType::Cat, EObjectType::Cat> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class RabbitToolStrategy final : public ASingleUnitToolStrategy<EToolType::Rabbit, EObjectType::Rabbit> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class CrabToolStrategy final : public ASingleUnitToolStrategy<EToolType::Crab, EObjectType::Crab> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class SharkToolStrategy final : public ASingleUnitToolStrategy<EToolType::Shark, EObjectType::Shark> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class FishToolStrategy final : public ASingleUnitToolStrategy<EToolType::Fish, EObjectType::Fish> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
class EntToolStrategy final : public ASingleUnitToolStrategy<EToolType::Ent, EObjectType::Ent> { using ASingleUnitToolStrategy::ASingleUnitToolStrategy; };
// clang-format on

/// A bear on plain or forest, a white bear on ice and snow; elsewhere refused. The kind is chosen anew at
/// every tap.
class BearToolStrategy final : public AUnitToolStrategy {
  public:
    using Inject = engine::di::Inject<const UnitToolServices&>;
    explicit BearToolStrategy(const UnitToolServices& services) : AUnitToolStrategy(services) {}
    data::EToolType Type() const override { return EToolType::Bear; }

  protected:
    data::EObjectType UnitType() const override { return _unitType; }
    bool CanUnitSpawn(core::Vector2 spawnPosition) override;

  private:
    data::EObjectType _unitType = EObjectType::None;
};

/// The golem of the tile's matter; a road or a garden bed refuses it.
class GolemToolStrategy final : public AUnitToolStrategy {
  public:
    using Inject = engine::di::Inject<const UnitToolServices&>;
    explicit GolemToolStrategy(const UnitToolServices& services) : AUnitToolStrategy(services) {}
    data::EToolType Type() const override { return EToolType::Golem; }

  protected:
    data::EObjectType UnitType() const override { return _unitType; }
    bool CanUnitSpawn(core::Vector2 spawnPosition) override;

  private:
    data::EObjectType _unitType = EObjectType::None;
};

/// Penguins only on snow.
class PenguinToolStrategy final : public AUnitToolStrategy {
  public:
    using Inject = engine::di::Inject<const UnitToolServices&, const map::ITileLayersService&>;
    PenguinToolStrategy(const UnitToolServices& services, const map::ITileLayersService& tileLayersService)
        : AUnitToolStrategy(services), _tileLayersService(tileLayersService) {}
    data::EToolType Type() const override { return EToolType::Penguin; }

  protected:
    data::EObjectType UnitType() const override { return EObjectType::Penguin; }
    bool CanUnitSpawn(core::Vector2 spawnPosition) override;

  private:
    const map::ITileLayersService& _tileLayersService;
};

/// A person of the era's level, who joins a settlement within squared distance 50 or founds one and
/// leads it.
class HumanToolStrategy final : public AUnitToolStrategy {
  public:
    static constexpr float kJoinSqrDistance = 50.0f;
    using Inject = engine::di::Inject<const UnitToolServices&, settlements::ISettlementService&,
                                      const data::IUnitProducingBuildingDatabase&, persistence::ITechnologiesState&>;
    HumanToolStrategy(const UnitToolServices& services, settlements::ISettlementService& settlementService,
                      const data::IUnitProducingBuildingDatabase& producingBuildingDatabase,
                      persistence::ITechnologiesState& technologiesState)
        : AUnitToolStrategy(services),
          _settlementService(settlementService),
          _producingBuildingDatabase(producingBuildingDatabase),
          _technologiesState(technologiesState) {}
    data::EToolType Type() const override { return EToolType::Human; }

  protected:
    data::EObjectType UnitType() const override { return EObjectType::Human; }
    /// The level of the first unit of the main hut's row of the current era; 0 when the row is empty.
    std::int32_t Level() override;
    void OnSpawn(ecs::generated::GameEntity& entity) override;

  private:
    settlements::ISettlementService& _settlementService;
    const data::IUnitProducingBuildingDatabase& _producingBuildingDatabase;
    persistence::ITechnologiesState& _technologiesState;
};

}  // namespace terrarch::world::tools
