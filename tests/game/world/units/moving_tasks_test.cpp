// The moving and navigation leaf tasks over a small plain map: starting and stopping, end-point
// conditions, end points from targets, wander and settlement points, the owner's circle and fleeing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/data/brush_database.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/movement/move_service.hpp"
#include "game/world/units/tasks/moving_tasks.hpp"
#include "tests/game/world/units/task_service_fakes.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using core::Vector2;
using core::Vector2Short;
using data::EObjectType;
using data::ETileType;
using ecs::core::Uid;
using S = ETaskStatus;
using test::GameEntity;

/// Answers the next scripted point to either search and notes what it was asked.
class ScriptedMoves final : public IMoveService {
  public:
    // Left at its default it means nothing was found, which the tests use to drive the failure
    // branch; {true, point} is a hit.
    MovePoint answer;
    std::vector<std::vector<std::int32_t>> asked;  // {radius} or {min, max}
    // Notes one number, while the other overload notes two, so the list also tells which overload
    // a task called.
    MovePoint TryFindPointForWander(const GameEntity&, std::int32_t radius) override {
        asked.push_back({radius});
        return answer;
    }
    MovePoint TryFindPointForWander(const GameEntity&, std::int32_t minDistance,
                                    std::int32_t maxDistance) override {
        asked.push_back({minDistance, maxDistance});
        return answer;
    }
};

/// Answers a scripted border point and notes each search.
class ScriptedBorderPoints final : public IBorderPointFindService {
  public:
    MovePoint answer;
    // Mutable because the interface declares the searches const, yet each one that is recorded has
    // to append here.
    mutable std::vector<std::string> asked;
    // This overload and the one below return a zero point and note nothing, so a task that
    // switched to them would show up as an entry missing from the list.
    Vector2Short FindBorderPoint(Vector2Short, Vector2Short, EObjectType, std::int32_t) const override {
        return {};
    }
    Vector2Short FindBorderPoint(Vector2Short, const GameEntity&) const override { return {}; }
    // The text carries every argument but the unit: building (4, 5), HumanMainHut and level 2
    // become "area (4, 5) HumanMainHut 2". The leading word tells the three recorded searches
    // apart.
    MovePoint TryFindBorderPoint(const GameEntity&, Vector2Short building, EObjectType type,
                                 std::int32_t level) const override {
        asked.push_back(fmt::format("area {} {} {}", building.ToString(), data::EnumName(type), level));
        return answer;
    }
    MovePoint TryFindBorderPoint(const GameEntity&, const GameEntity& building) const override {
        asked.push_back(fmt::format("entity {}", building.Uid().Value));
        return answer;
    }
    MovePoint TryFindBorderPointForSingleTileObject(const GameEntity&, Vector2Short target) const override {
        asked.push_back(fmt::format("tile {}", target.ToString()));
        return answer;
    }
};

/// The map fixture's scripted integers with a set point in the unit circle.
class CircleRandom final : public ecs::core::IRandomProvider {
  public:
    // Set by the test before each update; GetVector2 hands it out unchanged, so its length may be
    // anything, zero included.
    Vector2 inCircle;
    float Value() const override { return 0.0f; }
    std::int32_t Range(std::int32_t min, std::int32_t) const override { return min; }
    std::int32_t Range(std::int32_t) const override { return 0; }
    std::int16_t Range(std::int16_t) const override { return 0; }
    float Range(float min, float) const override { return min; }
    float Range(float) const override { return 0.0f; }
    engine::scene::Vector2 GetVector2() const override { return inCircle; }
};

/// The debug lines logged while it lives.
class LoggedDebugLines {
  public:
    // The callback captures this, so the object has to stay where it was built while the sink is
    // connected.
    LoggedDebugLines()
        : sink_(engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view message) {
              // Lines of other levels are dropped here; a test that also wants to rule out errors
              // needs a second collector.
              if (level == engine::app::LogLevel::Debug) lines.emplace_back(message);
          })) {}
    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // connection goes first, while the vector the callback appends to still exists.
    std::vector<std::string> lines;

  private:
    engine::app::Connection sink_;
};

