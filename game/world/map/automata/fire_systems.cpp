// The fire automaton and its every-frame companions.
#include "game/world/map/automata/fire_systems.hpp"

#include <algorithm>
#include <cmath>

#include "game/data/effect_type.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::world::map {

using data::ETileType;

namespace {
constexpr std::int32_t kMaxBurnt = 100;
constexpr std::int32_t kBurntRestoreStep = 10;

engine::scene::Vector2 At(core::Vector2Short p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}
}  // namespace

std::int32_t RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));  // the default rounding mode: to nearest even
}

std::int32_t FireDistributionSystem::FireGoesOut(const MapEntity& entity, std::int32_t goesOut) {
    std::int32_t fire = std::min(entity.Fire(), _fireDatabase.MaxFire());
    if (entity.HasPlacedOnTile()) {
        const ecs::core::Uid uid = entity.PlacedOnTile();
        // a burning object feeds the fire
        if (_gameUtils.GetEntityWithUid(uid) != nullptr && _effectService.HasEffect(uid, data::EEffectType::Burning))
            fire += goesOut;
    }
    const std::int32_t next = std::max(fire - goesOut, 0);
    const std::int32_t lost = next > 0 ? goesOut : fire;
    if (lost >= 1) {
        entity.ReplaceFire(next);  // a fire at 0 stays until its next visit removes it
    } else {
        _mapService.RemoveFire(entity);
    }
    return lost;
}

void FireDistributionSystem::ProcessEntity(const MapEntity& entity) {
    const ETileType type = entity.TileType();
    if (_tileLayersService.IsFireResistantLayer(type)) {
        _mapService.RemoveFire(entity);
        return;
    }
    const data::TileFireDistributionSettingVo& settings = _settings.Get(type);
    const std::int32_t lost = FireGoesOut(entity, settings.fireGoesOut);
    const std::int32_t gain = RoundHalfToEven(settings.fireBurningCoeff * static_cast<float>(lost));
    std::int32_t burnt = std::min(gain + (entity.HasBurnt() ? entity.Burnt() : 0), kMaxBurnt);
    if (burnt == kMaxBurnt && settings.isDestroyable) {
        _mapService.BurnTile(entity);
        burnt = gain;  // also when the type has no lower layer
    }
    entity.ReplaceBurnt(burnt);
    _particleEffectService.Play(data::EParticleEffectType::Burnt, At(entity.TilePosition()));
    if (entity.HasFire()) Spread(entity.TilePosition(), entity.Fire(), burnt, settings.isCanDistribute);
}

void FireDistributionSystem::Spread(core::Vector2Short position, std::int32_t fire, std::int32_t burnt,
                                    bool canPass) {
    const TileNeighbours& scan = Neighbours();
    const MapComponents<std::int32_t>& fires = _mapEntityHolder.Map().Fires();
    const std::int32_t burntForDistribute = _fireDatabase.BurntForDistribute();
    scan.ForEach(position, [&, fire, burnt, canPass](const Neighbour& n) {
        if (_tileLayersService.IsFireResistantLayer(n.type)) return;
        const data::TileFireDistributionSettingVo& neighbour = _settings.Get(n.type);
        if (!canPass || !_tileLayersService.IsFireDistributeLayer(n.type) || fires.Has(n.position)) return;
        if (burnt >= burntForDistribute && fire >= neighbour.fireDistributionThreshold)
            EntityAt(n.index).ReplaceFire(
                RoundHalfToEven(_fireDatabase.FireDistributionBonusByTemperatureCoeff()) + fire);
    });
}

void RestoreAfterBurntSystem::Initialize() {
    Interval(1.0f / _fireDatabase.BurntRestoreCoeff());
    AMapDataBlockSystem::Initialize();
}

void RestoreAfterBurntSystem::ProcessEntity(const MapEntity& entity) {
    const std::int32_t burnt = entity.Burnt() - kBurntRestoreStep;
    if (burnt <= 0) {
        _mapService.RemoveBurnt(entity);
        return;
    }
    entity.ReplaceBurnt(burnt);
    _particleEffectService.Play(data::EParticleEffectType::Burnt, At(entity.TilePosition()));
}

void FireDistributeOnPlacedObjectSystem::Update() {
    if (_mapEntityHolder.Entities().empty()) return;
    auto added = _mapEntityHolder.Map().Fires().GetAdded();
    for (const core::Vector2Short v : added.List()) {
        const MapEntity tile = _mapEntityHolder.GetEntity(v);
        if (!tile.HasPlacedOnTile()) continue;
        const ecs::core::Uid uid = tile.PlacedOnTile();
        if (_gameUtils.GetEntityWithUid(uid) != nullptr) _effectService.AddEffect(uid, data::EEffectType::Burning);
    }
}

namespace {
template <typename T>
void PlayAddedStopRemoved(IMapEntityHolder& holder, MapComponents<T>& (IMap::*container)(),
                          tools::IParticleEffectService& particles, data::EParticleEffectType type) {
    if (holder.Entities().empty()) return;
    MapComponents<T>& components = (holder.Map().*container)();
    auto added = components.GetAdded();
    for (const core::Vector2Short v : added.List())
        particles.Play(type, At(v));
    auto removed = components.GetRemoved();
    for (const core::Vector2Short v : removed.List())
        particles.Stop(type, At(v));
}
}  // namespace

void DrawFireParticleSystem::Update() {
    PlayAddedStopRemoved(_mapEntityHolder, &IMap::Fires, _particleEffectService, data::EParticleEffectType::Fire);
}

void SetTileBurntColorSystem::Update() {
    PlayAddedStopRemoved(_mapEntityHolder, &IMap::Burnts, _particleEffectService, data::EParticleEffectType::Burnt);
}

}  // namespace terrarch::world::map
