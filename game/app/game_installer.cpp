// The game scene's main bindings, step by step and row by row.
#include "game/app/game_installer.hpp"

#include "game/app/menu_scenes.hpp"

#include <memory>

#include "engine/app/work_threads.hpp"
#include "engine/di/container.hpp"
#include "engine/di/factory.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/scene_service.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/era_task_database.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/particles.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/save_slots.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/tools_database.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/ecs/core/unit_looks.hpp"
#include "game/ecs/generated/input_context.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/world/progress_service.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/unlocked_world_slots_state.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "game/persistence/files/world_slots_service.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/localization_provider.hpp"
#include "game/core/platform_shims.hpp"
#include "game/platform/ad_wrappers.hpp"
#include "game/platform/shell_services.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/progression/services/achievement_service.hpp"
#include "game/progression/tutorial/hint_flows.hpp"
#include "game/progression/services/achievement_strategies.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "game/progression/services/daily_energy_service.hpp"
#include "game/progression/services/energy_timer_handler.hpp"
#include "game/progression/services/era_reward_service.hpp"
#include "game/progression/services/era_service.hpp"
#include "game/progression/services/era_task_service.hpp"
#include "game/progression/services/era_task_strategies.hpp"
#include "game/progression/services/era_task_strategy_library.hpp"
#include "game/progression/services/era_task_tracking_strategies.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/services/reward_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/progression/services/technology_strategies.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/platform_services/ad_service.hpp"
#include "game/ui/screens/game_hud_window.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/screens/achievements_tab.hpp"
#include "game/ui/screens/bonus_window.hpp"
#include "game/ui/screens/brush_handlers.hpp"
#include "game/ui/screens/daily_bonus_tab.hpp"
#include "game/ui/screens/era_task_tab.hpp"
#include "game/ui/screens/mana_price.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/era_hint.hpp"
#include "game/ui/screens/settlement_info_panel.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/unit_info_panel.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/ui/screens/unlock_windows.hpp"
#include "game/ui/screens/upgrade_era_window.hpp"
#include "game/ui/screens/world_slots.hpp"
#include "game/ui/screens/world_info_panel.hpp"
#include "game/ui/screens/slot_announcements.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/generation/map_installer.hpp"
#include "game/world/map/touch/touch_strategies.hpp"
#include "game/world/settlements/economy/item_factory.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/life/settlements_installer.hpp"
#include "game/world/tools/flow/brush_service_impl.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"
#include "game/world/tools/particles/particle_effect_service_impl.hpp"
#include "game/world/tools/particles/particle_strategies.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"
#include "game/world/tools/particles/projectile_viewer.hpp"
#include "game/world/tools/flow/mana_service.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "game/world/tools/flow/tool_service_impl.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/effects/effect_service_impl.hpp"
#include "game/world/units/combat/projectile_damage.hpp"
#include "game/world/units/skills/skills_installer.hpp"
#include "game/world/units/life/unit_factory.hpp"
#include "game/world/units/life/units_installer.hpp"
// the contracts of the classes bound here, whose types the container names
#include "game/data/object_parameters.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/ui/framework/windows_controller.hpp"

