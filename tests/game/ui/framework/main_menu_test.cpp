// Main menu and social panels: the mode buttons' four steps, the social links' events and addresses, the
// chat-server invite, and the address opener's refusals.
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/ui/shell/main_menu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "game/ui/shell/shell_templates.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_service.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/shell_services.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/social_events.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {
namespace {

using Journal = std::vector<std::string>;

// Presses the buttons of the main menu, the social panels and the invite against fakes that append
// to one shared journal, so a test checks the order of calls across services as well as the calls
// themselves. Social events come through a static observable, which the fixture turns into journal
// lines too. The keyed rows and the invite tests build on the same fixture, while the opener tests
// stand alone on the log. The last test draws the real templates into a picture and probes its
// pixels. In each menu test the controller or handler is initialized before the first press, since
// that is what connects the buttons.
struct JournalAnalytics final : platform::IAnalyticWrapper {
    Journal& j;
    explicit JournalAnalytics(Journal& journal) : j(journal) {}
    void Event(const std::string& key) override { j.push_back(key); }
    // Flattens a report to one line: the key, then each parameter's name, with its value only
    // where there is text to show. The key "game.funnel" with menu set to "MainMenuShow" becomes
    // "game.funnel menu=MainMenuShow".
    void Event(const std::string& key, const platform::AnalyticsParameters& p) override {
        std::string line = key;
        for (const auto& [name, value] : p) {
            line += " " + name;
            // get_if gives null for a value that is not a string, so such a parameter leaves only
            // its name, as an empty string does.
            if (const auto* text = std::get_if<std::string>(&value); text && !text->empty()) line += "=" + *text;
        }
        j.push_back(line);
    }
};

// Shares the fixture's prefs store, so that it can note what was stored at the moment the game
// load is asked for.
struct JournalScenes final : core::ISceneService {
    Journal& j;
    engine::app::PlayerPrefsStore& prefs;
    JournalScenes(Journal& journal, engine::app::PlayerPrefsStore& p) : j(journal), prefs(p) {}
    core::IProgressable* LoadMenuFromSplash() override { return nullptr; }
    core::IProgressable* LoadGameFromMenu() override {
        // The flag is read inside the call: a 1 here proves that it was written before the load
        // began, and -1 would mean the key was missing.
        j.push_back("load game, FirstStartMainMenu=" + std::to_string(prefs.GetInt("FirstStartMainMenu", -1)));
        return nullptr;
    }
    core::IProgressable* LoadMenuFromGame() override { return nullptr; }
    core::IProgressable* Current() const override { return nullptr; }
};

struct JournalMode final : persistence::IGameModeService {
    Journal& j;
    persistence::EGameMode mode = persistence::EGameMode::Classic;
    explicit JournalMode(Journal& journal) : j(journal) {}
    persistence::EGameMode GameMode() const override { return mode; }
    void SetGameMode(persistence::EGameMode m) override {
        mode = m;
        // Anything but Classic is journaled as Sandbox.
        j.push_back(m == persistence::EGameMode::Classic ? "mode Classic" : "mode Sandbox");
    }
};

struct JournalUrls final : platform::IUrlOpener {
    Journal& j;
    explicit JournalUrls(Journal& journal) : j(journal) {}
    void OpenUrl(const std::string& address) override { j.push_back("open " + address); }
};

struct JournalViewer final : platform::ISocialViewerService {
    Journal& j;
    explicit JournalViewer(Journal& journal) : j(journal) {}
    void SetTransitionCompleted() override { j.push_back("Discord.IsCompleted"); }
};

class MenuTest : public ::testing::Test {
  protected:
    // The bus is made in the constructor and not in SetUp, because InviteTest's members take *bus
    // in their initializers, which run after this constructor but before any SetUp. The bus must
    // be installed before signals can be bound to it or its pointer fetched.
    MenuTest() {
        container.InstallSignalBus();
        BindUiSignals(container, EWindowLayer::Local);
        bus = container.Signals();
    }
    void SetUp() override {
        // Journals the event as it is pushed, which fixes its place relative to the opened page.
        // Any platform other than Discord is written as Twitter.
        socialEvents = progression::GameEventService::OnEventObservable<progression::TransferToSocialEvent>().Subscribe(
            [this](const progression::TransferToSocialEvent& e) {
                journal.push_back(e.PlatformSocial == progression::ESocial::Discord ? "event Discord" : "event Twitter");
            });
    }
    // remove_all simply returns 0 if the folder does not exist, so a test that never wrote prefs
    // ends normally as well.
    void TearDown() override { std::filesystem::remove_all(folder); }
    template <typename TView>
    TView& View(const char* name) {
        return engine::ui::CreateUiObject(scene, name).AddComponent<TView>();
    }
    // Hangs the button's object under the parent's transform and returns a pointer, the form in
    // which the views hold their buttons.
    engine::ui::Button* Button(engine::scene::Component& parent, const char* name) {
        return &engine::ui::CreateUiObject(scene, name, &parent.GetTransform()).AddComponent<engine::ui::Button>();
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Menu", &loop};
    engine::di::Container container;
    engine::di::SignalBus* bus = nullptr;
    // Declared ahead of the fakes, which keep references to it: members are built in this order
    // and destroyed in reverse.
    Journal journal;
    JournalAnalytics analyticsWrapper{journal};
    // No test passes this object on, yet the controllers' reports reach the journal through it, so
    // it has to exist before a controller is initialized.
    platform::Analytics analytics{{&analyticsWrapper}};
    // The running test's name is part of the path, so differently named tests do not read each
    // other's stored keys.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("terrarch-menu-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::app::PlayerPrefsStore prefs{folder};
    persistence::PersistancePlayerPrefsManager prefsManager{prefs};  // what the menu writes through
    JournalScenes scenes{journal, prefs};
    JournalMode mode{journal};
    JournalUrls urls{journal};
    engine::rx::Disposable socialEvents;
};

TEST_F(MenuTest, EachModeButtonSetsTheModeReportsMarksTheMenuThenLoadsTheGame) {
    MainMenuView& view = View<MainMenuView>("MainMenu");
    view.sandboxPlayButton = Button(view, "Sandbox");
    view.classicPlayButton = Button(view, "Classic");
    view.creativeButtonText = &engine::ui::CreateUiObject(scene, "Caption", &view.GetTransform()).AddComponent<engine::ui::Text>();
    MainMenuController controller{scenes, mode, prefsManager, view};
    // Initialize sets the caption and also reports that the menu was shown, which is why the
    // expected journal starts with a line no button caused.
    controller.Initialize();
    EXPECT_EQ(view.creativeButtonText->GetText(), "#main_menu.play#");
    view.classicPlayButton->Press();
    // Without this the 1 from the first press would still be stored, and the second load line
    // would not show that the flag had been written again.
    prefs.DeleteKey("FirstStartMainMenu");
    view.sandboxPlayButton->Press();  // written again, every time
    // Comparing the whole journal fixes the order for both buttons: mode, report, flag, load. The
    // flag has no line of its own and shows up inside the load line.
    EXPECT_EQ(journal, (Journal{"game.funnel menu=MainMenuShow", "mode Classic", "game.funnel menu=MainMenuClassicClick",
                                "load game, FirstStartMainMenu=1", "mode Sandbox",
                                "game.funnel menu=MainMenuSandboxPlayClick", "load game, FirstStartMainMenu=1"}));
}

TEST_F(MenuTest, MenuLinksPushTheirEventBeforeOpeningTheirPage) {
    SocialPanelMainMenuView& view = View<SocialPanelMainMenuView>("Social");
    view.discordButton = Button(view, "Discord");
    view.twitterButton = Button(view, "Twitter");
    SocialPanelMainMenuController controller{urls, view};
    controller.Initialize();
    view.discordButton->Press();
    view.twitterButton->Press();
    // The exact match also shows that these links send no analytics line, unlike the keyed panel
    // buttons tested below.
    EXPECT_EQ(journal, (Journal{"event Discord", std::string("open ") + SocialPanelMainMenuController::DISCORD_URL,
                                "event Twitter", std::string("open ") + SocialPanelMainMenuController::TWITTER_URL}));
}

// One case: a button's key and the journal line of the event it should push.
struct SocialKeyRow {
    const char* key;
    const char* event;  // nullptr: none
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one MenuTest already has.
class SocialKeyRows : public MenuTest, public ::testing::WithParamInterface<SocialKeyRow> {};

TEST_P(SocialKeyRows, TheKeyDecidesTheEventAndThePageOpensAfterIt) {
    const SocialKeyRow row = GetParam();
    SocialPanelView& panel = View<SocialPanelView>("Panel");
    panel.discordButton = &engine::ui::CreateUiObject(scene, "A", &panel.GetTransform()).AddComponent<SocialButtonView>();
    panel.twitterButton = &engine::ui::CreateUiObject(scene, "B", &panel.GetTransform()).AddComponent<SocialButtonView>();
    panel.discordButton->button = Button(*panel.discordButton, "Button");
    // Every row goes through the panel's discordButton field, so a Twitter event can only come
    // from the key and not from the field the button sits in.
    panel.discordButton->socialKey = row.key;
    panel.discordButton->url = "https://example.org/page";
    SocialPanelHandler handler{urls};
    handler.Initialize(panel, EWindowLayer::Local);
    loop.RunFrame();  // the buttons start
    panel.discordButton->button->Press();
    // The report comes first for every key. For "twitter_profile" the full journal is "social
    // twitter_profile", "event Twitter", then the opened page; for "website" the middle line is
    // absent.
    Journal expected{std::string("social ") + row.key};
    if (row.event) expected.push_back(row.event);
    expected.push_back("open https://example.org/page");
    EXPECT_EQ(journal, expected);
}

// The rows pin the edges of the key match: a key naming both platforms counts as Discord, matching
// is case-sensitive, so "Discord" pushes nothing, and an unknown key still reports and opens its
// page.
INSTANTIATE_TEST_SUITE_P(Rows, SocialKeyRows,
                         ::testing::Values(SocialKeyRow{"discord", "event Discord"},
                                           SocialKeyRow{"twitter_profile", "event Twitter"},
                                           SocialKeyRow{"twitter_and_discord", "event Discord"},
                                           SocialKeyRow{"Discord", nullptr}, SocialKeyRow{"website", nullptr}));

class InviteTest : public MenuTest {
  protected:
    void SetUp() override {
        // The base SetUp subscribes to the social events; without it the "event Discord" line
        // would never be journaled.
        MenuTest::SetUp();
        view.closeButton = Button(view, "Close");
        view.backgroundCloseButton = Button(view, "Background");
        view.transitionToDiscordButton = Button(view, "Chat");
        view.Hide();  // bound views start hidden; the handlers listen from each showing
        controller.Initialize();
        view.Show();
        // Listens on the Local layer, the one whose signals the base constructor bound, so a
        // request to close the window becomes a "back" line.
        backs = bus->SubscribeId<SignalBackWindow>(EWindowLayer::Local, [this] { journal.push_back("back"); });
    }
    InviteToDiscordView& view = View<InviteToDiscordView>("Invite");
    ClosableHandler closable{*bus};
    BackgroundClosableHandler background{*bus};
    JournalViewer viewer{journal};
    InviteToDiscordController controller{closable, background, *bus, viewer, urls, view};
    engine::rx::Disposable backs;
};

TEST_F(InviteTest, OnlyTheChatButtonMarksTheInviteCompletedBeforeClosing) {
    view.closeButton->Press();
    view.backgroundCloseButton->Press();
    // Both ways of closing send just the back signal: no completion mark, no event and no page.
    EXPECT_EQ(journal, (Journal{"back", "back"}));
    journal.clear();
    view.transitionToDiscordButton->Press();
    // The mark comes before the back signal, so the invite is already recorded as completed when
    // its window is asked to close. The event and the page follow, in the same order as for the
    // menu links.
    EXPECT_EQ(journal, (Journal{"Discord.IsCompleted", "back", "event Discord",
                                std::string("open ") + InviteToDiscordController::DISCORD_URL}));
}

TEST(SystemUrlOpener, OnlyHttpsAddressesWithoutSpacesAreOpened) {
    EXPECT_TRUE(platform::SystemUrlOpener::IsOpenable("https://discord.gg/terrarch"));
    // The refusals cover other schemes, a bare prefix with no address behind it, a space or line
    // break inside the address, and text that does not begin with the https prefix at all.
    for (const char* bad : {"http://example.org", "https://", "file:///etc/passwd", "https://a b", "https://a\n",
                            "javascript:alert(1)", "HTTPS//x", "--help"})
        EXPECT_FALSE(platform::SystemUrlOpener::IsOpenable(bad)) << bad;
}

TEST(SystemUrlOpener, AnHttpAddressIsLoggedAndRefusedAndHeadlessOnlyLogs) {
    Journal logged;
    // The sink writes into logged by reference, so logged is declared first and outlives the
    // handle.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        logged.push_back(std::string(engine::app::LogLevelName(level)) + " " + std::string(m));
    });
    platform::SystemUrlOpener windowed{false};
    // The windowed opener gets only an address it refuses, so the test opens nothing on the
    // machine it runs on.
    windowed.OpenUrl("http://example.org");
    platform::SystemUrlOpener headless{true};
    // This address would pass the https check; only the headless flag keeps it from being opened.
    headless.OpenUrl("https://example.org");
    EXPECT_EQ(logged, (Journal{"Error [SystemUrlOpener] Refused to open http://example.org: only https addresses are opened",
                               "Info [SystemUrlOpener] Headless: not opening https://example.org"}));
}

}  // namespace
}  // namespace terrarch::ui::framework

