// The game scene's bindings and scene objects.
#include "game/app/game_scene.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "game/app/pending_services.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/platform_shims.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/map/map_installer.hpp"
#include "game/world/map/tile_map_view.hpp"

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

}  // namespace

struct GameScene::Parts {
    std::unique_ptr<data::StaticDatabases> databases;
    core::Impls::BuildSetting buildSetting{core::EBuildType::Release, core::EStoreType::Editor};
    ecs::core::Impls::MirelTimeProvider time;
    ecs::core::Impls::MirelRandomProvider random;
    ecs::core::Impls::MirelSeedProvider seeds;
    PendingPlantService plants;
    PendingBuildingTileService buildingTiles;
    BrushWorldRect brushes;
    engine::scene::Scene scene;
    core::Impls::SceneCamera* camera = nullptr;
    render::OrthographicCamera* eye = nullptr;
    world::map::Impls::TileMapView* tileMapView = nullptr;
    di::Container container;  // last: disposed before what it refers to

    Parts(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder, const Bindings& first)
        : databases(data::StaticDatabases::Load(dataFolder)), scene("Game", &loop) {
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

        container.SetFrameLoop(loop);
        if (first) first(container);
        Bind();
        container.Start();
    }

    void Bind() {
        di::Container& c = container;
        data::BindDatabases(c, *databases);
        c.Bind<core::IBuildSetting>().FromInstance(static_cast<core::IBuildSetting&>(buildSetting));
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        c.Bind<ecs::core::ISeedProvider>().FromInstance(static_cast<ecs::core::ISeedProvider&>(seeds));
        c.BindInterfacesTo<ecs::core::Impls::CommandsesBuffer>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::TutorialUtils>().AsSingle();
        c.Bind<core::ISceneCamera>().FromInstance(static_cast<core::ISceneCamera&>(*camera));
        c.Bind<world::map::ITileMapView, ecs::core::IResetable>().FromInstance(*tileMapView);
        c.Bind<world::settlements::IPlantService>().FromInstance(
            static_cast<world::settlements::IPlantService&>(plants));
        c.Bind<world::settlements::IBuildingTileService>().FromInstance(
            static_cast<world::settlements::IBuildingTileService&>(buildingTiles));
        c.Bind<world::tools::IBrushService>().FromInstance(
            static_cast<world::tools::IBrushService&>(brushes));
        c.Install<world::map::MapInstaller>();
        c.Install<ecs::core::GameEcsInstaller>();
    }
};

GameScene::GameScene(engine::app::FrameLoop& loop, const std::filesystem::path& dataFolder, Bindings first)
    : parts_(std::make_unique<Parts>(loop, dataFolder, first)) {}

GameScene::~GameScene() = default;

void GameScene::Render(engine::render::SoftwareRenderer& renderer) {
    parts_->eye->Render(renderer);
}

engine::di::Container& GameScene::Container() {
    return parts_->container;
}

core::ISceneCamera& GameScene::Camera() {
    return *parts_->camera;
}

}  // namespace terrarch::app
