// The tile effect services.
#include "game/world/map/automata/tile_effect_services_impl.hpp"

#include "engine/app/log.hpp"
#include "game/core/list_pool.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::map::Impls {

using data::ETileType;

namespace {
// The grass, snow and water variants sit at fixed distances from their base types in the enumeration.
constexpr std::int32_t kGrassStep = 2;
// The steps work in both directions: if a ground type had the value 10, its snow would be 11 and
// its grass 12, and 12 - 2 leads back to the ground. Inserting or moving an enumerator between a
// base type and its variants breaks these shifts.
constexpr std::int32_t kSnowStep = 1;
constexpr std::int32_t kWaterStep = 1;

// The result is not checked against the enumeration, so a caller must know that the type has a
// variant at that distance.
ETileType Shifted(ETileType type, std::int32_t step) {
    return static_cast<ETileType>(static_cast<std::int32_t>(type) + step);
}
}  // namespace

// Walks the square of side 2 * radius + 1 and skips what lies outside the circle. The processors
// run tile by tile during the walk, so a later tile sees what an earlier one changed.
std::int32_t ExplosionService::Explode(core::Vector2Short center, std::int32_t radius,
                                       const ExplosionTileProcessor& tileProcessor,
                                       const ExplosionObjectProcessor& objectProcessor) {
    // a radius of 0 would divide by zero and hit the centre at a NaN power
    if (radius < 1) {
        engine::app::Log::Error("[ExplosionService] Explosion radius {} at {} is below 1: nothing explodes",
                                radius, center.ToString());
        return 0;
    }
    const float sqrRadius = static_cast<float>(radius * radius);
    std::int32_t count = 0;
    for (std::int32_t dx = -radius; dx <= radius; ++dx) {
        for (std::int32_t dy = -radius; dy <= radius; ++dy) {
            // Power falls with the squared distance. For radius 2, the offset (1, 1) gets 1 - 2/4
            // = 0.5, (2, 0) gets exactly 0 and is still hit, and (2, 1) gets 1 - 5/4 = -0.25 and
            // is skipped.
            const float power = 1.0f - static_cast<float>(dx * dx + dy * dy) / sqrRadius;
            if (power < 0.0f) continue;
            const core::Vector2Short p(center.x + dx, center.y + dy);
            if (MakeDamage(p, power, tileProcessor, objectProcessor)) ++count;
        }
    }
    return count;
}

bool ExplosionService::MakeDamage(core::Vector2Short position, float power,
                                  const ExplosionTileProcessor& tileProcessor,
                                  const ExplosionObjectProcessor& objectProcessor) {
    // The disc may reach over the map's edge; such positions come back as Empty and do not count.
    const MapEntity tile = _mapEntityHolder.GetEntityOrEmpty(position);
    if (tile == MapEntity::Empty) return false;
    {
        // The inner block ends the list's lifetime before the tile processor is called.
        auto list = core::ListPool<ecs::generated::GameEntity*>::Instance().Obtain();
        _mapGrid.Get(position, list.List());
        if (objectProcessor) {
            for (ecs::generated::GameEntity* entity : list.List())
                objectProcessor(*entity, power);
        }
    }
    // An empty tile processor counts as no change, so an explosion may hit objects alone.
    return tileProcessor && tileProcessor(tile, power);
}

std::int32_t ExplosionService::Explode(const ExplosionData& data) {
    const std::int32_t count = Explode(data.Position, data.Radius, data.TileProcessor, data.ObjectProcessor);
    // The callback runs after the whole disc, even when no tile changed and the count is 0.
    if (data.OnExplosion) data.OnExplosion();
    return count;
}

void ExplosionService::ExecuteRequests() {
    // by index and by copy: a processor may queue more requests, which moves the list
    for (std::size_t i = 0; i < _requests.size(); ++i) {
        // The size is read again on each turn, so a processor that queues further explosions must
        // stop at some point for the loop to end.
        const ExplosionData data = _requests[i];
        Explode(data);
    }
    _requests.clear();
}

// The checks run in a fixed order: resistance first, then snow, then the fire already present. The
// result tells whether a fire was lit, not whether the tile changed, so melting snow gives false.
bool FireService::Burn(const MapEntity& entity) {
    const ETileType type = entity.TileType();
    if (_tileLayersService.IsFireResistantLayer(type)) return false;
    if (_tileLayersService.IsSnowLayer(type)) {
        _mapService.ChangeTileLevel(entity, -1, EReasonType::World, data::EToolType::Down);
        return false;
    }
    // A full fire is left alone, but a weaker one is raised again: 40 becomes 100 and gives true.
    if (entity.HasFire() && entity.Fire() == 100) return false;
    entity.ReplaceFire(100);
    return true;
}

