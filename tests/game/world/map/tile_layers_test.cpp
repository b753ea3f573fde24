// Tile rules: the walk along the landscape ladder, placement masks, and the weighted sprite variants.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "game/core/enum_traits.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using data::EObjectType;
using data::ETileType;

// Checks the tile rules from three sides: walks up and down the layer ladder, placement masks, and
// the choice of a sprite variant by weight. Walk cases are run by ExpectWalk against a short
// handmade ladder and against the shipped one, so a failure in the first points at the algorithm
// and one in the second alone at the data. The variant tests build a table with TileTable, feed
// scripted draws to the provider and compare the picks. The provider must be initialized before it
// is asked for tiles.
struct WalkCase {
    ETileType from;
    int step;
    bool up;
    bool found;
    ETileType to;
};

/// Walks `c.step` layers from `c.from` and checks where it lands.
void ExpectWalk(const ITileLayersService& service, const WalkCase& c) {
    // The service changes the type in place, so a copy is walked. The final type is checked on
    // failure too, where it has to equal the start.
    ETileType type = c.from;
    const bool found =
        c.up ? service.TryGetUpperLayer(type, c.step) : service.TryGetBottomLayer(type, c.step);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(type, c.to) << core::EnumToString(c.from) << (c.up ? " up " : " down ") << c.step;
}

class LayerWalk : public ::testing::TestWithParam<WalkCase> {
  protected:
    static data::Impls::TileLayersDatabase::Data LayerOrder() {
        data::Impls::TileLayersDatabase::Data order;
        order.tileLayers = {ETileType::Sand, ETileType::GroundPlain, ETileType::GroundForest, ETileType::Hill,
                            ETileType::Rock};
        return order;
    }
    // Both databases stand before the service because members are constructed in declaration order
    // and the service is built from them.
    data::Impls::TileLayersDatabase layers{LayerOrder()};
    data::Impls::PlacementParametersDatabase placement{{}};
    Impls::TileLayersService service{layers, placement};
};

TEST_P(LayerWalk, MovesByListedTypesAndLandsOnTheLastWhenTheStepIsTooLong) {
    ExpectWalk(service, GetParam());
}

// A step counts listed types only. From GroundPlain, two up pass GroundForest and land on Hill;
// nine run out at Rock and still succeed because the type moved. A start at the end of the ladder
// cannot move and fails. SnowHill, Plain and DeepOcean are not listed, so their first step goes to
// the nearest listed type in that direction.
INSTANTIATE_TEST_SUITE_P(Ladder, LayerWalk,
                         ::testing::Values(WalkCase{ETileType::GroundPlain, 1, true, true,
                                                    ETileType::GroundForest},
                                           WalkCase{ETileType::GroundPlain, 2, true, true, ETileType::Hill},
                                           WalkCase{ETileType::GroundPlain, 9, true, true, ETileType::Rock},
                                           WalkCase{ETileType::Rock, 1, true, false, ETileType::Rock},
                                           WalkCase{ETileType::SnowHill, 1, false, true, ETileType::Hill},
                                           WalkCase{ETileType::Plain, 1, false, true, ETileType::GroundPlain},
                                           WalkCase{ETileType::Sand, 1, false, false, ETileType::Sand},
                                           WalkCase{ETileType::DeepOcean, 1, true, true, ETileType::Sand}));

/// The steps of the shipped ladder that the tools, the terrain services and the scenarios rely on.
class ShippedLadder : public ::testing::TestWithParam<WalkCase> {
  protected:
    void SetUp() override { world.Build(); }
    test::MapFixture world;
};

TEST_P(ShippedLadder, StepsWhereTheGameExpects) {
    ExpectWalk(world.Get<ITileLayersService>(), GetParam());
}

