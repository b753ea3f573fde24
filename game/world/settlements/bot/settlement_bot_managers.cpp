// The settlement bot's managers: unlocks, workers, collectors and work creation.
#include "game/world/settlements/bot/settlement_bot_managers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/app/type_name.hpp"
#include "game/data/building_races.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;

std::string ToString(const AvailableBuilding& building) {
    return fmt::format("{0}: {1}, {2}: {3}", "Type", data::EnumToString(building.Type), "Level", building.Level);
}

namespace Impls {

void AvailableBuildingManager::AddAvailableBuilding(data::EObjectType buildingType, std::int32_t level) {
    std::vector<AvailableBuilding>& list = _buildingsByRaceType[_buildingRaceDatabase.GetRace(buildingType)];
    auto entry = std::find_if(list.begin(), list.end(), [buildingType](const AvailableBuilding& b) {
        return b.Type == buildingType;
    });
    if (entry == list.end()) entry = list.insert(list.end(), AvailableBuilding(buildingType, 0));
    if (level >= entry->Level) entry->Level = level;
}

bool AvailableBuildingManager::IsUpgradeAvailable(data::EObjectType buildingType, std::int32_t level) const {
    const auto race = _buildingsByRaceType.find(_buildingRaceDatabase.GetRace(buildingType));
    if (race == _buildingsByRaceType.end()) return false;
    for (const AvailableBuilding& b : race->second)
        if (b.Type == buildingType) return b.Level >= level;
    return false;
}

std::span<const AvailableBuilding> AvailableBuildingManager::GetAvailableTechnologies(data::ERaceType raceType) const {
    const auto race = _buildingsByRaceType.find(raceType);
    if (race == _buildingsByRaceType.end()) return {};
    return race->second;
}

void AvailableUnitManager::AddAvailableUnit(data::EObjectType objectType, std::int32_t level) {
    for (AvailableUnit& unit : _availableUnits) {
        if (unit.Type != objectType) continue;
        if (level >= unit.Level) unit = AvailableUnit{objectType, level};
        return;
    }
    _availableUnits.push_back(AvailableUnit{objectType, level});
}

bool AvailableUnitManager::IsUnitAvailable(data::EObjectType objectType, std::int32_t level) const {
    for (const AvailableUnit& unit : _availableUnits)
        if (unit.Type == objectType) return unit.Level >= level;
    return false;
}

bool ItemsManager::IsUnitHarvestItem(const GameEntity& worker) {
    return worker.HasAction() && _actionLibrary.IsHarvestingAction(worker.Action().Value);
}

bool ItemsManager::CollectItem(ISettlementBotContext& context, GameEntity& worker, data::EItemType itemType) {
    units::IAction* action = _actionLibrary.GetForItemHarvest(itemType);
    if (action == nullptr) return false;
    if (!ecs::core::GameEntityExtensions::AddWork(worker, *action)) return false;  // no brain to harvest with
    if (context.ItemsCollectors()[itemType].insert(&worker).second) worker.Retain();
    return true;
}

void ItemsManager::RemoveCollect(ISettlementBotContext& context, GameEntity& worker) {
    // A unit can leave its settlement after something else replaced its harvest: it still leaves the set
    // (else it stays held), but a work that is not a harvest is not ours to remove.
    const bool harvesting = IsUnitHarvestItem(worker);
    for (auto& [type, collectors] : context.ItemsCollectors()) {
        if (collectors.erase(&worker) == 0) continue;
        worker.Release();
        break;
    }
    if (harvesting) ecs::core::GameEntityExtensions::RemoveWork(worker);
}

void ItemsManager::RemoveCollect(ISettlementBotContext& context, GameEntity& worker, data::EItemType itemType) {
    const auto set = context.ItemsCollectors().find(itemType);
    if (set != context.ItemsCollectors().end() && set->second.erase(&worker) != 0) worker.Release();
    ecs::core::GameEntityExtensions::RemoveWork(worker);
}

std::pair<data::EItemType, GameEntity*> ItemsManager::GetFreeCollector(ISettlementBotContext& context) {
    std::size_t bestCount = 0;
    std::pair<data::EItemType, GameEntity*> best{data::EItemType::None, nullptr};
    for (auto& [type, collectors] : context.ItemsCollectors()) {
        // Dead members still count: a set's size is what it was sent, not what is left of it.
        if (collectors.size() <= bestCount) continue;
        // a held worker whose entity the framework has destroyed has no flags left to say so: it is disabled;
        // one the set still holds but that was handed another job since is not collecting, and taking it
        // would drop that job (its work action would wait for it for ever)
        const auto living =
            std::find_if(collectors.begin(), collectors.end(), [this](const GameEntity* worker) {
                return worker->IsEnabled() && !worker->IsDead() && !worker->IsDestroyed() &&
                       IsUnitHarvestItem(*worker);
            });
        if (living == collectors.end()) continue;
        best = {type, *living};
        bestCount = collectors.size();
    }
    return best;
}

void ItemsManager::Release(ISettlementBotContext& context) {
    for (auto& [type, collectors] : context.ItemsCollectors())
        for (GameEntity* worker : collectors)
            worker->Release();
    context.ItemsCollectors().clear();
}

GameEntity* UnitManager::FindIdleWorker(ISettlementBotContext& context) {
    const GameEntities workers = _settlementUnitProfessionCache.GetUnitsWithType(
        context.SettlementEntity().Uid().Value, EUnitProfessionType::Worker);
    for (GameEntity* worker : workers)
        if (worker->HasBrain() && !worker->HasAction() && !worker->HasInside()) return worker;
    return nullptr;
}

GameEntity* UnitManager::GetFreeWorker(ISettlementBotContext& context) {
    if (GameEntity* idle = FindIdleWorker(context)) return idle;
    const auto [itemType, collector] = _itemsManager.GetFreeCollector(context);
    if (collector == nullptr) return nullptr;
    _itemsManager.RemoveCollect(context, *collector, itemType);
    return collector;
}

GameEntity* UnitManager::FindFreeWorker(ISettlementBotContext& context) {
    if (GameEntity* idle = FindIdleWorker(context)) return idle;
    return _itemsManager.GetFreeCollector(context).second;
}

bool WorkManager::CreateWork(ISettlementBotContext& context, const IPlannedAction& plannedAction) {
    WorkActionList& works = context.WorkActions();
    // Equal plans have equal hashes: the hash is a cheap first test before the type comparison of Equals,
    // which every plan of a pass makes against every running work.
    // A running work's plan hash is kept in the work once read, unless it may change, so that the test
    // reads the plan itself only for a work whose hash matches.
    const std::int32_t hash = plannedAction.GetHashCode();
    for (const std::unique_ptr<IWorkAction>& work : works) {
        if (work->planHashKept_) {
            if (work->keptPlanHash_ == hash && work->PlannedAction().Equals(plannedAction)) return false;
            continue;
        }
        const IPlannedAction& running = work->PlannedAction();
        const std::int32_t runningHash = running.GetHashCode();
        if (!running.HashMayChange()) {
            work->keptPlanHash_ = runningHash;
            work->planHashKept_ = true;
        }
        if (runningHash == hash && running.Equals(plannedAction)) return false;
    }
    std::unique_ptr<IWorkAction> work = InternalCreateWork(context, plannedAction);
    works.push_back(std::move(work));
    return true;
}

namespace {
template <typename TPlan>
const TPlan* Exactly(const IPlannedAction& plan) {
    return typeid(plan) == typeid(TPlan) ? static_cast<const TPlan*>(&plan) : nullptr;
}
}  // namespace

std::unique_ptr<IWorkAction> WorkManager::InternalCreateWork(ISettlementBotContext& context,
                                                             const IPlannedAction& plan) {
    const std::int32_t id = context.GetNextWorkId();
    if (const auto* p = Exactly<BuildingPlacementPlannedAction>(plan)) return _buildProduceFactory.Create(id, *p, context);
    if (const auto* p = Exactly<BuildingConstructionPlannedAction>(plan))
        return _buildingConstructionFactory.Create(id, *p, context);
    if (const auto* p = Exactly<GardenBedBuildingPlannedAction>(plan))
        return _gardenBedCreationFactory.Create(id, *p, context);
    if (const auto* p = Exactly<PlantPlannedAction>(plan)) return _plantWorkFactory.Create(id, *p, context);
    if (const auto* p = Exactly<UnitCreatePlannedAction>(plan)) return _unitCreateFactory.Create(id, *p, context);
    if (const auto* p = Exactly<UnitUpgradePlannedAction>(plan)) return _unitUpgradeFactory.Create(id, *p, context);
    if (const auto* p = Exactly<UnitEatPlannedAction>(plan)) return _unitEatFactory.Create(id, *p, context);
    if (const auto* p = Exactly<BuildingUpgradePlannedAction>(plan)) return _buildingUpgradeFactory.Create(id, *p, context);
    if (const auto* p = dynamic_cast<const BuildingProduceResourcePlannedAction*>(&plan))
        return _buildingProduceResourceFactory.Create(id, *p, context);
    throw std::logic_error("[WorkManager] No factory for action " + engine::app::ShortTypeName(typeid(plan)));
}

}  // namespace Impls
}  // namespace terrarch::world::settlements
