// Constant tables: the click test over touch states, tile-set masks against their tile types, and the
// direction array.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/render/material.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/constant_values.hpp"
#include "game/core/persistant_native_allocator.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/touch_state.hpp"

namespace terrarch::core {
namespace {

// Compares the constant tables with values worked out again in the test. The click test runs over
// combinations of touch flags, each tile-set mask is rebuilt from its list of tile types, and the
// shader ids are looked up again by name. The direction array is also checked for being one shared
// array that later calls hand out again.
TEST(ConstantValues, ClickUseToolIsEndAloneInTheLowFiveBits) {
    // Only the low five bits (mask 31) count. 36 is 32 + 4 and 36 & 31 = 4, so it is a click, as
    // is 4 with 64 and 128. 6 (4 + 2) and 20 (16 + 4) carry a second low bit and are not.
    const struct {
        std::int32_t state;
        bool click;
    } cases[] = {{4, true},  {36, true},  {4 | 64 | 128, true}, {6, false}, {20, false},
                 {5, false}, {12, false}, {0, false},           {1, false}};
    EXPECT_TRUE(ConstantValues::IsClickUseTool(data::ETouchState::End));
    EXPECT_FALSE(ConstantValues::IsClickUseTool(data::ETouchState::End | data::ETouchState::Drag));
    for (const auto& c : cases)
        EXPECT_EQ(ConstantValues::IsClickUseTool(static_cast<data::ETouchState>(c.state)), c.click)
            << c.state;
}

// Joins the bits of the listed types with OR, so neither the order of the list nor a repeated type
// changes the mask.
std::int64_t Mask(std::initializer_list<data::ETileType> tileTypes) {
    std::int64_t mask = 0;
    for (const data::ETileType t : tileTypes)
        mask |= data::TileBit64(t);
    return mask;
}

TEST(ConstantValues, TileSetsHoldTheirTileTypes) {
    using T = ConstantValues::Tiles;
    using G = ConstantValues::Unit::Golems;
    using B = ConstantValues::Unit::Bear;
    using enum data::ETileType;
    // Sets with similar names differ on purpose in the table: the bear's snow set is the general
    // one plus SnowHill, and the golems' adds SnowRock to that.
    const struct {
        // Printed on a failure, because two masks shown as numbers do not tell which set is wrong.
        const char* name;
        std::int64_t mask;
        std::int64_t expected;
    } cases[] = {
        {"plant and forest", T::PLANT_AND_FOREST_TILES, Mask({Plain, Forest})},
        {"water spills on", T::WATER_SPILLS_ON_TILES,
         Mask({GroundDeepOcean, GroundOcean, GroundShallowWater, Acid})},
        {"earth", T::EARTH_ALLOW_TILES_TO_SPAWN, Mask({GroundPlain, Plain, GroundForest, Forest})},
        {"sand", T::SAND_ALLOW_TILES_TO_SPAWN,
         Mask({GroundDeepOcean, GroundOcean, GroundShallowWater, Sand})},
        {"snow", T::SNOW_ALLOW_TILES_TO_SPAWN, Mask({Ice, SnowSand, SnowGroundPlain, SnowGroundForest})},
        {"water", T::WATER_ALLOW_TILES_TO_SPAWN, Mask({DeepOcean, Ocean, ShallowWater})},
        {"bear snow", B::SNOW_ALLOW_TILES_TO_SPAWN,
         Mask({Ice, SnowSand, SnowGroundPlain, SnowGroundForest, SnowHill})},
        {"golem acid", G::ACID_ALLOW_TILES_TO_SPAWN, Mask({Acid})},
        {"golem lava", G::LAVA_ALLOW_TILES_TO_SPAWN, Mask({RedLava, OrangeLava, YellowLava})},
        {"golem snow", G::SNOW_ALLOW_TILES_TO_SPAWN,
         Mask({Ice, SnowSand, SnowGroundPlain, SnowGroundForest, SnowHill, SnowRock})},
        {"golem stone", G::STONE_ALLOW_TILES_TO_SPAWN, Mask({Hill, Rock})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mask, c.expected) << c.name;
    // This set is an array and not a mask, so the order of its types is part of what is checked.
    EXPECT_EQ(T::AcidSpillsOn, (std::array{GroundShallowWater, GroundOcean, GroundDeepOcean}));
}

TEST(ConstantValues, DistributionDirectionsAreMadeOnceInTheirOrder) {
    const auto directions = ConstantValues::DistributionDirections();
    ASSERT_EQ(directions.size(), 4u);
    // Compared index by index, since a caller that takes the directions in turn would get
    // different results from another order.
    EXPECT_EQ(directions[0], (Int2{0, 1}));
    EXPECT_EQ(directions[1], (Int2{0, -1}));
    EXPECT_EQ(directions[2], (Int2{-1, 0}));
    EXPECT_EQ(directions[3], (Int2{1, 0}));
    // The same address on a second call shows that the array is not rebuilt, so a view taken
    // earlier still points at the current data.
    EXPECT_EQ(ConstantValues::DistributionDirections().data(), directions.data());
    EXPECT_FALSE(PersistantNativeAllocator::IsDisposed());
}

TEST(ConstantNames, ShaderPropertiesAreTheEnginesIds) {
    // The constant has to equal a new lookup of the same name, so a name must keep its id once it
    // has one.
    EXPECT_EQ(ShaderPropertyNames::MainTex, engine::render::Material::PropertyToId("_MainTex"));
    EXPECT_EQ(ShaderPropertyNames::Color, engine::render::Material::PropertyToId("_Color"));
    // Rules out that the checks above pass only because every name gets the same id.
    EXPECT_NE(ShaderPropertyNames::MainTex, ShaderPropertyNames::Color);
}

}  // namespace
}  // namespace terrarch::core
