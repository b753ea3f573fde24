// The game scene's bindings and scene objects.
#include "game/app/game_scene.hpp"

#include <stdexcept>
#include "engine/di/scene_context.hpp"
#include "game/app/project_installers.hpp"
#include "game/app/scene_service.hpp"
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
#include "game/app/unit_view_templates.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/platform/localization_injector.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_reflection.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/update_phases.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/particles.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/debug/debug_installers.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/app/system_registration_table.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/files/game_save_dao_installer.hpp"
#include "game/persistence/world/progress_service.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "game/persistence/states/unlocked_world_slots_state.hpp"
#include "game/persistence/files/world_slots_service.hpp"
#include "game/data/save_slots.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/states/profile_installers.hpp"
#include "game/persistence/records/object_levels.hpp"
#include "game/persistence/world/state_access_installer.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/generation/map_installer.hpp"
#include "game/world/map/views/pixel_block_views.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/data/flight_settings.hpp"
#include "game/world/map/touch/touch_strategies.hpp"
#include "game/world/settlements/objects/settlement_view_pools.hpp"
#include "game/world/settlements/life/settlements_installer.hpp"
#include "game/world/tools/disasters/disaster_views.hpp"
#include "game/world/tools/particles/particle_templates.hpp"
#include "game/world/tools/particles/projectile_viewer.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/skills/skills_installer.hpp"
#include "game/world/units/life/units_installer.hpp"
#include "game/app/game_feature_installers.hpp"
#include "game/app/game_installer.hpp"
#include "game/app/pools_installer.hpp"
#include "game/app/tutorial_installer.hpp"
#include "game/app/tools_installer.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"
// the contracts of the classes bound here, whose types the container names
#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_views.hpp"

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
    data::StaticDatabases* databases;  // the project's
    engine::app::FrameLoop& frameLoop;
    core::PixelSpriteCatalogue sprites = core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    world::tools::ParticleTemplates particleTemplates;  // outlives the objects: its pools' views are made from it
    engine::scene::Scene& scene;
    std::unique_ptr<engine::tween::TweenManager> tweens;  // gone before the objects it moves
    std::unique_ptr<core::PixelSpriteCatalogue> effectSprites;
    core::Impls::SceneCamera* camera = nullptr;
    render::OrthographicCamera* eye = nullptr;
    world::map::Impls::TileMapView* tileMapView = nullptr;
    std::unique_ptr<world::map::PixelBlockMaterials> pixelBlockMaterials;
    world::map::BurntPixelBlocksView* burntView = nullptr;
    world::map::FirePixelBlocksView* fireView = nullptr;
    world::map::BlinkPixelBlocksView* blinkView = nullptr;
    di::SceneContext* context = nullptr;  // on the scene's "GameContext" object: it owns the container

    Parts(engine::scene::Scene& gameScene, di::Container& project, const Bindings& first)
        : databases(&project.Resolve<data::StaticDatabases>()),
          frameLoop(project.Resolve<engine::app::FrameLoop>()),
          scene(gameScene),
          tweens(std::make_unique<engine::tween::TweenManager>(&frameLoop)),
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


        context = &scene.CreateObject(SceneService::kGameContext).AddComponent<di::SceneContext>(project, false);
        context->AddInstaller([this, first](di::Container& c) {
            BindAllScenesHandlers(c);  // the project's handlers, made anew in every scene
            if (first) first(c);
            Bind(c);
        });
    }

    /// The container first, while every object it refers to lives; then the tweens; then the objects,
    /// while the templates and sprites they were made from still live.
    ~Parts() {
        context->Release();
        tweens.reset();
        while (scene.RootCount() > 0)
            scene.DestroyImmediate(scene.GetRoot(scene.RootCount() - 1).GetGameObject());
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

    void Bind(di::Container& c) {
        // The scene's own ground: the local window layer's signals and windows controller (the HUD opens
        // on it), the loop's dispatcher that brings the world files' results
        // back, the sprites and the extra frame phases.
        UiInstaller(ui::framework::EWindowLayer::Local).InstallBindings(c);
        c.Bind<engine::app::Dispatcher>().FromInstance(frameLoop.GetDispatcher());
        c.Bind<core::PixelSpriteCatalogue>().FromInstance(sprites);
        c.Install<core::UpdateManagersInstaller>();  // the end-of-frame and late-fixed phases
        // The pointer the plant tools read (through the registry: a scenario's synthetic touches never move
        // the device's pointer).
        core::ResourceSubstitute::BindFromSubstitute<world::tools::IPointerScreenPosition,
                                                     world::tools::Impls::InputPointerScreenPosition>(c)
            .AsSingle();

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
        c.BindInterfacesTo<persistence::ObjectLevelTable>().AsSingle();  // the levels a loaded world may hold
        GameAudioInstaller gameAudio(scene);
        c.Install(gameAudio);
        c.Install<ToolsInstaller>();
        c.Install<TutorialInstaller>();
        PoolsInstaller pools(scene, particleTemplates, *effectSprites);
        c.Install(pools);
        // every action builds its tree here: a task the shipped trees name but nobody bound stops the start
        c.Install<AiInstaller>();
        c.Install<debug::GameDebugUiInstaller>(scene);  // Debug builds: the debug panel and the overlay pass
        c.Install<ecs::core::GameEcsInstaller>();  // the entity world: its contexts, every system, the runner
        platform::LocalizationSceneInstaller().InstallBindings(c);  // the views' texts, after everything else
    }
};

GameScene::GameScene(engine::scene::Scene& scene, engine::di::Container& project, Bindings first)
    : parts_(std::make_unique<Parts>(scene, project, first)) {}

GameScene::~GameScene() = default;

void GameScene::Render(engine::render::SoftwareRenderer& renderer) {
    parts_->eye->Render(renderer);
    debug::DrawDebugOverlays(Container(), renderer);  // Debug builds: the gizmo and GUI overlays
    engine::ui::DrawCanvases(renderer);  // the interface over the world
}

engine::di::SceneContext& GameScene::Context() {
    return *parts_->context;
}

engine::di::Container& GameScene::Container() {
    engine::di::Container* container = parts_->context->GetContainer();
    if (!container) throw std::logic_error("[GameScene] The game context has not run");
    return *container;
}

core::ISceneCamera& GameScene::Camera() {
    return *parts_->camera;
}

void BuildGameScene(engine::scene::Scene& scene, engine::di::Container& project) {
    scene.Keep(std::make_shared<GameScene>(scene, project));
}

}  // namespace terrarch::app