// The long steps show the order of the ladder. Plain goes down to GroundPlain, then Sand, then
// GroundShallowWater, which makes three steps; GroundPlain starts one rung lower and needs two.
// Reordering or dropping a rung in the shipped data shifts these landings.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedLadder,
    ::testing::Values(
        // the bucket empties water and lava, the sickle and the grass service bare the ground
        WalkCase{ETileType::ShallowWater, 1, false, true, ETileType::GroundShallowWater},
        WalkCase{ETileType::Ocean, 1, false, true, ETileType::GroundOcean},
        WalkCase{ETileType::DeepOcean, 1, false, true, ETileType::GroundDeepOcean},
        WalkCase{ETileType::YellowLava, 1, false, true, ETileType::GroundForest},
        WalkCase{ETileType::Plain, 1, false, true, ETileType::GroundPlain},
        WalkCase{ETileType::Forest, 1, false, true, ETileType::GroundForest},
        // the meteorite's strongest points take plain three steps down, the earthquake bare ground two
        WalkCase{ETileType::Plain, 3, false, true, ETileType::GroundShallowWater},
        WalkCase{ETileType::GroundPlain, 2, false, true, ETileType::GroundShallowWater},
        WalkCase{ETileType::Acid, 1, false, true, ETileType::GroundShallowWater},
        // snow melts back to the type it fell on
        WalkCase{ETileType::SnowSand, 1, false, true, ETileType::Sand},
        WalkCase{ETileType::SnowGroundPlain, 1, false, true, ETileType::GroundPlain},
        WalkCase{ETileType::SnowGroundForest, 1, false, true, ETileType::GroundForest},
        WalkCase{ETileType::SnowHill, 1, false, true, ETileType::Hill},
        WalkCase{ETileType::SnowRock, 1, false, true, ETileType::Rock},
        // raising climbs the bare grounds to the rock, and the ends hold
        WalkCase{ETileType::GroundShallowWater, 1, true, true, ETileType::Sand},
        WalkCase{ETileType::GroundPlain, 1, true, true, ETileType::GroundForest},
        WalkCase{ETileType::Forest, 1, true, true, ETileType::Hill},
        WalkCase{ETileType::Rock, 1, true, false, ETileType::Rock},
        WalkCase{ETileType::GroundDeepOcean, 1, false, false, ETileType::GroundDeepOcean}));

TEST(TileLayersService, PlacementReadsTheObjectsMasks) {
    // The ladder is left empty because the placement questions are answered from the object masks
    // alone.
    data::Impls::TileLayersDatabase layers{{}};
    data::Impls::PlacementParametersDatabase placement{{{
        {EObjectType::Palm, data::TileLayers({ETileType::Sand}),
         data::TileLayers({ETileType::Sand, ETileType::Plain})},
        {EObjectType::Tree, data::TileLayers({ETileType::Forest}), data::TileLayers({ETileType::Forest})},
    }}};
    const Impls::TileLayersService service(layers, placement);
    // The first mask decides where an object may be placed and the second where it may exist. Palm
    // has Plain only in the second, so it may stand there but not be put there.
    EXPECT_TRUE(service.CanPlace(EObjectType::Palm, ETileType::Sand));
    EXPECT_FALSE(service.CanPlace(EObjectType::Palm, ETileType::Plain));
    EXPECT_TRUE(service.CanExist(EObjectType::Palm, ETileType::Plain));
    const std::vector<EObjectType> types{EObjectType::Tree, EObjectType::Palm};
    // The list is filtered by the placement mask: Tree comes first but drops out on Sand, which
    // leaves Palm.
    EXPECT_EQ(service.CanPlacedOnTile(types, ETileType::Sand), std::vector<EObjectType>{EObjectType::Palm});
    EXPECT_TRUE(service.CanPlacedOnTile({}, ETileType::Sand).empty());
}

TEST(TileLayersService, MaskTestsFollowTheShippedSets) {
    test::MapFixture world;
    world.Build();
    auto& layers = world.Get<ITileLayersService>();
    EXPECT_TRUE(layers.IsUnderShadowLayer(ETileType::Ocean));
    EXPECT_FALSE(layers.IsUnderShadowLayer(ETileType::Sand));
    EXPECT_TRUE(layers.IsWaterLayer(ETileType::ShallowWater));
    EXPECT_TRUE(layers.IsGrassGroundLayer(ETileType::GroundPlain));
    EXPECT_FALSE(layers.IsFireDistributeLayer(ETileType::Rock));
}

