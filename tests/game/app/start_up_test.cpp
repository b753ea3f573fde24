// Start-up: the steps from the splash to the game, the main menu for every store, the first-start flag,
// "installer.name" after the menu load has begun, and the mode button pressed for --mode.
#include "game/app/start_up.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/render/color.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/installer_bases.hpp"
#include "game/app/menu_scenes.hpp"
#include "game/app/project_context.hpp"
#include "game/app/scene_service.hpp"
#include "game/core/scene_service.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/shell_services.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/screens/game_hud_window.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

using Journal = std::vector<std::string>;

// Writes events into the same journal as the fixture's states, so one list shows the order of
// both. Parameter names are kept and their values dropped: "game.funnel" with a parameter "menu"
// becomes "event game.funnel [menu]". The pointer j is used unchecked and must be set before the
// first event.
struct JournalAnalytics final : platform::IAnalyticWrapper {
    Journal* j = nullptr;
    // Called for events with parameters only, and before their line is written, so a test can look
    // at the program at the moment of sending.
    std::function<void()> onEvent;
    void Event(const std::string& key) override { j->push_back("event " + key); }
    void Event(const std::string& key, const platform::AnalyticsParameters& p) override {
        if (onEvent) onEvent();
        std::string line = "event " + key;
        for (const auto& entry : p) line += " [" + entry.first + "]";
        j->push_back(line);
    }
};

// Swallows the request, so no browser opens during a test.
struct QuietUrls final : platform::IUrlOpener {
    void OpenUrl(const std::string&) override {}
};

/// The scene's own handlers, beside the project's, each new for every injection.
void ExpectHandlersOfItsOwn(engine::di::Container& c) {
    using namespace ui::framework;
    // Two of each: the project's handler and the scene's own. One would mean that the scene lacks
    // its binding, three that something was bound twice.
    EXPECT_EQ(c.ResolveAll<ILoadingHandler>().size(), 2u);
    EXPECT_EQ(c.ResolveAll<IClosableHandler>().size(), 2u);
    EXPECT_EQ(c.ResolveAll<IBackgroundClosableHandler>().size(), 2u);
    EXPECT_NE(&c.Resolve<ILoadingHandler>(), &c.Resolve<ILoadingHandler>());
    EXPECT_NE(&c.Resolve<IClosableHandler>(), &c.Resolve<IClosableHandler>());
    EXPECT_NE(&c.Resolve<IBackgroundClosableHandler>(), &c.Resolve<IBackgroundClosableHandler>());
}

// A context that has the name but no container yet is passed over, and the throw then fails the
// test with the name in its message. The reference is good only while the scene is loaded, since
// the container goes with it.
engine::di::Container& ContextContainer(engine::scene::SceneManager& scenes, const std::string& name) {
    for (auto* context : engine::di::FindSceneContexts(scenes))
        if (context->Name() == name && context->GetContainer()) return *context->GetContainer();
    throw std::logic_error("no running context " + name);
}

