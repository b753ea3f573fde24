// Spawning in the running game scene on seed 42 with 1,000 mana: taps of the chicken, sheep, wolf and
// human tools near the map's centre, through the tool requests of the Input context, and a zombie house
// beside them. After 20 s of game time, the creatures acting meanwhile, the house has made its three
// zombies, the world's figures equal a count of the entities, and the picture is kept as spawn.png.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/world_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

using core::Vector2Short;
using data::EObjectType;
using data::EToolType;
using ecs::generated::GameEntity;

constexpr int kFramesPerSecond = 30;  // the virtual clock's frames

struct Spot {
    Vector2Short units;  // the first of the four tiles (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)
    Vector2Short house;
};

/// The first place from the map's centre outwards where each of the four kinds may stand on its tile and a
/// zombie house fits a few tiles east.
Spot FindSpot(world::units::IAllowForMovingService& moving, world::settlements::IBuildingPlacementService& placement,
              const core::RectPoints& map) {
    const Vector2Short centre(map.x + map.width / 2, map.y + map.height / 2);
    const EObjectType kinds[] = {EObjectType::Chicken, EObjectType::Sheep, EObjectType::Wolf, EObjectType::Human};
    const Vector2Short offsets[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int radius = 0; radius < map.width / 2 - 8; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Vector2Short p = centre + Vector2Short(dx, dy);
                bool fits = true;
                for (int i = 0; i < 4 && fits; ++i)
                    fits = moving.CanMove(kinds[i], p + offsets[i]);
                if (!fits) continue;
                for (int east = 3; east <= 6; ++east)
                    if (placement.CanPlaceDefault(EObjectType::ZombieHouse, p + Vector2Short(east, 0)))
                        return {p, p + Vector2Short(east, 0)};
            }
        }
    }
    ADD_FAILURE() << "no land for the creatures on seed 42";
    return {centre, centre};
}

std::vector<EToolType> ToolTypes(engine::di::Container& c) {
    std::vector<EToolType> types;
    for (world::tools::IUseToolStrategy* strategy : c.ResolveAll<world::tools::IUseToolStrategy>())
        types.push_back(strategy->Type());
    return types;
}

