// The systems that carry a settlement through its life: configuration with its bot and relations, its
// buildings and people entering and leaving its indices and counters, deaths, the removal of a settlement
// left with neither people nor buildings, and the clean-up of targets and bot state. Several results
// depend on their order in the registration table (see docs/settlements.md).
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/component_replaced_reactive_system.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core

namespace terrarch::world::settlements {

class IItemsManager;
class ISettlementBotContextsHolder;
class ISettlementBotManager;
class ISettlementBuildingGroupCache;
class ISettlementBuildingService;
class ISettlementDiplomaticService;
class ISettlementService;
class ISettlementUnitProfessionCache;

using GameCollectorFactory = ecs::core::ICollectorFactory<ecs::generated::GameEntity>;
using SettlementCollectorFactory = ecs::core::ICollectorFactory<ecs::generated::SettlementEntity>;

/// A settlement whose Uid is set (founded or loaded): its counters and lists, its bot, the log line
/// "[ConfigureSettlementSystem] Add settlement Uid #n", then its diplomatic relations.
class ConfigureSettlementSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::SettlementEntity> {
  public:
    using Inject = engine::di::Inject<SettlementCollectorFactory&, ISettlementService&, ISettlementBotManager&,
                                      ISettlementDiplomaticService&>;
    ConfigureSettlementSystem(SettlementCollectorFactory& collectorFactory, ISettlementService& settlementService,
                              ISettlementBotManager& botManager, ISettlementDiplomaticService& diplomaticService)
        : AReactiveSystemWithPool(collectorFactory, &ConfigureSettlementSystem::GetTrigger),
          _settlementService(settlementService),
          _botManager(botManager),
          _diplomaticService(diplomaticService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(SettlementCollectorFactory& factory);
    bool Filter(ecs::generated::SettlementEntity& entity) override;
    void Execute(std::span<ecs::generated::SettlementEntity* const> entities) override;

  private:
    ISettlementService& _settlementService;
    ISettlementBotManager& _botManager;
    ISettlementDiplomaticService& _diplomaticService;
};

/// A new settlement building of the types 400 to 599 gets its zone and its place in the building cache;
/// other types (world features, floors and piers, walls) get neither.
class AddBuildingToSettlementSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    static constexpr std::int32_t kFirstType = 400;
    static constexpr std::int32_t kLastType = 599;
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::ISettlementUtils&, ISettlementBuildingService&,
                                      ISettlementBuildingGroupCache&>;
    AddBuildingToSettlementSystem(GameCollectorFactory& collectorFactory, ecs::core::ISettlementUtils& settlementUtils,
                                  ISettlementBuildingService& buildingService, ISettlementBuildingGroupCache& groupCache)
        : AReactiveSystemWithPool(collectorFactory, &AddBuildingToSettlementSystem::GetTrigger),
          _settlementUtils(settlementUtils),
          _buildingService(buildingService),
          _groupCache(groupCache) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
    ISettlementBuildingService& _buildingService;
    ISettlementBuildingGroupCache& _groupCache;
};

/// A member unit that dies (flagged Dead) raises its settlement's Deaths by 1, once; a unit whose settlement
/// is gone is skipped, and one destroyed without dying (upgraded, or inside a destroyed building) is no death.
class DeathCountedInSettlementSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::ISettlementUtils&>;
    DeathCountedInSettlementSystem(GameCollectorFactory& collectorFactory, ecs::core::ISettlementUtils& settlementUtils)
        : AReactiveSystemWithPool(collectorFactory, &DeathCountedInSettlementSystem::GetTrigger),
          _settlementUtils(settlementUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// Every new building of a settlement, of any type, raises its Buildings by 1.
class AddBuildingCounterSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::ISettlementUtils&>;
    AddBuildingCounterSystem(GameCollectorFactory& collectorFactory, ecs::core::ISettlementUtils& settlementUtils)
        : AReactiveSystemWithPool(collectorFactory, &AddBuildingCounterSystem::GetTrigger),
          _settlementUtils(settlementUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// Whoever targets an entity flagged Destroyed loses its Target.
class TargetCleaner final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::IGameUtils&>;
    TargetCleaner(GameCollectorFactory& collectorFactory, ecs::core::IGameUtils& gameUtils)
        : AReactiveSystemWithPool(collectorFactory, &TargetCleaner::GetTrigger), _gameUtils(gameUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
};

/// A destroyed settlement building leaves its settlement (zone, Buildings, walkways) and the units inside
/// it are flagged Destroyed. The building keeps its InSettlement.
class RemoveBuildingFromSettlementSystem final
    : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::IGameUtils&, ecs::core::ISettlementUtils&,
                                      ISettlementBuildingService&>;
    RemoveBuildingFromSettlementSystem(GameCollectorFactory& collectorFactory, ecs::core::IGameUtils& gameUtils,
                                       ecs::core::ISettlementUtils& settlementUtils,
                                       ISettlementBuildingService& buildingService)
        : AReactiveSystemWithPool(collectorFactory, &RemoveBuildingFromSettlementSystem::GetTrigger),
          _gameUtils(gameUtils),
          _settlementUtils(settlementUtils),
          _buildingService(buildingService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    ecs::core::ISettlementUtils& _settlementUtils;
    ISettlementBuildingService& _buildingService;
};

/// A destroyed member unit loses its InSettlement (the population count hears of it later in the frame)
/// and, when it led its settlement, the settlement loses its Leader.
class RemoveUnitFromSettlementSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<GameCollectorFactory&, ecs::core::ISettlementUtils&>;
    RemoveUnitFromSettlementSystem(GameCollectorFactory& collectorFactory, ecs::core::ISettlementUtils& settlementUtils)
        : AReactiveSystemWithPool(collectorFactory, &RemoveUnitFromSettlementSystem::GetTrigger),
          _settlementUtils(settlementUtils) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(GameCollectorFactory& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// Follows each unit's settlement from one run to the next: the settlement it left loses one of Population
/// (and gets a new leader while people remain, and its bot lets the unit go), the one it joined gains one
/// and a SettlementProduceUnitEvent is pushed; the profession cache files the unit as a worker (a Human)
/// or a warrior. Going back to the same settlement counts as leaving and joining; joining and leaving
/// within one run does nothing.
class PopulationCounterSystem final
    : public ecs::core::AGameComponentReplacedReactiveSystem<ecs::generated::InSettlementComponent, ecs::core::Uid> {
  public:
    using Inject = engine::di::Inject<ecs::core::IComponentReplacedCollectorFactory<ecs::generated::GameEntity>&,
                                      ecs::core::ISettlementUtils&, ISettlementService&,
                                      ISettlementUnitProfessionCache&, ISettlementBotManager&>;
    PopulationCounterSystem(ecs::core::IComponentReplacedCollectorFactory<ecs::generated::GameEntity>& factory,
                            ecs::core::ISettlementUtils& settlementUtils, ISettlementService& settlementService,
                            ISettlementUnitProfessionCache& professionCache, ISettlementBotManager& botManager)
        : AGameComponentReplacedReactiveSystem(factory, "PopulationCounterSystem", ecs::core::Uid::Empty),
          _settlementUtils(settlementUtils),
          _settlementService(settlementService),
          _professionCache(professionCache),
          _botManager(botManager) {}

  protected:
    ecs::core::Uid GetValue(const ecs::generated::InSettlementComponent* component) override {
        return component ? component->Uid : ecs::core::Uid::Empty;
    }
    void OnReplaced(ecs::generated::GameEntity& entity, const ecs::core::Uid& last, const ecs::core::Uid& next) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
    ISettlementService& _settlementService;
    ISettlementUnitProfessionCache& _professionCache;
    ISettlementBotManager& _botManager;
};

/// Every 0.2 s of game time (whole intervals caught up): a live settlement with Population and Buildings
/// both below 1 is flagged Destroyed.
class EmptySettlementSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 0.2f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::ISettlementUtils&>;
    EmptySettlementSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::ISettlementUtils& settlementUtils)
        : IntervalExecuteSystem(timeProvider, kInterval, "EmptySettlementSystem"), _settlementUtils(settlementUtils) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
};

/// A destroyed settlement loses its bot and its relations, and every entity still in it leaves it; the
/// Settlement context's cleaner destroys the entity itself.
class RemoveSettlementSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::SettlementEntity> {
  public:
    using Inject = engine::di::Inject<SettlementCollectorFactory&, ecs::core::IGameUtils&, ISettlementBotManager&,
                                      ISettlementDiplomaticService&>;
    RemoveSettlementSystem(SettlementCollectorFactory& collectorFactory, ecs::core::IGameUtils& gameUtils,
                           ISettlementBotManager& botManager, ISettlementDiplomaticService& diplomaticService)
        : AReactiveSystemWithPool(collectorFactory, &RemoveSettlementSystem::GetTrigger),
          _gameUtils(gameUtils),
          _botManager(botManager),
          _diplomaticService(diplomaticService) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(SettlementCollectorFactory& factory);
    bool Filter(ecs::generated::SettlementEntity& entity) override;
    void Execute(std::span<ecs::generated::SettlementEntity* const> entities) override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    ISettlementBotManager& _botManager;
    ISettlementDiplomaticService& _diplomaticService;
};

/// At a world reset and at the end of the scene: every bot context lets its collectors go, then the holder
/// forgets all contexts.
class DisposeSettlementSystem final : public ecs::core::IDisposeSystem {
  public:
    using Inject = engine::di::Inject<ISettlementBotContextsHolder&, IItemsManager&>;
    DisposeSettlementSystem(ISettlementBotContextsHolder& contextsHolder, IItemsManager& itemsManager)
        : _contextsHolder(contextsHolder), _itemsManager(itemsManager) {}
    void Dispose() override;

  private:
    ISettlementBotContextsHolder& _contextsHolder;
    IItemsManager& _itemsManager;
};

}  // namespace terrarch::world::settlements