// Runs the whole start-up without a window. Start builds the project and requests the splash, Run
// advances the frames, and Note turns what is visible after each frame into journal entries that
// the tests compare.
class StartUpTest : public ::testing::Test {
  protected:
    // The substitutes are static and outlive a fixture. They are cleared before and after each
    // test, so that a build setting put in by one test does not reach the next.
    StartUpTest() { core::ResourceSubstitute::Clear(); }
    ~StartUpTest() override {
        // Members are destroyed in reverse order of declaration, which would take the project
        // before the scenes; the explicit reset turns that round.
        scenes.reset();  // the scenes' containers before the project's
        core::ResourceSubstitute::Clear();
    }
    // Call it once per project, before Run. An empty mode means that no menu button is pressed.
    void Start(std::optional<PlayMode> mode) {
        analytics.j = &journal;
        project = std::make_unique<ProjectContext>(loop, *scenes, data::DefaultDataFolder(), folder.Path(),
                                                   [this](engine::di::Container& c) {
                                                       // The container receives references to fixture
                                                       // members. Both are declared before the project and
                                                       // therefore outlive it.
                                                       c.Bind<platform::IAnalyticWrapper>().FromInstance(
                                                           static_cast<platform::IAnalyticWrapper&>(analytics));
                                                       c.Bind<platform::IUrlOpener>().FromInstance(
                                                           static_cast<platform::IUrlOpener&>(urls));
                                                   });
        // The scenes are registered before the splash is asked for by name, and the watch exists
        // before the first frame, so it follows the chain from its start.
        RegisterScenes(*scenes, project->Container());
        watch = std::make_unique<StartUpWatch>(loop, *scenes, project->Container(), input, mode);
        // This only requests the load; the scene appears once Run advances the loop, in frame 2.
        scenes->LoadSceneAsync(SceneService::kSplash, engine::scene::LoadSceneMode::Single);
    }
    /// Runs frames, noting each change of what the player would see.
    void Run(int frames) {
        // The state is noted after the frame, so events sent during a frame stand before the state
        // it leads to. In frame 6 both "game.funnel" lines precede "Menu +MenuContext menu
        // loading".
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
            Note(State());
        }
    }
    // Lists the loaded scenes, then the contexts that have run with a "+", then "menu " and
    // "loading". A scene can be loaded before its context runs, as in "Splash Menu +SplashContext
    // loading". Only "loading" has no space after it, so a state without the loading window ends
    // in a space, and expected strings must keep it.
    std::string State() const {
        std::string s;
        for (auto* scene : scenes->LoadedScenes()) s += scene->Name() + " ";
        for (auto* context : engine::di::FindSceneContexts(*scenes))
            if (context->HasRun()) s += "+" + context->Name() + " ";
        if (MenuView()) s += "menu ";
        // The loading window is resolved from the project's container, not from a scene's, so it
        // can be asked for whichever scenes are loaded.
        if (project->Container().Resolve<ui::framework::FullScreenView>().GetGameObject().ActiveSelf()) s += "loading";
        return s;
    }
    // Null while the menu scene, its object or the component is missing. A result says that the
    // view exists, not that it is shown; IsShow tells that.
    ui::framework::MainMenuView* MenuView() const {
        engine::scene::Scene* menu = scenes->GetSceneByName(SceneService::kMenu);
        engine::scene::GameObject* o = menu ? menu->Find("MainMenuView") : nullptr;
        return o ? o->GetComponent<ui::framework::MainMenuView>() : nullptr;
    }
    void Note(const std::string& state) {
        if (state.empty()) return;  // before the splash has loaded
        // The comparison is with the last entry, which may be an event, so an unchanged state is
        // written again after one. Hence journal.back() is the current state after every noted
        // frame.
        if (journal.empty() || journal.back() != state) {
            journal.push_back(state);
            seen.emplace_back(state, loop.GetClock().FrameCount());
        }
    }
    /// The frame in which `state` was first seen.
    std::int64_t FrameOf(const std::string& state) const {
        // A state can be recorded more than once; the search runs from the front and returns the
        // earliest. The first frame is 1, so -1 cannot be mistaken for a frame.
        for (const auto& [what, frame] : seen)
            if (what == state) return frame;
        return -1;
    }

    // Declared first and so destroyed last: the input and the scene manager below are built on
    // this loop.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::input::Input input{960, 640, &loop};
    engine::ui::EventSystem events{&input};
    // Held by pointer because the destructor drops it early and the store test replaces it for
    // each store.
    std::unique_ptr<engine::scene::SceneManager> scenes = std::make_unique<engine::scene::SceneManager>(loop);
    testing::TempDataFolder folder;
    JournalAnalytics analytics;
    QuietUrls urls;
    std::unique_ptr<ProjectContext> project;
    std::unique_ptr<StartUpWatch> watch;
    Journal journal;
    std::vector<std::pair<std::string, std::int64_t>> seen;  // each state with the frame it was first seen in
};

TEST_F(StartUpTest, StepsFromTheSplashToTheGameWithTheClassicButton) {
    Start(PlayMode::Classic);
    // The last change comes in frame 15. The remaining frames show that nothing further is
    // journalled once the game is running.
    Run(60);
    const Journal expected{
        "event installer.name []",
        "Splash +SplashContext loading",
        "Splash Menu +SplashContext loading",
        "event game.funnel [menu]",  // the menu is shown
        "event game.funnel [menu]",  // Classic pressed in the frame the menu opened, the loading window gone
        "Menu +MenuContext menu loading",
        "Menu Game +MenuContext menu loading",
        "event game.tool [category]",  // the game's start lists the tool panel's start tab
        "Game +GameContext loading",
        "Game +GameContext ",
    };
    // Compares the whole journal, so an extra, missing or reordered event or state fails, not just
    // a wrong final one.
    EXPECT_EQ(journal, expected);
    // the frames of a headless run (the first is 1): the splash and its chain in frame 2, the menu open
    // and Classic pressed in frame 6, the game's context run in frame 10, the loading window gone in 15
    EXPECT_EQ(FrameOf("Splash +SplashContext loading"), 2);
    EXPECT_EQ(FrameOf("Menu +MenuContext menu loading"), 6);
    EXPECT_EQ(FrameOf("Game +GameContext loading"), 10);
    EXPECT_EQ(FrameOf("Game +GameContext "), 15);
    EXPECT_TRUE(watch->HasPressed());
    EXPECT_FALSE(watch->HasFailed());
    ExpectHandlersOfItsOwn(ContextContainer(*scenes, SceneService::kGameContext));
    EXPECT_EQ(project->Container().Resolve<persistence::IGameModeService>().GameMode(), persistence::EGameMode::Classic);
}

