// The plant tools.
#include "game/world/tools/landscape/plant_tool_strategies.hpp"

#include <utility>

#include "engine/input/input.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/brush.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/tools/flow/one_shot_tool_payment.hpp"

namespace terrarch::world::tools {

namespace {
// The brush is built on the first call and lives until the program ends, so the returned reference
// stays valid between uses.
const data::Brush& OnePixelBrush() {
    static const data::Brush brush(1, 1, true);
    return brush;
}
}  // namespace

// The current input is looked up on each call and not kept, so a null input yields nothing here
// instead of a stale position.
std::optional<engine::scene::Vector2> Impls::InputPointerScreenPosition::ScreenPosition() const {
    const engine::input::Input* input = engine::input::Input::Current();
    if (input == nullptr) return std::nullopt;
    return input->PointerPosition();
}

// Runs the pointer through the brush's own tile lookup with a one-pixel brush, so a plant lands by
// the same rounding as brush tools. Both a missing pointer and an empty lookup give nullopt.
std::optional<core::Vector2Short> APlantToolStrategy::PointerTile() {
    const std::optional<engine::scene::Vector2> screen = _services.pointer.ScreenPosition();
    if (!screen) return std::nullopt;
    const engine::scene::Vector3 world = _services.camera.ScreenToWorldPoint({screen->x, screen->y, 0.0f});
    // The list outlives the call, so it is emptied first; otherwise front() could still be the
    // tile of an earlier use.
    _tiles.clear();
    _services.mapMath.GetTilePositions(core::Vector2{world.x, world.y}, OnePixelBrush(), _tiles);
    if (_tiles.empty()) return std::nullopt;
    return _tiles.front();
}

// Ordered so that nothing is charged before every test has passed: price, pointer, tile,
// placement, then the command and the charge. The balance is tested first, so a player who cannot
// pay is told so even with the pointer off the map.
void APlantToolStrategy::Use(engine::scene::Vector2) {
    // Read once, so the amount tested and the amount charged are the same.
    const std::int32_t price = OneShotPrice(_services.prices, Type());
    if (!CanPayOrOpenWindow(_services.balanceState, _services.signalBus, price)) return;
    const std::optional<core::Vector2Short> position = PointerTile();
    if (!position) return;
    const map::MapEntity tile = _services.mapEntityHolder.GetEntityOrEmpty(*position);
    if (tile == map::MapEntity::Empty) return;
    // a tile the placement would refuse is not paid for
    if (!_services.placement.IsTileSuitable(PlantType(), tile.TileType()) || !_services.placedOnTile.IsMapPlaceFree(tile))
        return;
    _services.commandsBuffer.New<ecs::core::PlacePlant>().Build(PlantType(), *position, true, false);
    ChargeOneShot(_services.balanceState, Type(), price);
}

PlantSeedsToolStrategy::PlantSeedsToolStrategy(const BrushToolServices& services, const DropToolServices& drops,
                                               Services seeds)
    : AInterruptionDropToolStrategy(services, drops.particleToolSettings, drops.random, drops.particleEffectService,
                                    drops.mapEntityHolder),
      _seeds(std::move(seeds)) {}

data::EParticleEffectType PlantSeedsToolStrategy::ParticleType() const { return data::EParticleEffectType::PlantSeeds; }

// Returns how many spread kinds reported success. Growing grass is not counted, so a tile that
// only turned to grass gives 0.
std::int32_t PlantSeedsToolStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    if (entity.HasBurnt() || entity.HasFire()) return 0;
    const data::ETileType type = entity.TileType();
    if (_seeds.tileLayersService.IsGrassGroundLayer(type)) {
        // a grass ground's grass is two values further on (GroundPlain to Plain, GroundForest to Forest)
        const auto grass = static_cast<data::ETileType>(static_cast<std::int32_t>(type) + 2);
        // Done before the spread kinds run, so they meet the tile after its change to grass.
        _seeds.mapService.UpdateTileType(entity, grass, map::EReasonType::Player, Type());
    }
    const auto n = static_cast<std::int32_t>(_seeds.spreadStrategies.size());
    // Without this exit the modulo below would divide by zero.
    if (n == 0) return 0;
    // Starting at a random kind keeps the first in the list from always getting the tile first.
    // With n = 4 and start = 2 the order is 2, 3, 0, 1.
    const std::int32_t start = _seeds.randomProvider.Range(n);
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        settlements::ISpreadStrategy& strategy = *_seeds.spreadStrategies[static_cast<std::size_t>((start + i) % n)];
        if (_seeds.plantService.ExecuteStrategy(strategy, entity.TilePosition(), true)) ++count;
    }
    return count;
}

}  // namespace terrarch::world::tools
