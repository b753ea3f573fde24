/*
 * Four planners turn a settlement's state into weighted candidate actions appended to the caller's
 * list; nothing is built or trained here. Each sums a profile that starts at (1, 1, 1), then
 * compares it with the context's desired behaviour through CalculateProfitability and stores the
 * result as the action's weight. The sum has to be finished before the first candidate is weighed,
 * so the gathering loops come first. The construction, produce and unit planners normalize the
 * sum, while the upgrade planner uses it raw.
 */
#include "game/world/settlements/bot/building_planners.hpp"

#include <algorithm>
#include <string>

#include "game/core/list_pool.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/behaviour_parameters.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"

namespace terrarch::world::settlements::Impls {

using data::BehaviourParameters;
using ecs::generated::GameEntity;

namespace {

using GameEntityListPool = core::ListPool<GameEntity*>;

/// What a building of the type adds to its settlement's profile.
BehaviourParameters Counted(const data::BuildingBehaviourVo& row) { return row.parameters * row.countCoeff; }

// Progress holds the work still to do, so a missing component and a value of 0 both mean finished.
bool IsConstructionComplete(const GameEntity& building) {
    return !building.HasProgress() || building.Progress().Value == 0;
}

}  // namespace

// One pass splits the buildings: those with work left become candidates and the rest feed the
// profile, so a candidate is weighed by what it would add to what already stands.
void BuildingConstructionSettlementBotProcessor::EvaluatePlans(ISettlementBotContext& context,
                                                               PlannedActions& plannedActions) {
    auto unfinished = GameEntityListPool::Instance().Obtain();
    // Starting from (1, 1, 1) gives a settlement with no finished building a balanced profile; a
    // start from zero would normalize to the zero vector, which has no direction.
    BehaviourParameters current = data::BehaviourOne;
    for (GameEntity* entity : _game.GetEntitiesWithInSettlement(context.SettlementEntity().Uid().Value)) {
        if (!entity->IsBuilding()) continue;
        // a building without Progress has no construction work left
        if (entity->HasProgress() && entity->Progress().Value >= 1) {
            unfinished->push_back(entity);
        } else {
            current += Counted(_buildingBehaviourParametersDatabase.GetBehaviour(entity->ObjectType().Value));
        }
    }
    current = data::Normalized(current);
    const BehaviourParameters desired = context.Behaviour();
    for (GameEntity* building : *unfinished) {
        const auto& row = _buildingBehaviourParametersDatabase.GetBehaviour(building->ObjectType().Value);
        // The candidate's parameters go in without countCoeff, unlike the buildings in the sum.
        // With nothing finished, current is about (0.577, 0.577, 0.577); for desired (1, 0, 0) a
        // candidate (1, 0, 0) turns the gap by about 14 degrees and weighs 0.92, while (0, 1, 0)
        // turns it by about 23 degrees and weighs 0.87.
        plannedActions.push_back(std::make_unique<BuildingConstructionPlannedAction>(
            building->Uid().Value, BehaviourUtils::CalculateProfitability(desired, current, row.parameters)));
    }
}

void BuildingProduceSettlementBotProcessor::EvaluatePlans(ISettlementBotContext& context,
                                                          PlannedActions& plannedActions) {
    ecs::generated::SettlementEntity& settlement = context.SettlementEntity();
    const ecs::core::Uid settlementUid = settlement.Uid().Value;
    const std::span<const AvailableBuilding> unlocked =
        _availableBuildingManager.GetAvailableTechnologies(settlement.Race().Value);

    // Unfinished buildings count in both the lowest level and the profile.
    const GameEntities buildings = _settlementBuildingGroupCache.GetBuildings(settlementUid);
    // The lowest level among the buildings, and 0 when there are none. Levels 2, 1, 3 give 2, then
    // 1, then 1: the first building has to replace the initial 0, or the minimum would stay there.
    std::int32_t minimalLevel = 0;
    BehaviourParameters current = data::BehaviourOne;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const GameEntity& building = *buildings[i];
        const std::int32_t level = building.Level().Index;
        minimalLevel = i == 0 ? level : std::min(minimalLevel, level);
        current += Counted(_buildingBehaviourParametersDatabase.GetBehaviour(building.ObjectType().Value));
    }
    current = data::Normalized(current);

    const BehaviourParameters desired = context.Behaviour();
    for (const AvailableBuilding& entry : unlocked) {
        if (!_settlementBuildingService.CanBuild(settlementUid, entry.Type)) continue;
        // Capped by both the unlocked level and the settlement's lowest: unlocked 3 with lowest 1
        // plans level 1, and unlocked 0 with lowest 1 plans level 0.
        const std::int32_t level = std::min(entry.Level, minimalLevel);
        // The lowest level may come from a building of another type, so this type need not have
        // it; it then gets no plan.
        if (!_buildingParametersDatabase.HasLevel(entry.Type, level)) continue;
        const auto& row = _buildingBehaviourParametersDatabase.GetBehaviour(entry.Type);
        plannedActions.push_back(std::make_unique<BuildingPlacementPlannedAction>(
            entry.Type, level, BehaviourUtils::CalculateProfitability(desired, current, row.parameters)));
    }
}

