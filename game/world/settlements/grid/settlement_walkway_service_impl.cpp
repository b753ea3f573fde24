// SettlementWalkwayService: walkway planning, completion and removal.
#include "game/world/settlements/grid/settlement_walkway_service_impl.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/walkway.hpp"

namespace terrarch::world::settlements::Impls {

using core::Vector2Short;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;
using WalkwayList = std::vector<std::shared_ptr<Walkway>>;

namespace {

// Plans roads between the finished buildings of a settlement and tracks which of their cells are
// built. AddWalkwayFrom picks a target, runs a depth-first search for a path and appends the
// result to the settlement's shared list; the other methods walk that list to mark, release, look
// up, hand out or remove cells. The list lives in the settlement's Walkways component, so the
// service itself holds no walkway. After a load, ConfigureWalkwayComponent has to prune and
// refresh the list before the other methods rely on it.
constexpr const char* kLogTag = "SettlementWalkwayService";

// Reduces a difference to a unit step: 7 gives 1, -3 gives -1 and 0 stays 0.
std::int16_t Sign(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp(v, -1, 1));
}

/// Every settlement carries its list from its configuration on: one without it is a broken world.
WalkwayList& WalkwaysOf(const SettlementEntity& settlement) {
    // Both tests are needed, as the component can be present while its list pointer is null.
    if (!settlement.HasWalkways() || !settlement.Walkways().Value)
        throw std::logic_error(fmt::format("[{}] Settlement without walkways", kLogTag));
    return *settlement.Walkways().Value;
}

// A linear scan is enough here: a path holds at most kMaxWalkwayCells cells.
bool Contains(const std::vector<Vector2Short>& cells, Vector2Short cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

/// What one search shares across its steps: the path so far and the count of rejected cells.
struct SettlementWalkwayService::Search {
    const SettlementEntity& settlement;
    Vector2Short end;
    // Refers to the caller's vector, so cells pushed during the search are the result itself and
    // must be popped on every dead end.
    std::vector<Vector2Short>& path;
    // Counts rejections, not distinct cells: the same cell refused on two routes counts twice.
    std::int32_t rejected = 0;
};

// Plans at most one walkway per call, to the closest finished building or to a road tile that is
// closer still. Returning without a plan is normal and stores nothing, so a later call for the
// same building starts afresh.
void SettlementWalkwayService::AddWalkwayFrom(SettlementEntity& settlement, GameEntity& building) {
    const Uid buildingUid = building.Uid().Value;
    // A building that is merely the end of another building's walkway counts as connected too, so
    // it plans none of its own.
    if (!GetWalkwaysByBuilding(settlement, buildingUid).empty()) return;
    const Vector2Short start = building.MapPosition().Value;
    const Uid settlementUid = settlement.Uid().Value;
    // Progress 0 means finished. The building itself has to be excluded, or it would be its own
    // closest match at distance 0.
    GameEntity* closest = ecs::core::GameUtilsGroupExtensions::FindClosestBuildingEntity(
        _gameUtils, static_cast<core::Vector2>(start),
        [buildingUid, settlementUid](GameEntity& other) {
            return other.Uid().Value != buildingUid && other.HasInSettlement() &&
                   other.InSettlement().Uid == settlementUid && other.HasProgress() &&
                   other.Progress().Value == 0;
        },
        std::numeric_limits<float>::max());
    // The first finished building of a settlement has no partner and ends here; a later one can
    // still link to it.
    if (!closest) return;

    Vector2Short end = closest->MapPosition().Value;
    Uid endUid = closest->Uid().Value;
    // Squared distances are compared with squared distances, which orders them correctly without a
    // root.
    const std::int32_t buildingDistance = (end - start).sqrMagnitude();
    const map::MapEntity road = _mapMath.FindClosest(
        start, "circle", WALKWAY_SEARCH_BRUSH_SIZE,
        [](const map::MapEntity& tile) { return tile.TileType() == data::ETileType::Road; });
    // Empty means that no road lies within the search brush, and the building stays the target.
    if (road != map::MapEntity::Empty) {
        if (road.TilePosition() == start) return;  // the building touches a road already
        // A road wins only when strictly closer. With the building 3 cells away along x (9) and a
        // road tile at offset (1, 1) (2), the path leads to the road; on a tie the building is
        // kept.
        if ((road.TilePosition() - start).sqrMagnitude() < buildingDistance) {
            end = road.TilePosition();
            endUid = road.Uid();
        }
    }

    std::vector<Vector2Short> path;
    // The search may stop beside some other road it meets first; the stored end uid is still the
    // target chosen above.
    if (!CreateWalkwayRecursive(start, end, settlement, path)) return;
    WalkwaysOf(settlement).push_back(std::make_shared<Walkway>(std::move(path), buildingUid, endUid));
}

bool SettlementWalkwayService::CreateWalkwayRecursive(Vector2Short start, Vector2Short end,
                                                      const SettlementEntity& settlement,
                                                      std::vector<Vector2Short>& path,
                                                      std::int32_t* rejectedCells) const {
    // Drops whatever the caller left in the vector. The start cell is put in untested, because a
    // building stands on it.
    path.assign(1, start);
    Search search{settlement, end, path};
    const Vector2Short d = end - start;
    // a tie goes along y: the first step is vertical
    const bool alongX = std::abs(std::int32_t{d.x}) > std::abs(std::int32_t{d.y});
    // Only the longer axis is used for the first step. From (4, 4) to (9, 6) the difference is (5,
    // 2), so s is (1, 0) and the first real step lands on (5, 4).
    const Vector2Short s = alongX ? Vector2Short(Sign(d.x), 0) : Vector2Short(0, Sign(d.y));
    // towards the end, then straight away from it; the two zero steps re-enter the start cell
    bool found = false;
    // The product is taken per component, so an axis across s gives a zero step. Such a step is
    // refused because the start is already in the path, which costs one rejection, unless the
    // start tile is itself a road.
    for (const Vector2Short axis :
         {Vector2Short::up, Vector2Short::right, Vector2Short::down, Vector2Short::left}) {
        const Vector2Short step = s * axis;
        found = CreateWalkwayRecursive(start + step, step, search);
        if (found) break;
    }
    if (rejectedCells) *rejectedCells = search.rejected;
    // A failed search leaves the start cell behind, so it is cleared to give callers an empty
    // path.
    if (!found) path.clear();
    return found;
}

// Tries to extend the path by `cell`, reached by `direction`, and recurses from there. On true the
// path is complete; on false it is exactly as it was on entry.
bool SettlementWalkwayService::CreateWalkwayRecursive(Vector2Short cell, Vector2Short direction,
                                                      Search& search) const {
    // a cell off the map has no tile to read, and no tile to walk on
    const bool onMap = IsOnMap(cell);
    const map::MapEntity tile = onMap ? _mapEntityHolder.GetEntity(cell) : map::MapEntity::Empty;
    // Tested before the budget and the length limit, so reaching a road succeeds even when both
    // are used up. The road cell is not added: the path ends on the cell before it.
    if (onMap && tile.TileType() == data::ETileType::Road) return true;
    // The order matters: `!onMap` stops the evaluation before the empty tile is examined. The
    // Contains test prevents loops, and the size test refuses a 34th cell.
    if (search.rejected > kMaxRejectedCells || !onMap || !IsSuitableTile(tile, search.settlement) ||
        Contains(search.path, cell) || search.path.size() >= kMaxWalkwayCells) {
        ++search.rejected;
        return false;
    }
    search.path.push_back(cell);
    if (cell == search.end) return true;

    // The direction is worked out anew at each cell, so a detour turns back towards the end as
    // soon as tiles allow.
    const Vector2Short toEnd = search.end - cell;
    const Vector2Short s(Sign(toEnd.x), Sign(toEnd.y));
    // Towards the end along y, then along x, then the two turns sideways from the current
    // direction. At (5, 4) heading (1, 0) for (9, 6) these are (0, 1), (1, 0), (0, 1) and (0, -1);
    // the third repeats the first and is skipped.
    const Vector2Short candidates[4] = {Vector2Short(0, s.y), Vector2Short(s.x, 0),
                                        Vector2Short(-direction.y, direction.x),
                                        Vector2Short(direction.y, -direction.x)};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2Short candidate = candidates[i];
        // A zero candidate means that axis is already aligned with the end; stepping by it would
        // only burn a rejection.
        if (candidate == Vector2Short::zero) continue;
        if (std::find(candidates, candidates + i, candidate) != candidates + i) continue;  // tried already
        if (CreateWalkwayRecursive(cell + candidate, candidate, search)) return true;
    }
    // Backtracking frees the cell for other routes. It can then be entered again, which is why the
    // number of rejections needs a bound.
    search.path.pop_back();
    return false;
}

// Tests the tile's own position as well, since callers outside the search may pass a tile they did
// not check.
bool SettlementWalkwayService::IsSuitableTile(const map::MapEntity& tile,
                                              const SettlementEntity& settlement) const {
    const Vector2Short p = tile.TilePosition();
    return IsOnMap(p) && _tileLayers.IsAllowForWalkway(tile.TileType()) &&
           !ecs::core::SettlementEntityExtensions::IsPointOnGardenBed(settlement, p);
}

bool SettlementWalkwayService::IsOnMap(Vector2Short p) const {
    const core::RectPoints map = _mapEntityHolder.MapRect();
    // The lower bounds are inclusive and the upper ones exclusive: with x 0 and width 100, 99 is
    // on the map and 100 is not. The sums are made in 32 bits so that they cannot wrap as shorts.
    return p.x >= map.x && p.y >= map.y && std::int32_t{p.x} < std::int32_t{map.x} + map.width &&
           std::int32_t{p.y} < std::int32_t{map.y} + map.height;
}

// A walkway that plans the cell without having it completed does not end the loop; the search goes
// on to the next one.
void SettlementWalkwayService::ReleaseWalkwayCell(SettlementEntity& settlement, Vector2Short position) {
    for (const auto& walkway : WalkwaysOf(settlement))
        if (walkway->TryReleaseCell(position)) return;
}

void SettlementWalkwayService::CompleteWalkwayCell(SettlementEntity& settlement, Vector2Short position) {
    // HasPosition comes first because ReserveCell writes a log line for a cell it does not find.
    for (const auto& walkway : WalkwaysOf(settlement))
        if (walkway->HasPosition(position)) walkway->ReserveCell(position);
}

bool SettlementWalkwayService::HasPlannedPosition(SettlementEntity& settlement, Vector2Short position) {
    const WalkwayList& walkways = WalkwaysOf(settlement);
    return std::any_of(walkways.begin(), walkways.end(),
                       [position](const auto& walkway) { return walkway->HasPosition(position); });
}

// The component is const, but its Value points to the settlement's own list, which is pruned and
// updated in place.
void SettlementWalkwayService::ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent& component) {
    if (!component.Value) return;
    WalkwayList& walkways = *component.Value;
    // A saved walkway indexes the map with its cells: one that could not have been planned is dropped.
    std::erase_if(walkways, [this](const std::shared_ptr<Walkway>& walkway) {
        // Null entries go first, so the loops over the list can dereference each pointer without a
        // test.
        if (!walkway) return true;
        const std::vector<Vector2Short>& cells = walkway->PlannedWalkwayCells();
        const bool fits =
            cells.size() <= kMaxWalkwayCells &&
            std::all_of(cells.begin(), cells.end(), [this](Vector2Short c) { return IsOnMap(c); });
        if (!fits) {
            engine::app::Log::Error("[{}] Saved walkway dropped: {} cells from {} to {}", kLogTag,
                                    cells.size(), walkway->StartPointUid(), walkway->EndPointUid());
        }
        return !fits;
    });
    // Must follow the pruning: Configure reads a map tile for each cell that is left.
    for (const auto& walkway : walkways)
        walkway->Configure(_mapEntityHolder);
}

