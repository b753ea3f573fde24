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

// Keeps what the settlement bots have unlocked, picks workers for their jobs and turns plans into
// running work actions. An unlock is one level per type that only rises. A job gets an idle worker
// first and otherwise a collector from the sets in the bot context, where joining a set retains
// the worker and leaving it releases the worker. A plan is compared with the context's running
// works by hash, then by Equals, and if none matches its class picks the factory that makes the
// work. Works and collectors live in the context passed in, while the unlock lists and the plan
// class tables live in the managers.
std::string ToString(const AvailableBuilding& building) {
    return fmt::format("{0}: {1}, {2}: {3}", "Type", data::EnumToString(building.Type), "Level", building.Level);
}

namespace Impls {

// The level of a type only rises: adding level 3 and then level 2 leaves 3. The race's list is
// made on the first unlock for that race.
void AvailableBuildingManager::AddAvailableBuilding(data::EObjectType buildingType, std::int32_t level) {
    std::vector<AvailableBuilding>& list = _buildingsByRaceType[_buildingRaceDatabase.GetRace(buildingType)];
    auto entry = std::find_if(list.begin(), list.end(), [buildingType](const AvailableBuilding& b) {
        return b.Type == buildingType;
    });
    // The insert may move the vector's storage, so the search continues from the iterator it
    // returns. A new type starts at 0 and is raised by the next line, so a negative level leaves
    // it at 0.
    if (entry == list.end()) entry = list.insert(list.end(), AvailableBuilding(buildingType, 0));
    if (level >= entry->Level) entry->Level = level;
}

// A stored level covers those below it: with 3 stored, levels 1 to 3 are available and 4 is not. A
// type that was never added is refused even for level 0.
bool AvailableBuildingManager::IsUpgradeAvailable(data::EObjectType buildingType, std::int32_t level) const {
    const auto race = _buildingsByRaceType.find(_buildingRaceDatabase.GetRace(buildingType));
    if (race == _buildingsByRaceType.end()) return false;
    for (const AvailableBuilding& b : race->second)
        if (b.Type == buildingType) return b.Level >= level;
    return false;
}

// The span views the manager's own vector. Adding a new type for the same race may move that
// storage, so the span must not be kept across such a call.
std::span<const AvailableBuilding> AvailableBuildingManager::GetAvailableTechnologies(data::ERaceType raceType) const {
    const auto race = _buildingsByRaceType.find(raceType);
    if (race == _buildingsByRaceType.end()) return {};
    return race->second;
}

// Here a new type keeps the level it is given, with no start at 0 as for buildings. A lower level
// for a known type changes nothing.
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

// The set is touched only once the work has been accepted, so a false return leaves the collectors
// and the worker's hold as they were.
bool ItemsManager::CollectItem(ISettlementBotContext& context, GameEntity& worker, data::EItemType itemType) {
    units::IAction* action = _actionLibrary.GetForItemHarvest(itemType);
    if (action == nullptr) return false;
    if (!ecs::core::GameEntityExtensions::AddWork(worker, *action)) return false;  // no brain to harvest with
    // Only a real insertion retains. Sending the same worker for the same item twice therefore
    // adds one hold, which the one Release on leaving the set matches.
    if (context.ItemsCollectors()[itemType].insert(&worker).second) worker.Retain();
    return true;
}

void ItemsManager::RemoveCollect(ISettlementBotContext& context, GameEntity& worker) {
    // A unit can leave its settlement after something else replaced its harvest: it still leaves the set
    // (else it stays held), but a work that is not a harvest is not ours to remove.
    const bool harvesting = IsUnitHarvestItem(worker);
    for (auto& [type, collectors] : context.ItemsCollectors()) {
        // The erase count tells whether this set held the worker, so a Release answers only a hold
        // that CollectItem took.
        if (collectors.erase(&worker) == 0) continue;
        worker.Release();
        break;
    }
    if (harvesting) ecs::core::GameEntityExtensions::RemoveWork(worker);
}

// Looks only in the named set and removes the work without asking whether it is a harvest, so the
// caller must know that. GetFreeWorker does, since GetFreeCollector has just checked the worker it
// passes.
void ItemsManager::RemoveCollect(ISettlementBotContext& context, GameEntity& worker, data::EItemType itemType) {
    const auto set = context.ItemsCollectors().find(itemType);
    // A lookup with find does not create an empty set for an item nobody collects.
    if (set != context.ItemsCollectors().end() && set->second.erase(&worker) != 0) worker.Release();
    ecs::core::GameEntityExtensions::RemoveWork(worker);
}

// With sets of 5, 3 and 3 in map order, where the 5 has no living harvester, the first set of 3
// supplies the worker. If no set has one, the result is None with nullptr.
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
        // bestCount stays unchanged here, so a large set without a usable member does not shut out
        // smaller ones.
        if (living == collectors.end()) continue;
        best = {type, *living};
        bestCount = collectors.size();
    }
    return best;
}