TEST_F(StartUpTest, WithoutAModeTheMenuWaits) {
    Start(std::nullopt);
    Run(90);
    // The trailing space means that the loading window has gone, and "menu" that the view is still
    // there after 90 frames.
    EXPECT_EQ(journal.back(), "Menu +MenuContext menu ");
    EXPECT_FALSE(watch->HasPressed());
    ExpectHandlersOfItsOwn(ContextContainer(*scenes, SceneService::kMenuContext));
}

TEST_F(StartUpTest, TheMenuPictureShowsTheMainMenuWithTheLoadingWindowGone) {
    Start(std::nullopt);
    Run(60);
    // The same size as the fixture's input, 960 by 640, so the sampled points are in the same
    // coordinates.
    engine::render::SoftwareRenderer screen(960, 640);
    DrawFrame(screen, *scenes);
    const auto& frame = screen.Frame();
    const auto menuBackground = engine::render::Color::Hex(0x1d3b5c);
    // The point lies near the left edge at half height, clear of both buttons, whose edges are
    // sampled at x 215 and 555.
    EXPECT_EQ(frame.At(40, 320), menuBackground);  // not the loading window's, nor the splash's
    EXPECT_EQ(frame.At(555, 386), engine::render::Color::Hex(0xd08a3a));  // the Classic button's edge
    EXPECT_EQ(frame.At(215, 386), engine::render::Color::Hex(0x4fb04a));  // the Sandbox button's
}

TEST_F(StartUpTest, TheLoadingWindowIsDrawnOverTheScenesWhileTheChainRuns) {
    Start(PlayMode::Classic);
    // Frame 8 falls between the press in frame 6 and the game's context running in frame 10.
    Run(8);  // Classic was pressed in frame 6: the menu is still there under the loading window
    // If the menu had already gone, the missing Classic button below would prove nothing about
    // what is drawn on top.
    ASSERT_NE(MenuView(), nullptr);
    engine::render::SoftwareRenderer screen(960, 640);
    DrawFrame(screen, *scenes);
    // The same point shows 0x1d3b5c when the menu is uncovered, so this colour tells the two
    // pictures apart.
    EXPECT_EQ(screen.Frame().At(40, 320), engine::render::Color::Hex(0x10202f));  // the loading window's
    EXPECT_NE(screen.Frame().At(555, 386), engine::render::Color::Hex(0xd08a3a));  // no Classic button
}

TEST_F(StartUpTest, TheSandboxButtonStartsASandboxGame) {
    Start(PlayMode::Sandbox);
    Run(60);
    // A Classic start ends in the same state, so only the game mode checked next tells which
    // button was pressed.
    EXPECT_EQ(journal.back(), "Game +GameContext ");
    EXPECT_EQ(project->Container().Resolve<persistence::IGameModeService>().GameMode(), persistence::EGameMode::Sandbox);
}

TEST_F(StartUpTest, InstallerNameIsSentOnceTheMenuLoadHasBegun) {
    Start(std::nullopt);
    auto& sceneService = project->Container().Resolve<core::ISceneService>();
    bool chainRunning = false;
    // The flag is overwritten by each event with parameters. A run of five frames stops before the
    // menu opens in frame 6 and sends its "game.funnel", so the value is the one from the
    // installer's event.
    analytics.onEvent = [&] { chainRunning = sceneService.Current() != nullptr; };
    Run(5);
    // First in the journal, ahead of the splash's state, because it is sent within a frame whose
    // state is noted only afterwards.
    EXPECT_EQ(journal.front(), "event installer.name []");  // one parameter: the installer, none on a desktop
    EXPECT_TRUE(chainRunning);
}

// Repeats the whole start-up for each store in one fixture. The journal and the data folder carry
// over between rounds, so the check looks at the view and not at journal entries.
TEST_F(StartUpTest, TheMainMenuOpensForEveryStore) {
    using core::EStoreType;
    for (EStoreType store : {EStoreType::Editor, EStoreType::GooglePlay, EStoreType::AppStore, EStoreType::Amazon,
                             EStoreType::Huawei, EStoreType::Samsung}) {
        // Set before Start, so that the project is built with this store's setting already in
        // place.
        core::ResourceSubstitute::ReplaceSubstitute<core::IBuildSetting>(
            std::make_shared<core::Impls::BuildSetting>(core::EBuildType::Release, store));
        // Start dereferences the scene manager, so each round needs a new one. Assigning it also
        // drops any old manager before the watch and the project go, the same order as in the
        // destructor.
        scenes = std::make_unique<engine::scene::SceneManager>(loop);
        watch.reset();
        project.reset();
        Start(std::nullopt);
        Run(40);
        EXPECT_NE(MenuView(), nullptr) << StoreName(store);
        // Drops this round's scenes while their project still exists; the next round then replaces
        // the project.
        scenes.reset();
    }
}

