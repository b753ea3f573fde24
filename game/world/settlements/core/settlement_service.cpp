// The settlement service.
#include "game/world/settlements/core/settlement_service.hpp"

#include <memory>

#include "game/core/general_utils.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"
#include "game/world/units/life/name_generator_service.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

// The leader uid is stored as given, without looking the unit up. The counters and lists come only
// with ConfigureSettlement, so until then readers must test for components such as Population
// before using them.
SettlementEntity& SettlementService::Create(Uid leaderUid) {
    SettlementEntity& entity = _settlement.Create();
    entity.AddName(_nameGeneratorService.GetName(data::ENameConfig::HumanSettlement));
    entity.AddLeader(leaderUid);
    entity.AddRace(data::ERaceType::Human);
    entity.AddMaterialIndex(_settlementMaterialService.PickOutMaterialIndex());
    return entity;
}

void SettlementService::ConfigureSettlement(SettlementEntity& entity) {
    // Area doubles as the mark of a configured settlement, so a second call cannot set running
    // counters back to zero.
    if (entity.HasArea()) return;
    entity.AddArea(0);
    entity.AddPopulation(0);
    entity.AddMaxPopulation(0);
    entity.AddBuildings(0);
    entity.AddCreateSettlerTime(0.0f);
    entity.AddInfected(0);
    entity.AddDefenders(0);
    entity.AddFarmers(0);
    entity.AddBuilders(0);
    entity.AddMiners(0);
    entity.AddWoodcutters(0);
    // From here on each component may already be present although Area is not, so each is tested
    // by itself and an existing value is kept.
    if (entity.HasWalkways()) {
        _settlementWalkwayService.ConfigureWalkwayComponent(entity.Walkways());
    } else {
        entity.AddWalkways(std::make_shared<std::vector<std::shared_ptr<Walkway>>>());
    }
    if (!entity.HasGardenBed()) entity.AddGardenBed(std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>());
    if (!entity.HasDeaths()) entity.AddDeaths(0);
    // SettlementSpawnService::Spawn can add Born before the settlement is configured; a birth
    // counted by then stays 1 instead of falling back to 0.
    if (!entity.HasBorn()) entity.AddBorn(0);
    if (!entity.HasAge()) entity.AddAge(ecs::core::AgeDate(0, 0, 0));
}

bool SettlementService::IsEnoughBuildingsByType(Uid settlementUid, data::EObjectType buildingType) {
    std::int32_t count = 0;
    if (core::ObjectUtils::IsBuildingNotTile(buildingType)) {
        // The group is asked for by type, yet each member's type is compared again, so a group
        // that also holds related types still yields an exact count.
        for (GameEntity* building : _settlementBuildingGroupCache.GetBuildingsGroupByType(settlementUid, buildingType))
            if (building->ObjectType().Value == buildingType) ++count;
    } else {
        // walls and piers are in no building group: the settlement's own buildings of the type are counted
        for (GameEntity* member : _gameUtils.GetEntitiesWithInSettlement(settlementUid))
            if (member->IsBuilding() && member->HasObjectType() && member->ObjectType().Value == buildingType) ++count;
    }
    // The era is read on each call, so the answer can change with the era while the number of
    // buildings stays the same.
    const std::int32_t allowed =
        _buildingsAvailableByEraDatabase.GetAvailableBuildingAmount(buildingType, _technologiesState.Era().Value());
    // With 2 allowed, one building gives false and two give true. An allowance of 0 gives true
    // even when none stands.
    return count >= allowed;
}

bool SettlementService::TryAddUnitToNearestSettlement(GameEntity& entity, core::Vector2 position,
                                                      float maxSqrDistance) {
    // The distance is measured from the rounded cell, not from the exact position: (3.7, 5.2) is
    // measured as cell (4, 5).
    SettlementEntity* settlement = GetClosestSettlement(core::Vector2Short::RoundToInt(position), maxSqrDistance);
    if (!settlement) return false;
    // Replace also moves an entity that already belongs to another settlement. Only the component
    // is set here; the unit profession cache is not touched.
    entity.ReplaceInSettlement(settlement->Uid().Value);
    return true;
}

bool SettlementService::TryGetSqrDistanceToSettlement(SettlementEntity& settlement, core::Vector2Short position,
                                                      float& sqrDistance) {
    // A grid takes precedence over the leader, and a Grid component holding a null pointer falls
    // through to the leader. sqrDistance is written only on the paths that return true.
    if (settlement.HasGrid() && settlement.Grid().Value) {
        sqrDistance = _gridService.GetClosestSqrDistance(*settlement.Grid().Value, position);
        return true;
    }
    // without a grid only a living leader tells where the settlement is
    if (!settlement.HasLeader()) return false;
    // Only the leader's uid is stored, so the entity is looked up anew and may be gone or have no
    // position; the settlement then cannot be measured.
    const GameEntity* leader = _gameUtils.GetEntityWithUid(settlement.Leader().Uid);
    if (!leader || !leader->HasPosition()) return false;
    const core::Vector2 from = leader->Position().Value;
    const float dx = from.x - static_cast<float>(position.x);
    const float dy = from.y - static_cast<float>(position.y);
    // Left squared because callers pass squared limits. A leader at (2.5, 4) and cell (4, 6) give
    // 2.25 + 4 = 6.25.
    sqrDistance = dx * dx + dy * dy;
    return true;
}

SettlementEntity* SettlementService::GetClosestSettlement(core::Vector2Short position, float maxSqrDistance) {
    auto settlements = _settlement.SettlementsGroup();
    // Starting at the limit lets one comparison serve both as range check and as search for the
    // nearest.
    float best = maxSqrDistance;
    SettlementEntity* choice = nullptr;
    for (SettlementEntity* settlement : settlements.List()) {
        // Population or buildings alone pass this test, but the distance call below still needs a
        // grid or a leader and skips the settlement without one.
        const bool known = settlement->HasLeader() || settlement->HasGrid() ||
                           (settlement->HasPopulation() && settlement->Population().Value != 0) ||
                           (settlement->HasBuildings() && settlement->Buildings().Value != 0);
        if (!known) continue;
        float d = 0.0f;
        if (!TryGetSqrDistanceToSettlement(*settlement, position, d)) continue;
        // With a limit of 25 and distances 30, 9 and 9, the first is out of range, the second is
        // taken and the third replaces it. A distance of exactly 25 would still count.
        if (d <= best) {
            best = d;
            choice = settlement;
        }
    }
    return choice;
}

std::string SettlementService::GetSettlementName(Uid settlementUid) {
    const SettlementEntity* settlement = _settlement.GetEntityWithUid(settlementUid);
    // A settlement that exists but has no Name also gives "".
    return settlement && settlement->HasName() ? settlement->Name().Value : std::string();
}

void SettlementService::AssignLeader(SettlementEntity& settlementEntity) {
    // Candidates come from the profession cache, so a unit that was never filed there cannot
    // become leader. If none qualifies, the Leader component stays as it was.
    for (GameEntity* unit : _settlementUnitProfessionCache.GetSettlementUnits(settlementEntity.Uid().Value)) {
        if (unit->IsUnit() && !unit->IsDestroyed() && !unit->HasDestroyAfterTime()) {
            settlementEntity.ReplaceLeader(unit->Uid().Value);
            return;
        }
    }
}

}  // namespace terrarch::world::settlements::Impls
