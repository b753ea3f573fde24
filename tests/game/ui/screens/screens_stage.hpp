// A stage for the game screens (the tests' and the benchmark's): a 960 x 640 canvas on a virtual clock with a pointer's input, the event
// system and the synthetic source, the shipped tables and sprites, the Input and World contexts, the tool,
// brush and lock services, the local window layer, and every HUD view and tool-unlock window bound with
// its controller from its template, as the game scene binds them. Start() shows the HUD's views (as the HUD
// window does), starts the container and runs the start hooks, as a world start does.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/factory.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/database_set.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/platform/game_notifications.hpp"
#include "game/platform/shell_services.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/ui_bind_extensions.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/brush_handlers.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/mana_price.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/screens/tool_panel_controller.hpp"
#include "game/ui/screens/unlock_windows.hpp"
#include "game/ui/screens/world_info_panel.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/shell/shell_templates.hpp"
#include "game/world/tools/flow/brush_service_impl.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "game/world/tools/flow/tool_service_impl.hpp"
#include "tests/engine/scene/find_active.hpp"
#include "tests/game/progression/tutorial_service_fake.hpp"

namespace terrarch::ui::screens::test {

using FakeTutorial = progression::test::FakeTutorialService;

// The intent is empty until a test fills it, so the game appears to start without a notification.
// The getter reads the field on each call, so a value set later is seen by the next call.
struct FakeNotifications final : platform::IGameNotificationsManager {
    std::optional<platform::NotificationIntentData> intent;
    std::optional<platform::NotificationIntentData> GetNotificationIntentData() const override { return intent; }
};

// Addresses are kept in the order they were opened and nothing leaves the process, so a test can
// compare the whole list.
struct FakeUrls final : platform::IUrlOpener {
    std::vector<std::string> opened;
    void OpenUrl(const std::string& address) override { opened.push_back(address); }
};

/// Coins and mana in memory that raise the balance signals, as the Classic balance does.
struct TestBalance final : persistence::IBalanceState {
    // Coins and mana are both built on the given bus, so it must exist first and outlive this
    // balance.
    TestBalance(engine::di::SignalBus& bus, std::int32_t coinsAtStart, std::int32_t manaAtStart)
        : coins(bus, coinsAtStart), mana(bus, manaAtStart) {}
    core::IIntPropertyWithEvent& Coins() override { return coins; }
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return energy; }
    persistence::IBalanceProperty& Mana() override { return mana; }
    persistence::CoinProperty coins;
    persistence::ManaProperty mana;
    // Energy takes no bus, unlike coins and mana, so a change reaches only the property's own
    // subscribers. It starts at 0 until a test sets it.
    engine::rx::ReactiveProperty<std::int32_t> energy{0};
};

