// The movement systems: end points (the to-entity rule's candidate orders and meeting rule, the to-tile
// rule, the last system winning), path requests written in place, the movement step, and a walk through
// the real runner.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/data/moving_layers.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/movement/move_end_point_systems.hpp"
#include "game/world/units/movement/move_path_systems.hpp"
#include "game/world/units/movement/move_utils.hpp"
#include "game/world/units/movement/path_finder.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using core::Vector2;
using core::Vector2Short;
using data::ELookDirection;
using data::EObjectType;
using ecs::core::Uid;
using test::GameEntity;
using ecs::generated::PathComponent;

TEST(MoveRules, PathCapacityIsTheSpeedInWholeTilesFromTwoToTwoHundredFiftyFive) {
    const std::pair<float, int> cases[] = {{0.0f, 2}, {1.9f, 2}, {2.0f, 2}, {3.7f, 3}, {254.9f, 254},
                                           {255.0f, 255}, {256.0f, 255}, {300.0f, 255},
                                           {std::numeric_limits<float>::quiet_NaN(), 2}};
    for (const auto& [speed, capacity] : cases) EXPECT_EQ(PathCapacity(speed), capacity) << speed;
}

TEST(MoveRules, LookFollowsTheLargerComponentAndDefaultsDown) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<Vector2, ELookDirection> cases[] = {
        {{0, 1}, ELookDirection::Up},      {{0.2f, -1}, ELookDirection::Down}, {{1, 0.5f}, ELookDirection::Right},
        {{-1, 0}, ELookDirection::Left},   {{0.5f, 0.5f}, ELookDirection::Down}, {{0, 0}, ELookDirection::Down},
        {{nan, 1}, ELookDirection::Down},  {{1, nan}, ELookDirection::Down}};
    for (const auto& [direction, look] : cases)
        EXPECT_EQ(MoveUtils::GetLookDirection(direction), look) << direction.x << ", " << direction.y;
}

/// Nothing may be entered; every tile asked about is noted.
class RefusingAllow final : public IAllowForMovingService {
  public:
    mutable std::vector<Vector2Short> asked;
    bool CanMove(EObjectType, Vector2Short p) const override { return Ask(p); }
    bool CanMove(EObjectType, const map::MapEntity& t) const override { return Ask(t.TilePosition()); }
    bool CanMove(data::EMoveType, Vector2Short p) const override { return Ask(p); }
    bool CanMove(data::EMoveType, const map::MapEntity& t) const override { return Ask(t.TilePosition()); }
    data::ETileType GetTileType(Vector2Short) const override { return data::ETileType::Plain; }
    Vector2Short open{-100, -100};  // the one tile that may be entered

  private:
    bool Ask(Vector2Short p) const {
        asked.push_back(p);
        return p == open;
    }
};

class MoveSystemsTest : public test::UnitsFixture, public ::testing::Test {
  protected:
    GameEntity& Walker(Vector2Short tile, float speed = 3.0f) {
        GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::Human, tile, 0);
        unit.ReplaceSpeed(speed);
        return unit;
    }
    void Chase(GameEntity& unit, const GameEntity& target) {
        unit.ReplaceTarget(UidOf(target), ETaskType::Attacking, ETargetType::GameEntity);
        unit.IsMovingToGameEntity(true);
    }
    static std::shared_ptr<std::vector<core::Vector2Int>> Steps(std::vector<core::Vector2Int> steps) {
        return std::make_shared<std::vector<core::Vector2Int>>(std::move(steps));
    }

    RefusingAllow allow;
    CalculateEndPointToGameEntitySystem toEntity{Get<ecs::core::IGameUtils>(), Get<IBorderPointFindService>(), allow};
};

TEST_F(MoveSystemsTest, TheSideNeighboursAreTriedInTheTurnOfTheApproach) {
    struct Case {
        Vector2Short unit;
        std::vector<Vector2Short> order;
    };
    // Target at t = (4, 4).
    const Case cases[] = {
        {{5, 4}, {{5, 4}, {4, 5}, {3, 4}, {4, 3}}},  // east: d = (1, 0)
        {{3, 4}, {{3, 4}, {4, 5}, {5, 4}, {4, 3}}},  // west: d = (-1, 0)
        {{6, 6}, {{4, 5}, {3, 4}, {4, 3}, {5, 4}}},  // at t + (2, 2): diagonal index 0
    };
    GameEntity& target = Walker({4, 4});
    for (const Case& c : cases) {
        GameEntity& unit = Walker(c.unit);
        Chase(unit, target);
        unit.ReplaceMoveEndPoint({1, 1});
        allow.asked.clear();
        toEntity.Update();
        EXPECT_EQ(allow.asked, c.order) << c.unit.ToString();
        EXPECT_FALSE(unit.HasMoveEndPoint());  // none could be entered: the old one goes
        unit.Destroy();
    }
    // The first enterable candidate is the end point.
    GameEntity& unit = Walker({5, 4});
    Chase(unit, target);
    allow.open = {3, 4};
    toEntity.Update();
    ASSERT_TRUE(unit.HasMoveEndPoint());
    EXPECT_EQ(unit.MoveEndPoint().Value, (Vector2{3, 4}));
}

