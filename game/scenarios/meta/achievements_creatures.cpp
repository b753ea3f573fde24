// Achievements creatures earn: an ancient cockroach that grows among still pigs, a mad chicken that kills,
// a slime that divides when it dies, humans turned into zombies.
#include <cstdint>

#include "engine/scenario/scenario.hpp"
#include "game/data/achievement_variables.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/meta/achievements_base.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using data::EAchievementType;
using data::EObjectType;
using data::EToolCategory;
using data::EToolType;
using data::ETileType;
using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;

namespace {

/// `count` taps on the map centre with the selected tool.
Routine TapMapCenter(int count) {
    // Each tap is awaited before the next starts, and the selected tool is never changed here, so
    // the caller must have picked it. A count of 0 or less taps nothing.
    for (int i = 0; i < count; ++i)
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
}

}  // namespace

// Runs on the default world of 16 by 16 Plain tiles. The cockroach is placed and blessed before
// any pig exists, then five pigs are put on the same tile and held still while time runs.
class BugUpgradeAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::BugUpgrade; }

    Routine Bug_Upgrade_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        // The fake table exists only once SubstituteResources has run. With the default count of
        // 1, level 0 asks for a single upgrade event, so the target has to be lowered before the
        // creatures can produce one.
        SetCount<data::BugUpgradeAchievementVariable>();
        // picked from the tab the panel opens on
        co_yield TestUtils::ClickOnToolView(EToolType::AncientCockroach);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Blessing);
        // UseTool applies whichever tool was picked last, and the blessing is aimed at the tile
        // where the cockroach was just placed.
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        co_yield TapMapCenter(5);
        // This stops only the brains of pigs present when its wait ends, so it has to follow all
        // five taps; a pig placed later would keep moving. The type filter leaves the cockroach's
        // brain running.
        co_yield TestUtils::SetBrainStopped(EObjectType::Pig, true);
        // Time is sped up only after the setup, so the taps and the brain stop are done before the
        // world starts to run faster.
        TestUtils::SetTimeScale(5);
        co_yield WaitForSeconds{40};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "BugUpgrade Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Needs one kill by a maddened chicken. The sheep is the victim: it is placed first and frozen, so
// it stays near the map centre, where the chicken is placed and then maddened.
class KillerChickensAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::KillerChickens; }

    Routine Killer_Chickens_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        SetCount<data::KillByCrazyChickenAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Sheep);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{1};
        // the sheep stands still; the chicken, spawned after, keeps its brain
        co_yield TestUtils::SetBrainStopped(EObjectType::Sheep, true);
        // No tab is clicked again: Sheep, Chicken and Madness are all picked from the Unit tab
        // opened at the start. Moving one of them to another category would need a tab click here.
        co_yield TestUtils::ClickOnToolView(EToolType::Chicken);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolView(EToolType::Madness);
        // Madness must come after the chicken, as it is aimed at the tile the chicken was placed
        // on; used earlier, the tap would find only the sheep there.
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        TestUtils::SetTimeScale(5);
        co_yield WaitForSeconds{40};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(
            AchievementType(), "Killer Chickens Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Uses a smaller world of 8 by 8 Sand tiles. The division is triggered by killing the slime with a
// tool, so no second creature and no faster time are needed.
class SlimeDivideAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 8; }
    ETileType TileType() const override { return ETileType::Sand; }
    EAchievementType AchievementType() const override { return EAchievementType::SlimeDivide; }

    Routine Slime_Divide_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::SlimeDivideAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::AcidSlime);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Death is listed under another category than the slime, so the tab has to change before
        // the tool can be picked. Until it is picked, a tap would still use AcidSlime.
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Death);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Leaves the world a second to carry out the death and the division before the achievement
        // is checked.
        co_yield WaitForSeconds{1};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Slime Divide Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Places five humans on one tile, so that a single virus tap is aimed at all of them. The lowered
// target is one transformation, so one human turning is enough.
class ZombieAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::Zombies; }

    Routine Zombie_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::TransformHumanToZombieAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        // Set before the taps here, unlike in the cockroach and chicken scenarios, so the humans
        // are placed and infected while time already runs faster.
        TestUtils::SetTimeScale(5);
        co_yield TapMapCenter(5);
        co_yield TestUtils::ClickOnToolView(EToolType::ZombieVirus);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Zombie Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Each row names a class and its routine method as separate arguments, so renaming either one
// means changing its row too.
TERRARCH_SCENARIO("achievements", BugUpgradeAchievementTest, Bug_Upgrade_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", KillerChickensAchievementTest, Killer_Chickens_Achievement_Test_Success, 80000);
TERRARCH_SCENARIO("achievements", SlimeDivideAchievementTest, Slime_Divide_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", ZombieAchievementTest, Zombie_Achievement_Test_Success, 0);

}  // namespace terrarch::scenarios::meta
