// The settlements' units by profession.
#include "game/world/settlements/core/settlement_unit_profession_cache.hpp"

#include <stdexcept>
#include <string>

#include "game/core/enum_traits.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::core::Uid;
using ecs::generated::GameEntity;

void SettlementUnitProfessionCache::Hear(engine::ecs::ContextBase& context) {
    // The common case: each later unit of the same context leaves the subscription alone.
    if (&context == _heard) return;
    // A unit of a second context ends the hearing. Its idle units would not move the count, so a
    // mark could hide them; _heard keeps the first context, which stops that one from being
    // subscribed again before Dispose.
    if (_heard) {
        _hearing = false;
        _idleJoined.Dispose();
        return;
    }
    using ecs::generated::GameMatcher;
    // This matcher has to cover each unit that IsIdle can accept. A unit turning idle without
    // entering this group would leave the count unmoved, and a marked group would go on answering
    // nullptr.
    engine::ecs::GroupBase& idle = context.GetGroupBase(
        GameMatcher::AllOf({GameMatcher::Brain()}).NoneOf({GameMatcher::Action(), GameMatcher::Inside()}));
    // The handler only counts and does not note which settlement the unit belongs to, so one join
    // anywhere makes each marked group walk once more.
    _idleJoined = idle.OnEntityAdded().Add(
        [this](engine::ecs::GroupBase&, engine::ecs::Entity&, int, engine::ecs::IComponent*) { ++_idleJoins; });
    _heard = &context;
    _hearing = true;
}

SettlementUnitProfessionCache::~SettlementUnitProfessionCache() {
    // After Dispose the groups are already empty, so no unit is released twice.
    ReleaseAll();
}

void SettlementUnitProfessionCache::AddUnit(GameEntity& unit, EUnitProfessionType profession) {
    if (!unit.HasInSettlement())
        throw std::invalid_argument("[SettlementUnitProfessionCache] The unit is in no settlement: " + unit.ToString());
    const Uid settlementUid = unit.InSettlement().Uid;
    // Taken before anything changes because it throws for a type out of range; a throw after the
    // Add below would leave the unit filed but neither counted nor held.
    const std::int32_t slot = UnitCountByType::SlotOf(unit.ObjectType().Value);
    // counted and held once, as the group keeps it once
    if (_groupCache.Contains(settlementUid, unit, profession)) return;
    Hear(unit.GetContext());
    _groupCache.Add(settlementUid, unit, profession);
    // A unit that was idle before it was filed raises no further join event, so without this step
    // a mark equal to the count would hide it.
    ++_idleJoins;  // it may be idle
    UnitCountByType& counter = _unitCounterBySettlement[settlementUid];
    counter.Set(slot, counter.Get(slot) + 1);
    // Paired with one Release in RemoveUnit or ReleaseAll. A unit filed under two professions is
    // held and counted twice and must be removed from both.
    unit.Retain();
}

// The settlement is given by the caller and not read from the unit, so a unit whose InSettlement
// has already changed can still be taken out of its old settlement.
void SettlementUnitProfessionCache::RemoveUnit(Uid settlementUid, GameEntity& unit, EUnitProfessionType profession) {
    // checked first: letting go of a unit the cache does not hold would take someone else's hold
    if (!_groupCache.Contains(settlementUid, unit, profession))
        throw std::invalid_argument("[SettlementUnitProfessionCache] " + unit.ToString() + " is no " +
                                    core::EnumToString(profession) + " of " + settlementUid.ToString());
    // The slot follows the unit's present type, which must therefore be the one it had when filed,
    // or another type's count would drop.
    const std::int32_t slot = UnitCountByType::SlotOf(unit.ObjectType().Value);
    _groupCache.Remove(settlementUid, unit, profession);
    const auto counter = _unitCounterBySettlement.find(settlementUid);
    if (counter != _unitCounterBySettlement.end()) {
        const std::int32_t count = counter->second.Get(slot);
        // A count of 3 becomes 2, while a count of 1 removes the slot, so the entries list only
        // types that are present.
        if (count <= 1) {
            counter->second.Remove(slot);
        } else {
            counter->second.Set(slot, count - 1);
        }
        if (counter->second.Count() == 0) _unitCounterBySettlement.erase(counter);
    }
    // Released last, since this may be the final hold on the unit and the steps above still need
    // it.
    unit.Release();
}

