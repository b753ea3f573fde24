// Settings and HUD panels: the settings button's drop-down, its entries, the settings window's volume and
// language, the hint bubble, and the HUD's controllers per game mode.
#include "game/ui/shell/settings_panels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "game/ui/shell/shell_templates.hpp"
#include <filesystem>
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_service.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/platform/shell_services.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/shell/window_catalogue.hpp"

namespace terrarch::ui::framework {
namespace {

using Journal = std::vector<std::string>;

// Journals only the change from game to menu, so the other scene loads would leave no trace in a
// test's journal. Each load returns nullptr in place of a progress object.
struct SettingsJournalScenes final : core::ISceneService {
    Journal& j;
    explicit SettingsJournalScenes(Journal& journal) : j(journal) {}
    core::IProgressable* LoadMenuFromSplash() override { return nullptr; }
    core::IProgressable* LoadGameFromMenu() override { return nullptr; }
    core::IProgressable* LoadMenuFromGame() override {
        j.push_back("load menu");
        return nullptr;
    }
    core::IProgressable* Current() const override { return nullptr; }
};

// Turns the handler's focus calls into journal lines, which lets a test check their order against
// window and scene events.
struct JournalBackButton final : IBackButtonHandler {
    Journal& j;
    explicit JournalBackButton(Journal& journal) : j(journal) {}
    void OnFocus() override { j.push_back("back key on"); }
    void OnUnfocus() override { j.push_back("back key off"); }
};

// Builds the settings button, its menu and the menu's panel on one canvas with the real handlers
// behind them. The members depend on each other through their initialisers, so their declaration
// order is part of the setup: each one may use only those above it.
class HudMenuTest : public ::testing::Test {
  protected:
    // Runs as the initialiser of the bus member, before SetUp. The bus has to be installed before
    // the UI signals are bound to it, and both must be done before the handlers below receive a
    // reference to it.
    engine::di::SignalBus* MakeBus() {
        container.InstallSignalBus();
        BindUiSignals(container, EWindowLayer::Local);
        return container.Signals();
    }
    // Fills in the pointers a template would normally supply, then initialises the controller, and
    // runs one frame last. The controller must not be initialised earlier, because the buttons it
    // works with are still unset until these assignments are done.
    void SetUp() override {
        engine::ui::Canvas::SetScreenSize(200, 100);
        canvas.AddComponent<engine::ui::Canvas>();
        hud.menuView = &menu;
        hud.settingButton = Button("Settings", hud.GetGameObject());
        menu.mainPanelView = &panel;
        panel.createWorldButton = Button("Create", panel.GetGameObject());
        panel.saveOrLoadWorldButton = Button("SaveLoad", panel.GetGameObject());
        panel.settingButton = Button("Setting", panel.GetGameObject());
        panel.mainMenuButton = Button("MainMenu", panel.GetGameObject());
        // Listens on the Local layer, the same one MakeBus binds. The callback runs while the
        // signal is being handled, so it captures the menu's state at that moment and not after
        // the press has finished.
        opens = bus->SubscribeId<SignalOpenWindow>(EWindowLayer::Local, [this](const SignalOpenWindow& s) {
            // A window may be requested by name or by type. The name wins if present; otherwise
            // only SettingWindow is recognised, and another type shows up as "?" and makes the
            // journal comparison fail.
            const std::string name = s.Name ? *s.Name : s.Type == std::type_index(typeid(SettingWindow)) ? "Setting" : "?";
            // Reads the panel object's own active flag. This suffix is what proves that the menu
            // was hidden before the request went out.
            journal.push_back("open " + name + (panel.GetGameObject().ActiveSelf() ? " (menu open)" : " (menu hidden)"));
        });
        controller.Initialize();
        loop.RunFrame();
    }
    // Returns a pointer because the views hold their buttons as pointers; the scene keeps the
    // object itself.
    engine::ui::Button* Button(const char* name, engine::scene::GameObject& parent) {
        auto& o = engine::ui::CreateUiObject(scene, name, &parent.GetTransform());
        o.AddComponent<engine::ui::Image>();
        return &o.AddComponent<engine::ui::Button>();
    }
    // Creates a child object carrying one view component. The fixture calls it from member
    // initialisers, which works because the scene is declared above them.
    template <typename TView>
    TView& View(const char* name, engine::scene::GameObject& parent) {
        return engine::ui::CreateUiObject(scene, name, &parent.GetTransform()).AddComponent<TView>();
    }

