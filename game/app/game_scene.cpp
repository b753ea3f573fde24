// The game scene's bindings and scene objects.
#include "game/app/game_scene.hpp"

#include "engine/app/player_prefs.hpp"
#include "engine/app/work_threads.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "game/app/ai_installer.hpp"
#include "game/app/pending_services.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/main_audio_engine.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/update_phases.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/particles.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/persistence/app_version_service.hpp"
#include "game/persistence/crash_checker.hpp"
#include "game/persistence/dao.hpp"
#include "game/persistence/game_mode_service.hpp"
#include "game/persistence/game_save_dao_installer.hpp"
#include "game/persistence/player_prefs_manager.hpp"
#include "game/persistence/profile_installers.hpp"
#include "game/persistence/state_access_installer.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/pixel_block_views.hpp"
#include "game/world/map/tile_map_view.hpp"
#include "game/app/game_feature_installers.hpp"
#include "game/app/game_installer.hpp"
#include "game/app/pools_installer.hpp"
#include "game/world/tools/particle_templates.hpp"
#include "game/app/tutorial_installer.hpp"
#include "game/app/tools_installer.hpp"
#include "game/world/tools/plant_tool_strategies.hpp"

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

        auto& audio = scene.CreateObject("Audio");
        mainAudio = &audio.AddComponent<core::Impls::MirelMainAudioEngine>(
            audioPacks, audio.AddComponent<engine::audio::AudioSource>());

        container.SetFrameLoop(loop);
        if (first) first(container);
        Bind();
        container.Start();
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

    /// What the project container binds for the whole run (its databases, build setting, providers,
    /// player preferences, game mode, crash checker and the project side of the click sounds), bound here
    /// until the game scene runs under a project container.
    void BindProjectRows(di::Container& c) {
        data::BindDatabases(c, *databases);
        c.Bind<core::IBuildSetting>().FromInstance(static_cast<core::IBuildSetting&>(buildSetting));
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        c.Bind<ecs::core::ISeedProvider>().FromInstance(static_cast<ecs::core::ISeedProvider&>(seeds));
        c.InstallSignalBus();
        c.BindInterfacesTo<persistence::CrashChecker>().AsSingle().NonLazy();  // observes the log from the start
        core::ResourceSubstitute::BindSubstituteInterfacesTo<ecs::core::IDateTimeProvider,
                                                             ecs::core::Impls::DateTimeProvider>(c)
            .AsSingle();
        // the "FirstStartMainMenu" flag goes to the store itself, so the store is bound beside the manager
        c.Bind<engine::app::PlayerPrefsStore>().FromInstance(prefsStore);
        core::ResourceSubstitute::BindSubstituteInterfacesTo<persistence::IPlayerPrefsManager,
                                                             persistence::PersistancePlayerPrefsManager>(c)
            .AsSingle();
        c.BindInterfacesTo<persistence::GameModeService>().AsSingle();
        c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionButtonSubscriber>().AsSingle();
        c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionClickableSubscriber>().AsSingle();
        c.Bind<core::IUiReflectionSubscriber>().To<core::Impls::Subscribers::UiReflectionToggleSubscriber>().AsSingle();
    }

    void Bind() {
        di::Container& c = container;
        BindProjectRows(c);
        // The scene's own ground: the local window layer's signals (the tools open the not-enough-mana
        // window on it, heard by no window yet), the loop's dispatcher that brings the world files' results
        // back, the private data folder, the sprites, the app's version and the extra frame phases.
        ui::framework::BindUiSignals(c, ui::framework::EWindowLayer::Local);
        c.Bind<engine::app::Dispatcher>().FromInstance(frameLoop.GetDispatcher());
        c.Bind<persistence::PrivateDataFolder>().FromInstance(privateData);
        c.Bind<core::PixelSpriteCatalogue>().FromInstance(sprites);
        c.BindInterfacesTo<persistence::BuildAppInfo>().AsSingle();
        c.Install<core::UpdateManagersInstaller>();  // the end-of-frame and late-fixed phases
        // Stand-ins until the HUD and the settlement bot exist, and the pointer the plant tools read.
        c.Bind<world::tools::IBrushButtonView>().FromInstance(
            static_cast<world::tools::IBrushButtonView&>(brushButton));
        c.BindInterfacesTo<PendingAvailableBuildingManager>().AsSingle();
        c.BindInterfacesTo<PendingSettlementBotExecutor>().AsSingle();
        c.BindInterfacesTo<PendingSettlementBotContextsHolder>().AsSingle();
        c.Bind<world::tools::IPointerScreenPosition>().To<world::tools::Impls::InputPointerScreenPosition>().AsSingle();

        // The game scene's installers, in their order on the scene.
        GameInstaller game(*camera);
        c.Install(game);
        GameUiInstaller gameUi(scene);
        c.Install(gameUi);
        MapInstaller mapViews({*tileMapView, *blinkView, *fireView, *burntView, *pixelBlockMaterials});
        c.Install(mapViews);
        c.Install<persistence::GameSaveDaoInstaller>();
        c.Install<persistence::DaoStatesInstaller>();
        c.Install<persistence::AppPatchInstaller>();
        c.Install<persistence::StateAccessInstaller>();  // capture and apply of the world, with the record pools
        GameAudioInstaller gameAudio(scene, audioPacks);
        c.Install(gameAudio);
        c.Install<ToolsInstaller>();
        c.Install<TutorialInstaller>();
        PoolsInstaller pools(scene, particleTemplates, *effectSprites);
        c.Install(pools);
        // every action builds its tree here: a task the shipped trees name but nobody bound stops the start
        c.Install<AiInstaller>();
        c.Install<ecs::core::GameEcsInstaller>();  // the entity world: its contexts, every system, the runner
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
