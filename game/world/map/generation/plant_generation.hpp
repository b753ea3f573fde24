// The plant passes of world generation: candidates per tile from a per-index generator, then requests to
// the plant service.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"

namespace terrarch::world::map {

/// One plant to place.
struct PlantData {
    core::Vector2Short Position;
    data::EObjectType ObjectType = data::EObjectType::None;
    friend bool operator==(const PlantData&, const PlantData&) = default;
};

/// One entry of a weighted plant table.
struct PlantSpawn {
    data::EObjectType ObjectType = data::EObjectType::None;
    double Weight = 0;
};

namespace PlantGeneration {

/// ceil(ratio * width * height) in single precision: the most candidates a pass keeps.
std::int32_t Capacity(double ratio, std::int32_t width, std::int32_t height);

/// Sand tiles become palms or cactuses with chance `ratio`; tile index i draws from TileGenerator(seed, i).
std::vector<PlantData> SandPlants(std::span<const data::ETileType> tiles, std::int32_t width,
                                  std::int32_t height, double ratio, std::int32_t seed);
/// Forest tiles become trees, bushes or straw, plain tiles bushes or straw, with chance `ratio`.
std::vector<PlantData> ForestAndPlainPlants(std::span<const data::ETileType> tiles, std::int32_t width,
                                            std::int32_t height, double ratio, std::int32_t seed);
/// Each plant in order to TrySpreadPlant, neither animated nor by a tool.
void Spread(settlements::IPlantService& plantService, std::span<const PlantData> plants);

}  // namespace PlantGeneration
}  // namespace terrarch::world::map
