// The plant passes.
#include "game/world/map/generation/plant_generation.hpp"

#include <array>
#include <cmath>

#include "game/world/map/storage/grid_random.hpp"

namespace terrarch::world::map::PlantGeneration {

namespace {

using data::EObjectType;
using data::ETileType;

// Chooses plant candidates for the tiles of a new world and offers them to the plant service. Both
// public passes run through Pass, which walks the tile indices in order, gives each its own
// generator and keeps candidates up to Capacity, while their lambdas decide chance and species. No
// draw carries over between tiles, so whether a tile is a candidate depends on its type, its
// index, the seed and the ratio, not on its neighbours. The weights in each table add up to 1.
constexpr std::array<PlantSpawn, 3> kForestPlants{
    {{EObjectType::Tree, 0.7}, {EObjectType::Bush, 0.15}, {EObjectType::Straw, 0.15}}};
constexpr std::array<PlantSpawn, 2> kPlainPlants{{{EObjectType::Bush, 0.5}, {EObjectType::Straw, 0.5}}};

// Walks the running sum of the weights: in the forest table r = 0.75 passes 0.7 and stops at 0.85,
// a Bush. An r at or above the total gives None, which Pass skips.
template <std::size_t N>
EObjectType Pick(const std::array<PlantSpawn, N>& table, double r) {
    double sum = 0;
    for (const PlantSpawn& spawn : table) {
        sum += spawn.Weight;
        if (r < sum) return spawn.ObjectType;
    }
    return EObjectType::None;
}

// Inverts i = x + width * y: index 70 at width 64 is row 1, column 6.
core::Vector2Short PositionOf(std::int32_t i, std::int32_t width) {
    const auto y = static_cast<std::int32_t>(std::floor(static_cast<float>(i) / static_cast<float>(width)));
    return {i - y * width, y};
}

/// Runs `candidate(i, generator)` over every tile index; it gives the plant type or None.
template <typename Candidate>
std::vector<PlantData> Pass(std::int32_t width, std::int32_t height, double ratio, std::int32_t seed,
                            Candidate candidate) {
    const std::int32_t capacity = Capacity(ratio, width, height);
    std::vector<PlantData> plants;
    plants.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0));
    std::int32_t counter = 0;
    const std::int32_t count = width * height;
    for (std::int32_t i = 0; i < count; ++i) {
        XorShift32 random = TileGenerator(seed, i);
        const EObjectType type = candidate(i, random);
        if (type == EObjectType::None) continue;
        // Later candidates are dropped once the cap is reached, so a cut falls on the highest
        // indices, the last rows.
        if (++counter > capacity) continue;
        plants.push_back({PositionOf(i, width), type});
    }
    return plants;
}

}  // namespace

std::int32_t Capacity(double ratio, std::int32_t width, std::int32_t height) {
    // Rounds up: 0.1 over 64 x 64 is 409.6, so 410, and 0.0001 still allows one plant.
    return static_cast<std::int32_t>(
        std::ceil(static_cast<float>(ratio) * static_cast<float>(width * height)));
}

std::vector<PlantData> SandPlants(std::span<const ETileType> tiles, std::int32_t width, std::int32_t height,
                                  double ratio, std::int32_t seed) {
    return Pass(width, height, ratio, seed, [&](std::int32_t i, XorShift32& random) {
        // A draw of exactly 0 passes even at ratio 0, but the capacity is then 0 and nothing is
        // kept.
        if (random.NextDouble() > ratio) return EObjectType::None;
        if (tiles[static_cast<std::size_t>(i)] != ETileType::Sand) return EObjectType::None;
        return random.NextDouble() < 0.5 ? EObjectType::Palm : EObjectType::Cactus;
    });
}

std::vector<PlantData> ForestAndPlainPlants(std::span<const ETileType> tiles, std::int32_t width,
                                            std::int32_t height, double ratio, std::int32_t seed) {
    return Pass(width, height, ratio, seed, [&](std::int32_t i, XorShift32& random) {
        if (random.NextDouble() > ratio) return EObjectType::None;
        const ETileType tile = tiles[static_cast<std::size_t>(i)];
        // The species takes the tile's second draw, independent of the chance test.
        if (tile == ETileType::Forest) return Pick(kForestPlants, random.NextDouble());
        if (tile == ETileType::Plain) return Pick(kPlainPlants, random.NextDouble());
        return EObjectType::None;
    });
}

void Spread(settlements::IPlantService& plantService, std::span<const PlantData> plants) {
    for (const PlantData& plant : plants)
        plantService.TrySpreadPlant(plant.ObjectType, plant.Position, false, false);
}

}  // namespace terrarch::world::map::PlantGeneration
