// World generation: the grid generators, the same world from the same seed, the island's ocean rim, the
// plant passes, a loaded world left as it was, and the sides a world may have.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/core/enum_utils.hpp"
#include "game/world/map/generation/map_generation_systems.hpp"
#include "game/world/map/generation/plant_generation.hpp"
#include "game/world/map/storage/grid_random.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using data::EObjectType;
using data::ETileType;

// Construction already advances the state once. From 1, the left shift by 13 gives 0x2001, the
// right shift by 17 changes nothing, and the left shift by 5 gives 0x2001 ^ 0x40020 = 0x42021.
TEST(GridRandom, XorshiftAndWangsHashFollowTheirDefinitions) {
    // values worked out by hand from the shifts 13, 17, 5 and Wang's steps
    EXPECT_EQ(XorShift32(1).State(), 0x42021u);
    EXPECT_EQ(WangHash(62), 0x0B9FF5ADu);
    // Seed and tile index are added before hashing, here 42 + 7 + 62 = 111. By this formula a
    // tile's draws depend on no other tile, but seed 41 with index 8 starts in the same state.
    EXPECT_EQ(TileGenerator(42, 7).State(), XorShift32(WangHash(42 + 7 + 62)).State());
    XorShift32 random(1);
    EXPECT_DOUBLE_EQ(random.NextDouble(), 6.296520621185131e-05);
    XorShift32 many(0xBEEF);
    // Draws stay below 1, which is what lets a plant ratio of 1 accept every matching tile.
    for (int i = 0; i < 10000; ++i) {
        const double d = many.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

// The first two generators are drawn in step and must agree on each value. The third may match by
// chance on single draws, so one difference in the whole run is enough; once it is found, ||
// short-circuits and c is not drawn again.
TEST(SeededRandom, RepeatsForASeedAndStaysInRange) {
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t x = a.Next(21);
        ASSERT_EQ(x, b.Next(21));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 21);
        differs = differs || x != c.Next(21);
    }
    EXPECT_TRUE(differs);
    EXPECT_GE(a.Next(), 0);
}

/// FNV-1a over the tile types.
std::uint64_t HashOf(std::span<const ETileType> tiles) {
    std::uint64_t h = 1469598103934665603ull;
    // The order of the tiles counts, not just their number. The enum's numeric values go into the
    // hash, so renumbering ETileType changes the pinned hashes even when no tile changes.
    for (const ETileType t : tiles)
        h = (h ^ static_cast<std::uint64_t>(t)) * 1099511628211ull;
    return h;
}

// Owns its data, so a result can be compared after the fixture that made it is gone.
struct Generated {
    std::uint64_t hash;
    std::vector<PlantData> plants;
    MapState state;
};

/// A world start as the table runs it: the map's initialize systems in their binding order.
class WorldStart {
  public:
    /// `sides` replaces the shipped map setting.
    explicit WorldStart(test::MapFixture& world, const data::IMapSettings* sides = nullptr) : world_(world) {
        // The fixture is built in the constructor, which leaves the time before Run for tests to
        // set the seed, the camera or a saved map.
        world.Build();
        auto& c = world.c;
        // With its own sides the system is put together by hand, since the container would inject
        // the shipped setting.
        if (sides) {
            systems_.push_back(
                std::make_unique<MapInitializeSystem>(world.Map(), *sides, world.Get<IObjectsOnMapService>(),
                                                      world.Holder(), world.buildingTiles, *world.camera));
        } else {
            systems_.push_back(c.Instantiate<MapInitializeSystem>());
        }
        // The order matters: ground first, then the tiles, then the sand and the forest and plain
        // passes. Cleaning comes last, and the island test checks that no noise is left after it.
        systems_.push_back(c.Instantiate<GenerateGroundInitializeSystem>());
        systems_.push_back(c.Instantiate<TileInitializeSystem>());
        systems_.push_back(c.Instantiate<GenerateSandInitializeSystem>());
        systems_.push_back(c.Instantiate<GenerateForestAndPlainInitializeSystem>());
        systems_.push_back(c.Instantiate<CleanMapGeneratorSystem>());
    }
    // Initializes the systems in the order they were added, then gathers the outcome from the map
    // and from the requests recorded by the plant service. Loaded maps go through the same
    // systems.
    Generated Run() {
        for (auto& system : systems_)
            system->Initialize();
        return {HashOf(world_.Map().TileTypes().ValueArray()), world_.plants.requests,
                world_.Map().GetState()};
    }

  private:
    // A plain reference, so the fixture must outlive the start; the tests declare it first.
    test::MapFixture& world_;
    std::vector<std::unique_ptr<engine::ecs::IInitializeSystem>> systems_;
};

