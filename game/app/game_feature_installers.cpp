// The game scene's user interface, map views and audio.
#include "game/app/game_feature_installers.hpp"

#include <memory>

#include "engine/di/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/platform/audio_views.hpp"
#include "game/platform/game_notifications.hpp"
#include "game/platform/shell_services.hpp"
#include "game/platform/world_audio_engine.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/shell/shell_templates.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/ui_bind_extensions.hpp"
#include "game/ui/framework/ui_filter.hpp"
#include "game/ui/platform_services/audio_engine_service.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/bonus_window.hpp"
#include "game/ui/screens/achievements_tab.hpp"
#include "game/ui/screens/daily_bonus_tab.hpp"
#include "game/ui/screens/era_progress.hpp"
#include "game/ui/screens/era_task_tab.hpp"
#include "game/ui/screens/brush_handlers.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/era_hint.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/info_panel_templates.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/screens/settlement_info_panel.hpp"
#include "game/ui/screens/slot_announcements.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/progression/services/spin_analytic_event.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/tool_panel_controller.hpp"
#include "game/ui/screens/unit_info_panel.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/ui/screens/unlock_windows.hpp"
#include "game/ui/screens/upgrade_era_window.hpp"
#include "game/ui/screens/world_slots.hpp"
#include "game/world/map/touch/desktop_camera_input.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/world/map/views/pixel_block_views.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/map/touch/touch_strategies.hpp"
// the contracts of the classes bound here, whose types the container names
#include "game/persistence/files/world_preview.hpp"
#include "game/persistence/files/world_slots_service.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/ad_service.hpp"
#include "game/progression/services/era_reward_service.hpp"
#include "game/progression/services/reward_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "game/data/tools_database.hpp"
#include "game/ui/screens/mana_price.hpp"

