// Fish places: the target per world size, the start attempts, one renewal attempt per second so that the
// count reaches at most the target + 1, expiry and destruction, and a generated world with its fish places
// on water after the game's first seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_events.hpp"
#include "game/data/building_parameters.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/buildings/fish_places.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EObjectType;
using data::ETileType;
using ecs::generated::GameEntity;

// Stands in for the building service so that fish places can be placed without any building logic
// running: it refuses upgrades and leaves the entity untouched in every other call.
class NoBuildingWork final : public IBuildingService {
  public:
    bool CanUpgrade(GameEntity&) override { return false; }
    void CompleteBuilding(GameEntity&) override {}
    void InitializeBuilding(GameEntity&, std::int32_t, bool) override {}
    void UpgradeBuilding(GameEntity&) override {}
};

struct FishPlaces : ::testing::Test {
    // The side fixes the numbers the tests expect: 128 x 128 is 16384 tiles, which gives a target
    // of 4 and a ceiling of 5. Changing it means working those out again.
    static constexpr int kSide = 128;
    map::test::MapFixture map;
    NoBuildingWork buildings;
    ecs::core::test::ManualTime time;

    // Adds the bindings that Service() later resolves from the map's container, then builds a
    // square map. The building service is bound as an existing instance, so the container hands
    // out the fixture's own member.
    FishPlaces() {
        map.c.Bind<IBuildingService>().FromInstance(static_cast<IBuildingService&>(buildings));
        map.c.Bind<PlacementBuilder::Factory>().To<PlacementBuilder::Factory>().AsSingle();
        map.c.BindInterfacesTo<Impls::BuildingPlacementService>().AsSingle();
        map.Build(kSide, kSide);
    }
    void Fill(ETileType type) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                map.Tile(x, y).ReplaceTileType(type);
    }
    /// Draws for `attempts` tiles that differ from each other.
    void ScriptTiles(int attempts) {
        // Each attempt takes two draws, so they are queued in pairs: 1 and 2, then 4 and 7, then 7
        // and 12.
        for (int i = 0; i < attempts; ++i) {
            map.random.draws.push_back(3 * i + 1);
            map.random.draws.push_back(5 * i + 2);
        }
    }
    // Combines the fixture's clock and scripted random with services from the container. Each call
    // makes a new, separate service owned by the caller; the tests declare it before the system
    // that uses it, so it is destroyed after that system.
    std::unique_ptr<Impls::FishPlaceService> Service() {
        return std::make_unique<Impls::FishPlaceService>(map.Get<ecs::core::IGameUtils>(), time, map.Map(), map.random,
                                                         map.Get<IBuildingPlacementService>(),
                                                         map.Get<PlacementBuilder::Factory>());
    }
    // Moves both time values, because they drive different things: the delta adds up to the next
    // renewal attempt, while the absolute time decides which places have expired.
    void Second(FishPlaceGenerationSystem& system) {
        time.time += 1.0f;
        time.delta = 1.0f;
        system.Update();
    }
};

TEST_F(FishPlaces, AWorldKeepsItsTargetAndAtMostOneMore) {
    Fill(ETileType::Ocean);
    // Ample for the forty start attempts at most and one more in each of the 40 seconds.
    ScriptTiles(200);
    auto service = Service();
    FishPlaceGenerationSystem system(time, map.Map(), map.Get<ecs::core::IGameUtils>(), *service);
    system.Initialize();
    EXPECT_EQ(system.TargetAmount(), 4);  // 16384 / 3300
    EXPECT_EQ(service->Count(), 4);
    // Taken before the clock moves, since these four will have left the service's list by the time
    // they are checked at the end.
    const auto first = service->FishPlaces();
    for (const FishPlaceData& place : first)
        EXPECT_FLOAT_EQ(place.Time, 10.0f);  // the scripted lifetime draw is its lowest, 10 s

    // Tracks the peak so the test shows that 5 is really reached. The limit inside the loop alone
    // would also pass if no place were ever renewed.
    int most = 0;
    for (int second = 1; second <= 40; ++second) {
        Second(system);
        most = std::max(most, service->Count());
        ASSERT_LE(service->Count(), 5) << "at " << second << " s";
    }
    EXPECT_EQ(most, 5);
    // the first four expired at 10 s and were flagged
    auto& game = map.Get<ecs::core::IGameUtils>();
    // Expiry only flags the entity. No system here removes flagged ones, so they can still be
    // found by their uid.
    for (const FishPlaceData& place : first) {
        GameEntity* entity = game.GetEntityWithUid(place.Target);
        ASSERT_NE(entity, nullptr);
        EXPECT_TRUE(entity->IsDestroyed());
        EXPECT_EQ(entity->ObjectType().Value, EObjectType::FishPlace);
    }
}