TEST_F(MoveSystemsTest, AUnitOnItsTargetsTileGetsNoEndPoint) {
    GameEntity& target = Walker({4, 4});
    GameEntity& unit = Walker({4, 4});
    Chase(unit, target);
    unit.ReplaceMoveEndPoint({0, 0});
    allow.open = {4, 5};
    toEntity.Update();
    EXPECT_FALSE(unit.HasMoveEndPoint());
    EXPECT_TRUE(allow.asked.empty());
}

TEST_F(MoveSystemsTest, TwoUnitsChasingEachOtherMeet) {
    GameEntity& unit = Walker({2, 2});
    GameEntity& other = Walker({6, 2});
    Chase(unit, other);
    Chase(other, unit);
    other.IsMovingToGameEntity(false);  // its end point stays as set here
    other.ReplaceMoveEndPoint({3, 2});
    allow.open = {5, 2};
    // The far end of the other's path lies within √1.1 of this unit's tile: it waits.
    other.ReplacePath({6, 2}, {3, 2}, Steps({{3, 2}, {4, 2}, {5, 2}, {6, 2}}));
    unit.ReplacePath({2, 2}, {5, 2}, Steps({{5, 6}, {2, 2}}));
    unit.ReplaceMoveEndPoint({5, 2});
    toEntity.Update();
    EXPECT_FALSE(unit.HasMoveEndPoint());
    // The two far ends within √1.1 of each other: this unit keeps its own far end.
    other.ReplacePath({6, 2}, {5, 5}, Steps({{5, 5}, {6, 2}}));
    toEntity.Update();
    ASSERT_TRUE(unit.HasMoveEndPoint());
    EXPECT_EQ(unit.MoveEndPoint().Value, (Vector2{5, 6}));
    // Farther apart: the side rule again.
    other.ReplacePath({6, 2}, {5, 5}, Steps({{6, 5}, {6, 2}}));
    unit.ReplacePath({2, 2}, {5, 2}, Steps({{5, 3}, {2, 2}}));
    toEntity.Update();
    EXPECT_EQ(unit.MoveEndPoint().Value, (Vector2{5, 2}));
}

TEST_F(MoveSystemsTest, ATargetUidThatNamesNoTileRemovesTheEndPointAndTheLastSystemWins) {
    CalculateEndPointToEndPointSystem toPoint(Get<ecs::core::IGameUtils>());
    CalculateEndPointToTileSystem toTile(Get<ecs::core::IGameUtils>(), Map());
    GameEntity& unit = Walker({1, 1});
    unit.ReplaceEndPoint({6, 6});
    toPoint.Update();
    EXPECT_EQ(unit.MoveEndPoint().Value, (Vector2{6, 6}));
    unit.ReplaceTarget(Uid(987654), ETaskType::Walking, ETargetType::Tile);
    unit.IsMovingToTile(true);
    toPoint.Update();
    toTile.Update();
    EXPECT_FALSE(unit.HasMoveEndPoint());
}

