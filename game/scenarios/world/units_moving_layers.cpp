// Walls and bridges: a human finds its way around wooden walls, and walks along wooden piers over water.
#include "game/scenarios/world/units_moving_layers.hpp"

#include <limits>
#include <stdexcept>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/stage.hpp"
#include "game/scenarios/world/units_base.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/units/ai/tree_actions.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::scenarios::units {

using namespace harness;
using core::Vector2Short;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using TestUtils::GameEntity;

namespace {

// Each scenario lays its tiles first, then sends one human from a start tile to an end tile and
// watches whether it arrives. The cases come in pairs, one with a way through and one without, and
// a flag in the case says which outcome is the pass. Placing tiles, sending the human off and
// judging the arrival are shared, so a case holds only coordinates, a time limit and that flag.
// The same text serves as the awaited condition when arrival is expected and as the error when it
// is not.
constexpr const char* kReachedEndPoint = "Unit reached end point";

/// x fixed, y from `from` to `to` (either way), both included.
std::vector<Vector2Short> Column(std::int16_t x, std::int16_t from, std::int16_t to) {
    // The end is tested after the push, so it is included and from == to gives one tile. Column(8,
    // 0, 6) yields 7 tiles upwards, Column(6, 13, 2) yields 12 downwards.
    std::vector<Vector2Short> tiles;
    const int step = from <= to ? 1 : -1;
    for (int y = from;; y += step) {
        tiles.push_back({x, static_cast<std::int16_t>(y)});
        if (y == to) break;
    }
    return tiles;
}

void PlaceCompleted(EObjectType type, const std::vector<Vector2Short>& tiles) {
    auto& placement = TestUtils::Get<terrarch::world::settlements::IBuildingPlacementService>();
    // a tile off the map or unfit for the object gets none; the others still do
    for (const Vector2Short tile : tiles)
        (void)placement.TryCreateBuilding(type, tile, true, 0);
}

}  // namespace

Routine AMovingLayersTest::SpawnHumanWalkingTo(Vector2Short start, Vector2Short endPoint, bool raiseSpeed) {
    co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
    co_yield TestUtils::ClickOnToolView(EToolType::Human);
    co_yield TestUtils::Click(start);
    co_yield TestUtils::AssertEntityMatch<GameEntity>("Has human unit")
        .SetEntityFilter([](GameEntity& entity) { return entity.HasObjectType(); })
        .SetEntityMatch([](GameEntity& entity) { return entity.ObjectType().Value == EObjectType::Human; })
        .SetCount(1)
        .Build();
    // Cleared first, so a pointer from an earlier call cannot survive. The assertion above has
    // just counted one human, which is what lets the lines below use the pointer unchecked.
    _human = nullptr;
    for (GameEntity* entity : ecs::core::Contexts::SharedInstance().Game().Entities())
        if (entity->HasObjectType() && entity->ObjectType().Value == EObjectType::Human) {
            _human = entity;
            break;
        }
    if (raiseSpeed) _human->ReplaceSpeed(10);
    auto* move = TestUtils::Get<terrarch::world::units::IActionLibrary>().Get(data::EActionType::MoveToEndPoint);
    if (!move) throw std::runtime_error("[AMovingLayersTest] No MoveToEndPoint action");
    // Wraps the library's action with the largest float as its weight and leaves the action itself
    // unchanged. The assignment frees the decorator of any earlier call, so a brain must not still
    // be using that one.
    _moveToEndPoint =
        std::make_unique<terrarch::world::units::ActionDecorator>(*move, std::numeric_limits<float>::max());
    // Work and end point are set with no yield between them, so no frame passes in which the work
    // is there without a destination.
    _human->Brain().Value->AddWork(*_moveToEndPoint);
    _human->ReplaceEndPoint({static_cast<float>(endPoint.x), static_cast<float>(endPoint.y)});
    units::SetTimeScale(5);
}