class MovingTasksTest : public test::UnitsFixture, public ::testing::Test {
  protected:
    // every tile gets its identity, as world generation gives them
    MovingTasksTest() {
        // TileUid reads these identities back, and the tile-target tests compare against them.
        // Without distinct uids a target could not be traced to one tile.
        for (std::int16_t y = 0; y < Side; ++y)
            for (std::int16_t x = 0; x < Side; ++x)
                Map().Uids().Set({x, y}, ecs::core::UidGenerator::Next());
    }
    ecs::core::IGameUtils& Utils() { return Get<ecs::core::IGameUtils>(); }
    GameEntity& At(Vector2 position, EObjectType type = EObjectType::Human) {
        return Utils().CreateUnit(type, position, 0);
    }
    Uid TileUid(std::int32_t x, std::int32_t y) { return Tile(x, y).Uid(); }
    // Shallow water is the forbidden ground of these tests: the settlement and owner tasks refuse
    // a tile once it has been changed this way.
    void Water(std::int32_t x, std::int32_t y) { Tile(x, y).ReplaceTileType(ETileType::ShallowWater); }
};

TEST_F(MovingTasksTest, StartAndStopWriteTaskFlagsAndEndPoints) {
    StartMovingTask start;
    StartMovingToGameEntityTask startToEntity;
    StopMoveTask stop;
    EXPECT_EQ(start.Name(), "start moving");
    EXPECT_EQ(startToEntity.Name(), "start moving to game entity");

    // The walker already has a task and the follower below has none, so between them they cover
    // replacing a task and adding the first one.
    GameEntity& walker = At({1, 1});
    walker.AddTask(ETaskType::Idle);
    EXPECT_EQ(start.OnUpdate(walker), S::Success);
    EXPECT_EQ(walker.Task().Value, ETaskType::Walking);
    // The plain start must leave the entity flag unset; that flag is what separates it from the
    // start towards a game entity.
    EXPECT_FALSE(walker.IsMovingToGameEntity());

    GameEntity& follower = At({2, 2});
    EXPECT_EQ(startToEntity.OnUpdate(follower), S::Success);
    EXPECT_TRUE(follower.IsMovingToGameEntity());
    EXPECT_EQ(follower.Task().Value, ETaskType::Walking);

    // stopping a unit that has no end point at all still succeeds
    GameEntity& still = At({3, 3});
    EXPECT_EQ(stop.OnUpdate(still), S::Success);
    EXPECT_FALSE(still.HasEndPoint() || still.HasMoveEndPoint());

    // With the entity flag still set from the start above, the follower now carries both flags and
    // both end points, so one stop has to clear all four.
    follower.IsMovingToTile(true);
    follower.ReplaceEndPoint({5, 5});
    follower.ReplaceMoveEndPoint({5, 5});
    EXPECT_EQ(stop.OnUpdate(follower), S::Success);
    EXPECT_FALSE(follower.IsMovingToGameEntity() || follower.IsMovingToTile() || follower.HasEndPoint() ||
                 follower.HasMoveEndPoint());
    EXPECT_EQ(follower.Task().Value, ETaskType::Walking);  // stopping leaves the task to others
}

TEST_F(MovingTasksTest, EndPointConditionsReadEndPointAndMoveEndPoint) {
    HasEndPointConditionTask hasEndPoint;
    CloseToEndPointConditionTask close;
    struct Case {
        const char* name;
        // An empty optional means the component is not added at all, which differs from an end
        // point at (0, 0).
        std::optional<Vector2> endPoint;
        std::optional<Vector2> moveEndPoint;
        bool hasEndPoint;
        bool isClose;
    };
    const Vector2 at{3, 3};
    // The two d² rows bracket the limit: 0.003² is 0.9e-5 and counts as close, 0.0032² is about
    // 1.02e-5 and does not. Both rows have an EndPoint exactly under the unit, so a task measuring
    // to the wrong component would fail the second.
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, false, false},
        // standing on its EndPoint is not enough: closeness is measured to the MoveEndPoint
        {"on end point, no move end point", at, std::nullopt, true, false},
        {"on move end point", std::nullopt, at, false, true},
        {"d² 0.9e-5", at, Vector2{3.003f, 3}, true, true},
        {"d² 1.02e-5", at, Vector2{3.0032f, 3}, true, false},
        {"a tile away", at, Vector2{4, 3}, true, false},
    };
    for (const Case& c : cases) {
        // A new unit for each row, since components added for one row would otherwise still be
        // there in the next.
        GameEntity& unit = At(at);
        if (c.endPoint) unit.AddEndPoint(*c.endPoint);
        if (c.moveEndPoint) unit.AddMoveEndPoint(*c.moveEndPoint);
        EXPECT_EQ(hasEndPoint.OnUpdate(unit), c.hasEndPoint ? S::Success : S::Failure) << c.name;
        EXPECT_EQ(close.OnUpdate(unit), c.isClose ? S::Success : S::Failure) << c.name;
    }
}