namespace terrarch::app {

namespace {
namespace screens = ui::screens;
// the canvas covers the screen the game was made for; the renderer's own size is applied at each draw
constexpr int kCanvasWidth = 960;
// The UI camera's position and size below are worked out from this and the width, so changing
// either number here moves the camera along with the canvas.
constexpr int kCanvasHeight = 640;
// The camera's local z under the canvas: ten units off the canvas's own plane, so the camera
// stands apart from what it looks at.
constexpr float kUiCameraDepth = -10.0f;
}  // namespace

namespace {
/// The bonus window with the lists and collections inside its tabs, then the HUD's era bar.
void BindBonusViews(engine::di::Container& c, const core::PixelSpriteCatalogue& sprites, engine::ui::RectTransform& parent) {
    // Bound before anything else in here, because the lines below fetch the view from the
    // container by its class.
    ui::framework::BindUiView<screens::BonusController, screens::BonusView>(c, screens::BonusViewTemplate(sprites),
                                                                           parent.GetTransform());
    screens::BonusView& bonus = c.Resolve<screens::BonusView>();
    // The lists sit inside the bonus view and have no binding of their own in this installer, so
    // they are injected by hand. A list added to another tab needs a line like these.
    c.Inject(*bonus.dailyBonusContentView->scrollView);
    c.Inject(*bonus.eraTaskContentView->eraTaskScrollView);
    c.Inject(*bonus.achievementContentsView->achievementScrollView);
    c.Inject(*bonus.eraTaskBarView->requirementCollection);
    ui::framework::BindUiView<screens::EraProgressController, screens::EraProgressView>(
        c, screens::EraProgressViewTemplate(sprites), parent.GetTransform());
    // The era bar has a requirementCollection of its own, reached through EraProgressView;
    // injecting the one in the bonus window's era task bar does not cover it.
    c.Inject(*c.Resolve<screens::EraProgressView>().requirementCollection);
}
}  // namespace

// Works in two stages. The canvas, raycaster and camera are built by hand first, because they are
// bound as ready instances and the views need the canvas's transform as their parent. The views
// follow, and the inner parts of a view are injected or bound after the row of the view that holds
// them, since Resolve has to find that view. The container must already be able to give a
// PixelSpriteCatalogue when this runs.
void GameUiInstaller::InstallBindings(engine::di::Container& c) {
    namespace render = engine::render;
    // Set on the class rather than on an instance, and ahead of the Canvas component made just
    // below, so the size is in place by then.
    engine::ui::Canvas::SetScreenSize(kCanvasWidth, kCanvasHeight);
    auto& canvasObject = engine::ui::CreateUiObject(_scene, "GameCanvas");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    // Kept by reference because this same component is bound further down as the IUiFilter:
    // whoever sets the filter acts on the canvas's own raycaster.
    auto& raycaster = canvasObject.AddComponent<ui::framework::CustomGraphicRaycaster>();
    // The camera object is a child of the canvas, so the local position given next is counted from
    // the canvas and not from the scene's origin.
    auto& cameraObject = _scene.CreateObject("UiCamera", &canvasObject.GetTransform());
    // The middle of the canvas, (480, 320), at z -10. The division is by 2.0f, so an odd size
    // would keep its half.
    cameraObject.GetTransform().SetLocalPosition({kCanvasWidth / 2.0f, kCanvasHeight / 2.0f, kUiCameraDepth});
    auto& eye = cameraObject.AddComponent<render::OrthographicCamera>(kCanvasWidth, kCanvasHeight);
    // An orthographic size is half of the height in view: 640 / 2 = 320. Centred on y 320 the
    // camera sees 0 to 640, and with the 960 to 640 aspect it sees 0 to 960 across, so one canvas
    // unit is one pixel. Changing the size without the position would break that match.
    eye.SetOrthographicSize(kCanvasHeight / 2.0f);
    canvas.SetWorldCamera(&eye);
    // The wrapper takes a plain pointer to the camera component. Both sit on the same object, so
    // the pointer stays good as long as that object does.
    auto& uiCamera = cameraObject.AddComponent<core::Impls::UiCamera>(&eye);
    engine::ui::RectTransform& parent = engine::ui::RectTransform::Of(canvasObject);

    // The holder goes in as a unique_ptr, so the container owns it. The raycaster and the UI
    // camera are bound by reference instead, because they are components of scene objects and
    // belong to those.
    c.Bind<core::IGameCanvasHolder, core::ICanvasHolder>().FromInstance(
        std::make_unique<core::Impls::GameCanvasHolder>(canvas, parent));
    c.Bind<ui::framework::IUiFilter>().FromInstance(static_cast<ui::framework::IUiFilter&>(raycaster));
    // GameInstaller::BindCamera binds the scene camera under ICamera too, so that contract does
    // not tell the two cameras apart. Code that needs this one asks for IUiCamera.
    c.Bind<core::IUiCamera, core::ICamera>().FromInstance(uiCamera);
    // Resolved while bindings are still being added, so the catalogue's own row has to come before
    // this installer.
    const core::PixelSpriteCatalogue& sprites = c.Resolve<core::PixelSpriteCatalogue>();
    // the tutorial's fingers, over the windows' views; they wake hidden
    auto& fingers = _scene.Instantiate(screens::FingersViewTemplate(sprites), &parent.GetTransform());
    // Bound straight from the instantiated object, with no controller and without BindUiView. The
    // component is dereferenced at once, so the template must carry a FingersView on its root
    // object. The hint window's FingersHintView is another class with a row of its own.
    c.Bind<screens::FingersView>().FromInstance(*fingers.GetComponent<screens::FingersView>()).AsSingle().NonLazy();
    // The views of the game's windows with their controllers, in order; the touch surface stays hidden
    // until the HUD window that shows it opens.
    ui::framework::BindUiView<world::map::DrawController, world::map::DrawView>(c, world::map::DrawViewTemplate(),
                                                                               parent.GetTransform());
    // a desktop's wheel and keys on the camera, beside the fingers of the touch surface
    c.BindInterfacesTo<world::map::DesktopCameraInput>().AsSingle().NonLazy();
    // and its Escape on the focused window
    c.BindInterfacesTo<ui::framework::EscapeKeyHandler>().AsSingle().NonLazy();
    // The number after a row is its place in the table. Rows that show none still hold one: the
    // draw view is 1, the settings view 4, the settings button 15 and the required-internet view
    // 19. A new row goes where its number falls, not at the end.
    ui::framework::BindUiView<screens::ToolPanelController, screens::ToolPanelView>(
        c, screens::ToolPanelViewTemplate(sprites), parent.GetTransform());  // 2
    c.Inject(*c.Resolve<screens::ToolPanelView>().toolPooledCollection);
    ui::framework::BindUiView<screens::BrushButtonController, screens::BrushButtonView>(
        c, screens::BrushButtonViewTemplate(sprites), parent.GetTransform());  // 3
    // Both collections lie one level deeper than the tool panel's, inside the brush selection view
    // that the brush control holds, and both need injecting.
    c.Inject(*c.Resolve<screens::BrushButtonView>().brushSelectView->groupPooledCollection);
    c.Inject(*c.Resolve<screens::BrushButtonView>().brushSelectView->brushPooledCollection);
    // the brush panel inside the brush control's view is localized with the views bound here
    c.Bind<platform::ILocalizable>().FromInstance(
        static_cast<platform::ILocalizable&>(*c.Resolve<screens::BrushButtonView>().brushSelectView));
    ui::framework::BindUiView<ui::framework::SettingController, ui::framework::SettingView>(
        c, ui::framework::SettingViewTemplate(), parent.GetTransform());
    ui::framework::BindUiView<screens::CreateWorldController, screens::CreateWorldView>(
        c, screens::CreateWorldViewTemplate(), parent.GetTransform());  // 5
    ui::framework::BindUiView<screens::SaveLoadController, screens::SaveLoadView>(
        c, screens::SaveLoadViewTemplate(), parent.GetTransform());  // 6
    ui::framework::BindUiView<screens::SelectWorldController, screens::SelectWorldView>(
        c, screens::SelectWorldViewTemplate(), parent.GetTransform());  // 7
    c.Inject(*c.Resolve<screens::SelectWorldView>().uiSelectWorldCollection);
    ui::framework::BindUiView<ui::framework::WaitingController, ui::framework::WaitingView>(
        c, ui::framework::WaitingViewTemplate(), parent.GetTransform());  // 8
    ui::framework::BindUiView<ui::framework::ConfirmationController, ui::framework::ConfirmationView>(
        c, ui::framework::ConfirmationViewTemplate(), parent.GetTransform());  // 9
    ui::framework::BindUiView<screens::UnitInformationController, screens::UnitInformationView>(
        c, screens::UnitInformationViewTemplate(sprites), parent.GetTransform());  // 10
    ui::framework::BindUiView<screens::TutorialController, screens::TutorialView>(
        c, screens::TutorialViewTemplate(), parent.GetTransform());  // 11
    ui::framework::BindUiView<screens::TextTutorialController, screens::TextTutorialView>(
        c, screens::TextTutorialViewTemplate(), parent.GetTransform());  // 12
    ui::framework::BindUiView<screens::TutorialBackgroundController, screens::TutorialBackgroundView>(
        c, screens::TutorialBackgroundViewTemplate(), parent.GetTransform());  // 13
    ui::framework::BindUiView<screens::SettlementInformationController, screens::SettlementInformationView>(
        c, screens::SettlementInformationViewTemplate(), parent.GetTransform());  // 14
    // This path runs through accessors that return objects rather than pointers, hence no
    // dereference. The collection is two views deep: the settlement window, then its resources
    // part.
    c.Inject(c.Resolve<screens::SettlementInformationView>().ResourcesInformationView().ResourcesInformationCollection());
    ui::framework::BindUiView<ui::framework::SettingButtonController, ui::framework::SettingButtonView>(
        c, ui::framework::SettingButtonViewTemplate(), parent.GetTransform());
    // the drop-down inside the settings button's view is localized with the views bound here
    c.Bind<platform::ILocalizable>().FromInstance(static_cast<platform::ILocalizable&>(
        *c.Resolve<ui::framework::SettingButtonView>().menuView->mainPanelView));
    // Not the bonus window: that is BonusController with BonusView, bound in BindBonusViews as row
    // 28.
    ui::framework::BindUiView<screens::BonusPanelController, screens::BonusPanelView>(
        c, screens::BonusPanelViewTemplate(), parent.GetTransform());  // 16
    ui::framework::BindUiView<screens::FingersHintController, screens::FingersHintView>(
        c, screens::FingersHintViewTemplate(sprites), parent.GetTransform());  // 17
    // 18 UnlockToolByAdsController
    ui::framework::BindUiView<ui::framework::RequiredInternetController, ui::framework::RequiredInternetView>(
        c, ui::framework::RequiredInternetViewTemplate(), parent.GetTransform());
    ui::framework::BindUiView<screens::TechnologiesController, screens::TechnologiesView>(
        c, screens::TechnologiesViewTemplate(sprites), parent.GetTransform());  // 20
    c.Inject(*c.Resolve<screens::TechnologiesView>().technologiesScrollView);
    // the era pop-up and its hint inside the tree's view are localized with the views bound here
    c.Bind<platform::ILocalizable>().FromInstance(
        static_cast<platform::ILocalizable&>(*c.Resolve<screens::TechnologiesView>().eraHintPopUpView));
    // The panel lies inside the pop-up, but binding the pop-up does not bind what it holds, so
    // both get a row. ILocalizable is shared by many views, and each of these rows adds one more
    // to it; a nested view left out is not among those that get localized through the contract.
    c.Bind<platform::ILocalizable>().FromInstance(
        static_cast<platform::ILocalizable&>(*c.Resolve<screens::TechnologiesView>().eraHintPopUpView->hintPanel));
    ui::framework::BindUiView<screens::BuyTechnologyController, screens::BuyTechnologyView>(
        c, screens::BuyTechnologyViewTemplate(sprites), parent.GetTransform());  // 21
    ui::framework::BindUiView<screens::PopUpValueTextController, screens::PopUpValueTextView>(
        c, screens::PopUpValueTextViewTemplate(), parent.GetTransform());  // 22
    c.Inject(*c.Resolve<screens::PopUpValueTextView>().collection);
    ui::framework::BindUiView<screens::UnlockToolByTechnologyController, screens::UnlockToolByTechnologyView>(
        c, screens::UnlockToolByTechnologyViewTemplate(), parent.GetTransform());  // 23
    ui::framework::BindUiView<screens::UnlockToolByManaController, screens::UnlockToolByManaView>(
        c, screens::UnlockToolByManaViewTemplate(sprites), parent.GetTransform());  // 24
    ui::framework::BindUiView<screens::SlotsController, screens::SlotsView>(
        c, screens::SlotsViewTemplate(sprites), parent.GetTransform());  // 25
    // Here the view itself is injected, where the other rows inject a collection or list inside
    // their view.
    c.Inject(c.Resolve<screens::SlotsView>());
    // the energy panel inside the slot view is localized with the views bound here
    c.Bind<platform::ILocalizable>().FromInstance(
        static_cast<platform::ILocalizable&>(*c.Resolve<screens::SlotsView>().slotsEnergyView));
    ui::framework::BindUiView<screens::CoinIndicatorController, screens::CoinIndicatorView>(
        c, screens::CoinIndicatorViewTemplate(sprites), parent.GetTransform());  // 26
    ui::framework::BindUiView<screens::ManaIndicatorController, screens::ManaIndicatorView>(
        c, screens::ManaIndicatorViewTemplate(sprites), parent.GetTransform());  // 27
    // Called at this point, between rows 27 and 31, so that the two views bound in the helper keep
    // their place in the order.
    BindBonusViews(c, sprites, parent);  // 28 BonusController, 29 EraProgressController
    // 30 UnlockWorldSlotByAdsController
    ui::framework::BindUiView<screens::EraRewardController, screens::EraRewardView>(
        c, screens::EraRewardViewTemplate(sprites), parent.GetTransform());  // 31
    c.Inject(*c.Resolve<screens::EraRewardView>().eraTaskBarRewardCollection);
    ui::framework::BindUiView<screens::UpgradeEraController, screens::UpgradeEraView>(
        c, screens::UpgradeEraViewTemplate(), parent.GetTransform());  // 32
    c.Inject(*c.Resolve<screens::UpgradeEraView>().itemCollection);
    ui::framework::BindUiView<screens::RestoreEnergyController, screens::RestoreEnergyView>(
        c, screens::RestoreEnergyViewTemplate(sprites), parent.GetTransform());  // 33
    ui::framework::BindUiView<screens::BetMultipliersEnabledController, screens::BetMultipliersEnabledView>(
        c, screens::BetMultipliersEnabledViewTemplate(), parent.GetTransform());  // 34
    // The template goes by the short name TimeIsNotOver, as do the window and the signal in
    // GameInstaller, while the view and controller carry the longer one. A search for one name
    // misses the other.
    ui::framework::BindUiView<screens::RestoreEnergyTimeIsNotOverController, screens::RestoreEnergyTimeIsNotOverView>(
        c, screens::TimeIsNotOverViewTemplate(), parent.GetTransform());  // 35
    ui::framework::BindUiView<screens::AutoSpinEnabledController, screens::AutoSpinEnabledView>(
        c, screens::AutoSpinEnabledViewTemplate(), parent.GetTransform());  // 36
    // the restore-energy button panel of the HUD and the slot window (one view, one controller)
    ui::framework::BindUiView<screens::RestoreEnergyButtonPanelController, screens::RestoreEnergyButtonPanelView>(
        c, screens::RestoreEnergyButtonPanelViewTemplate(sprites), parent.GetTransform());  // 37
}

// Makes nothing: every row binds an object that existed before the installer did. Views is a
// struct of references, so the installer's copy of it still points at the caller's objects.
void MapInstaller::InstallBindings(engine::di::Container& c) {
    namespace map = world::map;
    // Bound as IResetable as well, so whoever gathers the resetables gets the tile map among them.
    c.Bind<map::ITileMapView, ecs::core::IResetable>().FromInstance(_views.tileMapView);
    // The three overlays share IPixelBlockView, which gathers them in the order blink, fire, burnt
    // but cannot single one out. Each is therefore bound under its own class too, for code that
    // needs that very overlay.
    c.Bind<map::IPixelBlockView, map::BlinkPixelBlocksView>().FromInstance(_views.blinkBlocksView);
    c.Bind<map::IPixelBlockView, map::FirePixelBlocksView>().FromInstance(_views.fireBlocksView);
    c.Bind<map::IPixelBlockView, map::BurntPixelBlocksView>().FromInstance(_views.burntBlocksView);
    c.Bind<map::PixelBlockMaterials>().FromInstance(_views.materials);  // what the overlays draw with
}

// The click sounds, the gate and the pool are plain singles, made when something needs them; the
// world engine is marked NonLazy because its making has an effect of its own that must not wait
// for a first user.
void GameAudioInstaller::InstallBindings(engine::di::Container& c) {
    namespace pi = platform::Impls;
    c.BindInterfacesTo<core::UiReflectionAudioManager>().AsSingle();
    c.BindInterfacesTo<ui::platform_services::AudioEngineService>().AsSingle();
    // registers itself as the world engine as it is made
    c.BindInterfacesTo<pi::MirelWorldAudioEngine>().AsSingle().NonLazy();
    // the installer is gone when the pool is made: the method keeps what it needs
    engine::scene::Scene* scene = &_scene;
    // A method makes the pool because its constructor takes the scene, a template and a capacity
    // beside the container. The lambda holds the scene by plain pointer, so the scene must still
    // exist when the pool is first asked for. AsSingle keeps it to one pool.
    c.BindInterfacesTo<pi::AudioViewPool>()
        .FromMethod([scene](engine::di::Container& container) {
            auto pool = std::make_unique<pi::AudioViewPool>(container, *scene, pi::AudioViewTemplate(),
                                                            pi::AudioViewPool::kCapacity);
            // The pool comes from make_unique and not from the container's own construction, so it
            // is injected here before it is handed out.
            container.Inject(*pool);
            return pool;
        })
        .AsSingle();
}

}  // namespace terrarch::app
