// Achievements earned outside the world: a world saved into a slot, a new world created, the next era,
// learned technologies (any, and the first warrior one) and the links to the two social platforms.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/scenario/scenario.hpp"
#include "game/data/achievement_variables.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tool_type.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/meta/achievements_base.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using data::EAchievementType;
using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;

// No tool is used, so a world of 4 by 4 tiles, 16 in place of the default 256, is enough. SetCount
// is not called either: level 0 keeps the target it has in the table, which this single save has
// to meet.
class BackupAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 4; }
    EAchievementType AchievementType() const override { return EAchievementType::Backup; }

    Routine Backup_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        // Buttons are found by their full names, with the view in brackets. Each press leads to
        // the view that holds the next button, so the presses cannot be reordered, and a renamed
        // button breaks the chain at that step.
        co_yield TestUtils::Press("[MenuView] Button - Menu");
        co_yield TestUtils::Press("[MenuView] Button - SaveWorld");
        // slot 0 of a cleared profile is empty: saving asks no confirmation
        co_yield TestUtils::Press("[SelectWorldView] Button - WorldItem0");
        co_yield TestUtils::Press("[SaveLoadWorldView] Button - Save");
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Backup Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Like the backup scenario, this one leaves the table's target as it is and works only through
// menu buttons. The small map size is that of the world the run starts in, before the new one is
// created.
class CreatorAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 4; }
    EAchievementType AchievementType() const override { return EAchievementType::Creator; }

    Routine Creator_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::Press("[MenuView] Button - Menu");
        co_yield TestUtils::Press("[MenuView] Button - NewGame");
        co_yield TestUtils::Press("[CreateWorldView] Button - Create");
        // Creating a world asks for confirmation, unlike saving into an empty slot; without this
        // press the creation is not confirmed and the check that follows has nothing to find.
        co_yield TestUtils::Press("[ConfirmationView] Button - Ok");
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Creator Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Reaches the next era by opening it directly in the saved state, so no technology has to be
// learned first. Only the step into the era itself goes through the button.
class DevelopmentAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 4; }
    EAchievementType AchievementType() const override { return EAchievementType::DevelopmentNewEra; }

    Routine Development_Achievement_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::NewEraDevelopmentAchievementVariables>();
        // the button's name has no blank after the dash
        co_yield TestUtils::Press("[MenuView] Button -Technologies");
        // Must come before the Era press, which relies on the new era being available. It is set
        // while the technologies view is already open, so the view has to follow a change made
        // after it was shown.
        TestUtils::Get<persistence::ITechnologiesState>().IsNewEraAvailable().Set(true);
        co_yield TestUtils::Press("[TechnologiesView] Button - Era");
        // Gives the era change two seconds to take effect before the achievement is checked.
        co_yield WaitForSeconds{2};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Development Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Shares its event class with the Twitter scenario; what separates the two is the achievement type
// and the button pressed.
class DiscordAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::Discord; }

    Routine Discord_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        // The target is looked up by achievement type, level and event class together, so this
        // lowers level 0 of Discord alone and leaves the Twitter achievement as it is.
        SetCount<data::TransferToSocialAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Info);
        // The link buttons carry plain names without a view in brackets, and they are reached
        // through the Info tab opened just before.
        co_yield TestUtils::Press("Discord_Button");
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Discord Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Learns one particular technology, Warrior1, by writing it into the technology state. No
// settlement or unit is created, although the achievement is about an army.
class SettlementArmyAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 8; }
    data::ETileType TileType() const override { return data::ETileType::Sand; }
    EAchievementType AchievementType() const override { return EAchievementType::SettlementArmy; }

    Routine Settlement_Army_Achievement_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::SettlementArmyAchievementVariable>();
        // The rows are kept in a named local because the pointer below points into them; they have
        // to outlive its last use in SetLearned.
        const std::vector<data::TechnologySettings> rows = TestUtils::Get<data::ITechnologyDatabase>().Settings();
        const data::TechnologySettings* warrior = nullptr;
        // The table is searched by technology name, while the state is told the row's id, so the
        // row is needed to get from one to the other. The first match wins if several rows share
        // the name.
        for (const auto& row : rows) {
            if (row.Name() == data::ETechnologyType::Warrior1) {
                warrior = &row;
                break;
            }
        }
        // Without this check a table lacking the row would lead to a null pointer being read on
        // the next line; the exception names the real cause instead.
        if (!warrior) throw std::logic_error("[SettlementArmyAchievementTest] no Warrior1 technology");
        // Written straight into the state, without the technologies view or the technology
        // service, so no step of the normal learning path runs beforehand.
        TestUtils::Get<persistence::ITechnologiesState>().SetLearned(warrior->id);
        co_yield NextFrame{};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Settlement Army Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Any learned technology counts here, in contrast to the army scenario, so the ids come from the
// service that tells what can be learned now.
class TechnologyAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 4; }
    EAchievementType AchievementType() const override { return EAchievementType::Technologies; }

    Routine Technology_Achievement_Success() {
        co_yield TestUtils::RunGame();
        SetCount<data::LearnTechnologiesAchievementVariable>();
        // read once: learning changes what can be learned next
        const std::vector<data::TechnologyId> learnable =
            TestUtils::Get<progression::ITechnologyService>().GetTechnologyToLearn();
        auto& state = TestUtils::Get<persistence::ITechnologiesState>();
        // The whole list is learned although one event meets the target: with three ids,
        // SetLearned runs three times against a count of 1. An empty list would learn nothing and
        // leave the achievement unearned.
        for (const data::TechnologyId id : learnable)
            state.SetLearned(id);
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Technology Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Follows the same path as the Discord scenario, through the Info tab to a link button, with its
// own achievement type, so its lowered target is a separate one.
class TwitterAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::Twitter; }

    Routine Twitter_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::TransferToSocialAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Info);
        co_yield TestUtils::Press("Twitter_Button");
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Twitter Achievement Available");
        TestUtils::ClearContexts();
    }
};

// The routine names do not follow one pattern: the Development, Settlement Army and Technology
// ones have no "_Test" before "_Success". Copy the method's name exactly when adding or changing a
// row.
TERRARCH_SCENARIO("achievements", BackupAchievementTest, Backup_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", CreatorAchievementTest, Creator_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", DevelopmentAchievementTest, Development_Achievement_Success, 0);
TERRARCH_SCENARIO("achievements", DiscordAchievementTest, Discord_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", SettlementArmyAchievementTest, Settlement_Army_Achievement_Success, 0);
TERRARCH_SCENARIO("achievements", TechnologyAchievementTest, Technology_Achievement_Success, 0);
TERRARCH_SCENARIO("achievements", TwitterAchievementTest, Twitter_Achievement_Test_Success, 0);

}  // namespace terrarch::scenarios::meta
