// Buildings in the running game scene on seed 42: requested through the commands buffer, created, shown
// and, once the main hut's construction work runs out, completed with its sound, event and picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/building_views.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::world::settlements {
namespace {

using core::Vector2Short;
using data::EObjectType;
using ecs::generated::GameEntity;
using progression::Events::SettlementCompleteBuildingEvent;

class BuildingsSceneAudio final : public core::IWorldAudioEngine {
  public:
    // Drops the position; this test compares names and how often they were played.
    void Play(const std::string& name, engine::scene::Vector3) override { played.push_back(name); }
    std::vector<std::string> played;
};

/// The first place from the map's centre outwards where the whole group fits on suitable, free land.
Vector2Short FindPlace(IBuildingPlacementService& placement, const core::RectPoints& map) {
    const Vector2Short centre(map.x + map.width / 2, map.y + map.height / 2);
    // Each radius scans its full square again, but the smaller squares have already failed, so a
    // hit lies on the new outer ring. Radius 1 tries nine cells, starting at (-1, -1) from the
    // centre. Near the edge the offsets can ask about cells off the map, which is left to
    // CanPlaceDefault.
    for (int radius = 0; radius < map.width / 2; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Vector2Short p = centre + Vector2Short(dx, dy);
                // These offsets must match the ones requested in the test below. Nothing is placed
                // during the search, so each building is checked against the existing world and
                // not against the rest of the group; the offsets themselves must keep the five
                // apart.
                const bool fits = placement.CanPlaceDefault(EObjectType::HumanMainHut, p) &&
                                  placement.CanPlaceDefault(EObjectType::HumanHut, p + Vector2Short(3, -1)) &&
                                  placement.CanPlaceDefault(EObjectType::WoodenWall, p + Vector2Short(-1, -3)) &&
                                  placement.CanPlaceDefault(EObjectType::WoodenWall, p + Vector2Short(0, -3)) &&
                                  placement.CanPlaceDefault(EObjectType::WoodenWall, p + Vector2Short(1, -3));
                if (fits) return p;
            }
        }
    }
    // Marks the test as failed without stopping it; the caller goes on with the centre.
    ADD_FAILURE() << "no land for the buildings on seed 42";
    return centre;
}