TEST_F(FishPlaces, OnlyUnsuitableTilesGiveFortyStartAttemptsThenOneASecond) {
    Fill(ETileType::Plain);
    auto service = Service();
    FishPlaceGenerationSystem system(time, map.Map(), map.Get<ecs::core::IGameUtils>(), *service);
    // Drops what was recorded earlier, so that the sizes below count only the system's own draws,
    // one entry for each.
    map.random.bounds.clear();
    system.Initialize();
    EXPECT_EQ(service->Count(), 0);
    EXPECT_EQ(map.random.bounds.size(), 80u);  // x and y of 40 attempts
    // Two halves make one attempt: the first update reaches 0.5 s and draws nothing, the second
    // reaches 1.0 s and draws one x and one y, taking 80 to 82.
    time.delta = 0.5f;
    system.Update();
    EXPECT_EQ(map.random.bounds.size(), 80u);
    system.Update();
    EXPECT_EQ(map.random.bounds.size(), 82u);
    system.Reset();
    // A reset keeps the target worked out in Initialize.
    EXPECT_EQ(system.TargetAmount(), 4);
}

TEST_F(FishPlaces, ADestroyedPlaceLeavesTheListAtOnceAndTheOthersKeepTheirOrder) {
    Fill(ETileType::ShallowWater);
    ScriptTiles(3);
    auto service = Service();
    ecs::generated::GameDestroyedAddedEventSystem destroyedEvents(map.contexts.Game());
    std::vector<GameEntity*> placed;
    for (int i = 0; i < 3; ++i) {
        // Staggers the starts at 0, 1 and 2 s, so that lifetimes of 10 s end at 10, 11 and 12 s
        // and can expire one at a time.
        time.time = static_cast<float>(i);
        GameEntity* entity = service->TryPlaceFishPlace();
        ASSERT_NE(entity, nullptr);
        placed.push_back(entity);
    }
    placed[0]->IsDestroyed(true);
    // Nothing runs systems by itself in this test, so the event has to be delivered by hand after
    // flagging and before the count is read.
    destroyedEvents.Update();
    ASSERT_EQ(service->Count(), 2);
    EXPECT_EQ(service->FishPlaces()[0].Target, placed[1]->Uid().Value);
    EXPECT_EQ(service->FishPlaces()[1].Target, placed[2]->Uid().Value);

    time.time = 11.0f;  // the second expires at 1 + 10 s, the third at 12 s
    // A place ends as soon as the clock equals its end: the second goes at exactly 11 s. Cooldowns
    // differ, being still active at that moment.
    service->ClearExpiredFishPlaces();
    ASSERT_EQ(service->Count(), 1);
    EXPECT_TRUE(placed[1]->IsDestroyed());
    EXPECT_FALSE(placed[2]->IsDestroyed());
    destroyedEvents.Update();
    // The second place was already off the list when its destroyed event arrived, so that event
    // must not take the third one with it.
    EXPECT_EQ(service->Count(), 1);
    // Clearing only forgets the places; their entities stay alive, unlike on expiry.
    service->Clear();
    EXPECT_EQ(service->Count(), 0);
    EXPECT_FALSE(placed[2]->IsDestroyed());
}

TEST(FishPlacesScene, AGeneratedWorldHasAtMostFivePlacesAllOnWater) {
    // Seeded before the scene is built, so that world generation draws from a fixed start.
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    // Declared before the scene that uses it, so the folder outlives the scene.
    app::testing::TempDataFolder prefs;
    app::testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs);
    auto& c = scene.Container();
    auto& game = c.Resolve<ecs::core::IGameUtils>();
    auto& holder = c.Resolve<map::IMapEntityHolder>();
    int frames = 0;
    int seen = 0;
    for (; frames < 300; ++frames) {
        loop.RunFrame();
        int count = 0;
        auto buildings = game.BuildingsGroup();
        for (GameEntity* building : buildings.List()) {
            // The group holds other buildings as well, and those may stand on land.
            if (building->ObjectType().Value != EObjectType::FishPlace) continue;
            ++count;
            const ETileType tile = holder.GetEntity(building->MapPosition().Value).TileType();
            EXPECT_TRUE(tile == ETileType::DeepOcean || tile == ETileType::Ocean || tile == ETileType::ShallowWater)
                << data::EnumToString(tile);
        }
        ASSERT_LE(count, 5) << "frame " << frames;
        seen = std::max(seen, count);
    }
    // Guards against an empty pass: with no fish place at all, the water check would never run and
    // the limit of five would hold trivially.
    EXPECT_GE(seen, 1);
}

}  // namespace
}  // namespace terrarch::world::settlements
