// The in-memory preferences reach what the menu keeps: the main menu's first-start mark, the menu window
// manager's reading of it and the chat-server invite's counters go through the preferences manager, under
// the keys and with the values the device's store keeps; a game started with the fake registered leaves
// the device's store without the mark.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/app/menu_scenes.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/ui/framework/ui_bind_extensions.hpp"
#include "game/ui/platform_services/discord_social_viewer.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;
using ui::platform_services::DiscordSocialViewerService;

TEST(FakesPrefsReach, TheMenuWindowManagerReadsTheFirstStartMarkThroughTheManager) {
    Mock::InMemoryPlayerPrefs prefs;
    engine::di::Container c;
    c.InstallSignalBus();
    app::MenuWindowManager manager(*c.Signals(), prefs);
    EXPECT_TRUE(manager.IsFirstStart());
    prefs.SetInt("FirstStartMainMenu", 1);
    EXPECT_FALSE(manager.IsFirstStart());
}

TEST(FakesPrefsReach, TheInviteCountsStartsAndItsEndInTheManager) {
    Mock::InMemoryPlayerPrefs prefs;
    engine::di::Container c;
    c.InstallSignalBus();
    ui::framework::BindUiSignals(c, ui::framework::EWindowLayer::Local);
    auto& bus = c.Resolve<engine::di::SignalBus>();
    ui::platform_services::DiscordSocialViewerSettings settings(2, 2);
    // the second start invites and starts the count anew; the third counts one
    for (int start = 1; start <= 3; ++start) DiscordSocialViewerService(settings, prefs, bus).Initialize();
    EXPECT_EQ(prefs.GetInt("Discord.Shower.Counter"), 1);
    EXPECT_EQ(prefs.GetInt("Discord.AfterLaunch.Counter"), 1);
    DiscordSocialViewerService(settings, prefs, bus).SetTransitionCompleted();
    EXPECT_EQ(prefs.GetInt("Discord.IsCompleted"), 1);
}

std::shared_ptr<Mock::InMemoryPlayerPrefs> gPrefs;
bool gDeviceHasMark = true;

/// Registers the in-memory preferences unless the scenario base already does, and plays into a game.
class PrefsGame final : public AGameTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        gDeviceHasMark = TestUtils::Get<engine::app::PlayerPrefsStore>().HasKey("FirstStartMainMenu");
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        auto registered = core::ResourceSubstitute::GetSubstituteData<persistence::IPlayerPrefsManager>();
        gPrefs = std::dynamic_pointer_cast<Mock::InMemoryPlayerPrefs>(registered);
        if (registered) return;
        gPrefs = std::make_shared<Mock::InMemoryPlayerPrefs>();
        core::ResourceSubstitute::AddSubstitute<persistence::IPlayerPrefsManager>(gPrefs);
    }
};

TEST(FakesPrefsReach, TheMainMenuMarksItsFirstStartInTheRegisteredPreferences) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gPrefs.reset();
    gDeviceHasMark = true;
    auto r = testing::RunOne(&PrefsGame::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    ASSERT_NE(gPrefs, nullptr);
    EXPECT_EQ(gPrefs->GetInt("FirstStartMainMenu"), 1);
    EXPECT_FALSE(gDeviceHasMark);
    gPrefs.reset();
}

}  // namespace
}  // namespace terrarch::scenarios::harness
