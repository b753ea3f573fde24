// World queries and operations of the scenarios.
#include "game/scenarios/harness/world.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "game/core/enum_traits.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/contracts/brain.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::scenarios::harness {

namespace Mock {

// Lets a scenario look at the running world and change it. The waits poll a rule on tiles or
// entities, the Find routines then walk the context with the same rule to collect the matches, and
// the operations go through the game's services fetched with Get. Two watchers subscribe to entity
// groups and record what is added to them. CreateBuilding joins these parts: it sets the allowed
// amount, hands out the price, scripts the bot and waits for each stage of the work.
std::int32_t BuildingsAvailableByEraDatabase::GetAvailableBuildingAmount(data::EObjectType buildingType,
                                                                         data::EEraType era) const {
    const auto it = _available.find(buildingType);
    if (it == _available.end()) return 0;
    // An entry without an era counts in every era. With a count of 3 tied to one era, a query for
    // that era gives 3 and for another gives 0.
    if (!it->second.EraType || *it->second.EraType == era) return it->second.Count;
    return 0;
}

std::vector<data::EObjectType> BuildingsAvailableByEraDatabase::GetAvailableBuildingsByEra(data::EEraType) const {
    throw std::logic_error("[Mock.BuildingsAvailableByEraDatabase] GetAvailableBuildingsByEra is not implemented");
}

}  // namespace Mock

