// The radius bases: the disc of a selection tool in column order, clipped to the map, with the tool asked
// even for an empty disc; the disc of a radius tool in row order around a centre rounded once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "game/world/tools/flow/radius_tool_strategies.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using core::Vector2Short;
using ecs::generated::GameEntity;

/// Notes the click point and the disc it was given; picks `pick`, then processes it.
class Selector final : public AInRadiusToolStrategy {
  public:
    explicit Selector(const map::IMap& map) : AInRadiusToolStrategy(map) {}
    data::EToolType Type() const override { return data::EToolType::SelectHuman; }
    GameEntity* pick = nullptr;
    std::vector<Vector2Short> clicks;
    std::vector<std::vector<Vector2Short>> discs;
    std::vector<GameEntity*> processed;

  protected:
    std::int32_t Radius() const override { return 4; }
    std::int32_t SqrRadius() const override { return 16; }
    GameEntity* FindClosestEntity(Vector2Short click, const std::vector<Vector2Short>& points) override {
        clicks.push_back(click);
        discs.push_back(points);
        return pick;
    }
    void ProcessEntity(GameEntity& entity) override { processed.push_back(&entity); }
};

class Lightning final : public ARadiusToolStrategy {
  public:
    explicit Lightning(const map::IMapEntityHolder& holder) : ARadiusToolStrategy(holder) {}
    data::EToolType Type() const override { return data::EToolType::Lightning; }
    void Use(engine::scene::Vector2) override {}
    using ARadiusToolStrategy::GetPooledPointsInRadius;

  protected:
    const std::vector<std::int32_t>& ToolManaPrice() const override { return price_; }
    std::int32_t Radius() const override { return 2; }

  private:
    std::vector<std::int32_t> price_{10};
};

/// The offsets (x, y) with x² + y² ≤ r², in column order (x outer) or row order (y outer).
std::vector<Vector2Short> Disc(Vector2Short centre, int r, bool columns) {
    std::vector<Vector2Short> tiles;
    for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b)
            if (a * a + b * b <= r * r) tiles.push_back(columns ? centre + Vector2Short(a, b) : centre + Vector2Short(b, a));
    return tiles;
}

class RadiusTools : public map::test::MapFixture, public ::testing::Test {
  protected:
    RadiusTools() { Build(16, 16); }
};

TEST_F(RadiusTools, ASelectionDiscOfRadiusFourHolds49TilesInColumnOrder) {
    Selector tool(Map());
    tool.Use({8.5f, 7.5f});  // halves to even: (8, 8)
    ASSERT_EQ(tool.clicks, std::vector<Vector2Short>{Vector2Short(8, 8)});
    ASSERT_EQ(tool.discs[0].size(), 49u);
    EXPECT_EQ(tool.discs[0], Disc({8, 8}, 4, true));
    EXPECT_EQ(tool.discs[0].front(), Vector2Short(4, 8));
    EXPECT_EQ(tool.discs[0][1], Vector2Short(5, 6));
    EXPECT_TRUE(tool.processed.empty());  // nothing picked
}

TEST_F(RadiusTools, AtACornerOnlyTheTilesOnTheMapRemainInTheSameOrder) {
    Selector tool(Map());
    GameEntity& picked = contexts.Game().CreateEntity();
    tool.pick = &picked;
    tool.Use({0.0f, 15.0f});
    std::vector<Vector2Short> expected;
    for (const Vector2Short t : Disc({0, 15}, 4, true))
        if (t.x >= 0 && t.y <= 15) expected.push_back(t);
    EXPECT_EQ(expected.size(), 17u);
    EXPECT_EQ(tool.discs[0], expected);
    EXPECT_EQ(tool.processed, std::vector<GameEntity*>{&picked});
}

TEST_F(RadiusTools, ATouchOffTheMapStillAsksTheToolWithAnEmptyDisc) {
    Selector tool(Map());
    tool.Use({-30.0f, 40.0f});
    ASSERT_EQ(tool.discs.size(), 1u);
    EXPECT_TRUE(tool.discs[0].empty());
    EXPECT_EQ(tool.clicks[0], Vector2Short(-30, 40));
}

TEST_F(RadiusTools, ARadiusDiscRoundsItsCentreOnceSoNoTileRepeatsOrIsSkipped) {
    Lightning tool(Holder());
    struct Case {
        engine::scene::Vector2 point;
        Vector2Short centre;
    };
    // at n + 0.5 the centre goes to the even neighbour; rounding each column would list (2, y) twice
    for (const Case c : {Case{{2.5f, 6.0f}, {2, 6}}, Case{{3.5f, 6.5f}, {4, 6}}, Case{{5.2f, 5.7f}, {5, 6}}}) {
        auto points = tool.GetPooledPointsInRadius(c.point);
        EXPECT_EQ(points.List(), Disc(c.centre, 2, false)) << c.point.x << ", " << c.point.y;
        const std::set<std::pair<int, int>> distinct = [&] {
            std::set<std::pair<int, int>> s;
            for (const Vector2Short t : points.List())
                s.insert({t.x, t.y});
            return s;
        }();
        EXPECT_EQ(distinct.size(), 13u);
    }
}

TEST_F(RadiusTools, ARadiusDiscKeepsOnlyItsTilesOnTheMap) {
    Lightning tool(Holder());
    auto points = tool.GetPooledPointsInRadius({15.0f, 0.0f});
    std::vector<Vector2Short> expected;
    for (const Vector2Short t : Disc({15, 0}, 2, false))
        if (t.x <= 15 && t.y >= 0) expected.push_back(t);
    EXPECT_EQ(points.List(), expected);
    EXPECT_EQ(expected.size(), 6u);
}

}  // namespace
}  // namespace terrarch::world::tools::test