TEST_F(MovingTasksTest, TheTargetEntityEndPointNeedsAnAliveTargetOnTheMap) {
    AssignTargetGameEntityAsEndPointTask task(Utils());
    GameEntity& hunter = At({1, 1});
    EXPECT_EQ(task.OnUpdate(hunter), S::Failure);  // no target
    EXPECT_FALSE(hunter.HasEndPoint());

    // Fractional coordinates show that the end point is the target's exact position, not the tile
    // it stands on.
    GameEntity& prey = At({5.25f, 2.5f});
    hunter.AddTarget(prey.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(hunter), S::Success);
    EXPECT_EQ(hunter.EndPoint().Value, (Vector2{5.25f, 2.5f}));

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // change comes in through the two references.
        void (*spoil)(GameEntity& prey, GameEntity& hunter);
    };
    const Case failures[] = {
        {"dead", [](GameEntity& p, GameEntity&) { p.IsDead(true); }},
        {"inside a building", [](GameEntity& p, GameEntity&) { p.AddInside(Uid{123456}); }},
        {"a tile target",
         [](GameEntity& p, GameEntity& h) {
             // The uid still names a living entity on the map and only the type changes, so the
             // failure can come from nothing but the type check.
             h.ReplaceTarget(p.Uid().Value, ETaskType::Attacking, ETargetType::Tile);
         }},
        {"gone", [](GameEntity& p, GameEntity&) { p.Destroy(); }},
    };
    for (const Case& c : failures) {
        GameEntity& other = At({6, 6});
        GameEntity& unit = At({1, 1});
        unit.AddTarget(other.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
        // An end point set beforehand makes a stray write visible: a failing task has to leave (7,
        // 7) as it is.
        unit.AddEndPoint({7, 7});
        // Spoiling comes after the target is set, because one case replaces that target and
        // another destroys the entity whose uid was needed to set it.
        c.spoil(other, unit);
        EXPECT_EQ(task.OnUpdate(unit), S::Failure) << c.name;
        EXPECT_EQ(unit.EndPoint().Value, (Vector2{7, 7})) << c.name;  // unchanged
    }
}

TEST_F(MovingTasksTest, TheTileTargetEndPointIsTheTileOfTheTargetUidWhateverItsType) {
    AssignEndPointFromTileTargetTask task(Map());
    GameEntity& unit = At({1, 1});
    EXPECT_EQ(task.OnUpdate(unit), S::Failure);
    // The uid belongs to a tile although the type says GameEntity. Success here shows that this
    // task looks the uid up among the tiles without consulting the type.
    unit.AddTarget(TileUid(6, 2), ETaskType::Walking, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.EndPoint().Value, (Vector2{6, 2}));
    unit.ReplaceTarget(unit.Uid().Value, ETaskType::Walking, ETargetType::Tile);  // a uid that is no tile
    EXPECT_EQ(task.OnUpdate(unit), S::Failure);
    // The failed lookup keeps the end point of the earlier success, so callers have to go by the
    // status and not by whether an end point exists.
    EXPECT_EQ(unit.EndPoint().Value, (Vector2{6, 2}));
}