namespace TestUtils {

using ecs::generated::ItemEntity;
using engine::scenario::WaitForSeconds;

namespace {

ecs::core::Contexts& Contexts() {
    return ecs::core::Contexts::SharedInstance();
}

bool IsOfType(const GameEntity& entity, data::EObjectType type) {
    return entity.HasObjectType() && entity.ObjectType().Value == type;
}

bool HasLevel(const GameEntity& entity, data::EObjectType type, std::int32_t level) {
    // The component is tested before it is read, so an entity without a level simply does not
    // match.
    return IsOfType(entity, type) && entity.HasLevel() && entity.Level().Index == level;
}

bool UnderConstruction(GameEntity& entity) {
    // Progress above 0 is the one sign of work going on. An entity with no progress component, or
    // with a progress of 0, counts as finished, since Finished is the exact opposite of this test.
    return entity.HasProgress() && entity.Progress().Value > 0;
}
bool Finished(GameEntity& entity) {
    return !UnderConstruction(entity);
}
bool HasUid(SettlementEntity& settlement) {
    return settlement.HasUid();
}
bool AboveZero(int count) {
    return count > 0;
}

}  // namespace

bool HasTile(std::span<const data::ETileType> tileTypes, const std::function<bool(data::ETileType)>& predicate) {
    for (const data::ETileType type : tileTypes)
        if (predicate(type)) return true;
    return false;
}

bool HasTile(const std::function<bool(data::ETileType)>& predicate) {
    return HasTile(Get<world::map::IMap>().TileTypes().ValueArray(), predicate);
}

bool HasTile(data::ETileType tileType) {
    return HasTile([tileType](data::ETileType type) { return type == tileType; });
}

bool HasEffect(data::EEffectType type) {
    for (auto* effect : Contexts().Effect().Entities())
        if (effect->HasEffectType() && effect->EffectType().Value == type) return true;
    return false;
}

std::vector<SettlementEntity*> GetSettlements() {
    std::vector<SettlementEntity*> settlements;
    // The group is made of the settlements that carry a Uid, so one that has none yet is not
    // returned.
    Contexts().Settlement().GetGroup(ecs::generated::SettlementMatcher::Uid()).GetEntities(settlements);
    return settlements;
}

world::settlements::IGardenBedSettlementService& GetGardenBedSettlementService() {
    return Get<world::settlements::IGardenBedSettlementService>();
}

void RemoveUntouchedGardenBeds(SettlementEntity& settlement) {
    auto& gardenBeds = GetGardenBedSettlementService();
    // The count is asked for only after the component is known to exist; any count other than 0
    // leaves all the beds in place.
    if (!settlement.HasGardenBed() || gardenBeds.GetCount(settlement) != 0) return;
    // The loop runs over a copy of the list, so it does not depend on what RemoveArea does to the
    // settlement's own one. The shared pointers in the copy keep each area alive until the loop
    // ends.
    const std::vector<std::shared_ptr<world::settlements::GardenBedArea>> beds = *settlement.GardenBed().Value;
    for (const auto& bed : beds) gardenBeds.RemoveArea(settlement, *bed);
}

Routine AssertTileType(std::string conditionName, core::Vector2Short tilePosition, data::ETileType tileType,
                       float timeout) {
    // The holder is fetched once, when the wait is built, and captured by reference, so it has to
    // outlive the wait. The tile itself is read again at every check.
    auto& holder = Get<world::map::IMapEntityHolder>();
    return AssertThat(
        std::move(conditionName),
        [&holder, tilePosition, tileType] { return holder.GetEntity(tilePosition).TileType() == tileType; },
        timeout);
}

Routine AssertAnyMapEntity(std::string conditionName, std::function<bool(const world::map::MapEntity&)> condition,
                           float timeout) {
    auto& holder = Get<world::map::IMapEntityHolder>();
    return AssertThat(
        std::move(conditionName),
        [&holder, condition = std::move(condition)] {
            // One matching entity is enough; with no entities the check stays false and the wait
            // runs into its timeout.
            for (const world::map::MapEntity& entity : holder.Entities())
                if (condition(entity)) return true;
            return false;
        },
        timeout);
}

Routine HasGameEntityType(data::EObjectType type, int count, int timeout) {
    return AssertEntityMatch<GameEntity>(fmt::format("Has {} condition", core::EnumToString(type)))
        .SetEntityFilter([type](GameEntity& entity) { return IsOfType(entity, type); })
        .SetCount(count)
        .SetTimeout(static_cast<float>(timeout))
        .Build();
}

Routine HasGameEntityType(data::EObjectType type, std::function<bool(GameEntity&)> predicate, int count,
                          float timeout) {
    return AssertEntityMatch<GameEntity>(fmt::format("Has {} condition", core::EnumToString(type)))
        .SetEntityFilter([type, predicate = std::move(predicate)](GameEntity& entity) {
            // The type is tested first, so the predicate is called just for entities of that type
            // and can rely on it.
            return IsOfType(entity, type) && predicate(entity);
        })
        .SetCount(count)
        .SetTimeout(timeout)
        .Build();
}

Routine HasSettlementResourcesByItemType(ecs::core::Uid settlementUid, data::EItemType type, float timeout) {
    return HasSettlementResourcesByItemType(
        settlementUid, type, [](std::int32_t amount) { return amount > 0; }, timeout);
}

Routine HasSettlementResourcesByItemType(ecs::core::Uid settlementUid, data::EItemType type,
                                         std::function<bool(std::int32_t)> condition, float timeout) {
    return AssertEntityMatch<ItemEntity>("Has Settlement '" + core::EnumToString(type) + "'")
        .SetEntityMatch([settlementUid, type, condition = std::move(condition)](ItemEntity& item) {
            // One item entity has to meet the whole rule, as amounts are not added up: two items
            // of 5 do not satisfy a condition of at least 10. Each component is tested for before
            // it is read.
            return item.HasOwner() && item.Owner().Uid == settlementUid && item.HasItemType() &&
                   item.ItemType().Value == type && item.HasAmount() && condition(item.Amount().Value);
        })
        .SetCount(1)
        .SetTimeout(timeout)
        .Build();
}

// The routines below make their waits before yielding them: a lambda temporary kept in a coroutine's
// frame trips g++ 12's linkage check, and the rules are std::functions for the same reason.

Routine FindEntity(data::EObjectType type, std::int32_t level, std::vector<GameEntity*>& result) {
    // The same rule serves the wait and the collecting below, so both agree on what a match is.
    const std::function<bool(GameEntity&)> rule = [type, level](GameEntity& entity) {
        return HasLevel(entity, type, level);
    };
    Routine found = AssertEntityMatch<GameEntity>(
                        fmt::format("Find entity of type '{}' level '{}'", core::EnumToString(type), level))
                        .SetEntityFilter(rule)
                        .SetEntityMatch(rule)
                        .SetCountCondition(AboveZero)
                        .SetTimeout(10)
                        .Build();
    co_yield std::move(found);
    // The wait does not hand over what it found, so the context is walked again. Matches are
    // appended without clearing `result`, and since it is held by reference, the caller's vector
    // has to outlive this routine.
    for (auto* entity : Contexts().Game().Entities())
        if (rule(*entity)) result.push_back(entity);
}

Routine FindSettlementEntity(std::function<bool(SettlementEntity&)> filter,
                             std::function<void(const std::vector<SettlementEntity*>&)> result) {
    Routine found = AssertEntityMatch<SettlementEntity>("Find settlement")
                        .SetEntityMatch(filter)
                        .SetCountCondition(AboveZero)
                        .SetTimeout(10)
                        .Build();
    co_yield std::move(found);
    std::vector<SettlementEntity*> settlements;
    for (auto* settlement : Contexts().Settlement().Entities())
        if (filter(*settlement)) settlements.push_back(settlement);
    // The callback runs once, after the wait has succeeded. The pointers in its list are a
    // snapshot, so a caller that needs a settlement across later frames does better to keep its
    // Uid, as CreateBuilding does.
    result(settlements);
}

Routine SetBrainStopped(data::EObjectType type, bool value) {
    const std::function<bool(GameEntity&)> rule = [type](GameEntity& entity) {
        // A brain component can hold a null brain, so the value is tested here before SetStop is
        // called through it.
        return entity.HasBrain() && entity.Brain().Value && IsOfType(entity, type);
    };
    Routine found = AssertEntityMatch<GameEntity>(
                        fmt::format("Brain stop '{}' for '{}'", value ? "True" : "False", core::EnumToString(type)))
                        .SetEntityMatch(rule)
                        .SetCountCondition(AboveZero)
                        .SetTimeout(10)
                        .Build();
    co_yield std::move(found);
    // This changes the units present now; one of the same type that appears later keeps its own
    // state.
    for (auto* entity : Contexts().Game().Entities())
        if (rule(*entity)) entity->Brain().Value->SetStop(value);
}

NewBrainsHeld::NewBrainsHeld() {
    auto& brains = Contexts().Game().GetGroup(ecs::generated::GameMatcher::Brain());
    // The handler captures `this`, so the object must stay where it is while subscribed, and the
    // subscription must end before it goes.
    _added = brains.OnEntityAdded().Add(
        [this](engine::ecs::GroupBase&, engine::ecs::Entity& entity, int, engine::ecs::IComponent*) {
            auto& unit = static_cast<GameEntity&>(entity);
            const auto& brain = unit.Brain().Value;
            // A brain that was already stopped is not recorded, so Release does not start a unit
            // that something else had stopped. A Uid is required because Release finds the units
            // by it.
            if (!unit.HasUid() || !brain || brain->IsStopped()) return;
            brain->SetStop(true);
            _held.push_back({unit.Uid().Value, brain});
        });
}

// This ends the subscription and nothing more: brains still held stay stopped unless Release was
// called before.
NewBrainsHeld::~NewBrainsHeld() { _added.Dispose(); }

void NewBrainsHeld::Release() {
    // Ending the subscription first means that no brain added from here on is stopped, even while
    // the held ones are being started.
    _added.Dispose();
    for (const Held& held : _held) {
        // Units are looked up again by Uid because they may have died, gone or been given a
        // different brain since. Just a living unit that still has the recorded brain is started.
        GameEntity* unit = Contexts().Game().GetEntityWithUid(held.Uid);
        if (!unit || unit->IsDestroyed() || unit->IsDead() || !unit->HasBrain() || unit->Brain().Value != held.Brain)
            continue;
        held.Brain->SetStop(false);
    }
    // With the list emptied, a second call starts nothing.
    _held.clear();
}

DamageWatch::DamageWatch() {
    auto& damaged = Contexts().Game().GetGroup(ecs::generated::GameMatcher::Damaged());
    _added = damaged.OnEntityAdded().Add(
        [this](engine::ecs::GroupBase&, engine::ecs::Entity& entity, int, engine::ecs::IComponent*) {
            auto& hit = static_cast<GameEntity&>(entity);
            // A Uid is stored once, however often the unit is hit. It is not removed again, so Saw
            // stays true after the damage component has gone.
            if (hit.HasUid() && !Saw(hit)) _damaged.push_back(hit.Uid().Value);
        });
}

bool DamageWatch::Saw(const GameEntity& entity) const {
    return entity.HasUid() && std::find(_damaged.begin(), _damaged.end(), entity.Uid().Value) != _damaged.end();
}

void SpawnUnit(data::EObjectType objectType, engine::scene::Vector2 position, std::int32_t level) {
    Get<world::units::IUnitService>().Spawn(objectType, position, level);
}

void SpawnPlant(data::EObjectType plantType, core::Vector2Short position) {
    Get<world::settlements::IPlantService>().TrySpreadPlant(plantType, position, true, false);
}

SettlementEntity& CreateSettlement(GameEntity& unitEntity) {
    // The unit has to carry a Uid, as it is read without a test.
    return Get<world::settlements::ISettlementService>().Create(unitEntity.Uid().Value);
}

GameEntity* PlaceBuilding(data::EObjectType objectType, core::Vector2Short tilePosition, std::int32_t level) {
    return Get<world::settlements::IBuildingPlacementService>().TryCreateBuilding(objectType, tilePosition, true,
                                                                                   level);
}

void AddItems(ecs::core::Uid uid, const std::vector<data::ItemVo>& items) {
    Get<world::settlements::IItemService>().AddItems(uid, std::span<const data::ItemVo>(items));
}

void RemoveEffect(const std::function<bool(GameEntity&)>& filter, data::EEffectType effectType) {
    auto& effects = Get<world::units::IEffectService>();
    // The targets are gathered before the first effect is removed, so the walk over the entities
    // is finished by the time the service changes anything. Uids are kept instead of pointers, so
    // nothing here depends on an entity staying alive between two removals.
    std::vector<ecs::core::Uid> targets;
    for (auto* entity : Contexts().Game().Entities())
        if (entity->HasUid() && filter(*entity)) targets.push_back(entity->Uid().Value);
    for (const ecs::core::Uid uid : targets)
        effects.RemoveEffect(uid, effectType);
}

Routine CreateBuilding(Mock::SettlementBot::PlanningSettlementBotProcessor& processor,
                       Mock::BuildingsAvailableByEraDatabase& buildingsAvailableByEraDatabase,
                       data::EObjectType buildingType, std::int32_t buildingLevel, int count) {
    // The whole amount is set once, before the bot proposes its first placement.
    buildingsAvailableByEraDatabase.SetAvailable(buildingType, count);
    const std::vector<data::ItemVo> price = Get<data::IBuildingUpgradeDatabase>().GetItems(buildingType, buildingLevel);
    std::optional<ecs::core::Uid> settlementUid;
    Routine settlement = FindSettlementEntity(HasUid, [&settlementUid](const std::vector<SettlementEntity*>& found) {
        // The search ends only once a settlement with a Uid exists, which is what front() relies
        // on. If there are several, the first one gets the items.
        settlementUid = found.front()->Uid().Value;
    });
    co_yield std::move(settlement);
    // Buildings go up strictly one after another, and `i` starts at 1 because it also serves as
    // the number of finished buildings expected below.
    for (int i = 1; i <= count; ++i) {
        // The price is handed out anew in each round and before the placement is proposed: with a
        // count of 3 it is added three times.
        AddItems(*settlementUid, price);
        processor.AddSingle(world::settlements::BuildingPlacementPlannedAction(buildingType, buildingLevel, 0));
        SetTimeScale(5);
        // The construction order needs the Uid of the foundation, so the placement must have taken
        // effect before the round goes on.
        Routine placed = HasGameEntityType(buildingType, UnderConstruction, 1, 10);
        co_yield std::move(placed);
        std::vector<GameEntity*> list;
        co_yield FindEntity(buildingType, buildingLevel, list);
        std::vector<GameEntity*> foundations;
        // FindEntity also returns the finished buildings of earlier rounds. In round 3 the list
        // can hold three entities, of which just the new one has progress above 0.
        for (GameEntity* entity : list)
            if (IsOfType(*entity, buildingType) && UnderConstruction(*entity)) foundations.push_back(entity);
        // The order below names a single Uid, so none or several foundations end the routine with
        // an error that gives the number found.
        if (foundations.size() != 1)
            throw std::runtime_error(fmt::format("[TestUtils] Expected: 1 {} under construction, but was: {}",
                                                 core::EnumToString(buildingType), foundations.size()));
        processor.AddSingle(world::settlements::BuildingConstructionPlannedAction(foundations.front()->Uid().Value, 0));
        // Buildings from earlier rounds are still standing and count as finished too: with a count
        // of 3, the rounds wait for 1, 2 and 3.
        Routine built = HasGameEntityType(buildingType, Finished, i, 30);
        co_yield std::move(built);
        // Clear empties the whole script, including entries the scenario added itself, so a
        // standing Add does not outlive the first round.
        processor.Clear();
        // The speed-up covers just the placing and building; normal speed is back before the pause
        // and before the next round starts.
        SetTimeScale(1);
        co_yield WaitForSeconds{SMALL_INTERRUPTION};
    }
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