// Walkways are tried in list order, so earlier plans are served first. If cell 0 is road and
// somebody is working on cell 1, cell 2 is returned. The result has `ok` false when all cells are
// built or taken.
WalkwayCell SettlementWalkwayService::TryGetWalkwayPositionInBuildingNeed(SettlementEntity& settlement) {
    // Interactors are counted on the tile entity's uid, which keeps two units from being sent to
    // the same cell.
    const auto nobodyWorksThere = [this](Vector2Short cell) {
        return _gameUtils.GetInteractorsCount(_mapEntityHolder.GetEntity(cell).Uid(),
                                              units::ETaskType::WalkwayMaking) == 0;
    };
    for (const auto& walkway : WalkwaysOf(settlement)) {
        if (const std::optional<Vector2Short> cell = walkway->GetNeededCell(nobodyWorksThere))
            return {true, *cell};
    }
    return {};
}

void SettlementWalkwayService::RemoveWalkwaysByBuilding(SettlementEntity& settlement, GameEntity& entity) {
    const Uid uid = entity.HasUid() ? entity.Uid().Value : Uid::Empty;
    if (!entity.IsBuilding()) {
        engine::app::Log::Error("[{}] Entity {} is not building", kLogTag, uid);
        return;
    }
    // A missing list means there is nothing to remove here, whereas WalkwaysOf would throw.
    if (!settlement.HasWalkways() || !settlement.Walkways().Value) return;
    std::erase_if(*settlement.Walkways().Value, [uid](const std::shared_ptr<Walkway>& walkway) {
        return walkway->StartPointUid() == uid || walkway->EndPointUid() == uid;
    });
}

// Copies the shared pointers, so the result stays valid when the settlement's list changes, while
// edits to a walkway are seen by both.
WalkwayList SettlementWalkwayService::GetWalkwaysByBuilding(const SettlementEntity& settlement,
                                                            Uid uid) const {
    WalkwayList found;
    if (!settlement.HasWalkways() || !settlement.Walkways().Value) return found;
    for (const auto& walkway : *settlement.Walkways().Value)
        if (walkway->StartPointUid() == uid || walkway->EndPointUid() == uid) found.push_back(walkway);
    return found;
}

}  // namespace terrarch::world::settlements::Impls
