// Entity matches over the shared Game context on a small stage: the outcomes and their order, the log
// line of a success, the builder's defaults and a class no context holds.
#include "game/scenarios/harness/entity_match.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/ecs/core/contexts.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using data::EObjectType;
using ecs::generated::GameEntity;

/// The shared contexts emptied before and after, and a few game entities of given types.
class EntityMatchTest : public ::testing::Test {
  protected:
    EntityMatchTest() { ecs::core::Contexts::SharedInstance().Reset(); }
    ~EntityMatchTest() override { ecs::core::Contexts::SharedInstance().Reset(); }
    GameEntity& Make(EObjectType type) {
        GameEntity& e = ecs::core::Contexts::SharedInstance().Game().CreateEntity();
        e.AddObjectType(type);
        return e;
    }
    static std::function<bool(GameEntity&)> OfType(EObjectType type) {
        return [type](GameEntity& e) { return e.HasObjectType() && e.ObjectType().Value == type; };
    }

    testing::StageFixture f;
};

TEST_F(EntityMatchTest, CountRulesAndTheirOutcomes) {
    Make(EObjectType::Tree);
    Make(EObjectType::Tree);
    Make(EObjectType::Tree);
    Make(EObjectType::Bush);
    // nobody passes the filter and none are wanted: holds at once
    EXPECT_EQ(f.Run(TestUtils::AssertEntityMatch<GameEntity>("Wolves").SetEntityFilter(OfType(EObjectType::Wolf)).SetCount(0).Build()), 0);
    EXPECT_EQ(f.error, "");
    // one too many
    f.Run(TestUtils::AssertEntityMatch<GameEntity>("Trees")
              .SetEntityFilter(OfType(EObjectType::Tree))
              .SetCount(2)
              .SetTimeout(0)
              .Build());
    EXPECT_EQ(f.error, "Operation timed out: EntityMatch(Trees : Unexpected count case, actual count: 3)");
    // the per-entity match counts among those that passed the filter
    f.error.clear();
    f.Run(TestUtils::AssertEntityMatch<GameEntity>("Bushes among trees")
              .SetEntityFilter(OfType(EObjectType::Tree))
              .SetEntityMatch(OfType(EObjectType::Bush))
              .SetCountCondition([](int n) { return n > 0; })
              .SetTimeout(0)
              .Build());
    EXPECT_EQ(f.error, "Operation timed out: EntityMatch(Bushes among trees : Unexpected count case, actual count: 0)");
    // a per-entity match without a count rule holds even when nothing matches
    f.error.clear();
    EXPECT_EQ(f.Run(TestUtils::AssertEntityMatch<GameEntity>("Any").SetEntityMatch(OfType(EObjectType::Wolf)).Build()), 0);
    EXPECT_EQ(f.error, "");
}

TEST_F(EntityMatchTest, AFailingCustomRuleWinsOverAPassingCount) {
    Make(EObjectType::Tree);
    auto builder = TestUtils::AssertEntityMatch<GameEntity>("Custom")
                       .SetEntityFilter(OfType(EObjectType::Tree))
                       .SetCount(1)
                       .SetCustomMatch([](const std::vector<GameEntity*>& list) { return list.size() > 1; })
                       .SetTimeout(0);
    f.Run(builder.Build());
    EXPECT_EQ(f.error, "Operation timed out: EntityMatch(Custom : Unexpected custom match case)");
    EXPECT_EQ(builder.Case()->ToString(), "Custom : Unexpected custom match case");
    // the case sees the list that passed the filter
    f.error.clear();
    Make(EObjectType::Tree);
    EXPECT_EQ(f.Run(builder.SetCount(2).Build()), 0);
    EXPECT_EQ(f.error, "");
    EXPECT_EQ(builder.Case()->ToString(), "Custom : Success");
}

TEST_F(EntityMatchTest, ASuccessLogsItsCountOnceAndTheDefaultTimeoutIsTwoSeconds) {
    std::vector<std::string> lines;
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view line) {
        if (level == engine::app::LogLevel::Info && line.find("[EntityMatchCase]") != std::string_view::npos)
            lines.emplace_back(line);
    });
    auto builder = TestUtils::AssertEntityMatch<GameEntity>("Two trees").SetEntityFilter(OfType(EObjectType::Tree)).SetCount(2);
    EXPECT_EQ(builder.Timeout(), 2.0f);
    EXPECT_EQ(builder.Case()->ToString(), "Two trees : ");  // no ask yet
    Make(EObjectType::Tree);
    // the second tree comes three frames into the wait
    int frame = 0;
    auto late = f.loop.On(engine::app::Phase::Update, [&] {
        if (++frame == 3) Make(EObjectType::Tree);
    });
    const int frames = f.Run(builder.Build());
    EXPECT_EQ(f.error, "");
    EXPECT_EQ(frames, 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[EntityMatchCase] Two trees : 2"), std::string::npos);
    // out of time after two seconds of real time: 60 frames of 1/30 s, asked once more past the deadline
    const int timedOut = f.Run(TestUtils::AssertEntityMatch<GameEntity>("None").SetCount(5).Build());
    EXPECT_GE(timedOut, 60);
    EXPECT_LE(timedOut, 62);
}

/// An entity class no context holds.
class LoneEntity final : public engine::ecs::Entity {};

TEST_F(EntityMatchTest, AClassWithoutAContextFailsInTheFirstFrame) {
    EXPECT_EQ(f.Run(TestUtils::AssertEntityMatch<LoneEntity>("Lone").Build()), 0);
    EXPECT_EQ(f.error, "[EntityMatch] Cannot find context for entity LoneEntity");
}

}  // namespace
}  // namespace terrarch::scenarios::harness