/// One 1 x 1 sprite per id.
class IdSprites final : public ITileSpriteSource {
  public:
    SpriteRef TileSprite(const data::TileId& id, ETileType) override { return Make(id); }
    SpriteRef ShadowSprite(const data::TileId& id) override { return Make(id); }

  private:
    // Sprites are kept per id, so asking twice for one id gives the same object. The tests compare
    // sprites by identity and depend on this.
    SpriteRef Make(const data::TileId& id) {
        // Indexing the map creates an empty slot for a new id, and the reference lets the sprite
        // be stored there without a second lookup.
        auto& sprite = sprites_[id];
        if (!sprite)
            sprite =
                engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1), {}, 1, id);
        return sprite;
    }
    std::map<std::string, SpriteRef> sprites_;
};

/// A record per tile type, in reverse order (the provider sorts them); Sand gets the given weights.
data::Impls::TilesDatabase::Data TileTable(const std::vector<int>& sandWeights) {
    data::Impls::TilesDatabase::Data table;
    table.shadowTile = "shadow";
    const auto& members = core::kEnumInfo<ETileType>.members;
    // Walking backwards puts the first enum member's record at the end of the list, which is the
    // one the tests reach with back().
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        data::Tiles record{std::string(it->name), {{std::string(it->name) + "_0", 1}}};
        if (it->value == ETileType::Sand) {
            // The default variant is dropped first, so empty weights leave Sand with no variants
            // at all.
            record.tiles.clear();
            for (std::size_t i = 0; i < sandWeights.size(); ++i)
                record.tiles.push_back({"sand_" + std::to_string(i), sandWeights[i]});
        }
        table.tileList.push_back(record);
    }
    return table;
}

// The draw at a position must give the pick at the same position, so both lists need the same
// length.
struct WeightCase {
    std::vector<int> weights;
    std::vector<int> draws;
    std::vector<int> picked;
};

class WeightedVariants : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightedVariants, PickTheFirstVariantWhoseRunningSumExceedsTheDraw) {
    const WeightCase& c = GetParam();
    const data::Impls::TilesDatabase tiles(TileTable(c.weights));
    test::ScriptedRandom random;
    IdSprites sprites;
    Impls::TileDatabaseProvider provider(tiles, random, sprites);
    provider.Initialize();
    std::vector<int> picked;
    std::vector<int> pickedWithSprite;  // the tile change's one call picks the same
    for (const int draw : c.draws) {
        // Each of the two lookups uses up one draw, so the same number is queued before each.
        random.draws.push_back(draw);
        picked.push_back(provider.GetRandomTileIndex(ETileType::Sand));
        random.draws.push_back(draw);
        std::int32_t index = -1;
        const SpriteRef& sprite = provider.GetRandomTile(ETileType::Sand, index);
        pickedWithSprite.push_back(index);
        EXPECT_EQ(sprite, provider.GetTile(ETileType::Sand, index));
    }
    EXPECT_EQ(picked, c.picked);
    EXPECT_EQ(pickedWithSprite, c.picked);
    EXPECT_EQ(provider.GetTile(ETileType::Sand, 1)->Name(), "sand_1");
    EXPECT_EQ(provider.GetTile(ETileType::Forest, 0)->Name(), "Forest_0");
    // The cases have three or five Sand variants, so index 5 is past the end in all of them and
    // gives null instead of throwing.
    EXPECT_EQ(provider.GetTile(ETileType::Sand, 5), nullptr);
    EXPECT_EQ(provider.ShadowTile()->Name(), "shadow");
}