Routine AMovingLayersTest::AssertReachedEndPoint(Vector2Short endPoint, float timeout, bool successResult) {
    GameEntity* human = _human;
    // Captures the pointer and the tile by value and is asked anew on every poll. Being on the
    // right tile is not enough: a human swimming there has not arrived.
    const auto reached = [human, endPoint] {
        return !human->IsSwimming() && human->MapPosition().Value == endPoint;
    };
    if (successResult) {
        co_yield TestUtils::AssertThat(kReachedEndPoint, reached, timeout);
        co_return;
    }
    // the start tile already lies off the end point: only the whole time without an arrival is a pass
    const Stage& stage = Stage::Current();
    // Fixed once, before the loop. With the clock at 10 and a timeout of 4, watching goes on until
    // a frame later than 14.
    const float deadline = stage.RealTime() + timeout;
    for (;;) {
        // Tested before the deadline, so an arrival seen in the very last frame still fails the
        // case.
        if (reached()) throw std::runtime_error(kReachedEndPoint);
        if (deadline < stage.RealTime()) co_return;
        co_yield engine::scenario::NextFrame{};
    }
}

std::vector<UnitAvoidWallTest::ValueSource> UnitAvoidWallTest::ValueSources() {
    // In the first case column 8 leaves only y 7 and 8 open, while columns 6 and 10 stand across
    // the straight line from (4, 8) to (12, 8) and are open only beyond y 2 and 13. The human has
    // to go round one, through the gap, and round the other. In the second, column 8 is closed
    // along its whole length.
    return {
        {"Unit avoid wall",
         {Column(8, 16, 9), Column(8, 0, 6), Column(6, 13, 2), Column(10, 13, 2)},
         {4, 8},
         {12, 8},
         20,
         true},
        {"Unit cannot avoid wall", {Column(8, 16, 0)}, {6, 8}, {10, 8}, 4, false},
    };
}

void UnitAvoidWallTest::CreateWall(const std::vector<std::vector<Vector2Short>>& walls) {
    for (const auto& wall : walls)
        PlaceCompleted(EObjectType::WoodenWall, wall);
}

Routine UnitAvoidWallTest::UnitAvoidWall(ValueSource source) {
    co_yield TestUtils::RunGame();
    // The walls stand before the human is placed, so its first search for a way already meets
    // them.
    CreateWall(source.Walls);
    co_yield SpawnHumanWalkingTo(source.StartPoint, source.EndPoint, false);
    co_yield AssertReachedEndPoint(source.EndPoint, source.Timeout, source.SuccessResult);
}

void UnitAvoidWallTest::SubstituteResources() {
    AGameTest::SubstituteResources();
    Mock::MapWithSize(16, ETileType::GroundForest);
}

TERRARCH_SCENARIO_CASES("units", UnitAvoidWallTest, UnitAvoidWall, 0, ValueSources);

const std::vector<UnitWalkByBridgeTest::ValueSource>& UnitWalkByBridgeTest::ValueSources() {
    // The first case is an unbroken chain of side-by-side tiles with a detour through y 7. The
    // second leaves out (7, 7) to (10, 7), so (7, 8) and (10, 8) face each other across two tiles
    // of water.
    static const std::vector<ValueSource> sources{
        {"Unit reach end point",
         {{4, 9}, {5, 9}, {6, 9}, {7, 9}, {7, 8}, {7, 7}, {8, 7}, {9, 7}, {10, 7}, {10, 8}, {10, 9}, {11, 9},
          {12, 9}, {13, 9}, {14, 9}},
         4,
         true},
        {"Unit cannot reach end point",
         {{4, 9}, {5, 9}, {6, 9}, {7, 9}, {7, 8}, {10, 8}, {10, 9}, {11, 9}, {12, 9}, {13, 9}, {14, 9}},
         20,
         false},
    };
    return sources;
}

void UnitWalkByBridgeTest::CreateBridge(const std::vector<Vector2Short>& bridgePoints) {
    PlaceCompleted(EObjectType::WoodenPier, bridgePoints);
}

Routine UnitWalkByBridgeTest::UnitWalkByBridge(ValueSource source) {
    co_yield TestUtils::RunGame();
    CreateBridge(source.BridgePoints);
    // The ends of the list double as start and end point, so the list must not be empty and its
    // order matters there.
    const Vector2Short endPoint = source.BridgePoints.back();
    co_yield SpawnHumanWalkingTo(source.BridgePoints.front(), endPoint, true);
    co_yield AssertReachedEndPoint(endPoint, source.Timeout, source.SuccessResult);
}

void UnitWalkByBridgeTest::SubstituteResources() {
    AGameTest::SubstituteResources();
    Mock::MapWithSize(16, ETileType::ShallowWater);
}

TERRARCH_SCENARIO_CASES("units", UnitWalkByBridgeTest, UnitWalkByBridge, 0, ValueSources);

}  // namespace terrarch::scenarios::units