GameEntities SettlementUnitProfessionCache::GetUnitsWithType(Uid settlementUid, EUnitProfessionType profession) {
    return _groupCache.GetGroupByUid(settlementUid, profession);
}

GameEntity* SettlementUnitProfessionCache::FindUnitWithType(Uid settlementUid, EUnitProfessionType profession,
                                                        bool (*accept)(const GameEntity& unit)) {
    const engine::ecs::EntitySet* set = _groupCache.FindGroup(settlementUid, profession);
    if (!set) return nullptr;
    // The live set is walked, so accept must not file or remove units of this group.
    for (GameEntity* unit : engine::ecs::EntityRange<GameEntity>(*set))
        if (accept(*unit)) return unit;
    return nullptr;
}

GameEntity* SettlementUnitProfessionCache::FindIdleUnitWithType(Uid settlementUid, EUnitProfessionType profession) {
    std::uint64_t* mark = _groupCache.FindMark(settlementUid, profession);
    // Suppose the count is 7 and a walk finds nobody: the mark becomes 7 and the next search
    // returns here. A unit turning idle makes the count 8, and the search after that walks again.
    if (!mark || (_hearing && *mark == _idleJoins)) return nullptr;
    GameEntity* found = FindUnitWithType(settlementUid, profession, &IsIdle);
    // Only a failed walk is marked, because a unit that was found may still be idle at the next
    // search.
    if (!found && _hearing) *mark = _idleJoins;
    return found;
}

std::vector<UnitCountByType::Entry> SettlementUnitProfessionCache::GetSettlementUnitsCount(Uid settlementUid) {
    std::vector<UnitCountByType::Entry> entries;
    const auto counter = _unitCounterBySettlement.find(settlementUid);
    if (counter == _unitCounterBySettlement.end()) return entries;
    // Copied out, so the caller may file or remove units while going through the result.
    for (const UnitCountByType::Entry& entry : counter->second.Entries())
        entries.push_back(entry);
    return entries;
}

std::int32_t SettlementUnitProfessionCache::GetSettlementUnitsCount(Uid settlementUid,
                                                                    EUnitProfessionType profession) {
    return _groupCache.GetCountInGroupByUid(settlementUid, profession);
}

GameEntities SettlementUnitProfessionCache::GetSettlementUnits(Uid settlementUid) {
    return _groupCache.GetAllByUid(settlementUid);
}

CountUnitInSettlementByProfession SettlementUnitProfessionCache::GetMaxUnitsOfType(EUnitProfessionType profession) {
    std::int32_t best = 0;
    Uid settlementUid = Uid::Empty;
    for (const auto& settlement : _groupCache.GetAll()) {
        const engine::ecs::EntitySet* units = _groupCache.FindGroup(settlement.uid, profession);
        if (!units) continue;
        const auto count = static_cast<std::int32_t>(units->Count());
        // Counts of 4, 7 and 7 give the third settlement. If no settlement has a group of the
        // profession, the result is Uid::Empty with a count of 0.
        if (count >= best) {  // of equals the later
            best = count;
            settlementUid = settlement.uid;
        }
    }
    return {settlementUid, best, profession};
}

void SettlementUnitProfessionCache::Dispose() {
    _idleJoined.Dispose();
    // Forgetting the context lets the next AddUnit subscribe again, also after a second context
    // had ended the hearing.
    _heard = nullptr;
    _hearing = false;
    _unitCounterBySettlement.clear();
    ReleaseAll();
}

void SettlementUnitProfessionCache::ReleaseAll() {
    // The groups are the only record of which units are held, so the releases come before the
    // Reset.
    for (const auto& settlement : _groupCache.GetAll()) {
        for (const auto& group : settlement.groups) {
            for (engine::ecs::Entity* unit : *group.entities)
                unit->Release();
        }
    }
    _groupCache.Reset();
}

}  // namespace terrarch::world::settlements::Impls