TEST_F(StartUpTest, EscapeInTheMenuClosesItsPopUpAndNothingElse) {
    Start(std::nullopt);
    Run(60);
    engine::di::Container& menu = ContextContainer(*scenes, SceneService::kMenuContext);
    auto& windows = menu.Resolve<ui::framework::IWindowsController>();
    auto& popUp = menu.Resolve<ui::framework::RequiredInternetView>();
    // The front of the list is the topmost window: a pop-up opened over the menu comes before it.
    const auto top = [&windows] { return windows.Windows().front()->Name(); };
    // Escape as the window hands it on: at the start of a frame, from SDL's event
    bool escape = false;
    // The exchange clears the flag as it reads it, so one press gives one key event even if more
    // frames follow.
    const engine::app::Connection pump = loop.On(engine::app::Phase::BeginFrame, [&] {
        if (!std::exchange(escape, false)) return;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        input.HandleSdlEvent(e);
    });
    // Raises the flag and runs one frame: the key arrives at its beginning and the rest of that
    // frame handles it, so the windows can be checked straight after.
    const auto pressEscape = [&] {
        escape = true;
        Run(1);
    };
    ui::framework::OpenWindow<ui::framework::RequiredInternetWindow>(*menu.Signals(),
                                                                     ui::framework::EWindowLayer::Local);
    Run(1);
    // Asserted, not merely expected: with no pop-up open, the first Escape would test the same
    // case as the second.
    ASSERT_EQ(top(), "RequiredInternet");
    ASSERT_TRUE(popUp.IsShow());
    pressEscape();
    EXPECT_EQ(top(), "MainMenu");
    EXPECT_FALSE(popUp.IsShow());
    pressEscape();  // no pop-up: the menu stays
    EXPECT_EQ(top(), "MainMenu");
    // One window left means that the pop-up was removed from the list, not just hidden or moved
    // behind the menu.
    EXPECT_EQ(windows.Windows().size(), 1u);
    EXPECT_TRUE(MenuView()->IsShow());
}

TEST_F(StartUpTest, AChainThatFailsIsNoted) {
    // The replacement has to follow Start, which registers the scenes itself. It is still in time,
    // because the game scene is loaded only after Classic is pressed in frame 6.
    Start(PlayMode::Classic);
    // a game scene without its context: the chain cannot run it
    scenes->Register(SceneService::kGame, [](engine::scene::Scene& s) { s.CreateObject("Nothing"); });
    Run(60);
    // The ordinary Classic run reports false after the same 60 frames, so the flag comes from the
    // broken scene.
    EXPECT_TRUE(watch->HasFailed());
}

TEST(MenuWindowManagers, IsFirstStartUntilTheKeyExistsWhateverItsValue) {
    testing::TempDataFolder folder;
    engine::app::PlayerPrefsStore prefs(folder.Path());
    engine::di::Container c;
    c.InstallSignalBus();
    persistence::PersistancePlayerPrefsManager prefsManager(prefs);
    MenuWindowManager manager(*c.Signals(), prefsManager);
    EXPECT_TRUE(manager.IsFirstStart());
    // Zero is written on purpose: a check of the value could take it for an unset key, while a
    // check for the key's presence cannot. The same manager then answers differently, so the
    // answer is read anew on each call.
    prefs.SetInt(AMenuWindowManager::kFirstStartMainMenu, 0);
    EXPECT_FALSE(manager.IsFirstStart());
}

TEST(MenuWindowManagers, TheGameManagerOpensTheHudOnTheLocalLayer) {
    engine::di::Container c;
    c.InstallSignalBus();
    ui::framework::BindUiSignals(c, ui::framework::EWindowLayer::Local);
    std::vector<std::type_index> opened;
    // The subscription is for the Local layer alone. A window opened on another layer would leave
    // the list empty and fail the comparison.
    auto sub = c.Signals()->SubscribeId<ui::framework::SignalOpenWindow>(
        ui::framework::EWindowLayer::Local,
        [&](const ui::framework::SignalOpenWindow& s) { opened.push_back(*s.Type); });
    // The list must hold exactly one type afterwards, so a second window opened by Initialize
    // would fail as well.
    GameWindowManager(*c.Signals()).Initialize();
    EXPECT_EQ(opened, (std::vector<std::type_index>{typeid(ui::framework::GameHudWindow)}));
}

}  // namespace
}  // namespace terrarch::app
