// The achievement scenarios' base: one registered member per achievement type, the world of the two
// overridable properties, the start mana, and a lowered level 0 that leaves level 1 as the table has it.
#include "game/scenarios/meta/achievements_base.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/log.hpp"
#include "engine/scenario/scenario.hpp"
#include "game/data/achievement_database.hpp"
#include "game/data/achievement_variables.hpp"
#include "game/data/game_settings.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/world.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::meta {
namespace {

using data::EAchievementType;
namespace TestUtils = harness::TestUtils;
using engine::scenario::Routine;

TEST(AchievementBase, EveryAchievementTypeHasExactlyOneMember) {
    std::map<EAchievementType, std::vector<std::string>> members;
    for (const auto& info : engine::scenario::ScenarioRegistry::All()) {
        // The registry holds scenarios of other groups too; only those with this label have to
        // derive from the achievement base.
        if (info.label != "achievements") continue;
        // The achievement type comes from a virtual method, not from the registry entry, so an
        // instance has to be made just to ask for it.
        auto fixture = info.make();
        auto* member = dynamic_cast<AAchievementTest*>(fixture.get());
        // A scenario with the label but another base gives null here. The fatal assertion ends the
        // test before the pointer is used.
        ASSERT_NE(member, nullptr) << info.className << " is not an achievement scenario";
        members[member->AchievementType()].push_back(info.className);
    }
    // Walks the enum by its integer values, both ends included. A type whose value lies outside
    // these two bounds would go unchecked, so move the bounds when the enum grows at either end.
    for (int t = static_cast<int>(EAchievementType::DevelopmentNewEra); t <= static_cast<int>(EAchievementType::Twitter);
         ++t) {
        const auto type = static_cast<EAchievementType>(t);
        // Indexing the map creates an empty list for a type that no scenario claimed, so a missing
        // member shows up as size 0 and a doubled one as size 2.
        EXPECT_EQ(members[type].size(), 1u) << core::EnumToString(type);
    }
}

/// What a probe saw of its running game.
struct Seen {
    std::int16_t width = 0, height = 0;
    core::Vector2Short mapCenter;
    bool onlyTheTileType = false;
    std::int32_t mana = 0;
    std::int32_t level0 = 0, level1 = 0, level1Before = 0;
};
// Global because the runner creates the fixture itself and the test has no handle on it. The tests
// share it, so each one resets it before its run.
Seen gSeen;

/// Plays the base's world, lowers level 0 of the coin achievement, and reads what the base promises.
class ProbeAchievementTest : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::CoinsEarning; }

    Routine Body() {
        co_yield TestUtils::RunGame();
        // Lets one more frame pass after the game has started before anything is read from it.
        co_yield engine::scenario::NextFrame{};
        const data::MapSetting setting = TestUtils::Get<data::IMapSettings>().MapSetting();
        gSeen.width = setting.width;
        gSeen.height = setting.height;
        gSeen.mapCenter = TestUtils::MapCenter();
        const data::ETileType tile = TileType();
        // Asks whether some tile differs from the expected type and negates the answer. A map
        // without tiles would pass too, which is one reason the width and height are recorded
        // beside it.
        gSeen.onlyTheTileType = !TestUtils::HasTile([tile](data::ETileType t) { return t != tile; });
        gSeen.mana = TestUtils::Get<persistence::IBalanceState>().Mana().Value();
        using V = data::CoinEarnAchievementVariable;
        // Has to be read before the count is lowered; otherwise the before and after values could
        // not show that level 1 was left alone.
        gSeen.level1Before = AchievementDatabase->GetVariablesByType<V>(AchievementType(), 1)->Count();
        SetCount<V>();
        gSeen.level0 = AchievementDatabase->GetVariablesByType<V>(AchievementType(), 0)->Count();
        gSeen.level1 = AchievementDatabase->GetVariablesByType<V>(AchievementType(), 1)->Count();
        // Comes last, after everything has been copied out as plain values, because the services
        // read above belong to the running game.
        TestUtils::ClearContexts();
    }
};

class SmallProbeAchievementTest final : public ProbeAchievementTest {
  public:
    // The inherited body does not mention a size, so a 4 by 4 map in the results shows that the
    // base asks this virtual for it.
    std::int32_t MapSize() const override { return 4; }
};

TEST(AchievementBase, TheDefaultWorldIsSixteenTilesOfPlainWithTheStartManaAndOnlyLevelZeroLowered) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gSeen = {};
    auto r = harness::testing::RunOne(&ProbeAchievementTest::Body, 60000);
    // Fatal on purpose: after a failed run the record holds defaults or half of the values, and
    // the checks below would only add misleading failures.
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gSeen.width, 16);
    EXPECT_EQ(gSeen.height, 16);
    EXPECT_EQ(gSeen.mapCenter, core::Vector2Short(8, 8));
    EXPECT_TRUE(gSeen.onlyTheTileType);
    // the game base's debug start mana is ten times more
    EXPECT_EQ(gSeen.mana, kAchievementStartMana);
    EXPECT_EQ(gSeen.level0, 1);
    // the shipped table's second coin level
    EXPECT_EQ(gSeen.level1Before, 5000);
    EXPECT_EQ(gSeen.level1, 5000);
}

TEST(AchievementBase, AMemberOverridingTheSizePlaysOnItsOwnWorld) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gSeen = {};
    // The fixture type has to be spelled out. The body is inherited, so the address of
    // SmallProbeAchievementTest::Body has the type of a ProbeAchievementTest member, and deduction
    // would pick that base and play its 16-tile world.
    auto r = harness::testing::RunOne<SmallProbeAchievementTest>(&SmallProbeAchievementTest::Body, 60000);
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gSeen.width, 4);
    EXPECT_EQ(gSeen.height, 4);
    EXPECT_EQ(gSeen.mapCenter, core::Vector2Short(2, 2));
    EXPECT_TRUE(gSeen.onlyTheTileType);
    EXPECT_EQ(gSeen.mana, kAchievementStartMana);
}

}  // namespace
}  // namespace terrarch::scenarios::meta
