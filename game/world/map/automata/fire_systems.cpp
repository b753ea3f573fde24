// The fire automaton and its every-frame companions.
#include "game/world/map/automata/fire_systems.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/data/effect_type.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::world::map {

using data::ETileType;

namespace {
// Runs the life of fire and burn on map tiles. FireDistributionSystem reads its tables once per
// share, then for each tile weakens the fire, turns the loss into burn and may light neighbours;
// RestoreAfterBurntSystem takes burn away again on its own interval. The systems meet in the map's
// Fires and Burnts containers: the last three react to what was added or removed there, setting
// placed objects burning and driving particles. A burning object in turn feeds the fire under it.
constexpr std::int32_t kMaxBurnt = 100;
constexpr std::int32_t kBurntRestoreStep = 10;

engine::scene::Vector2 At(core::Vector2Short p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}
}  // namespace

// 2.5 gives 2 and 3.5 gives 4. A product of 0.5 gives 0, so a small fire loss may add no burn at
// all.
std::int32_t RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));  // the default rounding mode: to nearest even
}

// Must run before Burn, which reads the pointers and limits in pass_. A type without a settings
// row is tolerated here and stored as null; Settings() asks for it again, so the exception only
// surfaces when a tile really needs that row.
void FireDistributionSystem::ReadTables() {
    for (std::size_t t = 0; t < kTypes; ++t) {
        const auto type = static_cast<ETileType>(t);
        pass_.fireResistant[t] = _tileLayersService.IsFireResistantLayer(type);
        pass_.fireDistribute[t] = _tileLayersService.IsFireDistributeLayer(type);
    }
    pass_.everyRow = true;
    for (std::size_t t = 0; t < kTypes; ++t) {
        try {
            pass_.settings[t] = &_settings.Get(static_cast<ETileType>(t));
        } catch (const std::out_of_range&) {
            pass_.settings[t] = nullptr;
            pass_.everyRow = false;
        }
    }
    pass_.maxFire = _fireDatabase.MaxFire();
    pass_.burntForDistribute = _fireDatabase.BurntForDistribute();
    pass_.distributionBonus = RoundHalfToEven(_fireDatabase.FireDistributionBonusByTemperatureCoeff());
    IMap& map = _mapEntityHolder.Map();
    pass_.types = &map.TileTypes();
    pass_.fires = &map.Fires();
    pass_.burnts = &map.Burnts();
    pass_.placedOnTile = &map.PlacedOnTile();
}

void FireDistributionSystem::ProcessEntity(const MapEntity& entity) {
    ReadTables();
    const core::Vector2Short p = entity.TilePosition();
    Burn(entity, p.x + _mapEntityHolder.MapRect().width * p.y);
}

void FireDistributionSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    ReadTables();
    VisitEach(share, [this](const MapEntity& tile, std::int32_t index) { Burn(tile, index); });
}

// With a step of 2, a fire of 5 drops to 3 and loses 2; a fire of 2 is written as 0 and loses 2; a
// fire of 0 loses nothing and is removed. A burning object adds the step first, so 5 becomes 7 and
// returns to 5, yet 2 is still reported as lost and the tile keeps burning. The cap comes before
// the feed, so feeding cannot lift a fire above the maximum.
std::int32_t FireDistributionSystem::FireGoesOut(const MapEntity& entity, std::int32_t goesOut) {
    const core::Vector2Short p = entity.TilePosition();
    std::int32_t fire = std::min(pass_.fires->Get(p), pass_.maxFire);
    if (pass_.placedOnTile->Has(p)) {
        const ecs::core::Uid uid = pass_.placedOnTile->Get(p);
        // a burning object feeds the fire
        if (_gameUtils.GetEntityWithUid(uid) != nullptr && _effectService.HasEffect(uid, data::EEffectType::Burning))
            fire += goesOut;
    }
    const std::int32_t next = std::max(fire - goesOut, 0);
    const std::int32_t lost = next > 0 ? goesOut : fire;
    if (lost >= 1) {
        pass_.fires->Replace(p, next);  // a fire at 0 stays until its next visit removes it
    } else {
        _mapService.RemoveFire(entity);
    }
    return lost;
}

