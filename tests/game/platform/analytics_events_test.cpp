// The analytics catalogue: each event's key and parameters as sent, and the lines the local wrapper writes
// for them.
#include "game/platform/analytics_events.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/era_task_variables.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/tool_type.hpp"
#include "game/platform/analytic_wrappers.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::platform {
namespace {

using test::RecordedEvent;
using test::RecordingWrapper;

class Catalogue : public ::testing::Test {
  protected:
    RecordingWrapper wrapper;
    // Takes the address of the recorder, which is therefore declared first. The static event
    // functions reach it without being given either object.
    Analytics facade{{&wrapper}};
};

TEST_F(Catalogue, LearningByTheHintSendsTheLearnEventThenTheHintOne) {
    AnalyticsEvents::LearnTechnology(data::EEraType::Primal, data::ETechnologyType::BlackHole, true);
    AnalyticsEvents::LearnTechnology(data::EEraType::Medieval, data::ETechnologyType::BlackHole, false);
    // Two calls give three events, because the hint flag adds a second one right after the
    // ordinary Learn. The comparison covers their order too.
    const std::vector<RecordedEvent> expected{
        {"technologies", {{"Learn", AnalyticsMap{{"Primal", "BlackHole"}}}}, true},
        {"technologies", {{"LearnByHint", AnalyticsMap{{"Primal", "BlackHole"}}}}, true},
        {"technologies", {{"Learn", AnalyticsMap{{"Medieval", "BlackHole"}}}}, true},
    };
    EXPECT_EQ(wrapper.events, expected);
}

TEST_F(Catalogue, EachEventHasItsKeyAndItsParameters) {
    AnalyticsEvents::DailyBonusCollect(3);
    // The flag picks the parameter's key, "Button" for false and "AutoSpin" for true, and the
    // number is sent as text.
    AnalyticsEvents::SpinEvent(false, 10);
    AnalyticsEvents::SpinEvent(true, 250);
    AnalyticsEvents::CoinSpend(EPlaceType::Technology, data::ETechnologyType::BlackHole);
    // With nullptr there is no detail to name: the place is still sent as the key, with an empty
    // string as its value.
    AnalyticsEvents::CoinGet(EPlaceType::SlotMachine, nullptr);
    AnalyticsEvents::ManaGet(EPlaceType::SlotMachine, nullptr);
    AnalyticsEvents::AchievementLevelComplete(data::EAchievementType{0}, 2);
    AnalyticsEvents::EraTaskComplete(data::EEraType::Agricultural, data::EEraTaskType{0});
    AnalyticsEvents::GameFunnel(EMainMenuEvent::MainMenuSandboxPlayClick);
    AnalyticsEvents::Notification(ENotificationType::Local, ENotificationPlace::EnergyRestored,
                                  ENotificationEvent::Scheduled);
    // The names are looked up for the enumerators with value 0, so this test does not depend on
    // how they are spelled.
    const std::string achievement(core::EnumName(data::EAchievementType{0}));
    const std::string task(core::EnumName(data::EEraTaskType{0}));
    // In the same order as the calls above. A new event needs its call and its row at the same
    // position in both.
    const std::vector<RecordedEvent> expected{
        {"daily.bonus", {{"3", std::string()}}, true},
        {"spin", {{"Button", std::string("10")}}, true},
        {"spin", {{"AutoSpin", std::string("250")}}, true},
        {"coin.spend", {{"Technology", std::string("BlackHole")}}, true},
        {"coin.get", {{"SlotMachine", std::string()}}, true},
        {"mana.get", {{"SlotMachine", std::string()}}, true},
        {"achievement", {{achievement, std::string("2")}}, true},
        {"era.tasks", {{"Agricultural", task}}, true},
        {"game.funnel", {{"menu", std::string("MainMenuSandboxPlayClick")}}, true},
        {"notification", {{"Local", AnalyticsMap{{"EnergyRestored", "Scheduled"}}}}, true},
    };
    EXPECT_EQ(wrapper.events, expected);
}

TEST_F(Catalogue, AValueNoEnumerationDeclaresIsRefusedBeforeAnythingIsSent) {
    // Neither 9999 nor the 2 below has a name to send. The names must be looked up before the
    // event goes out, or the recorder would not stay empty.
    EXPECT_THROW(AnalyticsEvents::ManaSpend(EPlaceType::Tools, static_cast<data::EToolType>(9999)), std::out_of_range);
    EXPECT_THROW(AnalyticsEvents::GameFunnel(static_cast<EMainMenuEvent>(2)), std::out_of_range);
    EXPECT_TRUE(wrapper.events.empty());
}

TEST(CatalogueFile, TheBlackHolesManaIsWrittenWithItsCyrillicLetterByteForByte) {
    // The process id in the name keeps parallel runs from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("terrarch-catalogue-" + std::to_string(::getpid()));
    {
        // Lives in an inner block with the facade that points to it, so both are destroyed before
        // the file is read back.
        Impls::LocalAnalyticWrapper local(file);
        Analytics facade({&local});
        // The enumerator's own name contains the Cyrillic letter. Typed with a Latin H it would be
        // a different identifier, and the technology enumeration used in the tests above does have
        // the Latin spelling.
        AnalyticsEvents::ManaSpend(EPlaceType::Tools, data::EToolType::BlackНole);
        AnalyticsEvents::Notification(ENotificationType::Local, ENotificationPlace::EnergyRestored,
                                      ENotificationEvent::Opened);
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The text is already in memory, so the file can go before the comparison and a mismatch
    // leaves nothing behind.
    std::filesystem::remove(file);
    // "Н" is U+041D, D0 9D in UTF-8, written as it is
    EXPECT_EQ(text.str(),
              "{\"key\":\"mana.spend\",\"parameters\":{\"Tools\":\"Black\xD0\x9Dole\"}}\n"
              "{\"key\":\"notification\",\"parameters\":{\"Local\":{\"EnergyRestored\":\"Opened\"}}}\n");
}

}  // namespace
}  // namespace terrarch::platform