TEST(BuildingsScene, RequestedBuildingsAreShownAndTheMainHutCompletes) {
    // Seeds the generator before the scene is built, so the world, and with it the place found, is
    // the same on each run.
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    app::testing::TempDataFolder prefs;
    app::testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    // One frame runs before the container is used, so the world is up when FindPlace looks for
    // land.
    loop.RunFrame();
    auto& c = scene.Container();
    auto& placement = c.Resolve<IBuildingPlacementService>();
    auto& game = c.Resolve<ecs::core::IGameUtils>();
    const Vector2Short at = FindPlace(placement, c.Resolve<map::IMap>().RectPoints());

    auto& commands = c.Resolve<ecs::core::ICommandsBuffer>();
    // The false here sets the main hut apart: it starts unfinished and has work left, while the
    // other four requests pass true and must not add a construction sound.
    commands.New<ecs::core::CreateBuilding>().Build(EObjectType::HumanMainHut, at, false, 0, ecs::core::Uid::Empty);
    commands.New<ecs::core::CreateBuilding>().Build(EObjectType::HumanHut, at + Vector2Short(3, -1), true, 0,
                                                    ecs::core::Uid::Empty);
    for (int dx = -1; dx <= 1; ++dx)
        commands.New<ecs::core::CreateBuilding>().Build(EObjectType::WoodenWall, at + Vector2Short(dx, -3), true, 0,
                                                        ecs::core::Uid::Empty);
    BuildingsSceneAudio audio;
    // Keeps the scene's own engine so that it can be put back at the end. The swap has to come
    // before the next frame, which creates the buildings and plays the sound.
    core::IWorldAudioEngine& sceneAudio = core::AudioEngine::World();
    core::AudioEngine::SetWorld(&audio);
    loop.RunFrame();
    auto group = game.BuildingsGroup();
    std::vector<GameEntity*> buildings;  // the requested ones: the world's fish places stand beside them
    for (GameEntity* building : group.List())
        if (building->ObjectType().Value != EObjectType::FishPlace) buildings.push_back(building);
    ASSERT_EQ(buildings.size(), 5u);
    // the instantiation system gave each its view in the update that made it
    for (GameEntity* building : buildings)
        EXPECT_TRUE(building->HasLink());
    GameEntity* mainHut = nullptr;
    for (GameEntity* building : buildings)
        if (building->ObjectType().Value == EObjectType::HumanMainHut) mainHut = building;
    // Stops the test here on failure, because the pointer is dereferenced right after.
    ASSERT_NE(mainHut, nullptr);
    EXPECT_GT(mainHut->Progress().Value, 0);
    EXPECT_EQ(audio.played, std::vector<std::string>{"BuildingConstruction"});  // its construction started

    // the walls stand in a row: the middle one connects left and right
    auto& tiles = c.Resolve<IBuildingTileService>();
    // The tiles are stored row by row, x + y * width. With at = (20, 15) and a width of 100, the
    // middle wall at (20, 12) is entry 1220.
    EXPECT_EQ(tiles.BuildingTiles()[static_cast<std::size_t>(at.x + (at.y - 3) * c.Resolve<map::IMap>().RectPoints().width)],
              EObjectType::WoodenWall);
    EXPECT_NE(tiles.GetBuildingLayerMask(at + Vector2Short(0, -3)), 0);

    auto& prefabs = c.Resolve<data::IBuildingPrefabsDatabase>();
    auto& sprites = c.Resolve<IBuildingSpriteSource>();
    // Remembered before completion, to show afterwards that the same variant was kept.
    const std::int32_t variant = mainHut->SpriteIndex().Value;
    const data::WeightBuildingSprite* row = nullptr;
    // The loop takes references, so row points into the database's own data and stays valid after
    // the loop; with a copy per step it would dangle.
    for (const data::BuildingSpritesVo& r : prefabs.Get())
        if (r.type == EObjectType::HumanMainHut) row = &r.levels.at(0).sprites.at(static_cast<std::size_t>(variant));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(mainHut->Sprite().Value, sprites.BuildingSprite(row->construction));

    // Subscribed only now, so events of the earlier frames are not counted.
    std::vector<SettlementCompleteBuildingEvent> events;
    auto subscription = progression::GameEventService::OnEventObservable<SettlementCompleteBuildingEvent>().Subscribe(
        [&events](const SettlementCompleteBuildingEvent& e) { events.push_back(e); });
    // The start and the end of construction play the same name, so the first one must be cleared
    // to count the second.
    audio.played.clear();
    // Ends the work by hand; the completion itself is left to the scene's own systems, which must
    // do it within the next frame.
    mainHut->ReplaceProgress(0);
    loop.RunFrame();
    EXPECT_EQ(audio.played, std::vector<std::string>{"BuildingConstruction"});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ObjectType, EObjectType::HumanMainHut);
    EXPECT_EQ(mainHut->SpriteIndex().Value, variant);
    EXPECT_EQ(mainHut->Sprite().Value, sprites.BuildingSprite(row->completed));
    // The recorder is a local declared after the scene and is destroyed before it, so the scene's
    // engine must be back in place for the remaining frame and the teardown.
    core::AudioEngine::SetWorld(&sceneAudio);

    // Aims at a point between the main hut, the hut to its right and the walls at y - 3, so that
    // the group is in view. The frame that follows runs before the picture is rendered.
    scene.Camera().SetPosition({static_cast<float>(at.x) + 1.0f, static_cast<float>(at.y) - 1.0f});
    scene.Camera().SetSize(6.0f);
    loop.RunFrame();
    engine::render::SoftwareRenderer renderer(240, 160);
    scene.Render(renderer);
    const std::filesystem::path out = std::filesystem::path(TERRARCH_TEST_OUTPUT_DIR) / "buildings.png";
    std::string error;
    // The picture is for looking at: the test checks that it can be saved, not what it shows.
    EXPECT_TRUE(engine::render::SavePng(renderer.Frame(), out, &error)) << error;
}

}  // namespace
}  // namespace terrarch::world::settlements