TEST_F(MovingTasksTest, ThePlannedBuildingEndPointIsItsBorderPoint) {
    ScriptedBorderPoints borders;
    AssignEndPointForPlannedBuildingTask task(borders);
    GameEntity& builder = At({1, 1});
    EXPECT_EQ(task.OnUpdate(builder), S::Failure);  // nothing planned
    EXPECT_TRUE(borders.asked.empty());

    // From here on the search is reached, but the fake still has its default answer, so the next
    // update fails for want of a point and not for want of a plan.
    builder.AddPlanedBuilding(EObjectType::HumanMainHut, {4, 5}, 2);
    EXPECT_EQ(task.OnUpdate(builder), S::Failure);  // no walkable border tile
    EXPECT_FALSE(builder.HasEndPoint());
    borders.answer = {true, {3, 5}};
    EXPECT_EQ(task.OnUpdate(builder), S::Success);
    EXPECT_EQ(builder.EndPoint().Value, (Vector2{3, 5}));
    // Two entries for three updates: the one without a planned building ended before the search,
    // while the failed and the successful one each asked once with the same arguments.
    EXPECT_EQ(borders.asked,
              (std::vector<std::string>{"area (4, 5) HumanMainHut 2", "area (4, 5) HumanMainHut 2"}));
}

TEST_F(MovingTasksTest, TheBorderEndPointFollowsTheTargetTypeAndLogsAMissingTargetAtDebugLevel) {
    ScriptedBorderPoints borders;
    AssignBorderEndPointForMovingTask task(Utils(), Map(), borders);
    GameEntity& unit = At({1, 1});
    {
        // Both collectors live only in this block, so what the later updates log cannot disturb
        // the exact comparison. Together they show that a missing target is reported once at debug
        // level and not as an error.
        LoggedDebugLines debug;
        test::LoggedErrors errors;
        EXPECT_EQ(task.OnUpdate(unit), S::Failure);
        EXPECT_EQ(debug.lines, (std::vector<std::string>{"[AssignBorderEndPointForMovingTask] " +
                                                         unit.Uid().Value.ToString()}));
        EXPECT_TRUE(errors.lines.empty());
    }
    EXPECT_TRUE(borders.asked.empty());

    GameEntity& house = Utils().CreateBuilding(EObjectType::HumanMainHut, {5, 5});
    unit.AddTarget(house.Uid().Value, ETaskType::Construct, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(unit), S::Failure);  // the service finds no point
    borders.answer = {true, {4, 6}};
    EXPECT_EQ(task.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.EndPoint().Value, (Vector2{4, 6}));

    // A tile target goes to the single-tile search with the tile's position, where the house went
    // to the entity search. The new answer differs from the old one, so a stale end point would be
    // noticed.
    unit.ReplaceTarget(TileUid(2, 6), ETaskType::Harvesting, ETargetType::Tile);
    borders.answer = {true, {2, 5}};
    EXPECT_EQ(task.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.EndPoint().Value, (Vector2{2, 5}));

    // Copied before the destruction, because the entity must not be read through its reference
    // afterwards and the uid is needed twice more.
    const Uid houseUid = house.Uid().Value;
    house.Destroy();
    unit.ReplaceTarget(houseUid, ETaskType::Construct, ETargetType::GameEntity);
    EXPECT_EQ(task.OnUpdate(unit), S::Failure);  // gone: not asked
    // Two entries for the house, one failed and one successful, then one for the tile. Neither the
    // update without a target nor the one with the destroyed house adds any.
    EXPECT_EQ(borders.asked, (std::vector<std::string>{"entity " + houseUid.ToString(),
                                                       "entity " + houseUid.ToString(), "tile (2, 6)"}));
    EXPECT_EQ(unit.EndPoint().Value, (Vector2{2, 5}));
}

TEST_F(MovingTasksTest, WanderPointsBecomeWalkingTileTargets) {
    ScriptedMoves moves;
    ChooseWanderPointTask near(moves, Holder());
    ChooseFarWanderPointTask far(moves, Holder());
    GameEntity& unit = At({3, 3});
    // Starting with a target of another type and purpose lets the test see both outcomes: failure
    // keeps uid 77, success has to replace the uid, the task type and the target type.
    unit.AddTarget(Uid{77}, ETaskType::Attacking, ETargetType::GameEntity);
    EXPECT_EQ(near.OnUpdate(unit), S::Failure);
    EXPECT_EQ(far.OnUpdate(unit), S::Failure);
    EXPECT_EQ(unit.Target().Uid, Uid{77});  // nothing found: the target stays

    // The service answers with a position, but the target stores a uid, so the task has to
    // translate (6, 1) into the identity of that tile.
    moves.answer = {true, {6, 1}};
    EXPECT_EQ(near.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.Target().Uid, TileUid(6, 1));
    EXPECT_EQ(unit.Target().TaskType, ETaskType::Walking);
    EXPECT_EQ(unit.Target().TargetType, ETargetType::Tile);
    moves.answer = {true, {0, 7}};
    EXPECT_EQ(far.OnUpdate(unit), S::Success);
    EXPECT_EQ(unit.Target().Uid, TileUid(0, 7));
    // The near task asks with radius 6 and the far one with the range 20 to 30. Failed searches
    // are listed too, hence each pair twice.
    EXPECT_EQ(moves.asked, (std::vector<std::vector<std::int32_t>>{{6}, {20, 30}, {6}, {20, 30}}));
}

