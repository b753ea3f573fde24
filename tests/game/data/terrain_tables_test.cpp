// The terrain tables: tile-type masks, generation bands, eating, preview colours, materials and movement.
#include <gtest/gtest.h>

#include "game/data/generation_settings.hpp"
#include "game/data/json_fields.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/tile_fire.hpp"
#include "game/data/tile_layers.hpp"
#include "game/data/tile_preview_colors.hpp"

namespace terrarch::data {
namespace {

// Builds small terrain tables in memory and checks how they turn a tile type, a height or a name
// into an answer. Some tables take the tile's number as a row index, while others search and let
// the first match win, so row order matters in both. The preview colours need Initialize, which
// validates and sorts them, before they are read. The movement masks are the one table here that
// is read from JSON text.
TEST(TileLayers, MasksAreTheOrOfTheirTileBits) {
    std::vector<ETileType> all;
    for (const auto& m : kEnumInfo<ETileType>.members)
        all.push_back(m.value);
    struct Case {
        std::vector<ETileType> layers;
        std::int32_t mask;
    };
    // Plain is bit 13 and Forest bit 16, so together they give 8192 + 65536 = 73728. A repeated
    // tile changes nothing, because the bits are combined with OR and not added. All 25 tiles fill
    // bits 0 to 24, which is 2^25 - 1 = 33554431.
    const Case cases[] = {
        {{}, 0},
        {{ETileType::Plain, ETileType::Forest}, 73728},
        {{ETileType::GroundDeepOcean}, 1},
        {{ETileType::SnowRock, ETileType::SnowRock}, 1 << 24},
        {all, 33554431},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileLayers(c.layers).Flags(), c.mask);

    TileLayers set({ETileType::Plain});
    EXPECT_TRUE(set.Contains(ETileType::Plain));
    EXPECT_FALSE(set.Contains(ETileType::Forest));
    set.layers.push_back(ETileType::Forest);  // the mask was read once and is kept
    // Forest's bit is absent although the list now holds it, so a list must be complete before its
    // mask is first read.
    EXPECT_EQ(set.Flags(), 1 << 13);
}

TEST(GenerationSettings, TestsThresholdsFromTheTopWithEqualFallingBelow) {
    // The first seven values are rising limits that separate eight tiles. A height must be above a
    // limit to pass it: 0.45 is still Plain, and 2.31 passes the highest limit, 2.3, to become
    // SnowRock.
    const GenerationSettings s{-0.9, -0.5, -0.2, 0.45, 1.5, 1.9, 2.3, 2800, 0.3, 0.08};
    const std::pair<double, ETileType> cases[] = {
        {-20.0, ETileType::DeepOcean}, {-0.9, ETileType::DeepOcean},    {-0.89, ETileType::Ocean},
        {-0.5, ETileType::Ocean},      {-0.3, ETileType::ShallowWater}, {-0.2, ETileType::ShallowWater},
        {0.0, ETileType::Plain},       {0.45, ETileType::Plain},        {1.0, ETileType::Forest},
        {1.5, ETileType::Forest},      {1.7, ETileType::Hill},          {1.9, ETileType::Hill},
        {2.0, ETileType::Rock},        {2.3, ETileType::Rock},          {2.31, ETileType::SnowRock},
    };
    for (auto [value, tile] : cases)
        EXPECT_EQ(s.GroundTileFor(value), tile) << value;
}

Impls::TileEatingTransformationDatabase EatingTable() {
    using S = TileEatingStrategyTransformationVo;
    Impls::TileEatingTransformationDatabase::Data data;
    // Adds a row for each tile in declared order. The lines below use the tile's number as an
    // index, so order and number have to agree.
    for (const auto& m : kEnumInfo<ETileType>.members)
        data.tileTransformations.push_back({m.value, {}});
    auto& plain = data.tileTransformations[static_cast<int>(ETileType::Plain)].strategies;
    // Plain has two Grass rows with different results. This shows that the first one decides the
    // new tile and that Plain is still listed once for Grass.
    plain = {S{EConsumeFoodStrategy::Grass, ETileType::GroundPlain, 3},
             S{EConsumeFoodStrategy::Grass, ETileType::Sand, 9},
             S{EConsumeFoodStrategy::Earth, ETileType::Sand, 4}};
    data.tileTransformations[static_cast<int>(ETileType::Forest)].strategies = {
        S{EConsumeFoodStrategy::Grass, ETileType::GroundForest, 3}};
    return Impls::TileEatingTransformationDatabase(std::move(data));
}

TEST(TileEating, ListsEachTileOnceAndTakesTheFirstStrategyRow) {
    const auto db = EatingTable();
    EXPECT_EQ(db.GetByConsumeStrategy(EConsumeFoodStrategy::Grass),
              (std::vector<ETileType>{ETileType::Plain, ETileType::Forest}));
    EXPECT_EQ(db.GetByConsumeStrategy(EConsumeFoodStrategy::Earth),
              (std::vector<ETileType>{ETileType::Plain}));
    // A food strategy that no tile has gives an empty list, while asking for the tile after eating
    // in such a case throws.
    EXPECT_TRUE(db.GetByConsumeStrategy(EConsumeFoodStrategy::Lava).empty());
    EXPECT_EQ(db.GetTileAfterEating(ETileType::Plain, EConsumeFoodStrategy::Grass), ETileType::GroundPlain);
    try {
        db.GetTileAfterEating(ETileType::Rock, EConsumeFoodStrategy::Stone);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "terrarch::data::Impls::TileEatingTransformationDatabase No tileType after eating for tileType: "
            "Rock, consumeFoodStrategy Stone.");
    }
    // 25 is one past the last tile and -1 lies below the first; both must be refused before they
    // are used as an index.
    EXPECT_THROW(db.Get(static_cast<ETileType>(25)), std::out_of_range);
    EXPECT_THROW(db.Get(static_cast<ETileType>(-1)), std::out_of_range);
}

TEST(TileFireSettings, AreReadByTileTypeWithoutSearching) {
    Impls::TileFireDistributionSettingsDatabase::Data data;
    data.settings = {{ETileType::Forest, true},
                     {ETileType::Plain, false}};  // the row's own type is not looked at
    Impls::TileFireDistributionSettingsDatabase db(std::move(data));
    // Tile number 0 takes the first row although that row says Forest, and DeepOcean, number 1,
    // takes the second. With two rows, a higher tile number throws, so the table's order carries
    // the meaning.
    EXPECT_TRUE(db.Get(ETileType::GroundDeepOcean).isCanDistribute);
    EXPECT_EQ(db.Get(ETileType::DeepOcean).tileType, ETileType::Plain);
    EXPECT_THROW(db.Get(ETileType::GroundOcean), std::out_of_range);
}

// Returns the table before Initialize has run, so that the tests can check the errors Initialize
// raises.
Impls::TilePreviewColorDatabase PreviewTable(std::vector<TileColor> rows) {
    Impls::TilePreviewColorDatabase::Data data;
    data.tileColors = std::move(rows);
    return Impls::TilePreviewColorDatabase(std::move(data));
}

TEST(TilePreviewColors, SortsByTileTypeAndConvertsToBytes) {
    std::vector<TileColor> rows;
    const auto& members = kEnumInfo<ETileType>.members;
    // The rows go in backwards so that the sort has work to do. SnowRock, the last tile, is
    // therefore rows[0], and GroundDeepOcean is at the back.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        rows.push_back({std::string(it->name), ColorF{0.0f, 0.0f, 0.0f, 1.0f}});
    rows[0].color = ColorF{1.0f, 0.0f, 2.0f, 0.5f};  // SnowRock: 1.0 -> 255, 0.0 -> 0, above 1.0 clamped
    rows.back().type = " GroundDeepOcean ";          // ToEnum ignores the white space
    auto db = PreviewTable(rows);
    db.Initialize();
    ASSERT_EQ(db.TileColorsOrdered().size(), 25u);
    // The alpha of 0.5 becomes 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(db.TileColorsOrdered()[24], (engine::render::Color{255, 0, 255, 128}));
    const ColorF back = db.GetTileColor(ETileType::SnowRock);
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    // Colours are read back from the bytes, so 0.5 returns as 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(back.a, 128 / 255.0f);
    // This row was added last and is now first, so the source rows are sorted too, while their
    // text keeps its white space.
    EXPECT_EQ(db.GetData().tileColors.front().type, " GroundDeepOcean ");
    EXPECT_THROW(db.GetTileColor(static_cast<ETileType>(25)), std::out_of_range);
}

TEST(TilePreviewColors, NeedsEachTileTypeExactlyOnce) {
    std::vector<TileColor> rows;
    for (const auto& m : kEnumInfo<ETileType>.members)
        rows.push_back({std::string(m.name), {}});
    // Each copy differs from the good rows in one way: one tile short, one tile twice, or one
    // unknown name. The last keeps the right number of rows and fails on the name, hence the other
    // exception type.
    auto missing = rows;
    missing.erase(missing.begin() + 5);
    auto twice = rows;
    twice.push_back({"Plain", {}});
    auto unknown = rows;
    unknown[3].type = "Swamp";
    EXPECT_THROW(PreviewTable(missing).Initialize(), std::runtime_error);
    EXPECT_THROW(PreviewTable(twice).Initialize(), std::runtime_error);
    EXPECT_THROW(PreviewTable(unknown).Initialize(), std::invalid_argument);
    EXPECT_NO_THROW(PreviewTable(rows).Initialize());
}

TEST(MaterialDatabase, MatchesNamesExactly) {
    Impls::MaterialDatabase db(
        {{{"Default", "m_default"}, {"Burning", "m_burning"}, {"Burning", "m_later"}}});
    // Two rows are called Burning, and the earlier one wins. A lower-case first letter is enough
    // to miss.
    EXPECT_EQ(db.Get("Burning"), "m_burning");
    try {
        db.Get("burning");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[MaterialDatabase] No material with name burning");
    }
}

TEST(MovingLayers, MasksAreReadAsTileListsOrNumbers) {
    Impls::MovingLayersDatabase::Data data;
    // The context names the table and the reading mode. The second row leaves out allowException,
    // which the reader accepts.
    JsonReadContext ctx(JsonReadMode::Table, "moving_layers");
    ReadJsonRecord(ParseJsonText(R"({"movingLayers":[
        {"moveType":"Land","notAllowedForMove":["DeepOcean","Rock"],"allowException":4},
        {"moveType":"Nautical","notAllowedForMove":0}]})",
                                 "moving_layers"),
                   data, ctx);
    Impls::MovingLayersDatabase db(std::move(data));
    // The names become bits 1 and 23, so the mask is 2 + 8388608 = 8388610. The other row gives
    // its mask directly as the number 0.
    EXPECT_EQ(db.Get(EMoveType::Land).notAllowedForMove, (1 << 1) | (1 << 23));
    EXPECT_EQ(db.Get(EMoveType::Land).allowException, 4);
    // The allowed mask is the complement in 64 bits, so the bits above the tile range are set as
    // well. With nothing forbidden, all bits are set, which reads as -1.
    EXPECT_EQ(db.Get(EMoveType::Land).AllowForMove(), ~std::int64_t{(1 << 1) | (1 << 23)});
    EXPECT_EQ(db.Get(EMoveType::Nautical).AllowForMove(), -1);  // all ones
    EXPECT_THROW(db.Get(EMoveType::AcidResistant), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::data
