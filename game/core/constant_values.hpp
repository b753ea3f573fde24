// The game's numbers: tile offsets, draw-order shifts, object-kind ranges, tile sets and the tables of
// animations, brushes, settlements, tiles, tools, units and action weights.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"

// Enumerations of other modules; only their values are used here.
namespace terrarch::data {
enum class ETileType : std::int32_t;
enum class ETouchState : std::int32_t;
}  // namespace terrarch::data

namespace terrarch::core {

struct ConstantValues {
    static constexpr Vector3 TileOffset{0.5f, 0.5f, 0.0f};  // from a tile's corner to its centre
    static constexpr std::int32_t TILE_COVER_ORDER_OFFSET = 100;
    static constexpr std::int32_t DEFAULT_ORDER_OFFSET = 1000;
    static constexpr RectPoints DefaultPlacementArea{0, 0, 1, 1};
    static constexpr Vector2Short DefaultOccupiedArea{3, 3};
    static constexpr Vector2Short DefaultSettlementArea{6, 6};
    static constexpr Vector3 HiddenPosition{0.0f, -9000.0f, 0.0f};  // where pooled objects are parked

    // First values of the object-kind ranges.
    static constexpr std::int32_t PLANT_OBJECTS_SHIFT = 1;
    static constexpr std::int32_t UNIT_OBJECTS_SHIFT = 200;
    static constexpr std::int32_t BUILDING_OBJECTS_SHIFT = 400;
    static constexpr std::int32_t ENVIRONMENT_OBJECTS_SHIFT = 600;
    static constexpr std::int32_t BUILDING_TILE_FLOOR_SHIFT = 800;
    static constexpr std::int32_t BUILDING_TILE_WALL_SHIFT = 1000;
    static constexpr std::int32_t OBJECTS_SHIFT = 199;
    static constexpr std::int32_t LAST_INDEX_SHIFT = 1199;

    static constexpr std::int32_t CLICK_USE_TOOL = 16;
    static constexpr std::int32_t TILES_PER_FISHING_PLACE = 3300;
    static constexpr float FISHING_PLACE_TIME_MIN = 10.0f;
    static constexpr float FISHING_PLACE_TIME_MAX = 20.0f;
    static constexpr std::int32_t MAX_AMOUNT_OF_MANA = 1000;

    /// Up, down, left, right: a persistent array made once and released when the application quits.
    static std::span<const Int2> DistributionDirections();

    /// True when the lowest five bits of the touch state are End alone.
    static constexpr bool IsClickUseTool(data::ETouchState executionState) {
        return (static_cast<std::int32_t>(executionState) & 0b11111) == 4;
    }

    struct Animations {
        static constexpr float INTERACTION_ANIMATION_INTERRUPTION = 1.0f;
        static constexpr float DESTROY_ANIMATION_TIME = 2.0f;
    };

    struct BrushName {
        static constexpr std::string_view EARTHQUAKE = "earthquake";
        static constexpr std::string_view CIRCLE = "circle";
        static constexpr std::string_view RECT = "rect";
        static constexpr std::string_view RHOMBUS = "rhombus";
        static constexpr std::string_view SPRAY = "spray";
    };

    struct Settlement {
        static constexpr float SQR_MAX_DISTANCE_TO_SETTLEMENT = 50.0f;  // a squared distance
        static constexpr std::int32_t DEFAULT_HUMAN_BUILDING_PROGRESS_PER_SECOND = 100;
        static constexpr std::int32_t MAX_CONSTRUCTING_BUILDING = 2;
    };

    // Tile sets are masks over the tile types: bit n stands for tile type n.
    struct Tiles {
        static constexpr std::string_view ALL = "All";
        static constexpr float LAVA_COOLING_TIME = 10.0f;
        static constexpr float LAVA_FLOATING_TIME = 0.4f;
        static constexpr float ACID_DAMAGE_INTERRUPTION = 1.0f;
        static constexpr std::int32_t ACID_DAMAGE = 2;
        static constexpr std::int32_t SHIPYARD_PIER_LENGTH = 3;
        /// GroundShallowWater, GroundOcean, GroundDeepOcean.
        static constexpr std::array<data::ETileType, 3> AcidSpillsOn{static_cast<data::ETileType>(4),
                                                                     static_cast<data::ETileType>(2),
                                                                     static_cast<data::ETileType>(0)};