TEST_F(MovingTasksTest, APointInTheSettlementIsOneDrawThatMustBeOnTheMapAndWalkable) {
    test::ScriptedSettlementGrid grid;
    ChoosePointInSettlementTask task(Get<ecs::core::ISettlementUtils>(), grid, Holder(),
                                     Get<IAllowForMovingService>());
    auto& settlements = Get<ecs::core::ISettlementUtils>();
    ecs::generated::SettlementEntity& withGrid = settlements.Create();
    // An empty grid is enough: the task needs the component to be present, while the points come
    // from the scripted grid.
    withGrid.AddGrid(std::make_shared<settlements::SettlementGridZones>());
    ecs::generated::SettlementEntity& withoutGrid = settlements.Create();
    Water(2, 2);

    struct Case {
        const char* name;
        std::optional<Uid> settlement;
        // An empty entry stands for a draw that finds no zone, which is different from running out
        // of draws.
        std::vector<std::optional<Vector2Short>> draws;
        std::optional<Vector2Short> target;  // none: Failure
        // Zero means the task gave up on the settlement or its grid before drawing; one means the
        // drawn point itself decided the outcome.
        int drawsTaken;
    };
    const Uid grid1 = withGrid.Uid().Value;
    const Case cases[] = {
        {"no settlement", std::nullopt, {Vector2Short(1, 1)}, std::nullopt, 0},
        {"settlement gone", Uid{987654}, {Vector2Short(1, 1)}, std::nullopt, 0},
        {"no grid", withoutGrid.Uid().Value, {Vector2Short(1, 1)}, std::nullopt, 0},
        {"no zone", grid1, {std::nullopt}, std::nullopt, 1},
        // one draw only, even though the next one would do
        {"off the map", grid1, {Vector2Short(8, 3), Vector2Short(1, 1)}, std::nullopt, 1},
        {"below the map", grid1, {Vector2Short(3, -1), Vector2Short(1, 1)}, std::nullopt, 1},
        {"forbidden ground", grid1, {Vector2Short(2, 2), Vector2Short(1, 1)}, std::nullopt, 1},
        {"last column", grid1, {Vector2Short(7, 0)}, Vector2Short(7, 0), 1},
    };
    for (const Case& c : cases) {
        GameEntity& unit = At({4, 4});
        if (c.settlement) unit.AddInSettlement(*c.settlement);
        // The grid is shared by all rows, so its points and its counter are both reset; otherwise
        // the count would add up from row to row.
        grid.points.assign(c.draws.begin(), c.draws.end());
        grid.draws = 0;
        const S status = task.OnUpdate(unit);
        EXPECT_EQ(grid.draws, c.drawsTaken) << c.name;
        if (!c.target) {
            EXPECT_EQ(status, S::Failure) << c.name;
            EXPECT_FALSE(unit.HasTarget()) << c.name;
            // A failed row has no target, so the checks below would read a component that is not
            // there.
            continue;
        }
        // Asserted rather than expected, because the lines after it read the target, which exists
        // only after a success.
        ASSERT_EQ(status, S::Success) << c.name;
        EXPECT_EQ(unit.Target().Uid, TileUid(c.target->x, c.target->y)) << c.name;
        EXPECT_EQ(unit.Target().TaskType, ETaskType::Walking) << c.name;
        EXPECT_EQ(unit.Target().TargetType, ETargetType::Tile) << c.name;
    }
}