// The sets hold plain pointers, so each hold must be given back before clear forgets them. The
// workers' harvest works are not removed here.
void ItemsManager::Release(ISettlementBotContext& context) {
    for (auto& [type, collectors] : context.ItemsCollectors())
        for (GameEntity* worker : collectors)
            worker->Release();
    context.ItemsCollectors().clear();
}

GameEntity* UnitManager::FindIdleWorker(ISettlementBotContext& context) {
    return _settlementUnitProfessionCache.FindIdleUnitWithType(context.SettlementEntity().Uid().Value,
                                                               EUnitProfessionType::Worker);
}

// Taking a collector ends its harvest and its place in the set, so the caller gets a worker ready
// for other work. The item type found with it names the set it must leave.
GameEntity* UnitManager::GetFreeWorker(ISettlementBotContext& context) {
    if (GameEntity* idle = FindIdleWorker(context)) return idle;
    const auto [itemType, collector] = _itemsManager.GetFreeCollector(context);
    if (collector == nullptr) return nullptr;
    _itemsManager.RemoveCollect(context, *collector, itemType);
    return collector;
}

// Makes the same choice as GetFreeWorker but changes nothing: a collector returned from here is
// still harvesting and still in its set.
GameEntity* UnitManager::FindFreeWorker(ISettlementBotContext& context) {
    if (GameEntity* idle = FindIdleWorker(context)) return idle;
    return _itemsManager.GetFreeCollector(context).second;
}

// Returns false when an equal plan is already running; no work is made then and no work id is used
// up.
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
        // A hash that may change is read anew for every comparison, since a kept copy could go
        // stale and let a duplicate through.
        if (!running.HashMayChange()) {
            work->keptPlanHash_ = runningHash;
            work->planHashKept_ = true;
        }
        if (runningHash == hash && running.Equals(plannedAction)) return false;
    }
    // The work is made before the list grows, so an exception from the making leaves the list as
    // it was.
    std::unique_ptr<IWorkAction> work = InternalCreateWork(context, plannedAction);
    works.push_back(std::move(work));
    return true;
}

namespace {
// The mask must be a power of two less one. The shift folds high bits into the low ones that the
// mask keeps: with 64 slots, hash 1 lands in slot 31 and hash 2 in slot 63.
std::size_t SlotOf(std::int32_t hash, std::size_t mask) {
    const auto h = static_cast<std::uint32_t>(hash) * 0x9E3779B1u;  // nearby hashes spread apart
    return static_cast<std::size_t>(h ^ (h >> 15)) & mask;
}

// Matches the exact class only; a plan of a class derived from TPlan gives nullptr, where a
// dynamic_cast would accept it.
template <typename TPlan>
const TPlan* Exactly(const IPlannedAction& plan) {
    return typeid(plan) == typeid(TPlan) ? static_cast<const TPlan*>(&plan) : nullptr;
}

// The factory a plan goes to, in the order InternalCreateWork tries them; kNoFactory for none.
enum FactoryKind : std::uint8_t {
    // ClassOf packs these values into the low eight bits of a work's kept class, so they must stay
    // below 256.
    kPlacement,
    kConstruction,
    kGardenBed,
    kPlant,
    kUnitCreate,
    kUnitUpgrade,
    kUnitEat,
    kBuildingUpgrade,
    kProduceResource,
    kNoFactory
};

FactoryKind KindOf(const IPlannedAction& plan) {
    if (Exactly<BuildingPlacementPlannedAction>(plan)) return kPlacement;
    if (Exactly<BuildingConstructionPlannedAction>(plan)) return kConstruction;
    if (Exactly<GardenBedBuildingPlannedAction>(plan)) return kGardenBed;
    if (Exactly<PlantPlannedAction>(plan)) return kPlant;
    if (Exactly<UnitCreatePlannedAction>(plan)) return kUnitCreate;
    if (Exactly<UnitUpgradePlannedAction>(plan)) return kUnitUpgrade;
    if (Exactly<UnitEatPlannedAction>(plan)) return kUnitEat;
    if (Exactly<BuildingUpgradePlannedAction>(plan)) return kBuildingUpgrade;
    // The one test that also accepts derived classes. It comes last, so the exact matches take
    // precedence.
    if (dynamic_cast<const BuildingProduceResourcePlannedAction*>(&plan)) return kProduceResource;
    return kNoFactory;
}
}  // namespace