        static constexpr std::int64_t PLANT_AND_FOREST_TILES = 73728;  // Plain, Forest
        static constexpr std::int64_t WATER_SPILLS_ON_TILES = 149;     // water beds, shallow water and acid
        static constexpr std::int32_t EARTH_ALLOW_TILES_TO_SPAWN = 92160;  // plains and forests
        static constexpr std::int32_t SAND_ALLOW_TILES_TO_SPAWN = 533;     // water beds and sand
        static constexpr std::int32_t SNOW_ALLOW_TILES_TO_SPAWN = 37952;   // ice and snowy ground
        static constexpr std::int32_t WATER_ALLOW_TILES_TO_SPAWN = 42;     // deep, open and shallow water
    };

    struct Tool {
        static constexpr float EARTHQUAKE_DURATION = 1.5f;
        static constexpr std::int32_t GRENADE_DAMAGE = 220;
    };

    struct Unit {
        static constexpr float HUNGER_THRESHOLD = 0.3f;
        static constexpr std::int32_t FED_REGENERATION_VALUE = 1;
        static constexpr std::int32_t FED_REGENERATION_INTERVAL = 3;
        static constexpr float REGENERATION_COOLDOWN = 5.0f;
        static constexpr float MAX_PURSUIT_TIME = 10.0f;
        static constexpr float HARVEST_TIME = 4.0f;
        static constexpr float ZOMBIE_HOUSE_INTERRUPTION = 8.0f;
        static constexpr std::int32_t MAX_ZOMBIES_PER_HOUSE = 5;
        static constexpr float ZOMBIE_MAX_ATTACK_COUNT = 8.0f;
        static constexpr float ACID_SLIME_TILE_AMOUNT_PER_INTERVAL_SPAWN = 10.0f;
        static constexpr float ACID_SLIME_WORLD_LIMIT = 15.0f;
        static constexpr float ACID_SLIME_SPAWN_INTERVAL = 2.0f;
        static constexpr float ANIMALS_TRY_SPAWN_AMOUNT = 10.0f;
        static constexpr float CONSUME_FOOD_TIME = 1.0f;

        struct Human {
            static constexpr float MAKE_GARDEN_BED_TIME = 1.0f;
            static constexpr float WHEAT_PLANTING_TIME = 2.0f;
            static constexpr float WALKWAY_MAKING_TIME = 1.0f;
        };
        struct Bear {
            static constexpr std::int32_t EARTH_ALLOW_TILES_TO_SPAWN = Tiles::EARTH_ALLOW_TILES_TO_SPAWN;
            static constexpr std::int32_t SNOW_ALLOW_TILES_TO_SPAWN = 4232256;  // with snowy hills
        };
        struct Golems {
            static constexpr std::int32_t EARTH_ALLOW_TILES_TO_SPAWN = Tiles::EARTH_ALLOW_TILES_TO_SPAWN;
            static constexpr std::int32_t SAND_ALLOW_TILES_TO_SPAWN = Tiles::SAND_ALLOW_TILES_TO_SPAWN;
            static constexpr std::int32_t WATER_ALLOW_TILES_TO_SPAWN = Tiles::WATER_ALLOW_TILES_TO_SPAWN;
            static constexpr std::int32_t ACID_ALLOW_TILES_TO_SPAWN = 128;
            static constexpr std::int32_t LAVA_ALLOW_TILES_TO_SPAWN = 1835008;
            static constexpr std::int32_t SNOW_ALLOW_TILES_TO_SPAWN = 21009472;   // with snowy hills and rock
            static constexpr std::int32_t STONE_ALLOW_TILES_TO_SPAWN = 10485760;  // hills and rock
        };
    };

    /// Weights of the units' action selection.
    struct WeightCoefficients {
        static constexpr float DO_NOT_EXECUTABLE = -10.0f;
        static constexpr float HEALTH_LOSES = 1500.0f;
        static constexpr float HERBIVORES_AVOIDING = 300.0f;
        static constexpr float ENEMY_AVOIDING_RANDOM = 120.0f;
        static constexpr float ZOMBIE_HUNTING = 1000.0f;
        static constexpr float STANDARD_ATTACKING_WEIGHT = 500.0f;
        static constexpr float BUILDING_ATTACKING_WEIGHT = 400.0f;
        static constexpr float USING_SKILL_WEIGHT = 600.0f;
        static constexpr float JOIN_TO_CLOSEST_SETTLEMENT_WEIGHT = 1100.0f;
        static constexpr float PROTECT_GROUP = 550.0f;
        static constexpr float WANDERING_AROUND_OWNER = 100.0f;
        static constexpr float EATING = 1000.0f;
    };
};

}  // namespace terrarch::core