TEST_F(MovingTasksTest, NearTheOwnerTheShippedSmallCircleCoversTheTileDownLeftOfTheOwner) {
    AssignEndPointNearOwnerTask task(Utils(), Get<data::IBrushDatabase>(), Get<map::IMapMath>(),
                                     Get<IAllowForMovingService>(), random);
    GameEntity& skeleton = At({1, 1}, EObjectType::Skeleton);
    EXPECT_EQ(task.OnUpdate(skeleton), S::Failure);  // no owner

    // The position lies off the tile centres: (4.2, 3.9) is nearest to tile (4, 4), and one tile
    // down and left of that is the expected (3, 3).
    GameEntity& necromancer = At({4.2f, 3.9f});
    skeleton.AddOwner(necromancer.Uid().Value);
    EXPECT_EQ(task.OnUpdate(skeleton), S::Success);
    EXPECT_EQ(skeleton.EndPoint().Value, (Vector2{3, 3}));  // the 1 × 1 brush sits one tile down and left

    // The circle holds just this one tile, so turning it to water leaves no candidate.
    Water(3, 3);
    // The end point of the success above has to go first, or the check that the failure writes
    // none would find the old one.
    skeleton.RemoveEndPoint();
    EXPECT_EQ(task.OnUpdate(skeleton), S::Failure);  // the whole circle is forbidden
    EXPECT_FALSE(skeleton.HasEndPoint());

    necromancer.Destroy();
    EXPECT_EQ(task.OnUpdate(skeleton), S::Failure);  // the owner is gone
}

/// The given tiles for any brush and position.
class FixedTiles final : public map::IMapMath {
  public:
    std::vector<Vector2Short> tiles;
    // Appends and ignores the position and the brush, so the owner's place has no influence on
    // which tiles the task gets.
    void GetTilePositions(Vector2, const data::Brush&, std::vector<Vector2Short>& out) const override {
        out.insert(out.end(), tiles.begin(), tiles.end());
    }
    // The other overloads leave their output untouched; a task that used one of them would see an
    // empty circle and fail.
    void GetTilePositions(Vector2Short, const data::Brush&, std::vector<Vector2Short>&) const override {}
    void GetTilePositions(Vector2, std::string_view, std::int32_t,
                          std::vector<Vector2Short>&) const override {}
    core::RectPoints LocalToWorldRect(Vector2Short, const data::Brush&) const override { return {}; }
    bool InsideMapRect(core::RectPoints) const override { return false; }
    core::RectPoints GetExecutionRect(core::RectPoints) const override { return {}; }
    map::MapEntity FindClosest(Vector2Short, std::span<const Vector2Short>,
                               const map::TileFilter&) const override {
        return {};
    }
    map::MapEntity FindClosest(Vector2Short, std::string_view, std::int32_t,
                               const map::TileFilter&) const override {
        return {};
    }
    map::MapEntity FindClosest(Vector2Short, std::span<const map::MapEntity>,
                               const map::TileFilter&) const override {
        return {};
    }
    map::MapEntity FindClosest(Vector2Short, std::span<const map::MapEntity>) const override { return {}; }
    void GetTilePositionsWithRotate(Vector2Short, const data::Brush&, std::vector<Vector2Short>&,
                                    std::int32_t) const override {}
    void GetTilePositionsWithRotate(core::RectPoints, core::RectPoints, const data::Brush&,
                                    std::vector<Vector2Short>&, std::int32_t) const override {}
};