// With a coefficient of 1.5, a loss of 3 gives 4.5, rounded to 4. Burn of 98 then reaches the cap
// of 100: a destroyable tile burns down and starts again at 4, any other stays at 100. The new
// burn is written after BurnTile so that it is the value that remains.
void FireDistributionSystem::Burn(const MapEntity& entity, std::int32_t index) {
    const core::Vector2Short p = entity.TilePosition();
    const ETileType type = pass_.types->Get(p);
    if (IsFireResistant(type)) {
        _mapService.RemoveFire(entity);
        return;
    }
    const data::TileFireDistributionSettingVo& settings = Settings(type);
    const std::int32_t lost = FireGoesOut(entity, settings.fireGoesOut);
    const std::int32_t gain = RoundHalfToEven(settings.fireBurningCoeff * static_cast<float>(lost));
    MapComponents<std::int32_t>& burnts = *pass_.burnts;
    std::int32_t burnt = std::min(gain + (burnts.Has(p) ? burnts.Get(p) : 0), kMaxBurnt);
    if (burnt == kMaxBurnt && settings.isDestroyable) {
        _mapService.BurnTile(entity);
        burnt = gain;  // also when the type has no lower layer
    }
    burnts.Replace(p, burnt);
    _particleEffectService.Play(data::EParticleEffectType::Burnt, At(p));
    // The fire is looked up again because the steps above may have removed it. After a burn-down
    // the restarted burn is what counts, so the tile usually has to char again before it spreads.
    if (pass_.fires->Has(p)) Spread(p, index, pass_.fires->Get(p), burnt, settings.isCanDistribute);
}

void FireDistributionSystem::Spread(core::Vector2Short position, std::int32_t index, std::int32_t fire,
                                    std::int32_t burnt, bool canPass) {
    const TileNeighbours& scan = Neighbours();
    if (scan.Empty()) return;
    MapComponents<std::int32_t>& fires = *pass_.fires;
    const std::int32_t burntForDistribute = pass_.burntForDistribute;
    const std::int32_t handed = pass_.distributionBonus + fire;
    // a tile not burnt enough hands no fire on: its neighbours' fires need not be looked up, nor their
    // types unless a settings row is missing (asking for it throws)
    const bool hands = canPass && burnt >= burntForDistribute;
    if (!hands && pass_.everyRow) return;
    scan.FirstOnMap(index, position, [&, fire, hands](const Neighbour& n) {
        // Resistant neighbours are passed over before the settings lookup, so a missing row for
        // such a type does not throw.
        if (IsFireResistant(n.type)) return false;
        const data::TileFireDistributionSettingVo& neighbour = Settings(n.type);  // a missing row throws here
        if (!hands || !IsFireDistribute(n.type) || fires.Has(n.position)) return false;
        // The threshold is tested against the tile's own fire, without the bonus. With a bonus of
        // 2 and a threshold of 5, a fire of 4 lights nothing and a fire of 5 starts one of 7.
        // Tiles already burning are not topped up.
        if (fire >= neighbour.fireDistributionThreshold) fires.Replace(n.position, handed);
        return false;
    });
}

void RestoreAfterBurntSystem::Initialize() {
    // Replaces the constructor's 0.5 s before the base initializes; a coefficient of 4 gives a
    // visit every 0.25 s.
    Interval(1.0f / _fireDatabase.BurntRestoreCoeff());
    AMapDataBlockSystem::Initialize();
}

void RestoreAfterBurntSystem::ProcessEntity(const MapEntity& entity) {
    const std::int32_t burnt = entity.Burnt() - kBurntRestoreStep;
    // Burn of 15 goes to 5 and then disappears at the next visit; a result of exactly 0 is
    // removed, not stored.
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
        // The placed object's entity may be gone while the tile still holds its uid, so it is
        // checked first.
        if (_gameUtils.GetEntityWithUid(uid) != nullptr) _effectService.AddEffect(uid, data::EEffectType::Burning);
    }
}

namespace {
// `container` picks the map component to follow, so fire and burn share one routine. Stops come
// after plays: a position in both lists ends with its particle stopped.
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