// Each call works in a fresh fixture, so nothing carries over from one world to the next and equal
// results can only come from equal inputs.
Generated Generate(std::int32_t seed, bool firstStart = false) {
    test::MapFixture world;
    WorldStart start(world);
    world.seeds.SetSeed(seed);
    world.Get<ecs::core::ITutorialUtils>().IsFirstStart(firstStart);
    return start.Run();
}

TEST(WorldGeneration, OneSeedGivesOneWorldAndItsPlants) {
    const Generated a = Generate(42);
    const Generated b = Generate(42);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.plants, b.plants);
    // Without this, two empty plant lists would pass the comparison above.
    EXPECT_FALSE(a.plants.empty());
    const Generated c = Generate(43);
    EXPECT_NE(a.hash, c.hash);
    EXPECT_NE(a.plants, c.plants);
}

/// The number of plants of each kind that occurs.
std::map<EObjectType, int> PlantCounts(const std::vector<PlantData>& plants) {
    std::map<EObjectType, int> counts;
    for (const PlantData& p : plants)
        ++counts[p.ObjectType];
    return counts;
}

// The plants map lists only the kinds that occur, as PlantCounts makes no entry for an absent
// kind; an explicit count of 0 would fail the comparison.
struct PinnedWorld {
    std::int32_t side;
    std::uint64_t hash;
    std::map<EObjectType, int> plants;
};

// The worlds of seed 42 with the shipped generation settings, pinned: any change to the noise, the
// bands, the sand and plant passes or their random draws shows here.
TEST(WorldGeneration, SeedFortyTwoGivesThePinnedWorlds) {
    const PinnedWorld pinned[] = {
        {64,
         0xbefce3cf30fe93d1ull,
         {{EObjectType::Bush, 41},
          {EObjectType::Cactus, 7},
          {EObjectType::Palm, 4},
          {EObjectType::Tree, 6},
          {EObjectType::Straw, 51}}},
        {128,
         0x3a0b87046091b4dbull,
         {{EObjectType::Bush, 453},
          {EObjectType::Cactus, 3},
          {EObjectType::Palm, 2},
          {EObjectType::Tree, 315},
          {EObjectType::Straw, 461}}},
    };
    for (const PinnedWorld& p : pinned) {
        test::MapFixture world;
        const auto side = static_cast<std::int16_t>(p.side);
        const data::Impls::GameSettings sides({{}, {side, side}, {}});
        WorldStart start(world, &sides);
        world.seeds.SetSeed(42);
        const Generated generated = start.Run();
        // Makes sure the requested side reached the map before hashes are compared; otherwise a
        // wrong size would look like a change in generation.
        ASSERT_EQ(world.Map().RectPoints().width, p.side);
        const auto plants = PlantCounts(generated.plants);
        // The message prints the new hash in hexadecimal, in the form the table uses, for when a
        // change of the worlds is intended.
        EXPECT_EQ(generated.hash, p.hash) << p.side << ": 0x" << std::hex << generated.hash;
        EXPECT_EQ(plants, p.plants) << p.side;
    }
}

TEST(WorldGeneration, TheFirstStartTakesTheTutorialSeed) {
    test::MapFixture world;
    const std::int32_t tutorialSeed = world.Get<data::ITutorialSettings>().TutorialSeed().Seed();
    // The same world as a normal start with the tutorial seed: the first start replaces the seed
    // and leaves the tiles' generation as it is.
    EXPECT_EQ(Generate(7, true).hash, Generate(tutorialSeed).hash);
    // Rules out that 7 is itself the tutorial seed, in which case the line above would prove
    // nothing.
    EXPECT_NE(Generate(7, true).hash, Generate(7).hash);
}

