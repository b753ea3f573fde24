// Constant tables: the click test over touch states, tile-set masks against their tile types, and the
// direction array.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/render/material.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/constant_values.hpp"
#include "game/core/persistant_native_allocator.hpp"

namespace terrarch::data {
enum class ETouchState : std::int32_t {};
}

namespace terrarch::core {
namespace {

TEST(ConstantValues, ClickUseToolIsEndAloneInTheLowFiveBits) {
    const struct {
        std::int32_t state;
        bool click;
    } cases[] = {{4, true}, {36, true}, {4 | 64 | 128, true}, {6, false}, {20, false},
                 {5, false}, {12, false}, {0, false}, {1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ConstantValues::IsClickUseTool(static_cast<data::ETouchState>(c.state)), c.click) << c.state;
}

std::int64_t Mask(std::initializer_list<int> tileTypes) {
    std::int64_t mask = 0;
    for (const int t : tileTypes)
        mask |= std::int64_t{1} << t;
    return mask;
}

TEST(ConstantValues, TileSetsHoldTheirTileTypes) {
    using T = ConstantValues::Tiles;
    using G = ConstantValues::Unit::Golems;
    using B = ConstantValues::Unit::Bear;
    // tile type values: GroundDeepOcean 0, DeepOcean 1, GroundOcean 2, Ocean 3, GroundShallowWater 4,
    // ShallowWater 5, Ice 6, Acid 7, Sand 9, SnowSand 10, GroundPlain 11, SnowGroundPlain 12, Plain 13,
    // GroundForest 14, SnowGroundForest 15, Forest 16, RedLava 18, OrangeLava 19, YellowLava 20, Hill 21,
    // SnowHill 22, Rock 23, SnowRock 24
    const struct {
        const char* name;
        std::int64_t mask;
        std::int64_t expected;
    } cases[] = {
        {"plant and forest", T::PLANT_AND_FOREST_TILES, Mask({13, 16})},
        {"water spills on", T::WATER_SPILLS_ON_TILES, Mask({0, 2, 4, 7})},
        {"earth", T::EARTH_ALLOW_TILES_TO_SPAWN, Mask({11, 13, 14, 16})},
        {"sand", T::SAND_ALLOW_TILES_TO_SPAWN, Mask({0, 2, 4, 9})},
        {"snow", T::SNOW_ALLOW_TILES_TO_SPAWN, Mask({6, 10, 12, 15})},
        {"water", T::WATER_ALLOW_TILES_TO_SPAWN, Mask({1, 3, 5})},
        {"bear snow", B::SNOW_ALLOW_TILES_TO_SPAWN, Mask({6, 10, 12, 15, 22})},
        {"golem acid", G::ACID_ALLOW_TILES_TO_SPAWN, Mask({7})},
        {"golem lava", G::LAVA_ALLOW_TILES_TO_SPAWN, Mask({18, 19, 20})},
        {"golem snow", G::SNOW_ALLOW_TILES_TO_SPAWN, Mask({6, 10, 12, 15, 22, 24})},
        {"golem stone", G::STONE_ALLOW_TILES_TO_SPAWN, Mask({21, 23})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mask, c.expected) << c.name;
    EXPECT_EQ(static_cast<int>(T::AcidSpillsOn[0]), 4);
    EXPECT_EQ(static_cast<int>(T::AcidSpillsOn[1]), 2);
    EXPECT_EQ(static_cast<int>(T::AcidSpillsOn[2]), 0);
}

TEST(ConstantValues, DistributionDirectionsAreMadeOnceInTheirOrder) {
    const auto directions = ConstantValues::DistributionDirections();
    ASSERT_EQ(directions.size(), 4u);
    EXPECT_EQ(directions[0], (Int2{0, 1}));
    EXPECT_EQ(directions[1], (Int2{0, -1}));
    EXPECT_EQ(directions[2], (Int2{-1, 0}));
    EXPECT_EQ(directions[3], (Int2{1, 0}));
    EXPECT_EQ(ConstantValues::DistributionDirections().data(), directions.data());
    EXPECT_FALSE(PersistantNativeAllocator::IsDisposed());
}

TEST(ConstantNames, ShaderPropertiesAreTheEnginesIds) {
    EXPECT_EQ(ShaderPropertyNames::MainTex, engine::render::Material::PropertyToId("_MainTex"));
    EXPECT_EQ(ShaderPropertyNames::Color, engine::render::Material::PropertyToId("_Color"));
    EXPECT_NE(ShaderPropertyNames::MainTex, ShaderPropertyNames::Color);
}

}  // namespace
}  // namespace terrarch::core
