// The systems that bring units into the world: the spawn queue's execution, the announcement of new
// units, and the animals and acid slimes that appear by themselves.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/data/move_type.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/life/unit_strategies.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::data {
class IAnimalsSpawnDatabase;
class IMapSettings;
struct AnimalSpawnSettingsVo;
}  // namespace terrarch::data
namespace terrarch::world::map {
class IMapEntityHolder;
}

namespace terrarch::world::units {

class IAllowForMovingService;

/// Every frame: the queued spawns become units.
class UnitSpawnSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IUnitService&>;
    explicit UnitSpawnSystem(IUnitService& unitService) : _unitService(unitService) {}
    void Update() override;

  private:
    IUnitService& _unitService;
};

/// A new unit (not one restored from a save) plays "Appear" and gets the first spawn strategy of its type.
class OnUnitSpawnSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      std::vector<IUnitSpawnStrategy*>>;
    OnUnitSpawnSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                      std::vector<IUnitSpawnStrategy*> strategies)
        : AReactiveSystemWithPool(collectorFactory, &OnUnitSpawnSystem::GetTrigger),
          _strategies(std::move(strategies)) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    std::vector<IUnitSpawnStrategy*> _strategies;
};

/// Once a second, each animal record counts towards its next attempt; an attempt, unless the world holds
/// the record's limit of that animal, tries 10 random tiles for one its move type suits: a tile whose place
/// kind (Land, SandWalk, SnowWalk, Nautical) is the record's, or, for a move type no tile is the place kind
/// of (the amphibious and ice animals), a tile that move type may stand on.
class AnimalSpawnSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 1.0f;
    static constexpr int kTries = 10;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IRandomProvider&,
                                      map::IMapEntityHolder&, IUnitService&, ecs::core::IGameUtils&,
                                      const data::IAnimalsSpawnDatabase&, const IAllowForMovingService&>;
    AnimalSpawnSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IRandomProvider& randomProvider,
                      map::IMapEntityHolder& mapEntityHolder, IUnitService& unitService,
                      ecs::core::IGameUtils& gameUtils, const data::IAnimalsSpawnDatabase& animalsSpawnDatabase,
                      const IAllowForMovingService& moving);
    /// Whether some tile type has the move type as its place kind.
    static bool IsPlaceKind(data::EMoveType moveType);

  protected:
    void UpdateInterval() override;

  private:
    void Reset(std::size_t record);
    void TrySpawn(const data::AnimalSpawnSettingsVo& settings);

    ecs::core::IRandomProvider& _randomProvider;
    map::IMapEntityHolder& _mapEntityHolder;
    IUnitService& _unitService;
    ecs::core::IGameUtils& _gameUtils;
    const std::vector<data::AnimalSpawnSettingsVo>& _animalsSpawnDatabase;
    const IAllowForMovingService& _moving;
    std::vector<std::int32_t> _counters;    // seconds counted, per record
    std::vector<std::int32_t> _spawnTimes;  // seconds to count before the next attempt, per record
};

/// Every 2 seconds, a share of the map's area (width × height / 10) of tries is added, capped at 15 less
/// the slimes on the map; each whole try picks a random tile and queues a level-2 slime on acid.
class AcidSlimeSpawnSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 2.0f;
    static constexpr int kMaxSlimes = 15;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IRandomProvider&,
                                      map::IMapEntityHolder&, IUnitService&, ecs::core::IGameUtils&,
                                      const data::IMapSettings&>;
    AcidSlimeSpawnSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IRandomProvider& randomProvider,
                         map::IMapEntityHolder& mapEntityHolder, IUnitService& unitService,
                         ecs::core::IGameUtils& gameUtils, const data::IMapSettings& mapSettings);

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IRandomProvider& _randomProvider;
    map::IMapEntityHolder& _mapEntityHolder;
    IUnitService& _unitService;
    ecs::core::IGameUtils& _gameUtils;
    float _amountToSpawnPerInterval;
    float _amountToTrySpawn = 0.0f;
};

}  // namespace terrarch::world::units