inline std::filesystem::path BesideTheTests(const std::string& name) {
    // The link names the running executable, so the result does not depend on the working
    // directory. It needs Linux's /proc: read_symlink throws std::filesystem::filesystem_error
    // where the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Construction only binds; Start() is a separate step, so a test or a larger stage can add
// bindings and set balances in between. Bindings added after Start() miss the container's start.
class ScreensStage {
  public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    // All members exist before the body runs, whatever their place in the class, so the body may
    // use the tables and sprites although they are declared near the end. The mode and the
    // first-start flag are set before anything is bound, so whatever is created during binding
    // already sees them.
    explicit ScreensStage(persistence::EGameMode gameMode = persistence::EGameMode::Classic, bool firstStart = false)
        : tables_(data::StaticDatabases::Load(data::DefaultDataFolder())),
          sprites_(core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder())) {
        // The size is set through the class, before the canvas is created, and matches the
        // renderer and the input, which use the same two constants. Pointer positions and pixels
        // therefore share one scale.
        engine::ui::Canvas::SetScreenSize(kWidth, kHeight);
        mode.SetGameMode(gameMode);
        tutorial.firstStart = firstStart;
        canvas = &engine::ui::CreateUiObject(scene, "GameCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        // The ground goes first: BindViews resolves each view at once and injects its collections,
        // which needs the services to be bound already.
        BindGround();
        BindViews();
    }
    // The container holds references to the tables and sprites, which are declared after it and so
    // are destroyed before it. Disposing here, in the body, lets its objects shut down while every
    // member is still alive.
    ~ScreensStage() { c.Dispose(); }

    // Valid only once BindGround has installed the bus, which is its first step.
    engine::di::SignalBus& Bus() { return *c.Signals(); }
    template <typename T>
    T& Get() {
        return c.Resolve<T>();
    }
    /// The HUD's views ordered and shown (as its window does), the container started, then a world start.
    void Start() {
        // The mode is read here, once: changing it after Start() neither adds nor removes a view.
        // In Classic the six views get orders 0 to 5; in Sandbox three remain, so the pop-ups get
        // 0, the brush button 1 and the tool panel 2.
        const std::vector<core::UiView*> views = HudViews();
        for (std::size_t i = 0; i < views.size(); ++i)
            views[i]->SetOrder(static_cast<int>(i));  // the first on top, as the window orders them
        for (core::UiView* view : views)
            view->Show();
        c.Start();
        WorldStart();
        Frames(1);
    }
    /// The start hooks, as the runner calls them at each world start.
    void WorldStart() {
        // The hooks are resolved again at each call and run in the container's order. A test may
        // call this repeatedly to imitate further world starts without starting the container
        // again.
        for (ecs::core::IStartable* hook : c.ResolveAll<ecs::core::IStartable>())
            hook->Start();
    }
    // Runs the reset hooks only. No frame passes, so a test that looks at the effects of the
    // following frame must call Frames itself.
    void Reset() {
        for (ecs::core::IResetable* hook : c.ResolveAll<ecs::core::IResetable>())
            hook->Reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }
    // Thirty frames make a second, and adding 0.5 before the cast rounds to the nearest frame:
    // 0.25 s gives 7.5 + 0.5, so 8 frames, while 0.01 s gives 0.8, so none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

    /// The active object called `name`, depth first from the canvas; std::runtime_error without one.
    engine::scene::GameObject& Find(const std::string& name) {
        engine::scene::GameObject* found = engine::scene::testing::FindActiveIn(*canvas, name);
        if (!found) throw std::runtime_error("no active object " + name);
        return *found;
    }
    // The same search as Find without the exception, so a test can check that something is hidden.
    // An inactive object counts as absent.
    bool Has(const std::string& name) {
        return engine::scene::testing::FindActiveIn(*canvas, name) != nullptr;
    }
    /// A player's tap at the centre of the object called `name`, through the input.
    void Press(const std::string& name) {
        // Find throws when the object is hidden, so a tap cannot silently miss. Only the point is
        // handed on, not the object, so what receives the tap is decided by the event system, as
        // for a real player.
        const engine::ui::Rect r = engine::ui::RectTransform::Of(Find(name)).WorldRect();
        synthetic.Tap(r.Center());
        Frames(1);
    }
    /// Escape goes down at the start of the next frame, as the window's pump reports it, and up after it.
    void PressEscape() {
        // Only a flag is set here; the BeginFrame handler turns it into the key press inside the
        // frame. Pressing the key directly would put it down before the frame begins. The release
        // after the frame lets the next call count as a new press.
        pressEscape_ = true;
        Frames(1);
        input.KeyUp(engine::input::KeyCode::Escape);
    }
    // Draws the state left by the last frame and runs none itself, so call Frames first after a
    // change. Each call starts from a new, cleared picture.
    engine::render::SoftwareRenderer Draw() {
        engine::render::SoftwareRenderer frame(kWidth, kHeight);
        frame.Clear(engine::render::Color::Hex(0x3d6fd0));  // the sea the HUD floats over
        engine::ui::DrawCanvases(frame);
        return frame;
    }
    /// Writes the picture beside the program; the error when it cannot, else empty.
    std::string Save(const engine::render::SoftwareRenderer& frame, const std::string& name) {
        std::string error;
        // A failure that leaves no message becomes "not written", so an empty result cannot hide a
        // failed save.
        if (!engine::render::SavePng(frame.Frame(), BesideTheTests(name), &error) && error.empty()) error = "not written";
        return error;
    }
    /// The pixel under a canvas point (y up).
    static engine::render::Color At(const engine::render::SoftwareRenderer& frame, engine::scene::Vector2 p) {
        // Canvas y grows upwards and picture rows grow downwards: y = 0 reads row 639 and y = 639
        // reads row 0. Fractions are cut off, so x = 10.9 reads column 10. Points must lie below
        // 960 and 640; y = 640 would ask for row -1.
        return frame.Frame().At(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    }

    // The loop comes first because the tweens, the scene, the input and the time provider below
    // take its address or its clock. Members are destroyed in reverse order, so it outlives them
    // all. Keep it first when adding members.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::tween::TweenManager tweens{&loop};
    engine::scene::Scene scene{"Game", &loop};
    engine::input::Input input{kWidth, kHeight, &loop};
    engine::ui::EventSystem events{&input};
    engine::input::SyntheticInput synthetic{&input, &events};
    ecs::core::Contexts contexts;
    persistence::GameModeService mode;
    FakeTutorial tutorial;
    FakeNotifications notifications;
    FakeUrls urls;
    ecs::core::Impls::MirelTimeProvider time{loop.GetClock()};
    // Declared after the mode, the fakes and the time provider that are bound into it by
    // reference, so those outlive it.
    engine::di::Container c;
    // Built in BindGround rather than at construction, because it needs the bus, which exists only
    // once the container has installed it.
    std::unique_ptr<TestBalance> balance;
    // Created within the scene and not owned here. The constructor sets it before any view is
    // bound, since views are placed under its transform.
    engine::scene::GameObject* canvas = nullptr;

  private:
    void BindGround() {
        namespace fw = ui::framework;
        // The bus comes before everything else: the signal declarations below need it, and so does
        // the balance, through Bus().
        c.InstallSignalBus();
        fw::VoviduRiInstaller(fw::EWindowLayer::Local).InstallBindings(c);
        // Coins and mana may change while nothing listens, as in Sandbox, where their indicators
        // are not shown. These two signals therefore tolerate having no handler; the others keep
        // the default rule.
        const engine::di::SignalOptions optional{.missingHandler = engine::di::SignalMissingHandler::Optional};
        c.DeclareSignal<core::SignalCoinChange>(optional);
        c.DeclareSignal<core::SignalManaChange>(optional);
        c.DeclareSignal<core::SignalOpenUnlockToolByTechnologyWindow>();
        c.DeclareSignal<core::SignalOpenConfirmationWindow>();
        c.DeclareSignal<core::SignalOpenWaitingWindow>();
        c.DeclareSignal<core::SignalShowPopUpValueText>();
        data::BindDatabases(c, *tables_);
        ecs::core::BindContextFromInstance(c, contexts.Input());
        ecs::core::BindContextFromInstance(c, contexts.World());
        c.Bind<persistence::IGameModeService>().FromInstance(mode);
        c.Bind<progression::ITutorialService>().FromInstance(tutorial);
        c.Bind<platform::IGameNotificationsManager>().FromInstance(notifications);
        c.Bind<platform::IUrlOpener>().FromInstance(urls);
        c.Bind<core::PixelSpriteCatalogue>().FromInstance(sprites_);
        c.Bind<ecs::core::ITimeProvider>().FromInstance(time);
        // Every stage starts with 100 coins and no mana, the figures a test's expected balances
        // begin from.
        balance = std::make_unique<TestBalance>(Bus(), 100, 0);
        c.Bind<persistence::IBalanceState>().FromInstance(*balance);
        c.BindInterfacesTo<world::tools::Impls::ToolService>().AsSingle();
        c.BindInterfacesTo<world::tools::Impls::BrushService>().AsSingle();
        c.BindInterfacesTo<world::tools::Impls::ToolLockService>().AsSingle();
        engine::di::BindFactory<ClassicGetManaPriceStrategy, ClassicGetManaPriceStrategy::Factory>(c);
        // The factory picks the price strategy by the game mode, and AsSingle keeps the one it
        // makes. The mode must therefore be right before the first resolve; a later change does
        // not replace a strategy already handed out.
        core::ResourceSubstitute::FromFactorySubstitute<IGetManaPriceStrategy, GetManaPriceStrategyFactory>(
            c.Bind<IGetManaPriceStrategy>())
            .AsSingle();
        // The transient handlers give each user its own instance, so two windows do not share one
        // handler's state. The single ones below are shared by everything that asks for them.
        c.BindInterfacesTo<fw::ClosableHandler>().AsTransient();
        c.BindInterfacesTo<fw::BackgroundClosableHandler>().AsTransient();
        c.BindInterfacesTo<WorldInfoPanelHandler>().AsSingle();
        c.BindInterfacesTo<fw::MainInfoPanelHandler>().AsSingle();
        c.BindInterfacesTo<fw::SocialPanelHandler>().AsTransient();
        c.BindInterfacesTo<BrushSelectHandler>().AsSingle();
        c.BindInterfacesTo<BrushButtonsPanelAnimation>().AsSingle();
        // NonLazy has it created when the container starts. Otherwise it would exist only if
        // something asked for it, and Escape could go unheard.
        c.BindInterfacesTo<fw::EscapeKeyHandler>().AsSingle().NonLazy();
        // Each instance of the template has the same member pointer type, so the loop can bind
        // them from one list. A further window needs only an entry here.
        for (auto bind : {&ScreensStage::BindWindow<fw::ConfirmationWindow>, &ScreensStage::BindWindow<fw::WaitingWindow>,
                          &ScreensStage::BindWindow<UnlockToolByTechnologyWindow>,
                          &ScreensStage::BindWindow<UnlockToolByManaWindow>})
            (this->*bind)();
    }
    template <typename TWindow>
    void BindWindow() {
        // Both names lead to one instance, so the window found among all IWindow bindings is the
        // same object a test gets by its own type.
        c.Bind<ui::framework::IWindow, TWindow>().template To<TWindow>().AsSingle();
    }
    template <typename TController, typename TView>
    TView& BindView(const engine::scene::Template& viewTemplate) {
        // The view is resolved straight away, so callers can inject its parts or keep its address
        // before the container starts.
        ui::framework::BindUiView<TController, TView>(c, viewTemplate, canvas->GetTransform());
        return c.Resolve<TView>();
    }
    void BindViews() {
        namespace fw = ui::framework;
        const core::PixelSpriteCatalogue& s = sprites_;
        // These two views belong to windows, so they are left out of hud_ and Start() does not
        // show them. The same holds for the two unlock views at the end.
        BindView<fw::WaitingController, fw::WaitingView>(fw::WaitingViewTemplate());
        BindView<fw::ConfirmationController, fw::ConfirmationView>(fw::ConfirmationViewTemplate());
        // the tutorial's fingers, bound as the game binds them; they wake hidden
        auto& fingers = scene.Instantiate(FingersViewTemplate(s), &canvas->GetTransform());
        // The component is dereferenced without a check, so the template must carry a FingersView.
        c.Bind<FingersView>().FromInstance(*fingers.GetComponent<FingersView>()).AsSingle();
        // The order of these push_back calls becomes the order of the views on screen, the first
        // on top, so move them with care.
        hud_.push_back(&BindView<FingersHintController, FingersHintView>(FingersHintViewTemplate(s)));
        hud_.push_back(&BindView<CoinIndicatorController, CoinIndicatorView>(CoinIndicatorViewTemplate(s)));
        hud_.push_back(&BindView<ManaIndicatorController, ManaIndicatorView>(ManaIndicatorViewTemplate(s)));
        PopUpValueTextView& popUps = BindView<PopUpValueTextController, PopUpValueTextView>(PopUpValueTextViewTemplate());
        // The pooled collection is an object inside the view and gets its own injection, here and
        // for the brush and tool views below. A new view with such a collection needs the same
        // step.
        c.Inject(*popUps.collection);
        hud_.push_back(&popUps);
        BrushButtonView& brush = BindView<BrushButtonController, BrushButtonView>(BrushButtonViewTemplate(s));
        c.Inject(*brush.brushSelectView->groupPooledCollection);
        c.Inject(*brush.brushSelectView->brushPooledCollection);
        hud_.push_back(&brush);
        ToolPanelView& panel = BindView<ToolPanelController, ToolPanelView>(ToolPanelViewTemplate(s));
        c.Inject(*panel.toolPooledCollection);
        hud_.push_back(&panel);
        BindView<UnlockToolByTechnologyController, UnlockToolByTechnologyView>(UnlockToolByTechnologyViewTemplate());
        BindView<UnlockToolByManaController, UnlockToolByManaView>(UnlockToolByManaViewTemplate(s));
    }
    /// The HUD's views of the game mode, as its window adds their controllers.
    std::vector<core::UiView*> HudViews() {
        std::vector<core::UiView*> views;
        for (core::UiView* view : hud_) {
            // dynamic_cast gives null for another type, so the test is true only for the coin,
            // mana and fingers hint views. Those are kept in Classic alone; any other mode drops
            // them and the rest keep their relative order.
            const bool classicOnly = dynamic_cast<CoinIndicatorView*>(view) || dynamic_cast<ManaIndicatorView*>(view) ||
                                     dynamic_cast<FingersHintView*>(view);
            if (!classicOnly || mode.GameMode() == persistence::EGameMode::Classic) views.push_back(view);
        }
        return views;
    }

    bool pressEscape_ = false;
    // The flag is cleared in every frame, so one PressEscape gives one key press. The handler
    // keeps `this`, so the stage must stay at one address. The connection is declared after the
    // loop and so is destroyed before it.
    engine::app::Connection keys_ = loop.On(engine::app::Phase::BeginFrame, [this] {
        if (pressEscape_) input.KeyDown(engine::input::KeyCode::Escape);
        pressEscape_ = false;
    });
    std::unique_ptr<data::StaticDatabases> tables_;
    core::PixelSpriteCatalogue sprites_;
    // Pointers to views that are resolved from the container, in display order; nothing here owns
    // them.
    std::vector<core::UiView*> hud_;
};

}  // namespace terrarch::ui::screens::test