// A building that CanUpgrade refuses counts neither as a candidate nor in the profile, so the two
// are gathered in the same loop.
void BuildingUpgradeSettlementBotProcessor::EvaluatePlans(ISettlementBotContext& context,
                                                          PlannedActions& plannedActions) {
    auto upgradable = GameEntityListPool::Instance().Obtain();
    // The plain sum over the upgradable buildings only, not normalized.
    BehaviourParameters current = data::BehaviourOne;
    for (GameEntity* building : _settlementBuildingGroupCache.GetBuildings(context.SettlementEntity().Uid().Value)) {
        if (!_buildingService.CanUpgrade(*building)) continue;
        upgradable->push_back(building);
        current += Counted(_buildingBehaviourParametersDatabase.GetBehaviour(building->ObjectType().Value));
    }
    const BehaviourParameters desired = context.Behaviour();
    for (GameEntity* building : *upgradable) {
        const auto& row = _buildingBehaviourParametersDatabase.GetBehaviour(building->ObjectType().Value);
        plannedActions.push_back(std::make_unique<BuildingUpgradePlannedAction>(
            building->Uid().Value, BehaviourUtils::CalculateProfitability(desired, current, row.parameters)));
    }
}

namespace {

/// A unit without work whose type and level some entry of the price accepts; the first in the list.
GameEntity* FindUnitForProduce(const GameEntities& units, const data::UnitLevelPrice& price) {
    // The level must match exactly: an entry asking for level 1 is not met by a unit of level 2. A
    // price without required units gives null, which leaves the caller to consider a new unit.
    for (GameEntity* unit : units) {
        if (unit->HasAction()) continue;
        const data::EObjectType type = unit->ObjectType().Value;
        const std::int32_t level = unit->Level().Index;
        for (const data::RequiredUnit& required : price.requiredUnits) {
            if (required.unitType == type && required.level == level) return unit;
        }
    }
    return nullptr;
}

}  // namespace

void UnitProduceSettlementBotProcessor::EvaluatePlans(ISettlementBotContext& context,
                                                      PlannedActions& plannedActions) {
    ecs::generated::SettlementEntity& settlement = context.SettlementEntity();
    const ecs::core::Uid settlementUid = settlement.Uid().Value;
    const GameEntities units = _settlementUnitProfessionCache.GetSettlementUnits(settlementUid);

    // The profile: One plus, type by type in type order, countCoeff × count × the type's parameters.
    BehaviourParameters current = data::BehaviourOne;
    for (const UnitCountByType::Entry& entry : _settlementUnitProfessionCache.GetSettlementUnitsCount(settlementUid)) {
        const data::UnitBehaviourVo row = _unitsParametersDatabase.GetBehaviour(entry.ObjectType);
        // Four units of a type with countCoeff 0.25 and parameters (0, 1, 0) add (0, 1, 0), which
        // turns a sum of (1, 1, 1) into (1, 2, 1).
        current += row.parameters * (row.countCoeff * static_cast<float>(entry.Value));
    }
    current = data::Normalized(current);

    const BehaviourParameters desired = context.Behaviour();
    // Read once for the whole pass: at population 10 of 10 it is false, and the loops below can
    // only plan upgrades, which need no free place.
    const bool canSpawn = settlement.MaxPopulation().Value - settlement.Population().Value > 0;
    for (GameEntity* building :
         _settlementBuildingGroupCache.GetBuildingsGroup(settlementUid, data::EBuildingGroup::UnitProduce)) {
        if (!IsConstructionComplete(*building)) continue;
        const ecs::core::Uid buildingUid = building->Uid().Value;
        for (const data::ProducingUnit& produced :
             _unitProducingBuildingDatabase.GetBuilding(building->ObjectType().Value, building->Level().Index)) {
            if (!_availableUnitManager.IsUnitAvailable(produced.objectType, produced.level)) continue;
            const data::UnitLevelPrice price = _unitPricesDatabase.GetPrice(produced.objectType, produced.level);
            // the level plays no part in the weight; the work action reserves the price
            const float weight = BehaviourUtils::CalculateProfitability(
                desired, current, _unitsParametersDatabase.GetBehaviour(produced.objectType).parameters);
            // Turning an idle unit comes before making a new one. Without a match, a create plan
            // needs both a price that allows it and room in the settlement; if either is lacking,
            // this product gets no plan.
            if (GameEntity* unit = FindUnitForProduce(units, price)) {
                plannedActions.push_back(std::make_unique<UnitUpgradePlannedAction>(
                    buildingUid, unit->Uid().Value, produced.objectType, produced.level, weight));
            } else if (!price.fromUnitOnly && canSpawn) {
                plannedActions.push_back(
                    std::make_unique<UnitCreatePlannedAction>(buildingUid, produced.objectType, produced.level, weight));
            }
        }
    }
}

}  // namespace terrarch::world::settlements::Impls
