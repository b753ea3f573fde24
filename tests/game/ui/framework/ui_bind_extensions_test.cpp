// A layer built by its installer: windows opened by type through the container, views bound from templates.
#include "game/ui/framework/ui_bind_extensions.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::ui::framework {
namespace {

// Runs one project UI layer end to end: views come from templates, controllers take them by
// injection, windows add controllers, and requests travel over a signal bus. The fixture installs
// the bus and the layer, binds both views under one canvas, registers both windows and then starts
// the container. After that, a request to open a window by type ends in its view being shown. The
// tests read the outcome from the views, the focus signals, the layer's state and its window list.
// The last test uses a bare container and a template that lacks the requested view.
struct HudView final : core::UiView {
    int shows = 0;

  protected:
    void OnShow() override { ++shows; }
};
struct SettingView final : core::UiView {};
struct NotAView final : engine::ui::UiBehaviour {};

class BindHudController final : public UiController<HudView> {
  public:
    using Inject = engine::di::Inject<HudView&>;
    explicit BindHudController(HudView& view) : UiController<HudView>(view) {}
};
class SettingController final : public UiController<SettingView> {
  public:
    using Inject = engine::di::Inject<SettingView&>;
    explicit SettingController(SettingView& view) : UiController<SettingView>(view) {}
};

class HudWindow final : public WindowBase {
  public:
    using Contracts = engine::di::Contracts<IWindow>;
    std::string Name() const override { return "GameHud"; }

  protected:
    void AddControllers() override { AddController<BindHudController>(); }
};
// Marked as a pop-up as well as a window; the test below expects the HUD to stay shown while this
// window is open over it.
class SettingWindow final : public WindowBase, public IPopUp {
  public:
    using Contracts = engine::di::Contracts<IWindow>;
    std::string Name() const override { return "Setting"; }

  protected:
    void AddControllers() override { AddController<SettingController>(); }
};

template <typename TView>
engine::scene::Template ViewTemplate(std::string name) {
    // The template is a name plus a callback, so the view component comes into being when the
    // callback runs on a root object.
    return {std::move(name), [](engine::scene::GameObject& root) { root.AddComponent<TView>(); }};
}

class BoundLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The bus goes in first; the tests later dereference container.Signals() without a null
        // check.
        container.InstallSignalBus();
        VoviduRiInstaller installer(EWindowLayer::Project);
        container.Install(installer);
        BindUiView<BindHudController, HudView>(container, ViewTemplate<HudView>("Hud"), canvas.GetTransform());
        BindUiView<SettingController, SettingView>(container, ViewTemplate<SettingView>("Setting"),
                                                   canvas.GetTransform());
        container.BindInterfacesAndSelfTo<HudWindow>().AsSingle();
        container.BindInterfacesAndSelfTo<SettingWindow>().AsSingle();
        // Start follows the bindings, so both windows and both views are registered by the time it
        // runs.
        container.Start();
    }

    engine::scene::Scene scene;
    // Initialised from the scene, which therefore has to be declared above it.
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    engine::di::Container container;
};

TEST_F(BoundLayerTest, ViewsStartHiddenAndWindowsOpenByType) {
    HudView& hud = container.Resolve<HudView>();
    SettingView& setting = container.Resolve<SettingView>();
    EXPECT_FALSE(hud.GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud.IsShow());

    engine::di::SignalBus& bus = *container.Signals();
    std::vector<std::string> focus;
    // Subscribed before the first window opens, so the list holds the whole focus sequence.
    auto subscription = bus.SubscribeId<SignalFocusWindow>(
        EWindowLayer::Project, [&focus](const SignalFocusWindow& s) { focus.push_back(s.Window->Name()); });
    OpenWindow<HudWindow>(bus, EWindowLayer::Project);
    // Makes the same request with the type chosen at run time, as a type_index in place of a
    // template argument.
    OpenWindow(bus, std::type_index(typeid(SettingWindow)), EWindowLayer::Project);
    EXPECT_TRUE(hud.IsShow());
    EXPECT_TRUE(setting.IsShow());
    EXPECT_EQ(hud.shows, 1);
    // The opening window's view moves above the views already under the canvas.
    EXPECT_EQ(setting.GetTransform().SiblingIndex(), 1u);
    EXPECT_EQ(container.Resolve<IWindowState>().CurrentWindowName(), "Setting");

    // Going back closes the pop-up and returns focus to the HUD, which adds the third entry to the
    // focus list and leaves one window open.
    BackWindow(bus, EWindowLayer::Project);
    EXPECT_FALSE(setting.IsShow());
    EXPECT_TRUE(hud.IsShow());
    EXPECT_EQ(focus, (std::vector<std::string>{"GameHud", "Setting", "GameHud"}));
    EXPECT_EQ(container.Resolve<IWindowsController>().Windows().size(), 1u);
}

TEST_F(BoundLayerTest, AnotherLayerHearsNothing) {
    OpenWindow<HudWindow>(*container.Signals(), EWindowLayer::Project);
    // The fixture installs the Project layer alone, so the Local back signal is declared here;
    // Optional lets it fire with no subscriber.
    container.Signals()->DeclareSignal<SignalBackWindow>(
        {.id = EWindowLayer::Local, .missingHandler = engine::di::SignalMissingHandler::Optional});
    BackWindow(*container.Signals(), EWindowLayer::Local);
    EXPECT_TRUE(container.Resolve<HudView>().IsShow());
}

TEST(UiBindExtensionsTest, TemplateWithoutTheViewIsAnInvalidCast) {
    engine::scene::Scene scene;
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    engine::di::Container container;
    // The bind call itself throws, with no Start or Resolve before it. The extra parentheses stop
    // the macro from splitting its argument at the comma between the template arguments.
    EXPECT_THROW((BindUiView<BindHudController, HudView>(container, ViewTemplate<NotAView>("Wrong"),
                                                      canvas.GetTransform())),
                 std::logic_error);
}

}  // namespace
}  // namespace terrarch::ui::framework
