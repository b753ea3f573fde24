// The settlement life-cycle systems.
#include "game/world/settlements/life/settlement_life_cycle_systems.hpp"

#include <vector>

#include "engine/app/log.hpp"
#include "game/core/list_pool.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/entity_lists.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/settlement_context.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"

namespace terrarch::world::settlements {

using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using ecs::generated::SettlementEntity;
using ecs::generated::SettlementMatcher;

namespace {

/// The settlement the entity belongs to, or nullptr when it is gone.
SettlementEntity* SettlementOf(ecs::core::ISettlementUtils& settlementUtils, const GameEntity& entity) {
    // Reads InSettlement without a test, so callers must have filtered for it.
    return settlementUtils.GetEntityWithUid(entity.InSettlement().Uid);
}

/// The entities of `range` in a pooled list, so that changing them does not change what is walked.
template <typename TRange>
ecs::core::EntityList<GameEntity> Copy(TRange range) {
    // The list comes from a shared pool and is filled completely before it is returned; the caller
    // can then change components that the source range depends on.
    ecs::core::EntityList<GameEntity> list = core::ListPool<GameEntity*>::Instance().Obtain();
    for (GameEntity* entity : range)
        list->push_back(entity);
    return list;
}

}  // namespace

// Reacts to the Uid component, since the steps in Execute identify the settlement by its uid.
std::unique_ptr<engine::ecs::Collector> ConfigureSettlementSystem::GetTrigger(SettlementCollectorFactory& factory) {
    return factory.CreateCollector(SettlementMatcher::Uid());
}

// A settlement destroyed before this system runs is not set up at all.
bool ConfigureSettlementSystem::Filter(SettlementEntity& entity) {
    return entity.HasUid() && !entity.IsDestroyed();
}

void ConfigureSettlementSystem::Execute(std::span<SettlementEntity* const> entities) {
    for (SettlementEntity* settlement : entities) {
        // Configuration comes first, so the bot is added to a settlement that already has its
        // components.
        _settlementService.ConfigureSettlement(*settlement);
        _botManager.AddBotFor(*settlement);
        engine::app::Log::Info("[{}] Add settlement {}", "ConfigureSettlementSystem", settlement->Uid().Value);
        _diplomaticService.Add(settlement->Uid().Value);
    }
}

std::unique_ptr<engine::ecs::Collector> AddBuildingToSettlementSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Building());
}

// The ObjectType test guards the read below. Destroyed buildings are refused, so none is
// registered after its end.
bool AddBuildingToSettlementSystem::Filter(GameEntity& entity) {
    if (!entity.IsBuilding() || !entity.HasInSettlement() || entity.IsDestroyed() || !entity.HasObjectType())
        return false;
    const auto type = static_cast<std::int32_t>(entity.ObjectType().Value);
    // Both bounds are inclusive and compare the numeric values of the enum, so the order of its
    // members decides which buildings are accepted.
    return type >= kFirstType && type <= kLastType;
}

void AddBuildingToSettlementSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* building : entities) {
        SettlementEntity* settlement = SettlementOf(_settlementUtils, *building);
        // With the settlement gone, neither the building service nor the group cache hears of the
        // building.
        if (!settlement) continue;
        _buildingService.AddBuilding(*settlement, *building);
        _groupCache.Register(building->InSettlement().Uid, *building);
    }
}

// Counted when the member dies, not when it is destroyed: a dead unit is flagged Destroyed in the Low group
// after its end has played, and leaves its settlement in that same frame, so a count on Destroyed here never
// saw it; and an upgraded unit or one inside a destroyed building is destroyed without dying.
std::unique_ptr<engine::ecs::Collector> DeathCountedInSettlementSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Dead());
}

// Buildings and units without a settlement are left out; Execute reads InSettlement unchecked.
bool DeathCountedInSettlementSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.IsDead() && entity.HasInSettlement();
}

void DeathCountedInSettlementSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* unit : entities) {
        SettlementEntity* settlement = SettlementOf(_settlementUtils, *unit);
        if (!settlement) continue;
        // Goes through Replace instead of editing the value in place, so that observers of the
        // component see the change. Two deaths in one batch raise 3 to 4 and then to 5.
        settlement->ReplaceDeaths(settlement->Deaths().Value + 1);
    }
}

std::unique_ptr<engine::ecs::Collector> AddBuildingCounterSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Building());
}

// Wider than the filter of AddBuildingToSettlementSystem: the object type is not looked at, so
// buildings outside that type range are counted as well.
bool AddBuildingCounterSystem::Filter(GameEntity& entity) {
    return entity.IsBuilding() && entity.HasInSettlement();
}

void AddBuildingCounterSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* building : entities) {
        SettlementEntity* settlement = SettlementOf(_settlementUtils, *building);
        if (!settlement) continue;
        // Adds one for each building collected, so the count depends on a building being collected
        // once.
        settlement->ReplaceBuildings(settlement->Buildings().Value + 1);
    }
}

std::unique_ptr<engine::ecs::Collector> TargetCleaner::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}

// The uid is needed because targets are looked up by it; any kind of entity can be a target, so
// units and buildings both pass.
bool TargetCleaner::Filter(GameEntity& entity) {
    return entity.IsDestroyed() && entity.HasUid();
}

// Clears the Target of everyone aiming at a destroyed entity, so that nobody keeps pursuing a uid
// that is going away.
void TargetCleaner::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* destroyed : entities) {
        // removing Target changes the index being read
        ecs::core::EntityList<GameEntity> hunters = Copy(_gameUtils.GetEntitiesWithTarget(destroyed->Uid().Value));
        for (GameEntity* hunter : hunters.List())
            hunter->RemoveTarget();
    }
}

std::unique_ptr<engine::ecs::Collector> RemoveBuildingFromSettlementSystem::GetTrigger(
    GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}

// InSettlement has to be still present at this point, as it is the only link from the building to
// its settlement.
bool RemoveBuildingFromSettlementSystem::Filter(GameEntity& entity) {
    return entity.IsBuilding() && entity.HasInSettlement() && entity.IsDestroyed();
}

void RemoveBuildingFromSettlementSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* building : entities) {
        SettlementEntity* settlement = SettlementOf(_settlementUtils, *building);
        // A missing settlement skips only this call; the entities inside the building are still
        // dealt with below.
        if (settlement) _buildingService.RemoveBuilding(*settlement, *building);
        if (!building->HasUid()) continue;
        // Whatever is inside goes down with the building. Setting the flag leaves the Inside
        // component alone, so the range is walked without a copy.
        for (GameEntity* inside : _gameUtils.GetEntitiesWithInside(building->Uid().Value))
            inside->IsDestroyed(true);
    }
}

std::unique_ptr<engine::ecs::Collector> RemoveUnitFromSettlementSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}

// Once Execute has removed InSettlement the unit no longer passes, so it cannot be handled twice.
bool RemoveUnitFromSettlementSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.HasInSettlement() && entity.IsDestroyed();
}

void RemoveUnitFromSettlementSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* unit : entities) {
        // Has to be read before the removal on the next line, which takes the component away.
        const Uid settlementUid = unit->InSettlement().Uid;
        unit->RemoveInSettlement();
        SettlementEntity* settlement = _settlementUtils.GetEntityWithUid(settlementUid);
        // Leadership is cleared only when the uids match; the death of an ordinary member leaves
        // the leader in place.
        if (settlement && settlement->HasLeader() && unit->HasUid() && settlement->Leader().Uid == unit->Uid().Value)
            settlement->RemoveLeader();
    }
}