TEST_F(MoveSystemsTest, PathsAreRewrittenInPlaceOnlyWhenTheTileOrEndTileChanged) {
    CalculatePathSystem paths(Get<ecs::core::IGameUtils>(), Get<IPathFinder>(),
                              Get<data::IMovingLayersDatabase>(), Get<data::IUnitSettingsDatabase>());
    buildingTiles.Initialize(Side, Side);
    GameEntity& unit = Walker({0, 0}, 3.7f);
    unit.ReplaceMoveEndPoint({2.5f, -0.4f});  // the end tile rounds halves away from zero: (3, 0)
    paths.Update();
    ASSERT_TRUE(unit.HasPath());
    EXPECT_EQ(unit.Path().StartPosition, Vector2Short(0, 0));
    EXPECT_EQ(unit.Path().TargetPosition, Vector2Short(3, 0));
    EXPECT_EQ(*unit.Path().Path, (std::vector<core::Vector2Int>{{2, 0}, {1, 0}, {0, 0}}));  // capacity 3

    const PathComponent* component = &unit.Path();
    int replaced = 0;
    auto watch = unit.OnComponentReplaced().Add(
        [&](engine::ecs::Entity&, int, engine::ecs::IComponent*, engine::ecs::IComponent*) { ++replaced; });
    unit.Path().Path->pop_back();
    paths.Update();  // same tiles: no request, the path stays as it is
    EXPECT_EQ(unit.Path().Path->size(), 2u);
    unit.ReplacePosition({0.5f, 0.0f});  // rounds to (1, 0)
    replaced = 0;
    paths.Update();
    EXPECT_EQ(&unit.Path(), component);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(unit.Path().StartPosition, Vector2Short(1, 0));
    EXPECT_EQ(*unit.Path().Path, (std::vector<core::Vector2Int>{{3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(MoveSystemsTest, PassingAWaypointSpendsTheBudgetAsSquares) {
    MoveUnitSystem move(Get<ecs::core::IGameUtils>(), time);
    GameEntity& unit = Walker({0, 0}, 10.0f);
    unit.ReplacePosition({-0.6f, 0.0f});
    unit.ReplaceMoveEndPoint({1, 0});
    unit.ReplacePath({0, 0}, {1, 0}, Steps({{1, 0}, {0, 0}}));
    time.delta = 0.1f;  // B = 1: 0.36 to the first waypoint, then √0.64 = 0.8 towards the next
    move.Update();
    EXPECT_NEAR(unit.Position().Value.x, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(unit.Position().Value.y, 0.0f);
    EXPECT_EQ(*unit.Path().Path, (std::vector<core::Vector2Int>{{1, 0}}));
    EXPECT_EQ(unit.Look().Value, ELookDirection::Right);
    // An empty path: the unit stays and faces down.
    unit.Path().Path->clear();
    move.Update();
    EXPECT_NEAR(unit.Position().Value.x, 0.8f, 1e-5f);
    EXPECT_EQ(unit.Look().Value, ELookDirection::Down);
}

/// The movement systems bound in table order in the runner, on an open 64 × 64 plain.
class WalkTest : public test::UnitsFixture, public ::testing::Test {
  protected:
    static constexpr std::int32_t Wide = 64;
    WalkTest()
        : UnitsFixture({}, [](engine::di::Container& c) {
              ecs::core::BindSystem<CalculateEndPointToEndPointSystem>(c);
              ecs::core::BindSystem<CalculateEndPointToGameEntitySystem>(c);
              ecs::core::BindSystem<CalculateEndPointToTileSystem>(c);
              ecs::core::BindSystem<CalculatePathSystem>(c);
              ecs::core::BindSystem<MoveUnitSystem>(c);
          }) {
        Map().Initialize(Wide, Wide);
        Holder().Initialize(Wide, Wide);
        buildingTiles.Initialize(Wide, Wide);
        for (std::int32_t y = 0; y < Wide; ++y)
            for (std::int32_t x = 0; x < Wide; ++x) Tile(x, y).ReplaceTileType(data::ETileType::Plain);
    }
};

TEST_F(WalkTest, AUnitWalksToItsEndPointAndFacesDownOnArrival) {
    GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::Human, {5, 5}, 0);
    unit.ReplaceSpeed(3.0f);
    unit.ReplaceEndPoint({40, 40});
    const float frame = 1.0f / 30.0f;
    int frames = 0;
    Vector2 before = unit.Position().Value;
    while (!(unit.Position().Value == Vector2{40, 40}) && frames < 2000) {
        Frame(frame);
        ++frames;
        const Vector2 now = unit.Position().Value;
        // Along the grid lines, never farther from its last point than its speed allows.
        EXPECT_TRUE(now.x == std::round(now.x) || now.y == std::round(now.y)) << now.x << ", " << now.y;
        EXPECT_LE(std::hypot(now.x - before.x, now.y - before.y), 3.0f * frame + 1e-4f);
        before = now;
    }
    EXPECT_EQ(unit.Position().Value, (Vector2{40, 40}));
    // 70 tiles along the grid at 0.1 tile a frame take 700 frames; a frame that turns a corner spends its
    // budget as squares and gets a little farther, so a few fewer.
    EXPECT_LE(frames, 700);
    EXPECT_GE(frames, 650);
    Frame(frame);
    EXPECT_TRUE(unit.Path().Path->empty());
    EXPECT_EQ(unit.Look().Value, ELookDirection::Down);
    EXPECT_EQ(unit.Position().Value, (Vector2{40, 40}));
}

}  // namespace
}  // namespace terrarch::world::units
