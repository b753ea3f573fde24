// The game scene's bindings and scene objects.
#include "game/app/game_scene.hpp"

#include "engine/app/player_prefs.hpp"
#include "engine/app/work_threads.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/ai_installer.hpp"
#include "game/app/pending_services.hpp"
#include "game/app/unit_view_templates.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/core/main_audio_engine.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/core/world_audio_engine.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/update_phases.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/particles.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/tools_database.hpp"
#include "game/ecs/generated/input_context.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/persistence/app_version_service.hpp"
#include "game/persistence/crash_checker.hpp"
#include "game/persistence/dao.hpp"
#include "game/persistence/game_mode_service.hpp"
#include "game/persistence/game_save_dao_installer.hpp"
#include "game/persistence/progress_service.hpp"
#include "game/persistence/world_preview.hpp"
#include "game/persistence/unlocked_world_slots_state.hpp"
#include "game/persistence/world_slots_service.hpp"
#include "game/data/save_slots.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/persistence/player_prefs_manager.hpp"
#include "game/persistence/profile_installers.hpp"
#include "game/persistence/state_access_installer.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/camera_service.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_installer.hpp"
#include "game/world/map/pixel_block_views.hpp"
#include "game/world/map/tile_map_view.hpp"
#include "game/world/map/world_effect_pools.hpp"
#include "game/data/flight_settings.hpp"
#include "game/world/map/touch_strategies.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/settlements/settlement_view_pools.hpp"
#include "game/world/settlements/settlements_installer.hpp"
#include "game/world/tools/disaster_views.hpp"
#include "game/world/tools/particle_templates.hpp"
#include "game/world/tools/projectile_viewer.hpp"
#include "game/app/pools_installer.hpp"
#include "game/app/tools_installer.hpp"
#include "game/ecs/core/unit_looks.hpp"
#include "game/world/settlements/item_factory.hpp"
#include "game/world/tools/particle_effect_service_impl.hpp"
#include "game/world/tools/particle_strategies.hpp"
#include "game/world/settlements/lifetime_system.hpp"
#include "game/world/tools/drop_particle_strategies.hpp"
#include "game/world/units/projectile_damage.hpp"
#include "game/world/units/unit_factory.hpp"
#include "game/world/tools/brush_service_impl.hpp"
#include "game/world/tools/tool_lock_service.hpp"
#include "game/world/tools/plant_tool_strategies.hpp"
#include "game/world/tools/tool_service.hpp"
#include "game/world/units/action_helping_services.hpp"
#include "game/world/units/skills_installer.hpp"
#include "game/world/units/units_installer.hpp"

namespace terrarch::app {

namespace {

namespace render = engine::render;
namespace di = engine::di;

// The ground's shadow falls on the water and lava layers and under the land ones; half a tile south of
// the shore that casts it.
constexpr const char* kShadowAfterLayer = "Acid";
constexpr engine::scene::Vector3 kShadowOffset{0.0f, -0.5f, 0.0f};
constexpr engine::scene::Vector3 kTileMapPosition{-0.5f, -0.5f, 0.0f};  // tile (x, y) centred on (x, y)
constexpr float kCameraDepth = -10.0f;
// the canvas covers the screen the game was made for; the renderer's own size is applied at each draw
constexpr int kCanvasWidth = 960;
constexpr int kCanvasHeight = 640;
// the overlays lie over the whole world: darkening, then fire, then the flash of a changed tile
constexpr int kOverlaySortingLayer = 1;
constexpr int kBurntOverlayOrder = 0;
constexpr int kFireOverlayOrder = 1;
constexpr int kBlinkOverlayOrder = 2;

}  // namespace

/// Restarts the process-wide identity sequence: a game scene holds a world of its own, new or loaded, and
/// what its entities show (a plant's mirroring) follows their identities, so the same seed draws the same
/// picture in every scene of a process.
struct FreshIdentities {
    FreshIdentities() { ecs::core::UidGenerator::Clear(); }
};

struct GameScene::Parts {
    FreshIdentities identities;  // first: before any entity of this scene takes an identity
    std::unique_ptr<data::StaticDatabases> databases;
    core::Impls::BuildSetting buildSetting{core::EBuildType::Release, core::EStoreType::Editor};
    ecs::core::Impls::MirelTimeProvider time;
    ecs::core::Impls::MirelRandomProvider random;
    ecs::core::Impls::MirelSeedProvider seeds;
    engine::app::PlayerPrefsStore prefsStore;
    persistence::PrivateDataFolder privateData;
    engine::app::FrameLoop& frameLoop;
    core::PixelSpriteCatalogue sprites = core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    PendingBrushButtonView brushButton;
    PendingAudioPacks audioPacks;  // before the scene: the audio engine on it refers to it
    world::tools::ParticleTemplates particleTemplates;  // before the scene: its pools' views are made from it
    engine::scene::Scene scene;
    engine::tween::TweenManager tweens;  // after the scene: gone before the objects it moves
    std::unique_ptr<core::PixelSpriteCatalogue> effectSprites;
    core::Impls::SceneCamera* camera = nullptr;
    render::OrthographicCamera* eye = nullptr;
    world::map::Impls::TileMapView* tileMapView = nullptr;
    std::unique_ptr<world::map::PixelBlockMaterials> pixelBlockMaterials;
    world::map::BurntPixelBlocksView* burntView = nullptr;
    world::map::FirePixelBlocksView* fireView = nullptr;
    world::map::BlinkPixelBlocksView* blinkView = nullptr;
    core::Impls::MirelMainAudioEngine* mainAudio = nullptr;
    core::Impls::UiCamera* uiCamera = nullptr;
    std::unique_ptr<core::Impls::GameCanvasHolder> canvasHolder;
    di::Container container;  // last: disposed before what it refers to

