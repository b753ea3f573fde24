// The settlement bot's managers: which building and unit types technologies have unlocked for the bots,
// which worker takes a work action, which workers harvest, and the making of work actions from plans.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/economy/items_manager.hpp"

namespace terrarch::data {
class IBuildingRaceDatabase;
}
namespace terrarch::world::units {
class IActionLibrary;
}

namespace terrarch::world::settlements {

/// "Type: HumanBarrack, Level: 2".
std::string ToString(const AvailableBuilding& building);

/// A unit type unlocked up to a level.
struct AvailableUnit {
    data::EObjectType Type = data::EObjectType::None;
    std::int32_t Level = 0;
};

namespace Impls {

class AvailableBuildingManager final : public IAvailableBuildingManager {
  public:
    using Inject = engine::di::Inject<const data::IBuildingRaceDatabase&>;
    using Contracts = engine::di::Contracts<IAvailableBuildingManager>;
    explicit AvailableBuildingManager(const data::IBuildingRaceDatabase& buildingRaceDatabase)
        : _buildingRaceDatabase(buildingRaceDatabase) {}

    void AddAvailableBuilding(data::EObjectType buildingType, std::int32_t level) override;
    bool IsUpgradeAvailable(data::EObjectType buildingType, std::int32_t level) const override;
    std::span<const AvailableBuilding> GetAvailableTechnologies(data::ERaceType raceType) const override;

  private:
    const data::IBuildingRaceDatabase& _buildingRaceDatabase;
    std::map<data::ERaceType, std::vector<AvailableBuilding>> _buildingsByRaceType;  // per type, unlock order
};

class AvailableUnitManager final : public IAvailableUnitManager {
  public:
    using Contracts = engine::di::Contracts<IAvailableUnitManager>;

    void AddAvailableUnit(data::EObjectType objectType, std::int32_t level) override;
    bool IsUnitAvailable(data::EObjectType objectType, std::int32_t level) const override;

  private:
    std::vector<AvailableUnit> _availableUnits;  // every race's, one per type, unlock order
};

/// The collectors live in each bot context; a worker filed there is retained until it leaves the set.
class ItemsManager final : public IItemsManager {
  public:
    using Inject = engine::di::Inject<units::IActionLibrary&>;
    using Contracts = engine::di::Contracts<IItemsManager>;
    explicit ItemsManager(units::IActionLibrary& actionLibrary) : _actionLibrary(actionLibrary) {}

    bool IsUnitHarvestItem(const ecs::generated::GameEntity& worker) override;
    bool CollectItem(ISettlementBotContext& context, ecs::generated::GameEntity& worker,
                     data::EItemType itemType) override;
    /// Also for a unit that no longer harvests: it leaves its set, and its work goes only if it is a harvest.
    /// A unit that no set holds is not released.
    void RemoveCollect(ISettlementBotContext& context, ecs::generated::GameEntity& worker) override;
    void RemoveCollect(ISettlementBotContext& context, ecs::generated::GameEntity& worker,
                       data::EItemType itemType) override;
    /// Of the largest set (ties: the first in map order) with a living member, its first living member.
    std::pair<data::EItemType, ecs::generated::GameEntity*> GetFreeCollector(ISettlementBotContext& context) override;
    void Release(ISettlementBotContext& context) override;

  private:
    units::IActionLibrary& _actionLibrary;
};

class UnitManager final : public IUnitManager {
  public:
    using Inject = engine::di::Inject<ISettlementUnitProfessionCache&, IItemsManager&>;
    using Contracts = engine::di::Contracts<IUnitManager>;
    UnitManager(ISettlementUnitProfessionCache& professionCache, IItemsManager& itemsManager)
        : _settlementUnitProfessionCache(professionCache), _itemsManager(itemsManager) {}

    /// An idle worker (a brain, no action, not inside), else a collector taken off its harvest.
    ecs::generated::GameEntity* GetFreeWorker(ISettlementBotContext& context) override;
    ecs::generated::GameEntity* FindFreeWorker(ISettlementBotContext& context) override;

  private:
    ecs::generated::GameEntity* FindIdleWorker(ISettlementBotContext& context);