namespace terrarch::ui::framework {
namespace {

// Resolves Linux's link to the running executable, so the picture lands beside the test program
// whatever the working directory is. read_symlink throws where that link does not exist.
std::filesystem::path BesideTheProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

TEST_F(MenuTest, WritesTheMainMenuToMenuPng) {
    constexpr int kW = 800, kH = 480;
    // The canvas gets the same size as the frame drawn below, so the layout's units can be used
    // directly as pixel positions.
    engine::ui::Canvas::SetScreenSize(kW, kH);
    auto& canvasObject = engine::ui::CreateUiObject(scene, "Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& menuObject = scene.Instantiate(MainMenuViewTemplate(), &canvasObject.GetTransform());
    auto& socialObject = scene.Instantiate(SocialPanelMainMenuViewTemplate(), &canvasObject.GetTransform());
    // The dereference relies on the template carrying its view on the root object.
    MainMenuView& menu = *menuObject.GetComponent<MainMenuView>();
    SocialPanelMainMenuView& social = *socialObject.GetComponent<SocialPanelMainMenuView>();
    MainMenuController controller{scenes, mode, prefsManager, menu};
    controller.Initialize();
    SocialPanelMainMenuController socialController{urls, social};
    socialController.Initialize();
    // Lets the freshly instantiated objects start before they are drawn.
    loop.RunFrame();

    engine::render::SoftwareRenderer frame(kW, kH);
    frame.Clear(engine::render::colors::Black);
    engine::ui::DrawCanvases(frame);
    std::string error;
    // A failed save ends the test with the reason. The checks below read the frame in memory, not
    // the file.
    ASSERT_TRUE(engine::render::SavePng(frame.Frame(), BesideTheProgram("menu.png"), &error)) << error;
    // the two mode buttons and the chat-server link are where the layout puts them (y from the top)
    EXPECT_EQ(frame.Frame().At(400 - 170 - 90, 240 + 10 + 130 - 50), engine::render::Color::Hex(0x4fb04a));
    // 400 and 240 are the middle of the 800 by 480 frame, so this is pixel (660, 330), the mirror
    // image of the first button's (140, 330).
    EXPECT_EQ(frame.Frame().At(400 + 170 + 90, 240 + 10 + 130 - 50), engine::render::Color::Hex(0xd08a3a));
    // Counted from the right and bottom edges instead: pixel (570, 444).
    EXPECT_EQ(frame.Frame().At(800 - 130 - 55 - 45, 480 - 50 + 40 - 26), engine::render::Color::Hex(0x5865f2));
    EXPECT_EQ(menu.creativeButtonText->GetText(), "#main_menu.play#");
}

}  // namespace
}  // namespace terrarch::ui::framework