// Moves a unit between the counts, bots and profession caches of two settlements. Joining has
// `last` empty, leaving has `next` empty, and a transfer runs both halves: from A with 5 to B with
// 2, A drops to 4 and B rises to 3.
void PopulationCounterSystem::OnReplaced(GameEntity& entity, const Uid& last, const Uid& next) {
    if (!entity.IsUnit()) return;
    const data::EObjectType type = entity.HasObjectType() ? entity.ObjectType().Value : data::EObjectType::None;
    // Only Human counts as a worker; every other type, and a unit without an ObjectType, is a
    // warrior. It is worked out once so that removal and addition use the same profession.
    const EUnitProfessionType profession =
        type == data::EObjectType::Human ? EUnitProfessionType::Worker : EUnitProfessionType::Warrior;
    if (last != Uid::Empty) {
        if (SettlementEntity* settlement = _settlementUtils.GetEntityWithUid(last)) {
            const std::int32_t population = settlement->Population().Value - 1;
            settlement->ReplacePopulation(population);
            // Uses the lowered count: when the last unit leaves, it is 0 and nobody is left to
            // lead.
            if (!settlement->HasLeader() && population > 0) _settlementService.AssignLeader(*settlement);
            _botManager.RemoveUnitFromSettlement(*settlement, entity);
        }
        // Stands outside the settlement test, so the cache forgets the unit even when its old
        // settlement no longer exists.
        _professionCache.RemoveUnit(last, entity, profession);
    }
    if (next != Uid::Empty) {
        if (SettlementEntity* settlement = _settlementUtils.GetEntityWithUid(next))
            settlement->ReplacePopulation(settlement->Population().Value + 1);
        _professionCache.AddUnit(entity, profession);
        // A unit without a Level component is reported as level 0.
        const std::int32_t level = entity.HasLevel() ? entity.Level().Index : 0;
        // Pushed on each arrival, so a transfer from another settlement raises the event just as a
        // new unit does. The values are captured by copy, and the final 1 stands for this single
        // unit.
        progression::GameEventService::Push<progression::Events::SettlementProduceUnitEvent>(
            [type, level, next](progression::Events::SettlementProduceUnitEvent& e) { e.Set(type, level, next, 1); });
    }
}

// Polls at an interval, because emptiness depends on two counters together.
void EmptySettlementSystem::UpdateInterval() {
    ecs::core::EntityList<SettlementEntity> settlements = _settlementUtils.SettlementsGroup();
    for (SettlementEntity* settlement : settlements.List()) {
        // Both must be below 1: a settlement with no units but one building stays, and so does one
        // with a single unit and no building. The flag then leads to RemoveSettlementSystem.
        if (settlement->Population().Value < 1 && settlement->Buildings().Value < 1) settlement->IsDestroyed(true);
    }
}

std::unique_ptr<engine::ecs::Collector> RemoveSettlementSystem::GetTrigger(SettlementCollectorFactory& factory) {
    return factory.CreateCollector(SettlementMatcher::Destroyed());
}

// The uid is the key for both the diplomacy entry and the member lookup, so a settlement without
// one is passed over.
bool RemoveSettlementSystem::Filter(SettlementEntity& entity) {
    return entity.HasUid() && entity.IsDestroyed();
}

// Takes a destroyed settlement out of the bots and the diplomacy, then detaches its members. The
// members are not destroyed; they only lose their InSettlement component.
void RemoveSettlementSystem::Execute(std::span<SettlementEntity* const> entities) {
    for (SettlementEntity* settlement : entities) {
        const Uid uid = settlement->Uid().Value;
        _botManager.RemoveBotFor(*settlement);
        _diplomaticService.Remove(uid);
        // A copy is needed, as each RemoveInSettlement shrinks the very index that the lookup
        // reads.
        ecs::core::EntityList<GameEntity> members = Copy(_gameUtils.GetEntitiesWithInSettlement(uid));
        for (GameEntity* member : members.List())
            member->RemoveInSettlement();
    }
}

void DisposeSettlementSystem::Dispose() {
    // Each context gives up its items while the holder still lists it; clearing first would leave
    // nothing to walk.
    for (ISettlementBotContext* context : _contextsHolder.Contexts())
        _itemsManager.Release(*context);
    _contextsHolder.Clear();
}

}  // namespace terrarch::world::settlements