// Weights 1, 3, 0 give running sums 1, 4, 4: draw 0 picks variant 0, and draws 1 to 3 pick variant
// 1. When no sum exceeds the draw, the pick is index 2, even among five variants, as draw 7 shows.
// Weights 3, -2, 4 give sums 3, 1, 5, and draw 2 must pick variant 0. A binary search would step
// over it, so the sums have to be scanned from the front.
INSTANTIATE_TEST_SUITE_P(Weights, WeightedVariants,
                         ::testing::Values(WeightCase{{1, 3, 0}, {0, 1, 2, 3}, {0, 1, 1, 1}},
                                           WeightCase{{0, 0, 0}, {0, 5}, {2, 2}},
                                           WeightCase{{2, 0, 2}, {1, 2, 3}, {0, 2, 2}},
                                           WeightCase{{1, 1, 1, 1, 1}, {0, 3, 4, 7}, {0, 3, 4, 2}},
                                           // a negative weight makes the running sums fall
                                           WeightCase{{3, -2, 4}, {0, 2, 4}, {0, 0, 2}}));

TEST(TileDatabaseProvider, RefusesLookupsBeforeInitializeAndTypesItHasNot) {
    const data::Impls::TilesDatabase tiles(TileTable({1, 3, 0}));
    test::ScriptedRandom random;
    random.draws = {0, 0};
    IdSprites sprites;
    Impls::TileDatabaseProvider provider(tiles, random, sprites);
    std::int32_t index = -1;
    EXPECT_THROW((void)provider.GetRandomTile(ETileType::Sand, index), std::logic_error);
    EXPECT_THROW((void)provider.GetTile(ETileType::Sand, 0), std::logic_error);
    EXPECT_THROW((void)provider.VariantCount(ETileType::Sand), std::logic_error);
    EXPECT_TRUE(random.bounds.empty());  // a refused lookup draws nothing

    provider.Initialize();
    // The member count is used as a value one past the last type, the smallest index the provider
    // has to refuse.
    const auto unknown = static_cast<ETileType>(core::kEnumCount<ETileType>);
    // Written as try and catch because the message is checked as well as the exception's type.
    try {
        (void)provider.GetRandomTile(unknown, index);
        ADD_FAILURE() << "a type past the last one was looked up";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[TileDatabaseProvider] No tile type " + std::to_string(core::kEnumCount<ETileType>));
    }
    EXPECT_THROW((void)provider.Variants(unknown), std::out_of_range);
    // The type is checked before the draw, so a bad lookup does not advance the random sequence.
    EXPECT_TRUE(random.bounds.empty());
    EXPECT_EQ(provider.GetRandomTile(ETileType::Sand, index), provider.GetTile(ETileType::Sand, 0));
    EXPECT_EQ(index, 0);
}

TEST(TileDatabaseProvider, AsksTheRandomSourceForTheTotalWeight) {
    const data::Impls::TilesDatabase tiles(TileTable({1, 3, 0}));
    test::ScriptedRandom random;
    IdSprites sprites;
    Impls::TileDatabaseProvider provider(tiles, random, sprites);
    provider.Initialize();
    (void)provider.GetRandomTileIndex(ETileType::Sand);
    // The bound is the sum of the weights, 1 + 3 + 0 = 4, so draws run from 0 to 3.
    EXPECT_EQ(random.bounds, std::vector<int>{4});
    // maxWeight holds the running sum, not the variant's own weight: the last variant weighs 0 but
    // carries the total.
    EXPECT_EQ(provider.Variants(ETileType::Sand).back().maxWeight, 4);
}

TEST(TileDatabaseProvider, RefusesATableWithoutOneRecordPerType) {
    test::ScriptedRandom random;
    IdSprites sprites;
    auto missing = TileTable({1});
    missing.tileList.pop_back();
    auto twice = TileTable({1});
    // The number of records stays right while one type appears twice and another is absent, so
    // counting the records would not notice it.
    twice.tileList.back().tileType = "Sand";
    auto empty = TileTable({});
    for (auto* table : {&missing, &twice, &empty}) {
        const data::Impls::TilesDatabase tiles(*table);
        Impls::TileDatabaseProvider provider(tiles, random, sprites);
        // The database accepts each faulty table; the refusal comes from Initialize, which is why
        // only that call is wrapped.
        EXPECT_THROW(provider.Initialize(), std::runtime_error);
    }
}

}  // namespace
}  // namespace terrarch::world::map