WorkManager::PlanClass WorkManager::ClassOf(const IPlannedAction& plan) {
    const std::type_info& type = typeid(plan);
    const auto bits = reinterpret_cast<std::uintptr_t>(&type);
    // The address bits pick one of 16 entries. Two classes that share an entry overwrite each
    // other there, which costs a walk through _planClasses but never gives a wrong answer.
    auto& recent = _recentClasses[((bits >> 3) ^ (bits >> 7)) % _recentClasses.size()];
    if (recent.first == &type) return recent.second;
    for (const auto& [known, planClass] : _planClasses)
        if (known == &type) {
            recent = {&type, planClass};
            return planClass;
        }
    // a new address may still be a class met before: type information compared in full says so
    PlanClass planClass{static_cast<std::uint16_t>(_planClasses.size()), plan.EqualOnlyWithinItsClass(),
                        KindOf(plan)};
    // An equal class under another address takes over the id given earlier. With three addresses
    // listed the new id would be 3, but if the type equals the first one it becomes 0.
    for (const auto& [known, other] : _planClasses)
        if (*known == type) {
            planClass.id = other.id;
            break;
        }
    _planClasses.emplace_back(&type, planClass);
    recent = {&type, planClass};
    return planClass;
}

WorkManager::PlanClass WorkManager::ClassOf(IWorkAction& work) {
    // Ids are numbered by each manager for itself, so a kept class counts only if this manager
    // stored it.
    if (work.planClassKeeper_ == this) {
        const std::uint32_t kept = work.keptPlanClass_;
        return {static_cast<std::uint16_t>(kept >> 16), (kept & 0x100u) != 0, static_cast<std::uint8_t>(kept & 0xFFu)};
    }
    const PlanClass planClass = ClassOf(work.PlannedAction());
    // The id goes into the upper 16 bits, the flag into bit 8 and the factory into the low byte:
    // id 3, flag set and factory 7 give 0x30107.
    work.keptPlanClass_ = static_cast<std::uint32_t>(planClass.id) << 16 | (planClass.equalOnlyWithin ? 0x100u : 0u) |
                          planClass.factory;
    work.planClassKeeper_ = this;
    return planClass;
}

void WorkManager::FileWork(IWorkAction& work) {
    if (!work.planHashKept_) {
        const IPlannedAction& plan = work.PlannedAction();
        if (plan.HashMayChange()) {
            // A work in the table could no longer be found once its plan's hash changed, so it
            // goes to the list that IsRunning walks in full.
            _changing.push_back(&work);
            return;
        }
        work.keptPlanHash_ = plan.GetHashCode();
        work.planHashKept_ = true;
    }
    const std::size_t mask = _byHash.size() - 1;
    std::size_t slot = SlotOf(work.keptPlanHash_, mask);
    // Takes the next empty slot, wrapping at the end. The loop ends only because CreateWorks sizes
    // the table to keep slots empty.
    while (_byHash[slot].work)
        slot = (slot + 1) & mask;
    _byHash[slot] = {&work, work.keptPlanHash_, ClassOf(work)};
}