    Parts(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder,
          const std::filesystem::path& privateFolder, const Bindings& first)
        : databases(data::StaticDatabases::Load(dataFolder)),
          prefsStore(privateFolder),
          privateData{privateFolder},
          frameLoop(loop),
          scene("Game", &loop),
          tweens(&loop),
          effectSprites(std::make_unique<core::PixelSpriteCatalogue>(
              core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder()))) {
        auto& cameraObject = scene.CreateObject("SceneCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, kCameraDepth});
        auto& shake = scene.CreateObject("Shake", &cameraObject.GetTransform());
        eye = &shake.AddComponent<render::OrthographicCamera>();
        eye->SetBackgroundColor(render::Color::Hex(0x0b2e6b));
        camera = &cameraObject.AddComponent<core::Impls::SceneCamera>(eye, &shake.GetTransform());

        auto& ground = scene.CreateObject("TileMapView");
        ground.GetTransform().SetPosition(kTileMapPosition);
        tileMapView = &ground.AddComponent<world::map::Impls::TileMapView>(
            world::map::Impls::TileMapViewSettings{kShadowAfterLayer, kShadowOffset});
        BuildPixelBlockViews();

        BuildCanvas();
        auto& audio = scene.CreateObject("Audio");
        mainAudio = &audio.AddComponent<core::Impls::MirelMainAudioEngine>(
            audioPacks, audio.AddComponent<engine::audio::AudioSource>());
        scene.CreateObject("WorldAudio").AddComponent<core::Impls::MirelWorldAudioEngine>(audioPacks);

        container.SetFrameLoop(loop);
        if (first) first(container);
        Bind();
        container.Start();
    }

    /// Player preferences, the game mode, the crash checker, the profile files and states, and the app
    /// version with its update handlers. The "FirstStartMainMenu" flag goes to the store itself, so the
    /// store is bound beside the manager.
    void BindPersistence(di::Container& c) {
        c.Bind<engine::app::PlayerPrefsStore>().FromInstance(prefsStore);
        core::ResourceSubstitute::BindSubstituteInterfacesTo<persistence::IPlayerPrefsManager,
                                                             persistence::PersistancePlayerPrefsManager>(c)
            .AsSingle();
        c.BindInterfacesTo<persistence::GameModeService>().AsSingle();
        c.BindInterfacesTo<persistence::CrashChecker>().AsSingle().NonLazy();  // observes the log from the start
        c.BindInterfacesTo<persistence::BuildAppInfo>().AsSingle();
        core::ResourceSubstitute::BindSubstituteInterfacesTo<ecs::core::IDateTimeProvider,
                                                             ecs::core::Impls::DateTimeProvider>(c)
            .AsSingle();
        c.Bind<persistence::PrivateDataFolder>().FromInstance(privateData);
        c.Install<persistence::DaoStatesInstaller>();  // needs the signal bus
        c.Install<persistence::AppPatchInstaller>();
        c.Install<persistence::StateAccessInstaller>();  // capture and apply of the world, with the record pools
        // the world files and previews, whose results come back through the loop's dispatcher
        c.Bind<engine::app::Dispatcher>().FromInstance(frameLoop.GetDispatcher());
        c.Install<persistence::GameSaveDaoInstaller>();
        c.BindInterfacesTo<persistence::PreviewDaoFactory>().AsSingle();
        c.BindInterfacesTo<persistence::CurrentWorldPreviewFactory>().AsSingle();
        c.BindInterfacesTo<persistence::PreviewTextureFactory>().AsSingle();
        c.BindInterfacesTo<persistence::WorldPreviewService>().AsSingle();
        c.BindInterfacesTo<persistence::WorldSlotsService>().AsSingle();
        // the autosave and the slot saves; the scene's end finishes a save in flight
        c.BindInterfacesTo<persistence::ProgressService>().AsSingle();
        c.BindInterfacesTo<persistence::SaveOrLoadWorldService>().AsSingle();
    }

    /// The three overlay views over the map, with their materials.
    void BuildPixelBlockViews() {
        namespace map = world::map;
        pixelBlockMaterials = std::make_unique<map::PixelBlockMaterials>(*databases->particleSystem);
        const map::PixelBlockMaterials& m = *pixelBlockMaterials;
        burntView = &scene.CreateObject("BurntPixelBlocksView")
                         .AddComponent<map::BurntPixelBlocksView>(
                             map::PixelBlocksViewSettings{m.Burnt(), kOverlaySortingLayer, kBurntOverlayOrder});
        fireView = &scene.CreateObject("FirePixelBlocksView")
                        .AddComponent<map::FirePixelBlocksView>(
                            map::PixelBlocksViewSettings{m.Fire(), kOverlaySortingLayer, kFireOverlayOrder});
        blinkView = &scene.CreateObject("BlinkPixelBlocksView")
                         .AddComponent<map::BlinkPixelBlocksView>(
                             map::PixelBlocksViewSettings{m.Blink(), kOverlaySortingLayer, kBlinkOverlayOrder});
    }

    /// The game's canvas over the world, with its raycaster and the camera that looks at it in pixels.
    void BuildCanvas() {
        engine::ui::Canvas::SetScreenSize(kCanvasWidth, kCanvasHeight);
        auto& canvasObject = engine::ui::CreateUiObject(scene, "GameCanvas");
        auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
        canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
        auto& cameraObject = scene.CreateObject("UiCamera", &canvasObject.GetTransform());
        cameraObject.GetTransform().SetLocalPosition({kCanvasWidth / 2.0f, kCanvasHeight / 2.0f, kCameraDepth});
        auto& uiEye = cameraObject.AddComponent<render::OrthographicCamera>(kCanvasWidth, kCanvasHeight);
        uiEye.SetOrthographicSize(kCanvasHeight / 2.0f);
        canvas.SetWorldCamera(&uiEye);
        uiCamera = &cameraObject.AddComponent<core::Impls::UiCamera>(&uiEye);
        canvasHolder = std::make_unique<core::Impls::GameCanvasHolder>(canvas, engine::ui::RectTransform::Of(canvasObject));
    }

    void Bind() {
        di::Container& c = container;
        data::BindDatabases(c, *databases);
        c.Bind<core::IBuildSetting>().FromInstance(static_cast<core::IBuildSetting&>(buildSetting));
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        c.Bind<ecs::core::ISeedProvider>().FromInstance(static_cast<ecs::core::ISeedProvider&>(seeds));
        c.BindInterfacesTo<ecs::core::Impls::CommandsesBuffer>().AsSingle();
        c.BindInterfacesTo<ecs::core::SchedulersService>().AsSingle();  // a reset drops the pending tasks
        c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::TutorialUtils>().AsSingle();
        c.Bind<core::ISceneCamera>().FromInstance(static_cast<core::ISceneCamera&>(*camera));
        c.Bind<world::map::ITileMapView, ecs::core::IResetable>().FromInstance(*tileMapView);
        c.Bind<world::map::PixelBlockMaterials>().FromInstance(*pixelBlockMaterials);
        c.Bind<world::map::IPixelBlockView>().FromInstance(*burntView);
        c.Bind<world::map::IPixelBlockView>().FromInstance(*fireView);
        c.Bind<world::map::IPixelBlockView>().FromInstance(*blinkView);
        c.Bind<world::tools::IBrushButtonView>().FromInstance(
            static_cast<world::tools::IBrushButtonView&>(brushButton));
        c.BindInterfacesTo<world::tools::Impls::ToolService>().AsSingle();
        c.BindInterfacesTo<world::tools::Impls::BrushService>().AsSingle();
        c.BindInterfacesTo<world::tools::Impls::ToolLockService>().AsSingle();
        c.Bind<world::tools::IPointerScreenPosition>().To<world::tools::Impls::InputPointerScreenPosition>().AsSingle();
        c.Install<ToolsInstaller>();
        c.BindInterfacesTo<ecs::core::Impls::EffectUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::SettlementUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::WorldUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::ItemUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::SkillUtils>().AsSingle();
        c.BindInterfacesTo<PendingAvailableBuildingManager>().AsSingle();
        c.BindInterfacesTo<world::tools::ProjectileViewerService>().AsSingle();
        // the tools open the not-enough-mana window on the local layer (heard by no window yet)
        c.InstallSignalBus();
        ui::framework::BindUiSignals(c, ui::framework::EWindowLayer::Local);
        // what the unit AI systems call, until the settlement bot lands
        c.BindInterfacesTo<PendingSettlementBotExecutor>().AsSingle();
        c.BindInterfacesTo<PendingSettlementBotContextsHolder>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::GrenadeExplosionRectParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::MeteoriteExplosionRectParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::NapalmExplosionRectParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::BombExplosionRectParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::HeatBrushParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::PlagueBrushParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::LightingParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::DustParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::SteamParticleStrategy>().AsSingle();
        c.BindInterfacesTo<world::tools::LavaBallisticParticleStrategySystem>().AsSingle();  // a scene singleton
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::ProhibitedParticleStrategy>().AsSingle();
        c.Bind<world::tools::IUseParticleStrategy>().To<world::tools::BlackHoleExplosionRectParticleStrategy>().AsSingle();
        c.BindInterfacesTo<world::tools::Impls::ParticleEffectService>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::InputUtils>().AsSingle();
        c.Bind<core::IGameCanvasHolder, core::ICanvasHolder>().FromInstance(*canvasHolder);
        c.Bind<core::IUiCamera>().FromInstance(static_cast<core::IUiCamera&>(*uiCamera));
        // the click sounds of every view bound in this container (none yet: the screens come later)
        c.BindInterfacesTo<core::Impls::UiReflectionManager>().AsSingle();
        c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionButtonSubscriber>().AsSingle();
        c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionClickableSubscriber>().AsSingle();
        c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionToggleSubscriber>().AsSingle();
        c.BindInterfacesTo<core::UiReflectionAudioManager>().AsSingle();
        BindPersistence(c);
        c.Install<core::UpdateManagersInstaller>();  // the end-of-frame and late-fixed phases
        c.Install<world::map::MapInstaller>();
        c.BindInterfacesTo<world::map::CameraService>().AsSingle();
        c.BindInterfacesTo<world::map::CameraShakeService>().AsSingle();
        // the touch surface, hidden until the HUD window that shows it exists
        world::map::BindTouchInput(c, canvasHolder->CanvasTransform().GetTransform());
        c.Install<world::units::UnitsInstaller>();
        c.Install<world::units::SkillsInstaller>();  // the summons reach the action library lazily
        c.Bind<ecs::core::IUnitLooks>().To<ecs::core::Impls::UnitLooks>().AsSingle();
        c.BindInterfacesTo<world::units::Impls::UnitModelFactory>().AsSingle();
        c.BindInterfacesTo<world::units::Impls::UnitFactory>().AsSingle();
        c.Bind<core::PixelSpriteCatalogue>().FromInstance(sprites);
        c.Install<world::settlements::SettlementsInstaller>();
        c.BindInterfacesTo<world::settlements::Impls::ItemFactory>().AsSingle();
        PoolsInstaller pools(scene, particleTemplates, *effectSprites);
        c.Install(pools);
        // every action builds its tree here: a task the shipped trees name but nobody bound stops the start
        c.BindInterfacesTo<world::units::Impls::WeightHelpingService>().AsSingle();
        c.BindInterfacesTo<world::units::Impls::AttackHelpingService>().AsSingle();
        c.Install<AiInstaller>();
        c.Install<ecs::core::GameEcsInstaller>();
    }
};

GameScene::GameScene(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& privateFolder, Bindings first)
    : parts_(std::make_unique<Parts>(loop, dataFolder, privateFolder, first)) {}

GameScene::~GameScene() = default;

void GameScene::Render(engine::render::SoftwareRenderer& renderer) {
    parts_->eye->Render(renderer);
    engine::ui::DrawCanvases(renderer);  // the interface over the world
}

engine::di::Container& GameScene::Container() {
    return parts_->container;
}

core::ISceneCamera& GameScene::Camera() {
    return *parts_->camera;
}

}  // namespace terrarch::app