TEST(WorldGeneration, AnIslandInTheDeepOceanWithEveryTileIdentifiedAndDrawn) {
    test::MapFixture world;
    WorldStart start(world);
    world.seeds.SetSeed(5);
    const Generated generated = start.Run();
    const core::RectPoints rect = world.Map().RectPoints();
    // Indexed by the enum's numeric value, which works only while the tile types are numbered from
    // 0 without gaps.
    std::vector<int> counts(core::kEnumCount<ETileType>);
    std::size_t drawn = 0;
    for (const MapEntity& tile : world.Holder().Entities()) {
        const auto [x, y] = tile.TilePosition();
        const bool rim = x == 0 || y == 0 || x == rect.xMax() || y == rect.yMax();
        if (rim) {
            EXPECT_EQ(tile.TileType(), ETileType::DeepOcean) << x << ", " << y;
        }
        ++counts[static_cast<std::size_t>(tile.TileType())];
        EXPECT_NE(tile.Uid(), ecs::core::Uid::Empty);
        EXPECT_TRUE(tile.IsSleep());
        // Looks only at the layer of the tile's own type. The total therefore reaches width times
        // height only if no tile is missing or drawn on a wrong layer.
        drawn += world.view->Layer(tile.TileType()).HasTile(x, y) ? 1 : 0;
    }
    EXPECT_EQ(drawn, static_cast<std::size_t>(rect.width * rect.height));
    // A map of nothing but deep ocean would pass the rim check, so each of these types has to
    // occur as well.
    for (const ETileType land : {ETileType::Sand, ETileType::Plain, ETileType::Forest, ETileType::Ocean})
        EXPECT_GT(counts[static_cast<std::size_t>(land)], 0) << core::EnumToString(land);
    EXPECT_TRUE(world.Commands().empty());  // written directly: nothing announced
    EXPECT_FALSE(dynamic_cast<Impls::MapGeneratorProvider&>(world.Get<IMapGeneratorProvider>()).HasNoise());
    // plants stand on the tiles they grow on
    for (const PlantData& plant : generated.plants) {
        // Read after all passes have run, so this also shows that no later pass changed the ground
        // under a plant.
        const ETileType t = world.Map().TileTypes().Get(plant.Position);
        if (plant.ObjectType == EObjectType::Palm || plant.ObjectType == EObjectType::Cactus) {
            EXPECT_EQ(t, ETileType::Sand);
        } else {
            // Bushes and straw may stand on forest or plain, trees on forest only.
            EXPECT_TRUE(t == ETileType::Forest ||
                        (t == ETileType::Plain && plant.ObjectType != EObjectType::Tree));
        }
    }
    // the world start sized the other services to the map and put the camera over its centre
    EXPECT_EQ(world.buildingTiles.sizes, (std::vector<std::pair<int, int>>{{rect.width, rect.height}}));
    EXPECT_EQ(world.camera->Position(), (core::Vector2{rect.width * 0.5f, rect.height * 0.5f}));
    EXPECT_EQ(world.camera->Size(), 25.0f);
}

TEST(WorldGeneration, ALoadedMapSkipsGenerationButIsDrawnAndLookedAt) {
    const MapState saved = Generate(42).state;
    test::MapFixture world;
    WorldStart start(world);
    // Values the start must overwrite, so that the camera checks below can't pass on leftovers.
    world.camera->SetSize(5);
    world.camera->SetPosition({3, 3});
    // The save goes in before Run, so the map initialize system finds a loaded map and the
    // generating systems must leave it alone.
    ASSERT_TRUE(world.Map().Initialize(saved));
    const Generated loaded = start.Run();
    // Covers the whole state, so a tile that got a new id or type on the way would fail here.
    EXPECT_EQ(loaded.state, saved);
    EXPECT_TRUE(loaded.plants.empty());
    EXPECT_EQ(world.camera->Position(), (core::Vector2{saved.Width * 0.5f, saved.Height * 0.5f}));
    EXPECT_EQ(world.camera->Size(), 25.0f);
    std::size_t drawn = 0;
    for (const ETileType type : core::EnumValues<ETileType>())
        drawn += world.view->Layer(type).TileCount();
    EXPECT_EQ(drawn, saved.Uids.size());
    EXPECT_EQ(world.Holder().Entities().size(), saved.Uids.size());
}

TEST(WorldGeneration, SidesThatAreNotPowersOfTwoAreAConfigurationErrorOfNewWorldsOnly) {
    test::MapFixture world;
    world.Build();
    const data::Impls::GameSettings settings({{}, {100, 100}, {}});
    MapInitializeSystem system(world.Map(), settings, world.Get<IObjectsOnMapService>(), world.Holder(),
                               world.buildingTiles, *world.camera);
    // Caught by hand because the message is checked too; EXPECT_THROW would only see the type. An
    // exception of another type escapes and fails the test.
    try {
        system.Initialize();
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[MapInitializeSystem] Map width:100 and height:100 must be powers of two");
    }
    // The provider refuses bad sides on its own account. One is enough: 128 is a power of two, 96
    // is not.
    EXPECT_THROW(world.Get<IMapGeneratorProvider>().ConfigureMap(world.seeds, 96, 128),
                 std::invalid_argument);

    // a good save of 4 x 2 tiles starts under the same setting
    MapState saved;
    saved.Width = 4;
    saved.Height = 2;
    // Width times height is 8, so ids, types and sprite indexes get eight entries each.
    for (int i = 0; i < 8; ++i) {
        saved.Uids.push_back(ecs::core::Uid(i + 1));
        saved.TileTypes.push_back(ETileType::Sand);
        saved.SpriteIndexes.push_back(0);
    }
    saved.NotSleeps = {0};
    ASSERT_TRUE(world.Map().Initialize(saved));
    // The same system object that threw above. With a map loaded, the configured 100 x 100 no
    // longer stops it.
    EXPECT_NO_THROW(system.Initialize());
    EXPECT_EQ(world.Holder().Entities().size(), 8u);
}