    ISettlementUnitProfessionCache& _settlementUnitProfessionCache;
    IItemsManager& _itemsManager;
};

class WorkManager final : public IWorkManager {
  public:
    using Inject = engine::di::Inject<BuildingPlacementWorkActionFactory&, UnitCreateWorkActionFactory&,
                                      UnitUpgradeWorkActionFactory&, GardenBedCreationWorkActionFactory&,
                                      PlantWorkActionFactory&, BuildingConstructionWorkActionFactory&,
                                      UnitEatWorkActionFactory&, BuildingUpgradeWorkActionFactory&,
                                      BuildingProduceResourceWorkActionFactory&>;
    using Contracts = engine::di::Contracts<IWorkManager>;
    WorkManager(BuildingPlacementWorkActionFactory& buildProduceFactory, UnitCreateWorkActionFactory& unitCreateFactory,
                UnitUpgradeWorkActionFactory& unitUpgradeFactory,
                GardenBedCreationWorkActionFactory& gardenBedCreationFactory, PlantWorkActionFactory& plantWorkFactory,
                BuildingConstructionWorkActionFactory& buildingConstructionFactory,
                UnitEatWorkActionFactory& unitEatFactory, BuildingUpgradeWorkActionFactory& buildingUpgradeFactory,
                BuildingProduceResourceWorkActionFactory& buildingProduceResourceFactory)
        : _buildProduceFactory(buildProduceFactory),
          _unitCreateFactory(unitCreateFactory),
          _unitUpgradeFactory(unitUpgradeFactory),
          _gardenBedCreationFactory(gardenBedCreationFactory),
          _plantWorkFactory(plantWorkFactory),
          _buildingConstructionFactory(buildingConstructionFactory),
          _unitEatFactory(unitEatFactory),
          _buildingUpgradeFactory(buildingUpgradeFactory),
          _buildingProduceResourceFactory(buildingProduceResourceFactory) {}

    bool CreateWork(ISettlementBotContext& context, const IPlannedAction& plannedAction) override;
    /// The same works, refusals and ids as CreateWork plan by plan, but each plan is held only against the
    /// running works whose plan hash equals its own, found through a table of the works by kept hash.
    void CreateWorks(ISettlementBotContext& context, std::span<const std::unique_ptr<IPlannedAction>> plans,
                     void (*refused)(IPlannedAction& plan)) override;

  private:
    /// Takes the next work id first, so a plan of an unknown kind still uses one up, then throws.
    std::unique_ptr<IWorkAction> InternalCreateWork(ISettlementBotContext& context, const IPlannedAction& plan);
    std::unique_ptr<IWorkAction> InternalCreateWork(ISettlementBotContext& context, const IPlannedAction& plan,
                                                    std::uint8_t factory);

    BuildingPlacementWorkActionFactory& _buildProduceFactory;
    UnitCreateWorkActionFactory& _unitCreateFactory;
    UnitUpgradeWorkActionFactory& _unitUpgradeFactory;
    GardenBedCreationWorkActionFactory& _gardenBedCreationFactory;
    PlantWorkActionFactory& _plantWorkFactory;
    BuildingConstructionWorkActionFactory& _buildingConstructionFactory;
    UnitEatWorkActionFactory& _unitEatFactory;
    BuildingUpgradeWorkActionFactory& _buildingUpgradeFactory;
    BuildingProduceResourceWorkActionFactory& _buildingProduceResourceFactory;

    // CreateWorks' table, reused every call: open addressing over kept plan hashes (a work per slot,
    // several slots per hash), and the works whose plan hash may change, held against every plan
    // Plans of several classes share hashes (a building's uid names its construction, upgrade and
    // production): a filed work's plan class is noted beside its hash, so that a plan of another class is
    // passed over without asking the running plan, when that plan's class is equal only within itself.
    struct PlanClass {
        std::uint16_t id;  // the same for every address of one class's type information
        bool equalOnlyWithin;
        std::uint8_t factory;  // the factory that makes its works (a type's comparisons with the kinds
                               // compare names, so it is worked out once per class)
    };
    PlanClass ClassOf(const IPlannedAction& plan);
    /// ClassOf its plan, kept in the work after the first time.
    PlanClass ClassOf(IWorkAction& work);
    void FileWork(IWorkAction& work);
    bool IsRunning(const IPlannedAction& plan, std::uint16_t planClass) const;
    struct FiledWork {
        IWorkAction* work = nullptr;  // nullptr: an empty slot
        std::int32_t hash = 0;        // its kept plan hash, beside it so that a probe need not read the work
        PlanClass planClass{};
    };
    std::vector<FiledWork> _byHash;
    std::vector<IWorkAction*> _changing;
    // each plan class met so far, by the address of its type information, and in front of that list a
    // few of those addresses by their bits, so that most plans find theirs with one comparison
    std::vector<std::pair<const std::type_info*, PlanClass>> _planClasses;
    std::array<std::pair<const std::type_info*, PlanClass>, 16> _recentClasses{};
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