namespace terrarch::app {

namespace {
namespace map = world::map;
namespace tools = world::tools;
namespace units = world::units;
namespace framework = ui::framework;
namespace screens = ui::screens;
using engine::di::Container;

/// A window under the window contract and its own class.
template <typename TWindow>
void BindGameWindow(Container& c) {
    // One object serves both contracts: IWindow gathers the windows as a set, and the class picks
    // out a single one. The template keyword is needed because the type that Bind returns depends
    // on TWindow.
    c.Bind<framework::IWindow, TWindow>().template To<TWindow>().AsSingle();
}
}  // namespace

// Runs nine steps in a fixed order. They add rows to the container; most of the objects are made
// later, so a row may ask for something that a later step binds. Order still counts where several
// rows share a contract or subscribe as they start. Row numbers in the comments begin again in
// each step, so row 7 of the services and row 7 of the panel handlers have nothing to do with each
// other.
void GameInstaller::InstallBindings(Container& c) {
    // First, so that the signals are declared before any object bound by the later steps can be
    // made and use them.
    BindSignals(c);
    BindWindows(c);
    // This step also installs the map, settlements, units and skills installers. Their rows
    // therefore enter the container here, ahead of the camera, the factories and the strategies
    // bound below.
    BindServices(c);
    BindCamera(c);
    BindPanelHandlers(c);
    BindFactories(c);
    BindStrategies(c);
    // Adds no rows; the step marks the place of the status effects, which have come in with the
    // units' rows by now.
    BindStatusEffects(c);
    BindViewHolderFactories(c);
}

// Declaring a signal makes its type known to the container and connects no listener. A new signal
// needs a line here as well as its payload type and whoever hears it.
void GameInstaller::BindSignals(Container& c) {
    // the window requests of the game's features; whoever opens a window hears its own
    c.DeclareSignal<core::SignalOpenSaveLoadWindow>();
    c.DeclareSignal<core::SignalOpenUnlockWorldSlotByAdsWindow>();
    c.DeclareSignal<core::SignalOpenWaitingWindow>();
    c.DeclareSignal<core::SignalOpenConfirmationWindow>();
    c.DeclareSignal<core::SignalOpenTutorialWindow>();
    c.DeclareSignal<core::SignalOpenTextTutorialWindow>();
    c.DeclareSignal<core::SignalOpenUnlockToolByAdsWindow>();
    c.DeclareSignal<core::SignalOpenUnlockToolByTechnologyWindow>();
    c.DeclareSignal<core::SignalOpenBuyTechnologyWindow>();
    // This signal and the two after it stand among the window requests but ask for no window: they
    // carry the spin's click, the end of its animation and the step to the next era.
    c.DeclareSignal<core::SignalSpinClick>();
    c.DeclareSignal<core::SignalSpinAnimationCompleted>();
    c.DeclareSignal<core::SignalNextEra>();
    c.DeclareSignal<core::SignalOpenBonusWindow>();
    c.DeclareSignal<core::SignalOpenEraRewardWindow>();
    c.DeclareSignal<core::SignalOpenRestoreEnergyWindow>();
    c.DeclareSignal<core::SignalOpenTimeIsNotOverWindow>();
    c.DeclareSignal<core::SignalShowPopUpValueText>();
}

// Binds the window objects, and nothing of what they show. The views and controllers are rows of
// GameUiInstaller: SettingWindow is here, SettingView and SettingController are there. A new
// window usually needs a row in both places.
void GameInstaller::BindWindows(Container& c) {
    // NonLazy has the manager made when the container starts, without waiting for another object
    // to ask for it. It is bound through its interfaces, so it cannot be resolved by its class
    // name, unlike the windows below.
    c.BindInterfacesTo<GameWindowManager>().AsSingle().NonLazy();  // its initialization opens the HUD
    BindGameWindow<framework::GameHudWindow>(c);
    BindGameWindow<framework::SettingWindow>(c);
    BindGameWindow<screens::CreateWorldWindow>(c);
    BindGameWindow<screens::SaveLoadWindow>(c);
    BindGameWindow<screens::SelectWorldWindow>(c);
    BindGameWindow<framework::WaitingWindow>(c);
    BindGameWindow<framework::ConfirmationWindow>(c);
    BindGameWindow<screens::UnitInformationWindow>(c);
    BindGameWindow<screens::SettlementInformationWindow>(c);
    // The tutorial takes three windows, and each has its own view and controller in
    // GameUiInstaller: the tutorial itself, its background and its text.
    BindGameWindow<screens::TutorialWindow>(c);
    BindGameWindow<screens::TutorialBackgroundWindow>(c);
    BindGameWindow<screens::TextTutorialWindow>(c);
    // UnlockToolByAdsWindow
    BindGameWindow<screens::UnlockToolByTechnologyWindow>(c);
    BindGameWindow<screens::UnlockToolByManaWindow>(c);
    BindGameWindow<framework::RequiredInternetWindow>(c);
    BindGameWindow<screens::TechnologiesWindow>(c);
    BindGameWindow<screens::SlotMachineWindow>(c);
    BindGameWindow<screens::BuyTechnologyWindow>(c);
    // UnlockWorldSlotByAdsWindow
    BindGameWindow<screens::BonusWindow>(c);
    BindGameWindow<screens::EraRewardWindow>(c);
    BindGameWindow<screens::UpgradeEraWindow>(c);
    BindGameWindow<screens::RestoreEnergyWindow>(c);
    BindGameWindow<screens::TimeIsNotOverWindow>(c);
    BindGameWindow<screens::BetMultipliersEnabledWindow>(c);
    BindGameWindow<screens::AutoSpinEnabledWindow>(c);
}

// Goes through the numbered table of 114 services. A row bound here carries its number at the end;
// for a row bound elsewhere, a comment at its place names the installer that binds it. So to find
// a service, look up its number or name here first. Rows are added in table order because some
// services must start before others, as the notes at rows 52, 80, 92 and 97 say; moving one of
// those rows can change what its neighbours hear.
void GameInstaller::BindServices(Container& c) {
    c.BindInterfacesTo<core::Impls::UiReflectionManager>().AsSingle();  // 1: the scene's own
    c.BindInterfacesTo<ui::platform_services::AdService>().AsSingle();  // 2
    // 3 Map, 4 MapMath, 5 MapService: world::map::MapInstaller, with rows 8, 9, 13, 26, 38, 47-49, 56-58,
    // 75, 83-86, 95 and 96; the grid of rows 83 and 84 writable by ObjectsOnMapService alone
    map::MapInstaller mapRows(map::MapInstaller::EGridWriters::ObjectsOnMapServiceOnly);
    // Passed as an object because its constructor takes the choice of grid writers, while the
    // settlements, units and skills installers are named by type alone. The object is a local and
    // ends with this method, so it is good for the installation and nothing later.
    c.Install(mapRows);
    // Comes after the map's rows though its number is 6, because the map installer adds rows 8, 9,
    // 13 and the rest of its list in one go. Between installers the order follows the Install
    // calls, not the numbers.
    c.BindInterfacesTo<tools::Impls::ToolService>().AsSingle();  // 6
    c.BindInterfacesTo<map::CameraService>().AsSingle();          // 7
    // 8 MapEntityHolder, 9 MapGeneratorProvider: MapInstaller
    // 10 PlantService, 11 PlantGroupsService: world::settlements::SettlementsInstaller, with rows 14, 16-19,
    // 21-23, 25, 37, 39-41, 60-62, 65, 66, 70, 71, 74, 77, 82, 94, 108-112
    c.Install<world::settlements::SettlementsInstaller>();
    // 12 EffectService: world::units::UnitsInstaller, with rows 15, 20, 27-30, 43, 46, 59, 63, 64, 67-69,
    // 72, 76 and 114
    c.Install<units::UnitsInstaller>();
    // 13 PlacementService: MapInstaller; 14 ItemService: SettlementsInstaller; 15 EffectImplRepository:
    // UnitsInstaller; 16 RuleMatcher, 17 SettlementService, 18 SettlementWalkwayService, 19 BuildingService:
    // SettlementsInstaller; 20 CombatService: UnitsInstaller; 21 BuildingResourceService,
    // 22 GardenBedSettingsProvider (substitutable), 23 GardenBedSettlementService: SettlementsInstaller
    c.BindInterfacesTo<tools::Impls::ParticleEffectService>().AsSingle();  // 24
    // 25 SettlementGridService: SettlementsInstaller; 26 ExplosionService: MapInstaller; 27 UnitStateService,
    // 28 DamageService, 29 ProjectileDamageApplyService, 30 HealthService: UnitsInstaller
    c.BindInterfacesTo<tools::ProjectileViewerService>().AsSingle();  // 31
    // the autosave and the slot saves; the scene's end finishes a save in flight
    c.BindInterfacesTo<persistence::ProgressService>().AsSingle();        // 32
    c.BindInterfacesTo<persistence::SaveOrLoadWorldService>().AsSingle();  // 33
    c.BindInterfacesTo<persistence::WorldSlotsService>().AsSingle();       // 34
    // The three factories for previews are not here: BindFactories adds them in a later step.
    c.BindInterfacesTo<persistence::WorldPreviewService>().AsSingle();     // 35
    c.BindInterfacesTo<map::CameraShakeService>().AsSingle();              // 36
    // 37 CooldownService: SettlementsInstaller; 38 TileLayersService: MapInstaller;
    // 39 DestroyingVisualizeService, 40 SettlementMaterialService, 41 BuildingInitializeService:
    // SettlementsInstaller
    c.BindInterfacesTo<tools::Impls::BrushService>().AsSingle();  // 42
    // 43 PlagueService: UnitsInstaller
    c.BindInterfacesTo<ecs::core::Impls::CommandsesBuffer>().AsSingle();  // 44
    c.BindInterfacesTo<ecs::core::SchedulersService>().AsSingle();        // 45: a reset drops the pending tasks
    // 46 UnitService: UnitsInstaller; 47 LavaBurningService, 48 PlacedOnTileService, 49 FireService:
    // MapInstaller
    c.BindInterfacesTo<progression::Impls::DailyBonusService>().AsSingle();  // 50
    // The service is bound here and its 18 strategies much later, by BindAchievementStrategies in
    // the strategies step, so the service's row stands ahead of all of them.
    c.BindInterfacesTo<progression::Impls::AchievementService>().AsSingle();  // 51
    // the era tasks before their strategies: every strategy holds its tasks before it listens
    c.BindInterfacesTo<progression::Impls::EraTaskService>().AsSingle();    // 52
    // The three reward services are separate singles: era rewards, rewards in general, and the
    // indication of bonus rewards.
    c.BindInterfacesTo<progression::Impls::EraRewardService>().AsSingle();  // 53
    c.BindInterfacesTo<progression::Impls::RewardService>().AsSingle();     // 54
    c.BindInterfacesTo<progression::Impls::BonusRewardIndicationService>().AsSingle();  // 55
    // 56 GrassService, 57 WaterService, 58 SnowService: MapInstaller; 59 NameGeneratorService:
    // UnitsInstaller; 60 BuildingSpriteService, 61 BuildingPlacementService, 62 SettlementBuildingService:
    // SettlementsInstaller; 63 BorderPointFindService, 64 PathFinder: UnitsInstaller; 65 FishPlaceService,
    // 66 BuildingTileService: SettlementsInstaller; 67 PlaceInObjectService, 68 MoveService,
    // 69 EffectApplyRuleService: UnitsInstaller; 70 ShipyardService, 71 PierService: SettlementsInstaller;
    // 72 AllowForMovingService: UnitsInstaller
    c.BindInterfacesTo<units::Impls::WeightHelpingService>().AsSingle();  // 73
    // 74 ConsumeFoodService: SettlementsInstaller; 75 TileDatabaseProvider: MapInstaller; 76 AnimationService:
    // UnitsInstaller; 77 SettlementUnitProfessionCache: SettlementsInstaller
    // 78 TimeSchedulerService, 79 PointSchedulerService (ticked by the container; they take the clock as a
    // function and are not bound yet)
    // the learned technologies replay here, before any strategy listens
    c.BindInterfacesTo<progression::Impls::TechnologyService>().AsSingle();  // 80
    // 81 SettlementSpawnService
    // 82 SettlementBuildingGroupCache: SettlementsInstaller; 83 IMapGrid, 84 IMapGridReadOnly,
    // 85 ObjectsOnMapService, 86 VisionService: MapInstaller
    c.BindInterfacesTo<units::Impls::AttackHelpingService>().AsSingle();  // 87
    // Era, daily energy, mana and tool lock follow the technology service of row 80, so their rows
    // come after the one that replays what was learned.
    c.BindInterfacesTo<progression::Impls::EraService>().AsSingle();  // 88
    c.BindInterfacesTo<progression::Impls::DailyEnergyService>().AsSingle();  // 89
    c.BindInterfacesTo<tools::Impls::ManaService>().AsSingle();  // 90
    c.BindInterfacesTo<tools::Impls::ToolLockService>().AsSingle();  // 91
    // the slot machine before its switcher, which switches the machine's reels when it starts
    c.BindInterfacesTo<progression::Impls::SlotMachineService>().AsSingle();    // 92
    // Kept right behind row 92. Swapping the two would let the switcher start before the machine
    // whose reels it switches.
    c.BindInterfacesTo<progression::Impls::ReelsChangingService>().AsSingle();  // 93
    // 94 BuildingProduceResourceService: SettlementsInstaller; 95 RemoveFromMapService, 96 ObjectRectService:
    // MapInstaller
    // the flows before their service, which hears their triggers
    c.BindInterfacesAndSelfTo<progression::LearnTechnologyHintFlow>().AsSingle().NonLazy();   // 97
    // Bound through its interfaces alone, while the flow before it and the service after it can
    // also be resolved by class. Code that wants this flow by its class name would need
    // BindInterfacesAndSelfTo here as well.
    c.BindInterfacesTo<progression::EarnCoinsHintFlow>().AsSingle().NonLazy();         // 98
    // Last of the three, so both flows have their rows ahead of it. All three are NonLazy: they
    // work by listening, and a listener made at its first use would have missed what came before.
    c.BindInterfacesAndSelfTo<progression::HintFlowService>().AsSingle().NonLazy();    // 99
    // Rows 100 to 107 are eight helpers, each a lazy single under its interfaces. One class covers
    // one area, such as items, effects or skills, so a new helper method belongs to the class of
    // its area and needs no new row.
    c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();        // 100
    c.BindInterfacesTo<ecs::core::Impls::SettlementUtils>().AsSingle();  // 101
    c.BindInterfacesTo<ecs::core::Impls::ItemUtils>().AsSingle();        // 102
    c.BindInterfacesTo<ecs::core::Impls::EffectUtils>().AsSingle();      // 103
    c.BindInterfacesTo<ecs::core::Impls::WorldUtils>().AsSingle();       // 104
    c.BindInterfacesTo<ecs::core::Impls::InputUtils>().AsSingle();       // 105
    c.BindInterfacesTo<ecs::core::Impls::TutorialUtils>().AsSingle();    // 106
    c.BindInterfacesTo<ecs::core::Impls::SkillUtils>().AsSingle();       // 107
    // 108 SettlementDiplomaticBias, 109 SettlementEventReaction, 110 SettlementDiplomaticManager,
    // 111 SettlementDiplomaticService, 112 ConfigureGameEntity: SettlementsInstaller
    c.Install<units::SkillsInstaller>();  // 113 SkillService, with its two strategies (rows 87 and 88 of step 7)
    // 114 ApplyDamageService: UnitsInstaller
}

// Binds a camera that was given to this installer and makes none. Code that means the camera on
// the world asks for ISceneCamera; under ICamera the UI camera of GameUiInstaller is bound too.
void GameInstaller::BindCamera(Container& c) {
    c.Bind<core::ISceneCamera, core::ICamera>().FromInstance(_sceneCamera);
}

// Of the 23 handlers 15 are singles and 8 are transient. A single is one object shared by whoever
// asks, state included; a transient is made anew for each asker. Before turning a transient into a
// single, check that no two users need to hold different state at the same time.
void GameInstaller::BindPanelHandlers(Container& c) {
    c.BindInterfacesTo<screens::EraHintPopUpHandler>().AsSingle();  // 1
    c.BindInterfacesTo<screens::WorldInfoPanelHandler>().AsSingle();  // 2: a startable
    c.BindInterfacesTo<framework::MainPanelHandler>().AsSingle();  // 3
    c.BindInterfacesTo<screens::SettlementResourceInformationHandler>().AsSingle();  // 4
    c.BindInterfacesTo<framework::MainInfoPanelHandler>().AsSingle();  // 5
    // This handler and the next are transient, unlike the main and menu panels' handlers: two
    // panels that each ask for one get two, and neither sees what the other keeps in its fields.
    c.BindInterfacesTo<framework::HintPanelHandler>().AsTransient();    // 6
    c.BindInterfacesTo<framework::SocialPanelHandler>().AsTransient();  // 7
    c.BindInterfacesTo<screens::BrushSelectHandler>().AsSingle();          // 8: a startable
    c.BindInterfacesTo<screens::BrushButtonsPanelAnimation>().AsSingle();  // 9
    c.BindInterfacesTo<framework::MenuPanelHandler>().AsSingle();  // 10
    c.BindInterfacesTo<framework::BackButtonHandler>().AsSingle();  // 11
    c.BindInterfacesTo<screens::SlotsEnergyHandler>().AsSingle();  // 12
    c.BindInterfacesTo<screens::DailyBonusTabPanelHandler>().AsSingle();   // 13
    c.BindInterfacesTo<screens::EraTaskTabPanelHandler>().AsSingle();      // 14
    // Transient between two single tab handlers. The tabs' handlers are shared, but each user of
    // an era task bar gets a handler for its own bar.
    c.BindInterfacesTo<screens::EraTaskBarPanelHandler>().AsTransient();   // 15
    c.BindInterfacesTo<screens::AchievementTabPanelHandler>().AsSingle();  // 16
    c.BindInterfacesTo<screens::BonusButtonPanelHandler>().AsSingle();     // 17
    // Rows 18 to 22, the five unit handlers, are made anew for each asker. Resolving one of them a
    // second time gives a fresh object that knows nothing of the unit shown by the first.
    c.BindInterfacesTo<screens::UnitParametersHandler>().AsTransient();  // 18
    c.BindInterfacesTo<screens::UnitStatsHandler>().AsTransient();       // 19
    c.BindInterfacesTo<screens::UnitSpriteHandler>().AsTransient();      // 20
    c.BindInterfacesTo<screens::UnitInfoHandler>().AsTransient();        // 21
    c.BindInterfacesTo<screens::UnitMaterialHandler>().AsTransient();    // 22
    // Single, to go with the one view and one controller that GameUiInstaller binds for the
    // restore-energy button panel, which the HUD and the slot window share.
    c.BindInterfacesTo<screens::RestoreEnergyButtonHandler>().AsSingle();  // 23
}

// The comments here stand for factories that come with the settlements' rows. What is bound below
// covers units, world previews and items, all as singles, so a factory may keep state between the
// objects it makes.
void GameInstaller::BindFactories(Container& c) {
    // ObjectFactory, PlantFactory and BuildingFactory: SettlementsInstaller
    c.BindInterfacesTo<units::Impls::UnitFactory>().AsSingle();
    // SettlementNameFactory: SettlementsInstaller
    c.BindInterfacesTo<persistence::CurrentWorldPreviewFactory>().AsSingle();
    // With the row before it and the one after it this makes three preview factories: for the
    // current world's preview, for its texture and for the stored form.
    c.BindInterfacesTo<persistence::PreviewTextureFactory>().AsSingle();
    c.BindInterfacesTo<persistence::PreviewDaoFactory>().AsSingle();
    c.BindInterfacesTo<units::Impls::UnitModelFactory>().AsSingle();
    // Bound under the named contract rather than through all its interfaces, so it is found as
    // IUnitLooks and nothing else.
    c.Bind<ecs::core::IUnitLooks>().To<ecs::core::Impls::UnitLooks>().AsSingle();  // what the model factory dresses
    c.BindInterfacesTo<world::settlements::Impls::ItemFactory>().AsSingle();
    // RuleFactory, NoneRuleFactory and the factory binding PlacementBuilder.Factory: SettlementsInstaller
}

// Most rows here add one more implementation to a contract that several classes share, so a row
// adds to the set and does not replace what was bound before. A new strategy class has no effect
// until it has a row. Strategies that subscribe as they start hear later events in the order of
// their rows, so new ones go where their number falls.
void GameInstaller::BindStrategies(Container& c) {
    // 1-3 IConfigureObjectParametersStrategy: SettlementsInstaller
    // 4-15 IUseParticleStrategy
    c.Bind<tools::IUseParticleStrategy>().To<tools::GrenadeExplosionRectParticleStrategy>().AsSingle();
    // Rows 4 to 15 are twelve particle strategies. Eleven are bound under IUseParticleStrategy
    // alone, so they can be reached through that set but not by class.
    c.Bind<tools::IUseParticleStrategy>().To<tools::MeteoriteExplosionRectParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::NapalmExplosionRectParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::BombExplosionRectParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::HeatBrushParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::PlagueBrushParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::LightingParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::DustParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::SteamParticleStrategy>().AsSingle();
    // Bound through all its interfaces, unlike its neighbours, so the container also finds it
    // under whatever else it implements. Naming IUseParticleStrategy alone here would cut it off
    // from those other contracts.
    c.BindInterfacesTo<tools::LavaBallisticParticleStrategySystem>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::ProhibitedParticleStrategy>().AsSingle();
    c.Bind<tools::IUseParticleStrategy>().To<tools::BlackHoleExplosionRectParticleStrategy>().AsSingle();
    // 16-17 IChangeAnimationByTaskStrategy, 18-21 ISpreadStrategy: UnitsInstaller and SettlementsInstaller
    // 22-24 ITouchStrategy, then the one-touch processor by class
    c.Bind<map::ITouchStrategy>().To<map::OneTouchStrategy>().AsSingle();
    // The one-touch strategy stands before the two-touch one, so a user that goes through the set
    // meets them in that order.
    c.Bind<map::ITouchStrategy>().To<map::TwoTouchStrategy>().AsSingle();
    // Other code asks for this object by its class, so it is bound to itself. AlsoAs adds
    // IInitializable to the same binding: with AsSingle, the object that is initialized at the
    // start is the very one the others get. Two separate bindings could give two objects, and the
    // one in use might not be initialized.
    c.Bind<map::OneTouchProcessor>().To<map::OneTouchProcessor>().AlsoAs<engine::di::IInitializable>().AsSingle();
    // 25-28 IUnitSpawnStrategy, 29 IUnitDeathStrategy, 30-34 IUnitTileChangeStrategy: UnitsInstaller
    // 35-37 building place finding: SettlementsInstaller
    // 38-41 ITechnologyStrategy
    c.BindInterfacesTo<progression::EmptyTechnologyStrategy>().AsSingle();
    // The four technology strategies, this one and its neighbours, are bound through their
    // interfaces: the empty one, then buildings, units and tools. A new kind of technology effect
    // needs a strategy row here beside them.
    c.BindInterfacesTo<progression::UnlockBuildingTechnologyStrategy>().AsSingle();
    c.BindInterfacesTo<progression::UnlockUnitTechnologyStrategy>().AsSingle();
    c.BindInterfacesTo<progression::UnlockToolTechnologyStrategy>().AsSingle();
    // 42-49 IProjectileDamageStrategy: UnitsInstaller
    c.BindInterfacesTo<progression::Impls::EraTaskStrategyLibrary>().AsSingle();  // 50
    // 51-68 the era-task strategies: they subscribe, and so hear each push, in this order
    progression::BindEraTaskStrategies(c);
    // 69-86 the 18 achievement strategies, in this order too
    progression::BindAchievementStrategies(c);
    // 87-88 ISkillStrategy: SkillsInstaller (row 113 of the services)
    // 89-92 IConsumeFoodStrategy: SettlementsInstaller
    // 93-95 ITypeAttackStrategy: UnitsInstaller
    // 96-98 ClassicGetManaPriceStrategy.Factory, then IGetManaPriceStrategy made once by
    // GetManaPriceStrategyFactory for the game mode (substitutable)
    engine::di::BindFactory<screens::ClassicGetManaPriceStrategy, screens::ClassicGetManaPriceStrategy::Factory>(c);
    // The strategy is chosen by the factory for the current game mode. AsSingle means the
    // factory's answer is kept, so a mode changed after the first request does not change the
    // strategy until a new container is made. The classic strategy's factory is bound just above,
    // so it is there when the choice is made.
    core::ResourceSubstitute::FromFactorySubstitute<screens::IGetManaPriceStrategy, screens::GetManaPriceStrategyFactory>(
        c.Bind<screens::IGetManaPriceStrategy>())
        .AsSingle();
}

// Left empty on purpose of order: the parameter has no name because nothing uses it. The ten
// effects listed below arrive through UnitsInstaller, which BindServices installs. A new effect
// belongs there, next to the repository that gathers them, and not in this method.
void GameInstaller::BindStatusEffects(Container&) {
    // PlagueEffectImpl, HungerEffectImpl, BurningEffectImpl, ExpandSettlement3EffectImpl,
    // ExpandSettlement4EffectImpl, LavaBurningEffectImpl, BlessingEffectImpl, CursingEffectImpl,
    // AcceleratingEffectImpl, DeceleratingEffectImpl: UnitsInstaller, beside the repository that collects them
}

// The contract is a template over the holder's class, so IFactory<AchievementViewHolder> and
// IFactory<DailyBonusViewHolder> are different types and the two rows do not mix. AsTransient is
// about the factory and not the holders: each user gets a factory object of its own, and how many
// holders it makes is up to that user.
void GameInstaller::BindViewHolderFactories(Container& c) {
    c.Bind<engine::di::IFactory<screens::AchievementViewHolder>>().To<screens::AchievementViewHolder::Factory>().AsTransient();
    // A further kind of holder needs a row of this shape, with its own class in the contract and
    // its own nested Factory behind it.
    c.Bind<engine::di::IFactory<screens::DailyBonusViewHolder>>().To<screens::DailyBonusViewHolder::Factory>().AsTransient();
}

}  // namespace terrarch::app