// The plant passes over a strip of tiles: sand, forest, plain, rock.
std::vector<ETileType> Strip(std::int32_t width) {
    // Each type fills exactly one row when the result is read with the same width: row 0 sand, 1
    // forest, 2 plain, 3 rock.
    std::vector<ETileType> tiles;
    for (const ETileType t : {ETileType::Sand, ETileType::Forest, ETileType::Plain, ETileType::Rock})
        tiles.insert(tiles.end(), static_cast<std::size_t>(width), t);
    return tiles;
}

TEST(PlantGeneration, ARatioOfZeroPlacesNothingAndOfOneTakesEveryMatchingTile) {
    const std::vector<ETileType> tiles = Strip(16);
    EXPECT_TRUE(PlantGeneration::SandPlants(tiles, 16, 4, 0.0, 3).empty());
    EXPECT_TRUE(PlantGeneration::ForestAndPlainPlants(tiles, 16, 4, 0.0, 3).empty());

    // At a ratio of 1 only the tile type decides: the 16 sand tiles here, and 16 forest plus 16
    // plain tiles, 32, in the green pass. Rock gets nothing from either.
    const auto sand = PlantGeneration::SandPlants(tiles, 16, 4, 1.0, 3);
    ASSERT_EQ(sand.size(), 16u);
    for (std::size_t i = 0; i < sand.size(); ++i) {
        // Plants come out in tile order, left to right along the sand row.
        EXPECT_EQ(sand[i].Position, (core::Vector2Short{static_cast<int>(i), 0}));
        EXPECT_TRUE(sand[i].ObjectType == EObjectType::Palm || sand[i].ObjectType == EObjectType::Cactus);
    }
    const auto green = PlantGeneration::ForestAndPlainPlants(tiles, 16, 4, 1.0, 3);
    ASSERT_EQ(green.size(), 32u);
    for (const PlantData& p : green) {
        EXPECT_TRUE(p.Position.y == 1 || p.Position.y == 2);
        if (p.Position.y == 2) {
            // Row 2 is plain, where no tree may grow.
            EXPECT_NE(p.ObjectType, EObjectType::Tree);
        }
        EXPECT_NE(p.ObjectType, EObjectType::None);
    }
}

TEST(PlantGeneration, CandidatesBeyondTheCapacityAreDropped) {
    const std::vector<ETileType> tiles(64, ETileType::Sand);
    const std::int32_t capacity = PlantGeneration::Capacity(0.1, 8, 8);
    EXPECT_EQ(capacity, 7);  // ceil(6.4)
    // a seed whose first draws let more tiles through than there is room for
    for (std::int32_t seed = 0; seed < 200; ++seed) {
        std::vector<core::Vector2Short> candidates;
        // Predicts the pass's choice by repeating its first draw for each tile. The index runs row
        // by row, so 10 is tile (2, 1).
        for (std::int32_t i = 0; i < 64; ++i)
            if (TileGenerator(seed, i).NextDouble() <= 0.1) candidates.push_back({i % 8, i / 8});
        // Seeds with 7 candidates or fewer lose nothing and can't show the limit.
        if (static_cast<std::int32_t>(candidates.size()) <= capacity) continue;
        // The first 7 candidates in tile order are kept and the rest dropped, so the surplus is
        // lost from the end of the map and not at random.
        const auto plants = PlantGeneration::SandPlants(tiles, 8, 8, 0.1, seed);
        ASSERT_EQ(plants.size(), static_cast<std::size_t>(capacity));
        for (std::size_t i = 0; i < plants.size(); ++i)
            EXPECT_EQ(plants[i].Position, candidates[i]);
        return;
    }
    // Reached only if none of the 200 seeds overflowed the capacity; passing then would mean the
    // limit was never tried.
    FAIL() << "no seed gave more candidates than room";
}

TEST(PlantGeneration, SpreadHandsEveryPlantToThePlantServiceInOrder) {
    test::RecordingPlants service;
    const std::vector<PlantData> plants{{{1, 2}, EObjectType::Tree}, {{3, 4}, EObjectType::Palm}};
    PlantGeneration::Spread(service, plants);
    // Compares whole lists, so a skipped, repeated or reordered plant fails.
    EXPECT_EQ(service.requests, plants);
}

}  // namespace
}  // namespace terrarch::world::map