    // Declared first because the scene and the input take its address; C++ destroys members in
    // reverse order, so the loop also outlives them.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Game", &loop};
    engine::input::Input input{200, 100, &loop};
    engine::ui::EventSystem events{&input};
    engine::di::Container container;
    // Needs the container on the line above to be constructed already, since MakeBus installs the
    // bus into it.
    engine::di::SignalBus* bus = MakeBus();
    Journal journal;
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    SettingButtonView& hud = View<SettingButtonView>("Hud", canvas);
    MenuView& menu = View<MenuView>("Menu", hud.GetGameObject());
    MainPanelView& panel = View<MainPanelView>("MainPanel", menu.GetGameObject());
    // Hangs under the canvas and not under the HUD, so selecting it moves the selection out of the
    // menu.
    engine::ui::Button& outside = *Button("Outside", canvas);
    SettingsJournalScenes scenes{journal};
    JournalBackButton backButton{journal};
    MainPanelHandler mainPanel{*bus, scenes};
    MenuPanelHandler menuPanel{mainPanel};
    SettingButtonController controller{menuPanel, backButton, hud};
    // Declared last, hence destroyed first, while the journal and the panel that its callback
    // reads still exist.
    engine::rx::Disposable opens;
};

// The list starts with the state before a press, so three presses give four values: closed, open,
// closed, open. Inside the loop the handler's flag is also compared with the panel object, which
// must not drift apart from it.
TEST_F(HudMenuTest, TheSettingsButtonInvertsTheMenu) {
    std::vector<bool> seen{menuPanel.Enable()};
    for (int i = 0; i < 3; ++i) {
        hud.settingButton->Press();
        seen.push_back(menuPanel.Enable());
        EXPECT_EQ(panel.GetGameObject().ActiveSelf(), menuPanel.Enable());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

// Every entry closes the menu, so the settings button is pressed again before the next one;
// without that press the following entry would be tried on a closed menu. The journal then lists
// the four results in press order.
TEST_F(HudMenuTest, AnEntryHidesTheMenuBeforeItsWindowOpensOrTheSceneChanges) {
    hud.settingButton->Press();
    panel.settingButton->Press();
    EXPECT_FALSE(menuPanel.Enable());
    hud.settingButton->Press();
    panel.mainMenuButton->Press();
    EXPECT_FALSE(menuPanel.Enable());
    hud.settingButton->Press();
    panel.createWorldButton->Press();
    EXPECT_FALSE(menuPanel.Enable());
    hud.settingButton->Press();
    panel.saveOrLoadWorldButton->Press();
    EXPECT_FALSE(menuPanel.Enable());
    EXPECT_EQ(journal, (Journal{"open Setting (menu hidden)", "load menu", "open CreateWorld (menu hidden)",
                                "open SelectWorld (menu hidden)"}));
}

// The exemption covers one deselection. The first move to the outside button uses it up and the
// menu stays open; the second move closes it.
TEST_F(HudMenuTest, ADeselectionAfterDisableSingleAutoHideLeavesItOpenTheNextHidesIt) {
    hud.settingButton->Press();
    menuPanel.DisableSingleAutoHide();
    events.SetSelectedGameObject(&outside.GetGameObject());
    // The state is read after a frame, so a hide that waits for the frame would be noticed too.
    loop.RunFrame();
    EXPECT_TRUE(menuPanel.Enable());
    // The outside button is still selected here. Selection has to return to the menu first, or
    // choosing the outside button again would not be a move away from it.
    events.SetSelectedGameObject(&menu.GetGameObject());
    events.SetSelectedGameObject(&outside.GetGameObject());
    loop.RunFrame();
    EXPECT_FALSE(menuPanel.Enable());
}

// The first flag stays true in both states and only the second changes, so the two journal lines
// can come only from gaining and losing focus. SetState is followed by ProcessState each time.
TEST_F(HudMenuTest, TheBackKeyFollowsTheHudsFocus) {
    controller.SetState(UiControllerState(true, true, 0));
    controller.ProcessState();
    controller.SetState(UiControllerState(true, false, 0));
    controller.ProcessState();
    EXPECT_EQ(journal, (Journal{"back key on", "back key off"}));
}

// Keeps the volume it is given, as a real service would, and journals the calls that change or
// save it.
struct FakeAudio final : platform::IAudioService {
    Journal& j;
    platform::AudioSettingDto setting;
    explicit FakeAudio(Journal& journal) : j(journal) {}
    platform::AudioSettingDto Setting() const override { return setting; }
    void SetMasterVolume(float v) override {
        setting.masterVolume = v;
        // std::to_string prints six decimals, so 0.4 becomes "0.400000" and its first four
        // characters "0.40". This keeps two decimals for values below 10 and hides float noise
        // from the comparison.
        j.push_back("volume " + std::to_string(v).substr(0, 4));
    }
    // A stream that emits nothing: the controller gets no echo of its own volume changes, so the
    // journal shows just what it sent.
    engine::rx::Observable<platform::AudioSettingDto> OnVolumeChange() const override {
        return engine::rx::Never<platform::AudioSettingDto>();
    }
    void Save() override { j.push_back("save audio"); }
};

// Holds no current language; only the calls and their order matter to the test.
struct FakeLanguage final : platform::ILanguageService {
    Journal& j;
    explicit FakeLanguage(Journal& journal) : j(journal) {}
    void Next() override { j.push_back("next language"); }
    void Previous() override { j.push_back("previous language"); }
    void Save() override { j.push_back("save language"); }
};

// Follows the settings window through one life: initialise, show, change, hide. The journal is
// compared once at the end, which also rules out extra volume calls or an early save in between.
TEST_F(HudMenuTest, SettingsApplyTheStoredVolumeOnceFollowTheSliderAndSaveOnlyOnHide) {
    SettingView& view = View<SettingView>("Setting", canvas);
    view.close = Button("Close", view.GetGameObject());
    view.backgroundClose = Button("Background", view.GetGameObject());
    view.nextLanguage = Button("Next", view.GetGameObject());
    view.previousLanguage = Button("Previous", view.GetGameObject());
    view.soundSlider = &View<engine::ui::Slider>("Sound", view.GetGameObject());
    view.musicSlider = &View<engine::ui::Slider>("Music", view.GetGameObject());
    // Starts hidden, so the state processed below is a real change from hidden to shown.
    view.Hide();
    FakeAudio audio{journal};
    // Must be set before Initialize, which copies the stored volume to the slider.
    audio.setting.masterVolume = 0.4f;
    FakeLanguage language{journal};
    ClosableHandler closable{*bus};
    BackgroundClosableHandler background{*bus};
    SettingController settings{closable, background, audio, language, view};
    settings.Initialize();
    // Exact equality is fine here: the same float is passed along without arithmetic.
    EXPECT_EQ(view.soundSlider->Value(), 0.4f);
    EXPECT_FALSE(view.musicSlider->GetGameObject().ActiveSelf());
    settings.SetState(UiControllerState(true, true, 0));
    settings.ProcessState();
    // Two slider moves must give two volume lines, showing that changes are passed on at once and
    // not gathered until the window hides.
    view.soundSlider->SetValue(0.6f);
    view.soundSlider->SetValue(0.7f);
    view.nextLanguage->Press();
    view.previousLanguage->Press();
    settings.SetState(UiControllerState(false, false, 0));
    settings.ProcessState();
    // "volume 0.40" occurs once although the window was both initialised and shown. The saves
    // stand at the end, audio before language, and belong to the hide.
    EXPECT_EQ(journal, (Journal{"volume 0.40", "volume 0.60", "volume 0.70", "next language", "previous language",
                                "save audio", "save language"}));
    // Comes after the comparison, so nothing it does can affect the journal check, and while the
    // view and both fakes are still alive.
    settings.Dispose();
}

// The bubble is placed by its marker child, not by its own origin. The marker must land on (100,
// 60); with its offset of (5, -8) in an unscaled bubble, that puts the bubble's origin at (95,
// 68).
TEST_F(HudMenuTest, AHintSitsItsPivotOnTheTopMiddleOfAScaledTarget) {
    auto& targetObject = engine::ui::CreateUiObject(scene, "Target", &canvas.GetTransform());
    engine::ui::RectTransform& target = engine::ui::RectTransform::Of(targetObject);
    target.SetSizeDelta({40, 20});
    target.SetPivot({0.5f, 0.5f});
    // The scale of 2 separates the two possible answers: counting it, the top edge would be at 50
    // + 40 / 2 = 70, without it at 60.
    targetObject.GetTransform().SetLocalScale({2, 2, 1});
    targetObject.GetTransform().SetPosition({100, 50, 0});
    SocialHintPanelView& bubble = View<SocialHintPanelView>("Bubble", canvas);
    bubble.GetTransform().SetPosition({0, 0, 0});
    bubble.text = &View<engine::ui::Text>("Text", bubble.GetGameObject());
    auto& marker = engine::ui::CreateUiObject(scene, "Pivot", &bubble.GetTransform());
    // A non-zero offset on both axes, so that moving the bubble's origin to the target instead of
    // the marker would fail the checks.
    marker.GetTransform().SetLocalPosition({5, -8, 0});
    bubble.pivot = &engine::ui::RectTransform::Of(marker);
    HintPanelHandler hint;
    hint.Initialize(bubble, EWindowLayer::Local);
    hint.ShowHint(target, "Share the world");
    // the top edge by the unscaled height: 50 + 20 / 2
    const engine::scene::Vector3 at = marker.GetTransform().Position();
    // The target's pivot is its centre, so its horizontal middle is its own x whatever the scale.
    EXPECT_FLOAT_EQ(at.x, 100.0f);
    EXPECT_FLOAT_EQ(at.y, 60.0f);
    EXPECT_EQ(bubble.text->GetText(), "Share the world");
}

// The HUD's layout with stand-ins for the screens' controllers, which land with the game screens.
template <int N>
struct SlotView {
    // Supplies the calls UiController makes on a view, all without effect. The number makes each
    // instance a type of its own, which the container can bind and resolve separately.
    void Show() {}
    void Hide() {}
    void SetOrder(int) {}
    std::vector<core::IUiElement*> GetUiElements() { return {}; }
};
template <int N>
struct Slot final : UiController<SlotView<N>> {
    using Contracts = engine::di::Contracts<IUiController>;
    using Inject = engine::di::Inject<>;
    // A base class is constructed before the members, so at this point the view exists only as
    // storage. The base constructor may keep the reference but must not use the view yet.
    Slot() : UiController<SlotView<N>>(view) {}
    SlotView<N> view;
};

// The order of the AddController calls is the order the test expects. An entry without a mode is
// added in both modes, one with Classic only in that mode: slots 0, 5, 6, 7 and 10 make the five
// shared ones, the other six bring Classic to eleven.
struct TestHudWindow final : AGameModeWindowBase {
    std::string Name() const override { return "GameHud"; }
    void AddControllers() override {
        using persistence::EGameMode;
        AddController<Slot<0>>();  // setting button
        AddController<Slot<1>>(EGameMode::Classic);
        AddController<Slot<2>>(EGameMode::Classic);
        AddController<Slot<3>>(EGameMode::Classic);
        AddController<Slot<4>>(EGameMode::Classic);
        AddController<Slot<5>>();
        AddController<Slot<6>>();
        AddController<Slot<7>>();
        AddController<Slot<8>>(EGameMode::Classic);  // era progress
        AddController<Slot<9>>(EGameMode::Classic);  // restore-energy button panel
        AddController<Slot<10>>();  // drawing
    }
};

// Takes the numbers from the sequence argument and binds one slot per number through a fold over
// the comma operator. AsSingle matters: the test later resolves the same slots and compares their
// addresses with those in the window.
template <int... N>
void BindSlots(engine::di::Container& c, std::integer_sequence<int, N...>) {
    (c.Bind<Slot<N>>().template To<Slot<N>>().AsSingle(), ...);
}

TEST(GameHudLayout, SandboxHasFiveControllersInOrderAndClassicEleven) {
    // Each mode gets a fresh container, so no single instance is carried over from the other pass.
    for (auto mode : {persistence::EGameMode::Sandbox, persistence::EGameMode::Classic}) {
        engine::di::Container c;
        persistence::GameModeService modes;
        // The mode has to be chosen before Construct, which picks the controllers by it.
        modes.SetGameMode(mode);
        c.Bind<persistence::IGameModeService>().FromInstance(modes).AsSingle();
        BindSlots(c, std::make_integer_sequence<int, 11>{});
        TestHudWindow hud;
        hud.Construct(c);
        std::vector<IUiController*> expected;
        if (mode == persistence::EGameMode::Sandbox)
            expected = {&c.Resolve<Slot<0>>(), &c.Resolve<Slot<5>>(), &c.Resolve<Slot<6>>(), &c.Resolve<Slot<7>>(),
                        &c.Resolve<Slot<10>>()};
        else
            expected = {&c.Resolve<Slot<0>>(), &c.Resolve<Slot<1>>(), &c.Resolve<Slot<2>>(), &c.Resolve<Slot<3>>(),
                        &c.Resolve<Slot<4>>(), &c.Resolve<Slot<5>>(), &c.Resolve<Slot<6>>(), &c.Resolve<Slot<7>>(),
                        &c.Resolve<Slot<8>>(), &c.Resolve<Slot<9>>(), &c.Resolve<Slot<10>>()};
        // Compares pointers in sequence, so a missing, extra, swapped or separately created
        // controller fails.
        EXPECT_EQ(hud.Controllers(), expected);
    }
}

// On Linux /proc/self/exe links to the running program, so the pictures land next to the binary
// whatever the working directory is. read_symlink throws if the link cannot be read.
std::filesystem::path SettingsBesideTheProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// The templates' HUD button and settings window, wired to their controllers, drawn by the offscreen renderer.
TEST(SettingsPictures, WritesTheSettingsWindowAndTheOpenDropDown) {
    constexpr int kW = 800, kH = 480;
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Game", &loop};
    engine::input::Input input{kW, kH, &loop};
    engine::ui::EventSystem events{&input};
    engine::di::Container container;
    container.InstallSignalBus();
    BindUiSignals(container, EWindowLayer::Local);
    engine::di::SignalBus& bus = *container.Signals();
    engine::ui::Canvas::SetScreenSize(kW, kH);
    auto& canvasObject = engine::ui::CreateUiObject(scene, "Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    // Created before the HUD and the window so that they are drawn over it; its colour also marks,
    // in the last pixel check, where nothing covers it.
    auto& world = engine::ui::CreateUiObject(scene, "World", &canvasObject.GetTransform());  // where the map would be
    engine::ui::RectTransform::Of(world).Stretch();
    world.AddComponent<engine::ui::Image>().SetColor(engine::render::Color::Hex(0x3f9b3a));
    // The templates deliver views with their parts already attached, so none of the manual wiring
    // of the fixture above is needed.
    SettingButtonView& hud = *scene.Instantiate(SettingButtonViewTemplate(), &canvasObject.GetTransform())
                                  .GetComponent<SettingButtonView>();
    SettingView& settings = *scene.Instantiate(SettingViewTemplate(), &canvasObject.GetTransform()).GetComponent<SettingView>();
    settings.Hide();
    Journal journal;
    SettingsJournalScenes scenes{journal};
    JournalBackButton backButton{journal};
    MainPanelHandler mainPanel{bus, scenes};
    MenuPanelHandler menuPanel{mainPanel};
    SettingButtonController button{menuPanel, backButton, hud};
    button.Initialize();
    FakeAudio audio{journal};
    audio.setting.masterVolume = 0.65f;
    FakeLanguage language{journal};
    ClosableHandler closable{bus};
    BackgroundClosableHandler background{bus};
    SettingController controller{closable, background, audio, language, settings};
    controller.Initialize();
    controller.SetState(UiControllerState(true, true, 0));
    controller.ProcessState();
    // Lets the newly shown objects go through a frame before they are drawn.
    loop.RunFrame();

    engine::render::SoftwareRenderer frame(kW, kH);
    // Clears first, since the same frame buffer serves both pictures and the earlier one would
    // otherwise remain. The pixels stay in the buffer afterwards for the colour checks. A failed
    // save reports its error but does not stop the test.
    auto shoot = [&](const char* name) {
        frame.Clear(engine::render::colors::Black);
        engine::ui::DrawCanvases(frame);
        std::string error;
        EXPECT_TRUE(engine::render::SavePng(frame.Frame(), SettingsBesideTheProgram(name), &error)) << error;
    };
    shoot("settings.png");
    // the slider's fill reaches 65 % of its 300 units from the left edge at x = 250
    const int sliderY = kH / 2 - 40;
    EXPECT_EQ(frame.Frame().At(250 + 150, sliderY), engine::render::Color::Hex(0x4fb04a));
    EXPECT_EQ(frame.Frame().At(250 + 250, sliderY), engine::render::Color::Hex(0x2b2f3a));

    // Hides the window again so that the second picture shows the drop-down by itself.
    controller.SetState(UiControllerState(false, false, 0));
    controller.ProcessState();
    hud.settingButton->Press();
    loop.RunFrame();
    shoot("settings_menu.png");
    EXPECT_TRUE(menuPanel.Enable());
    EXPECT_EQ(frame.Frame().At(130, 60 + 108), engine::render::Color::Hex(0x3f5a78));  // the settings entry
    EXPECT_EQ(frame.Frame().At(600, 400), engine::render::Color::Hex(0x3f9b3a));         // the world around it
    controller.Dispose();
}

}  // namespace
}  // namespace terrarch::ui::framework