TEST_F(MovingTasksTest, NearTheOwnerForbiddenDrawsLeaveTheListUntilOneIsWalkableOrNoneIsLeft) {
    FixedTiles circle;
    circle.tiles = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    AssignEndPointNearOwnerTask task(Utils(), Get<data::IBrushDatabase>(), circle,
                                     Get<IAllowForMovingService>(), random);
    GameEntity& owner = At({2, 2});
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> water;
        // Indices into the tiles still in the list, not into the original four, so the same number
        // can mean another tile later on.
        std::vector<std::int32_t> draws;
        std::optional<Vector2> endPoint;
        std::vector<std::int32_t> bounds;  // the draws' bounds: one tile less after each forbidden one
    };
    // In the second row index 1 of four picks (2, 2), which is water and leaves; index 0 of three
    // picks (1, 1), which leaves too; index 1 of the remaining (3, 3) and (4, 4) gives (4, 4). The
    // bounds asked are therefore 4, 3, 2. The last row goes on to bound 1 and then fails without
    // drawing from an empty list.
    const Case cases[] = {
        {"first draw walkable", {}, {2}, Vector2{3, 3}, {4}},
        {"two forbidden first", {{2, 2}, {1, 1}}, {1, 0, 1}, Vector2{4, 4}, {4, 3, 2}},
        {"all forbidden", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {3, 0, 1, 0}, std::nullopt, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        // Repaints the whole map, so the water of one row does not reach the next.
        Paint(std::vector<std::string>(Side, std::string(Side, 'P')));
        for (const auto& w : c.water)
            Water(w.first, w.second);
        random.draws.assign(c.draws.begin(), c.draws.end());
        // The random source belongs to the fixture and goes on collecting, so the bounds are
        // cleared to compare this row's draws alone.
        random.bounds.clear();
        GameEntity& unit = At({6, 6});
        unit.AddOwner(owner.Uid().Value);
        const S status = task.OnUpdate(unit);
        EXPECT_EQ(random.bounds, c.bounds) << c.name;
        if (c.endPoint) {
            EXPECT_EQ(status, S::Success) << c.name;
            EXPECT_EQ(unit.EndPoint().Value, *c.endPoint) << c.name;
        } else {
            EXPECT_EQ(status, S::Failure) << c.name;
            EXPECT_FALSE(unit.HasEndPoint()) << c.name;
        }
    }
}

TEST_F(MovingTasksTest, AFleeEndsTenUnitsStraightAwayFromTheTarget) {
    CircleRandom circle;
    GetFleeEndPointTask task(Utils(), circle);
    struct Case {
        const char* name;
        Vector2 unit;
        Vector2 target;
        Vector2 inCircle;
        Vector2 endPoint;
    };
    // For 3-4-5 the way from the target is (3, 4) with length 5, so the direction is (0.6, 0.8)
    // and ten units from (4, 4) end at (10, 12). The result is not held inside the map: 14 and -6
    // are expected values. The third row has a circle point of (1, 0) ready, yet flees along y,
    // which shows that above the limit the random point is not used.
    const Case cases[] = {
        {"along x", {4, 4}, {2, 4}, {}, {14, 4}},
        {"3-4-5", {4, 4}, {1, 0}, {}, {10, 12}},
        {"just apart (d² 0.0529)", {4, 4}, {4, 3.77f}, {1, 0}, {4, 14}},
        // on one spot (d² below 0.05) the direction is a random point of the unit circle
        {"same spot", {4, 4}, {4, 4}, {0, -0.5f}, {4, -6}},
        {"nearly the same spot (d² 0.0425)", {4, 4}, {4.2f, 4.05f}, {0.6f, 0.8f}, {10, 12}},
        {"same spot, the circle's centre drawn", {4, 4}, {4, 4}, {0, 0}, {4, 4}},
    };
    for (const Case& c : cases) {
        // Has to be set before the update, which reads it when the two stand almost on one spot.
        // The drawn point is normalised: (0, -0.5) still gives the full ten units down to (4, -6),
        // while (0, 0) has no direction and leaves the end point on the unit.
        circle.inCircle = c.inCircle;
        GameEntity& unit = At(c.unit, EObjectType::Sheep);
        GameEntity& wolf = At(c.target, EObjectType::Wolf);
        unit.AddTarget(wolf.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
        ASSERT_EQ(task.OnUpdate(unit), S::Success) << c.name;
        // Normalising in floats leaves small rounding errors, so the coordinates are compared
        // within a tolerance instead of exactly.
        EXPECT_NEAR(unit.EndPoint().Value.x, c.endPoint.x, 1e-4f) << c.name;
        EXPECT_NEAR(unit.EndPoint().Value.y, c.endPoint.y, 1e-4f) << c.name;
    }

    // A new sheep without an end point, so the last check can show that neither of the two
    // failures wrote one.
    GameEntity& sheep = At({4, 4}, EObjectType::Sheep);
    EXPECT_EQ(task.OnUpdate(sheep), S::Failure);  // no target
    GameEntity& wolf = At({2, 2}, EObjectType::Wolf);
    sheep.AddTarget(wolf.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    wolf.IsDead(true);
    EXPECT_EQ(task.OnUpdate(sheep), S::Failure);  // a dead target is nothing to flee from
    EXPECT_FALSE(sheep.HasEndPoint());
}

}  // namespace
}  // namespace terrarch::world::units