TEST(SpawnScene, TappedCreaturesAndAZombieHouseWithItsZombiesAreCountedAndShown) {
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::TempDataFolder prefs;
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    loop.RunFrame();
    auto& c = scene.Container();

    // the unit tools are bound at their places in the tool list
    const std::vector<EToolType> tools = ToolTypes(c);
    const std::vector<EToolType> unitTools{EToolType::Chicken, EToolType::Sheep, EToolType::Pig, EToolType::Bear,
                                           EToolType::Wolf, EToolType::Human, EToolType::Zombie, EToolType::ZombieHouse,
                                           EToolType::AncientCockroach, EToolType::AcidSlime, EToolType::Golem,
                                           EToolType::Necromancer, EToolType::Ent, EToolType::Cow,
                                           EToolType::LegendaryHeroes, EToolType::Rabbit, EToolType::Shark,
                                           EToolType::Fish, EToolType::Fox, EToolType::Crab, EToolType::Cat,
                                           EToolType::Penguin};
    std::vector<EToolType> boundUnitTools;
    for (EToolType t : tools)
        if (std::find(unitTools.begin(), unitTools.end(), t) != unitTools.end()) boundUnitTools.push_back(t);
    EXPECT_EQ(boundUnitTools, unitTools);

    c.Resolve<persistence::IBalanceState>().Mana().Set(1000);
    const Spot spot = FindSpot(c.Resolve<world::units::IAllowForMovingService>(),
                               c.Resolve<world::settlements::IBuildingPlacementService>(),
                               c.Resolve<world::map::IMap>().RectPoints());
    core::ISceneCamera& camera = scene.Camera();
    camera.SetPosition({static_cast<float>(spot.units.x) + 2.5f, static_cast<float>(spot.units.y) + 0.5f});
    camera.SetSize(6.0f);
    loop.RunFrame();

    auto& input = c.Resolve<ecs::core::IInputUtils>();
    const auto tap = [&](EToolType tool, Vector2Short tile) {
        const engine::scene::Vector3 screen =
            camera.WorldToScreenPoint({static_cast<float>(tile.x), static_cast<float>(tile.y), 0.0f});
        input.UseTool(tool, {screen.x, screen.y});
        input.StopUseTool(tool);
        loop.RunFrame();
    };
    tap(EToolType::Chicken, spot.units);
    tap(EToolType::Sheep, spot.units + Vector2Short(1, 0));
    tap(EToolType::Wolf, spot.units + Vector2Short(0, 1));
    tap(EToolType::Human, spot.units + Vector2Short(1, 1));
    tap(EToolType::ZombieHouse, spot.house);
    EXPECT_LT(c.Resolve<persistence::IBalanceState>().Mana().Value(), 1000);

    auto& game = c.Resolve<ecs::core::IGameUtils>();
    auto buildings = game.BuildingsGroup();
    std::vector<GameEntity*> houses;  // the world's own fish places stand beside it
    for (GameEntity* building : buildings.List())
        if (building->ObjectType().Value != EObjectType::FishPlace) houses.push_back(building);
    ASSERT_EQ(houses.size(), 1u);
    GameEntity& house = *houses[0];
    EXPECT_EQ(house.ObjectType().Value, EObjectType::ZombieHouse);
    EXPECT_EQ(house.MapPosition().Value, spot.house);
    EXPECT_TRUE(house.HasLink());  // instantiated in the update that made it
    std::vector<EObjectType> units;
    {
        auto tapped = game.UnitsOnMapGroup();
        for (GameEntity* e : tapped.List())
            if (e->IsUnit() && e->ObjectType().Value != EObjectType::Zombie) units.push_back(e->ObjectType().Value);
    }
    EXPECT_EQ(units, (std::vector<EObjectType>{EObjectType::Chicken, EObjectType::Sheep, EObjectType::Wolf,
                                               EObjectType::Human}));

    // the creatures act meanwhile: a zombie may bite the human, who rises as a zombie of nobody's
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame)
        loop.RunFrame();

    EXPECT_EQ(game.GetEntitiesWithOwner(house.Uid().Value).Count(), 3u);  // one at once, then one every 8 s
    auto onMap = game.UnitsOnMapGroup();
    const std::vector<GameEntity*> all(onMap.List().begin(), onMap.List().end());
    int animals = 0;
    int people = 0;
    for (GameEntity* e : all) {
        if (!e->IsUnit() || e->IsDestroyed()) continue;
        if (e->ObjectType().Value == EObjectType::Zombie && e->HasOwner()) {
            EXPECT_EQ(e->Owner().Uid, house.Uid().Value);
        }
        animals += e->HasUnitType() && e->UnitType().Value != data::EUnitType::Humanoid ? 1 : 0;
        people += e->HasRace() && e->Race().Value == data::ERaceType::Human ? 1 : 0;
    }
    ecs::generated::WorldEntity& info = c.Resolve<ecs::core::IWorldUtils>().InfoEntity();
    EXPECT_EQ(info.Animals().Value, animals);
    EXPECT_EQ(info.Population().Value, people);
    EXPECT_EQ(info.Buildings().Value, static_cast<std::int32_t>(game.BuildingsGroup()->size()));
    EXPECT_GE(animals, 3);  // the chicken, the sheep and the wolf at least (zombies are undead, not humanoid)

    engine::render::SoftwareRenderer renderer(240, 160);
    scene.Render(renderer);
    const std::filesystem::path out = std::filesystem::path(TERRARCH_TEST_OUTPUT_DIR) / "spawn.png";
    std::string error;
    EXPECT_TRUE(engine::render::SavePng(renderer.Frame(), out, &error)) << error;
    std::cout << "spawn: " << out.string() << "\n";
}

}  // namespace
}  // namespace terrarch::app