bool WorkManager::IsRunning(const IPlannedAction& plan, std::uint16_t planClass) const {
    const std::int32_t hash = plan.GetHashCode();
    const std::size_t mask = _byHash.size() - 1;
    // Starts where FileWork would have put an equal hash and stops at the first empty slot, beyond
    // which no such work can lie.
    for (std::size_t slot = SlotOf(hash, mask); _byHash[slot].work; slot = (slot + 1) & mask) {
        const FiledWork& filed = _byHash[slot];
        if (filed.hash != hash) continue;
        // A differing class alone is not enough to skip: the running plan's class must also rule
        // out equality with other classes.
        if (filed.planClass.id != planClass && filed.planClass.equalOnlyWithin) continue;
        if (filed.work->PlannedAction().Equals(plan)) return true;
    }
    for (const IWorkAction* work : _changing) {
        const IPlannedAction& running = work->PlannedAction();
        if (running.GetHashCode() == hash && running.Equals(plan)) return true;
    }
    return false;
}

void WorkManager::CreateWorks(ISettlementBotContext& context, std::span<const std::unique_ptr<IPlannedAction>> plans,
                              void (*refused)(IPlannedAction& plan)) {
    WorkActionList& works = context.WorkActions();
    // at most half full with every work the call can end with, so every probe ends at an empty slot
    std::size_t size = 64;
    // Doubling from 64 keeps the size a power of two, as the slot mask needs. With 20 works and 30
    // plans the bound is 102, so the table gets 128 slots.
    while (size < 2 * (works.size() + plans.size()) + 2)
        size *= 2;
    _byHash.assign(size, FiledWork{});  // what a call filed means nothing to the next one
    _changing.clear();
    for (const std::unique_ptr<IWorkAction>& work : works)
        FileWork(*work);
    for (const std::unique_ptr<IPlannedAction>& plan : plans) {
        const PlanClass planClass = ClassOf(*plan);
        if (IsRunning(*plan, planClass.id)) {
            refused(*plan);
            continue;
        }
        works.push_back(InternalCreateWork(context, *plan, planClass.factory));
        // Filing the new work at once means a later equal plan in the same call is refused too.
        // The table points at the works themselves, so growth of the list that owns them does not
        // disturb it.
        FileWork(*works.back());
    }
}


std::unique_ptr<IWorkAction> WorkManager::InternalCreateWork(ISettlementBotContext& context,
                                                             const IPlannedAction& plan) {
    // the factory depends on the plan's class alone: worked out once per class, with its other facts
    return InternalCreateWork(context, plan, ClassOf(plan).factory);
}

// The factory must be the one ClassOf gave for this very plan, since the static casts below do not
// check the type.
std::unique_ptr<IWorkAction> WorkManager::InternalCreateWork(ISettlementBotContext& context,
                                                             const IPlannedAction& plan, std::uint8_t factory) {
    const std::int32_t id = context.GetNextWorkId();
    switch (factory) {
        case kPlacement:
            return _buildProduceFactory.Create(id, static_cast<const BuildingPlacementPlannedAction&>(plan), context);
        case kConstruction:
            return _buildingConstructionFactory.Create(id, static_cast<const BuildingConstructionPlannedAction&>(plan),
                                                       context);
        case kGardenBed:
            return _gardenBedCreationFactory.Create(id, static_cast<const GardenBedBuildingPlannedAction&>(plan), context);
        case kPlant:
            return _plantWorkFactory.Create(id, static_cast<const PlantPlannedAction&>(plan), context);
        case kUnitCreate:
            return _unitCreateFactory.Create(id, static_cast<const UnitCreatePlannedAction&>(plan), context);
        case kUnitUpgrade:
            return _unitUpgradeFactory.Create(id, static_cast<const UnitUpgradePlannedAction&>(plan), context);
        case kUnitEat:
            return _unitEatFactory.Create(id, static_cast<const UnitEatPlannedAction&>(plan), context);
        case kBuildingUpgrade:
            return _buildingUpgradeFactory.Create(id, static_cast<const BuildingUpgradePlannedAction&>(plan), context);
        case kProduceResource:
            return _buildingProduceResourceFactory.Create(
                id, *dynamic_cast<const BuildingProduceResourcePlannedAction*>(&plan), context);
        default:
            break;
    }
    // Reached by kNoFactory, for a plan whose class KindOf does not know.
    throw std::logic_error("[WorkManager] No factory for action " + engine::app::ShortTypeName(typeid(plan)));
}

}  // namespace Impls
}  // namespace terrarch::world::settlements
