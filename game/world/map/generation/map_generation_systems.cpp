// The world's initialize systems.
#include "game/world/map/generation/map_generation_systems.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/uid_generator.hpp"

namespace terrarch::world::map {

// Prepares the map at world start: sizes the storage that depends on it, fills in the ground,
// configures each tile and scatters plants. The map's size must be settled first, because the
// later steps read it. Ground comes before plants, which use the tile types and the generator that
// the ground step configured. A loaded map skips ground and plant generation but still gets its
// grids, camera and tile configuration.
void MapInitializeSystem::Initialize() {
    // only a new world is built from the setting: a changed setting never blocks a good save
    if (!map_.IsLoaded()) {
        const data::MapSetting& setting = mapSettings_.MapSetting();
        // Both sides are tested on their own: 256 by 512 passes, while 256 by 300 throws before
        // the map is touched.
        if (!IsPowerOfTwo(setting.width) || !IsPowerOfTwo(setting.height)) {
            throw std::invalid_argument(
                fmt::format("[MapInitializeSystem] Map width:{} and height:{} must be powers of two",
                            setting.width, setting.height));
        }
        map_.Initialize(setting.width, setting.height);
    }
    // everything follows the map's own sides: a loaded world may differ from the current setting
    const core::RectPoints rect = map_.RectPoints();
    objectsOnMap_.Initialize(rect.width, rect.height);
    mapEntityHolder_.Initialize(rect.width, rect.height);
    buildingTiles_.Initialize(rect.width, rect.height);
    const core::Rect area = map_.Rect();
    // Half the size is added to the corner, so an area from 0 with width 256 puts the camera at x
    // = 128.
    camera_.SetPosition({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
    camera_.SetSize(kStartCameraSize);
}

void GenerateGroundInitializeSystem::Initialize() {
    // Stands before the early return so that loaded worlds are reported too; the argument is true
    // for a new world.
    seedNotes_.OnWorldStart(!map_.IsLoaded());
    if (map_.IsLoaded()) return;
    const core::RectPoints rect = map_.RectPoints();
    // This provider lives only until the end of the method, so the generator must not use it after
    // that.
    const ecs::core::Impls::FixedSeedProvider tutorialSeed(tutorialSettings_.TutorialSeed().Seed());
    const ecs::core::ISeedProvider& seeds =
        tutorial_.IsFirstStart() ? static_cast<const ecs::core::ISeedProvider&>(tutorialSeed) : seedProvider_;
    generator_.ConfigureMap(seeds, rect.width, rect.height);
    const std::vector<data::ETileType>& tiles = generator_.GenerateMap();
    for (std::int32_t y = 0; y < rect.height; ++y) {
        for (std::int32_t x = 0; x < rect.width; ++x) {
            const core::Vector2Short v(x, y);
            // The tiles are stored row by row: with a width of 256, the tile (3, 2) is at 3 + 256
            // * 2 = 515.
            const data::ETileType type =
                tiles[static_cast<std::size_t>(x) + static_cast<std::size_t>(rect.width) * y];
            map_.Uids().Set(v, ecs::core::UidGenerator::Next());
            map_.TileTypes().Replace(v, type);
            map_.SpriteIndexes().Replace(v, tiles_.GetRandomTileIndex(type));
        }
    }
}

// Has no check for a loaded map, so restored tiles are configured as well as new ones.
void TileInitializeSystem::Initialize() {
    for (const MapEntity& tile : mapEntityHolder_.Entities())
        mapService_.ConfigureTile(tile);
}

void APlantGenerationSystem::Initialize() {
    if (map_.IsLoaded()) return;
    // The seed is the next number of the generator's shared random sequence, so changing the order
    // of the plant systems changes which seed each one gets.
    const std::int32_t seed = generator_.Random().Next();
    const std::vector<PlantData> plants = Scatter(seed);
    PlantGeneration::Spread(plants_, plants);
}

// The types come from the map but the sides from the generator; they agree because the ground step
// configured the generator with the map's own size.
std::vector<PlantData> GenerateSandInitializeSystem::Scatter(std::int32_t seed) const {
    return PlantGeneration::SandPlants(map_.TileTypes().ValueArray(), generator_.Width(), generator_.Height(),
                                       settings_.sandPlantsRatio, seed);
}

// Takes the same inputs as the sand variant but has its own ratio setting, so the two densities
// can be tuned apart.
std::vector<PlantData> GenerateForestAndPlainInitializeSystem::Scatter(std::int32_t seed) const {
    return PlantGeneration::ForestAndPlainPlants(map_.TileTypes().ValueArray(), generator_.Width(),
                                                 generator_.Height(), settings_.forestPlantsRatio, seed);
}

}  // namespace terrarch::world::map
