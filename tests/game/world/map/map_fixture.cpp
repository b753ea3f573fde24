// The map fixture's bindings, compiled once for every map test.
#include "tests/game/world/map/map_fixture.hpp"

#include "game/data/database_bindings.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/map/generation/map_installer.hpp"

namespace terrarch::world::map::test {

// Builds a scene with a camera and a tile map view, binds them with the loaded tables and the
// fixture's test doubles into one container, then offers steps to start that container and fill
// the map. The bindings refer to members of the fixture, so the map's services and the tests share
// the same random source, recorders and view, and a test can script or inspect them directly. Call
// Build with sides before Paint, because Paint reaches the tiles through the holder that Build
// initialises.
MapFixture::MapFixture() : databases(data::StaticDatabases::Load(data::DefaultDataFolder())) {
    ecs::core::CommandsPoolUtils::ClearAll();
    auto& eyeObject = scene.CreateObject("Camera");
    eye = &eyeObject.AddComponent<engine::render::OrthographicCamera>();
    camera = &eyeObject.AddComponent<core::Impls::SceneCamera>(eye, nullptr);
    auto& ground = scene.CreateObject("TileMapView");
    ground.GetTransform().SetPosition({-0.5f, -0.5f, 0.0f});
    view = &ground.AddComponent<Impls::TileMapView>(Impls::TileMapViewSettings{"Acid", {0, -0.5f, 0}});

    data::BindDatabases(c, *databases);
    c.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
    c.Bind<ecs::core::ISeedProvider>().FromInstance(static_cast<ecs::core::ISeedProvider&>(seeds));
    c.Bind<ecs::core::IWorldSeedNotes>().FromInstance(static_cast<ecs::core::IWorldSeedNotes&>(seedNotes));
    c.BindInterfacesTo<ecs::core::Impls::CommandsesBuffer>().AsSingle();
    ecs::core::BindContextFromInstance(c, contexts.Game());
    ecs::core::BindContextFromInstance(c, contexts.Tutorial());
    c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();
    c.BindInterfacesTo<ecs::core::Impls::TutorialUtils>().AsSingle();
    c.Bind<core::ISceneCamera>().FromInstance(static_cast<core::ISceneCamera&>(*camera));
    // One view answers to both interfaces, so what the map draws can be read back through the view
    // pointer.
    c.Bind<ITileMapView, ecs::core::IResetable>().FromInstance(*view);
    c.Bind<settlements::IPlantService>().FromInstance(static_cast<settlements::IPlantService&>(plants));
    c.Bind<settlements::IBuildingTileService>().FromInstance(
        static_cast<settlements::IBuildingTileService&>(buildingTiles));
    c.Bind<settlements::IDestroyingVisualizeService>().FromInstance(
        static_cast<settlements::IDestroyingVisualizeService&>(destroying));
    c.Bind<tools::IBrushService>().FromInstance(static_cast<tools::IBrushService&>(brushes));
    c.Install<MapInstaller>();
}

MapFixture::~MapFixture() {
    ecs::core::CommandsPoolUtils::ClearAll();
}

void MapFixture::Build(std::int32_t width, std::int32_t height) {
    c.Start();
    // With the default width of 0 only the container starts; map and holder are not initialised
    // here.
    if (width > 0) {
        Map().Initialize(width, height);
        Holder().Initialize(width, height);
    }
}

void MapFixture::Paint(const std::vector<std::string>& rows) {
    static constexpr std::pair<char, data::ETileType> kLetters[] = {
        {'W', data::ETileType::ShallowWater}, {'O', data::ETileType::Ocean},
        {'S', data::ETileType::Sand},         {'P', data::ETileType::Plain},
        {'F', data::ETileType::Forest},       {'G', data::ETileType::GroundPlain},
        {'H', data::ETileType::Hill},         {'R', data::ETileType::Rock}};
    const auto height = static_cast<std::int32_t>(rows.size());
    for (std::int32_t row = 0; row < height; ++row) {
        // The picture is read top down while y grows upwards: with four rows, row 0 lands on y = 3
        // and row 3 on y = 0. A picture shorter than the map therefore fills its bottom rows.
        const std::int32_t y = height - 1 - row;
        for (std::size_t x = 0; x < rows[static_cast<std::size_t>(row)].size(); ++x) {
            // A character without an entry in the table paints DeepOcean.
            data::ETileType type = data::ETileType::DeepOcean;
            for (const auto& [letter, painted] : kLetters)
                if (letter == rows[static_cast<std::size_t>(row)][x]) type = painted;
            // Writes the type straight to the tile, with no ChangeTile command and no drawing;
            // tests that need layers run ConfigureTile afterwards.
            Tile(static_cast<std::int32_t>(x), y).ReplaceTileType(type);
        }
    }
}

}  // namespace terrarch::world::map::test