// The argument is both input and output: the ground type goes in, the grass type comes out, and on
// false it is left unchanged.
bool GrassService::TryGetGrassTileType(ETileType& type) const {
    if (!_tileLayersService.IsGrassGroundLayer(type)) return false;
    type = Shifted(type, kGrassStep);
    return true;
}

ETileType GrassService::GetGrassTileTypeUnsafe(ETileType type) const {
    return Shifted(type, kGrassStep);
}

// Unlike TryPlaceGrass, this neither checks for grass ground nor wakes the tile; both are left to
// the caller.
void GrassService::PlaceGrassUnsafe(const MapEntity& entity, EReasonType reasonType, ToolType toolType) {
    _mapService.UpdateTileType(entity, Shifted(entity.TileType(), kGrassStep), reasonType, toolType);
}

bool GrassService::TryPlaceGrass(const MapEntity& entity, EReasonType reasonType, ToolType toolType) {
    ETileType type = entity.TileType();
    if (!TryGetGrassTileType(type)) return false;
    // The local type already holds the grass variant here. The service's own answer is not passed
    // on, so true means that the ground was suitable.
    _mapService.UpdateTileType(entity, type, reasonType, toolType);
    entity.SetSleep(false);  // so that the grass automaton visits it
    return true;
}

bool GrassService::TryPlaceUnderGrassTile(const MapEntity& entity) {
    if (!_tileLayersService.IsGrassLayer(entity.TileType())) return false;
    PlaceUnderGrassTileUnsafe(entity);
    return true;
}

void GrassService::PlaceUnderGrassTileUnsafe(const MapEntity& entity) {
    _mapService.ChangeTileLevel(entity, -1, EReasonType::World, data::EToolType::Down);
}

// On grass, the first snow gives only the bare ground, with no snow yet. A later call can then
// cover that ground, if its type allows snow.
bool SnowService::TryGetSnowTileType(ETileType& type) const {
    if (!_tileLayersService.IsAllowForSnow(type)) return false;
    // snow kills grass and lies on the ground beneath it
    type = _tileLayersService.IsGrassLayer(type) ? Shifted(type, -kGrassStep) : Shifted(type, kSnowStep);
    return true;
}

bool SnowService::TryPlaceSnow(const MapEntity& entity, EReasonType reasonType, ToolType toolType) {
    ETileType type = entity.TileType();
    if (!TryGetSnowTileType(type)) return false;
    // A suitable type is not enough for true here: the map service has the last word, unlike in
    // TryPlaceGrass and TryPlaceWater.
    return _mapService.UpdateTileType(entity, type, reasonType, toolType);
}

bool SnowService::TryPlaceUnderSnowTile(const MapEntity& entity, EReasonType reasonType, ToolType toolType) {
    const ETileType type = entity.TileType();
    if (!_tileLayersService.IsSnowLayer(type)) return false;
    // Ice is replaced by shallow water directly instead of being lowered by a level. It reaches
    // this line only if the layers service counts it as a snow layer.
    if (type == ETileType::Ice)
        return _mapService.UpdateTileType(entity, ETileType::ShallowWater, reasonType, toolType);
    return _mapService.ChangeTileLevel(entity, -1, EReasonType::World, data::EToolType::Down);
}

bool WaterService::TryGetWaterTileType(ETileType& type) const {
    if (!_tileLayersService.IsWaterGroundLayer(type)) return false;
    type = Shifted(type, kWaterStep);
    return true;
}

ETileType WaterService::GetWaterTileTypeUnsafe(ETileType type) const {
    return Shifted(type, kWaterStep);
}

// The caller must have made sure that the tile is water ground. The change is recorded with the
// World reason and no tool.
void WaterService::PlaceWaterUnsafe(const MapEntity& entity) {
    _mapService.UpdateTileType(entity, Shifted(entity.TileType(), kWaterStep), EReasonType::World,
                               std::nullopt);
}

bool WaterService::TryPlaceWater(const MapEntity& entity, EReasonType reasonType, ToolType toolType) {
    ETileType type = entity.TileType();
    if (!TryGetWaterTileType(type)) return false;
    _mapService.UpdateTileType(entity, type, reasonType, toolType);
    return true;
}

void LavaBurningService::Burn(ecs::generated::GameEntity& entity) {
    const ecs::core::Uid uid = entity.Uid().Value;
    // Immunity is looked up at the moment of burning; the effect is added by uid, and the entity
    // itself is not changed here.
    if (_effectService.HasEffect(uid, data::EEffectType::LavaImmune)) return;
    _effectService.AddEffect(uid, data::EEffectType::LavaBurning);
}

}  // namespace terrarch::world::map::Impls
