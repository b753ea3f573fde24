// Golem, bear and move type per tile, and tile lists from data texts.
#include <gtest/gtest.h>

#include "game/core/enum_utils.hpp"
#include "game/data/tile_classification.hpp"

namespace terrarch::data {
namespace {

// Each row pins three independent lookups for one tile. None is a valid answer there, not a miss:
// GardenBed yields None from all three, while SnowHill has a golem and a bear but no move type.
TEST(ObjectUtils, TileTablesCoverEveryTileType) {
    using T = ETileType;
    using O = EObjectType;
    using M = EMoveType;
    struct Row {
        T tile;
        O golem, bear;
        M move;
    };
    const Row rows[] = {
        {T::Acid, O::GolemAcid, O::None, M::None},          {T::Forest, O::GolemEarth, O::Bear, M::Land},
        {T::YellowLava, O::GolemLava, O::None, M::None},    {T::GroundOcean, O::GolemSand, O::None, M::SandWalk},
        {T::SnowHill, O::GolemSnow, O::WhiteBear, M::None}, {T::Ice, O::GolemSnow, O::WhiteBear, M::SnowWalk},
        {T::SnowRock, O::GolemSnow, O::None, M::None},      {T::Rock, O::GolemStone, O::None, M::None},
        {T::Ocean, O::GolemWater, O::None, M::Nautical},    {T::GardenBed, O::None, O::None, M::None},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ObjectUtils::GetGolemTypeByTile(r.tile), r.golem) << EnumName(r.tile);
        EXPECT_EQ(ObjectUtils::BearTypeByTile(r.tile), r.bear) << EnumName(r.tile);
        EXPECT_EQ(ObjectUtils::MoveTypeByTileType(r.tile), r.move) << EnumName(r.tile);
    }
    // The rows above are only a sample. This loop asks the golem lookup for every enumerator, so a
    // tile type added without a golem answer fails here if the lookup throws.
    for (ETileType t : core::EnumValues<ETileType>()) EXPECT_NO_THROW(ObjectUtils::GetGolemTypeByTile(t));
    // The cast makes a value outside the table, which must throw instead of coming back as None.
    EXPECT_THROW(ObjectUtils::GetGolemTypeByTile(static_cast<ETileType>(25)), std::out_of_range);
    EXPECT_TRUE(ObjectUtils::IsUnit(EObjectType::Bear));  // the range tests come along
}

TEST(TileDeserializer, AllOneNameAndListsWithoutRepeats) {
    // "All" is a keyword and not a tile name: it expands to the 25 tiles in a fixed order, whose
    // two ends are checked.
    const auto all = TileDeserializer::Deserialize("All");
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.front(), ETileType::GroundDeepOcean);
    EXPECT_EQ(all.back(), ETileType::SnowRock);
    // Blanks around a name are trimmed before it is matched.
    EXPECT_EQ(TileDeserializer::Deserialize(" Sand "), std::vector<ETileType>{ETileType::Sand});
    const std::vector<std::string> texts = {"Sand", "Forest", "Sand"};
    // The second Sand is dropped and the first keeps its place, so the result follows the order of
    // first appearance.
    EXPECT_EQ(TileDeserializer::Deserialize(texts), (std::vector<ETileType>{ETileType::Sand, ETileType::Forest}));
    const std::vector<std::string> withAll = {"Rock", "All"};
    const auto merged = TileDeserializer::Deserialize(withAll);
    // Rock comes first from its own text, then "All" adds only the 24 tiles not yet listed: 1 + 24
    // = 25.
    EXPECT_EQ(merged.size(), 25u);
    EXPECT_EQ(merged.front(), ETileType::Rock);
    EXPECT_THROW(TileDeserializer::Deserialize("Lava"), std::invalid_argument);
}

}  // namespace
}  // namespace terrarch::data
