// The four bombs and what their blasts do to the ground and to what stands on it.
#include "game/world/tools/disasters/explosion_tool_strategies.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/audio_engine.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/combat/damage_service.hpp"

namespace terrarch::world::tools {

using data::EParticleEffectType;
using ecs::core::EReasonType;
using ecs::generated::GameEntity;

namespace {

// Turns a bomb's landing into a blast. The base class plays the particle, shakes the camera and
// gives the explosion service two callbacks, one for tiles and one for objects, which lead to the
// concrete bomb's rules. Grenade, napalm and mega bomb weigh the blast power against one random
// draw per tile, so the edge of the damage is ragged; the black hole takes every tile it is given.
// Objects pass through a shared step that applies the bomb's damage and then reports those left
// below 1 health.
engine::scene::Vector2 At(const map::MapEntity& tile) {
    return {float(tile.TilePosition().x), float(tile.TilePosition().y)};
}

// Called once for each tile that counts, so a blast changing 12 tiles asks for 12 plays, each at
// its own tile.
void PlaySound(const char* name, const map::MapEntity& tile) {
    core::AudioEngine::World().Play(name, {float(tile.TilePosition().x), float(tile.TilePosition().y), 0.0f});
}

/// Lowering by n: the layer n steps down, recorded as a world change of the default tool.
void Lower(map::IMapService& mapService, const map::MapEntity& tile, std::int32_t n) {
    mapService.ChangeTileLevel(tile, -n, EReasonType::World, data::EToolType::Down);
}

bool IsGrassOrSnow(const map::ITileLayersService& layers, data::ETileType type) {
    return layers.IsGrassLayer(type) || layers.IsSnowLayer(type);
}

// A tile that never burnt gives 0, so callers can take the larger of old and new burn without a
// separate check.
std::int32_t BurntOf(const map::MapEntity& tile) {
    return tile.HasBurnt() ? tile.Burnt() : 0;
}

/// An object the tool's damage has just brought to 0 health is reported as destroyed by that tool.
void ReportDestroyed(const GameEntity& entity, data::EToolType tool) {
    if (!entity.HasHealth() || entity.Health().Value != 0) return;
    // Missing components are reported as None, so an object without a type or race still produces
    // the event.
    const data::EObjectType objectType = entity.HasObjectType() ? entity.ObjectType().Value : data::EObjectType::None;
    const data::ERaceType race = entity.HasRace() ? entity.Race().Value : data::ERaceType::None;
    progression::GameEventService::Push<progression::Events::ObjectDestroyedByToolEvent>(
        [objectType, race, tool](progression::Events::ObjectDestroyedByToolEvent& e) { e.Set(objectType, race, tool); });
}

}  // namespace

// The tool type comes in as an argument because a base constructor cannot call the derived class's
// Type(). Radius and shake are looked up once here and kept for every later blast.
AExplosionBrushToolStrategy::AExplosionBrushToolStrategy(
    const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
    const ecs::core::IRandomProvider& randomProvider, const map::IMapEntityHolder& mapEntityHolder,
    const ExplosionToolServices& explosion, data::EToolType type)
    : AInterruptionDropToolStrategy(services, particleToolSettingsDatabase, randomProvider,
                                    explosion.particleEffectService, mapEntityHolder),
      _particleEffectService(explosion.particleEffectService),
      _explosionService(explosion.explosionService),
      _cameraShakeService(explosion.cameraShakeService),
      _radius(explosion.explosionToolSettings.GetSettingVo(type).radius),
      _shakingVo(explosion.toolShaking.GetToolShaking(type)) {}

std::int32_t AExplosionBrushToolStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    _particleEffectService.Play(ExplosionParticle(), At(entity));
    _cameraShakeService.Shake(_shakingVo.amplitude, _shakingVo.duration, _shakingVo.vibration);
    // The callbacks go through virtual calls, so one Explode call serves all the bombs. Its result
    // is passed on as the number of changed tiles.
    return _explosionService.Explode(
        entity.TilePosition(), _radius,
        [this](const map::MapEntity& tile, float power) { return ProcessExplosionOnTile(tile, power); },
        [this](GameEntity& object, float power) { ProcessExplosionOnObject(object, power); });
}

void AExplosionBrushToolStrategy::ProcessExplosionOnObject(GameEntity& entity, float power) {
    // Damage comes first, since the check below reads the health it leaves.
    DamageEntity(entity, power);
    // an object without health cannot be killed, so it is not reported
    if (!entity.HasHealth() || entity.Health().Value >= 1) return;
    const data::EToolType type = Type();
    const data::EObjectType objectType = entity.HasObjectType() ? entity.ObjectType().Value : data::EObjectType::None;
    progression::GameEventService::Push<progression::Events::UseToolOnObjectEvent>(
        [type, objectType](progression::Events::UseToolOnObjectEvent& e) {
            // The race is always None in this event; only ObjectDestroyedByToolEvent carries the
            // real one.
            e.Set(type, objectType, data::ERaceType::None);
        });
}

GrenadeToolStrategy::GrenadeToolStrategy(const BrushToolServices& services,
                                         const data::IParticleToolSettingsDatabase& particleSettings,
                                         const map::IMapEntityHolder& mapEntityHolder,
                                         const ExplosionToolServices& explosion, const BombServices& bomb)
    : AExplosionBrushToolStrategy(services, particleSettings, bomb.random, mapEntityHolder, explosion,
                                  data::EToolType::Grenade),
      _bomb(bomb) {}

EParticleEffectType GrenadeToolStrategy::ParticleType() const { return EParticleEffectType::Grenade; }
EParticleEffectType GrenadeToolStrategy::ExplosionParticle() const { return EParticleEffectType::GrenadeExplosion; }

bool GrenadeToolStrategy::ProcessExplosionOnTile(const map::MapEntity& tile, float power) {
    const data::ETileType type = tile.TileType();
    // Tested before the draw, so liquid tiles use up no random number.
    if (_bomb.tileLayers.IsLiquidLayer(type)) return false;
    const float v = _bomb.random.Value();
    // From power 0.4 up a tile passes whatever the draw, given draws from 0 to 1. At 0.25 it needs
    // v of at least 0.5, and below 0.1 it never passes.
    if (power + 0.3f * v < 0.4f) return false;
    PlaySound("GrenadeExplosion", tile);
    // Read before the lowering, which can rewrite the tile and lose its burn; this way an older,
    // stronger burn survives.
    const std::int32_t burnt = BurntOf(tile);
    // Uses the same v as the test above, so a high draw both admits the tile and favours lowering
    // it. At power 0.5, v must exceed 0.5.
    if (power + 0.6f * v > 0.8f && IsGrassOrSnow(_bomb.tileLayers, type)) Lower(_bomb.mapService, tile, 1);
    // The new burn runs from 50 to 80 and never weakens an old one: v = 0.5 gives 65, but a tile
    // already at 70 stays at 70.
    tile.ReplaceBurnt(std::max(50 + static_cast<std::int32_t>(std::floor(30.0f * v)), burnt));
    return true;
}

// Damage falls off with distance and is rounded down: 220 at the centre, 110 at power 0.5, 0 on
// the rim. A kill can give two events, this one and the base class's UseToolOnObjectEvent.
void GrenadeToolStrategy::DamageEntity(GameEntity& entity, float power) {
    // reported as the mega bomb's kills are: the grenade's own ground changes count as the Down tool, so
    // without this no building could ever count as destroyed by a grenade
    if (_bomb.damage.Damage(&entity, static_cast<std::int32_t>(std::floor(220.0f * power))))
        ReportDestroyed(entity, data::EToolType::Grenade);
}

NapalmExplosionStrategy::NapalmExplosionStrategy(const BrushToolServices& services,
                                                 const data::IParticleToolSettingsDatabase& particleSettings,
                                                 const ecs::core::IRandomProvider& random,
                                                 const map::IMapEntityHolder& mapEntityHolder,
                                                 const ExplosionToolServices& explosion, map::IFireService& fireService)
    : AExplosionBrushToolStrategy(services, particleSettings, random, mapEntityHolder, explosion,
                                  data::EToolType::NapalmBomb),
      _random(random),
      _fireService(fireService) {}

EParticleEffectType NapalmExplosionStrategy::ParticleType() const { return EParticleEffectType::NapalmBomb; }
EParticleEffectType NapalmExplosionStrategy::ExplosionParticle() const { return EParticleEffectType::NapalmExplosion; }

// There is no test for liquid or ground type here: a tile that passes the draw is handed to the
// fire service, plays the sound and counts.
bool NapalmExplosionStrategy::ProcessExplosionOnTile(const map::MapEntity& tile, float power) {
    const float v = _random.Value();
    // Power 0.6 and above always passes; at 0.3 the draw must reach 0.5.
    if (power + 0.6f * v < 0.6f) return false;
    _fireService.Burn(tile);
    PlaySound("NapalmExplosion", tile);
    return true;
}

MegaExplosionStrategy::MegaExplosionStrategy(const BrushToolServices& services,
                                             const data::IParticleToolSettingsDatabase& particleSettings,
                                             const map::IMapEntityHolder& mapEntityHolder,
                                             const ExplosionToolServices& explosion, const BombServices& bomb)
    : AExplosionBrushToolStrategy(services, particleSettings, bomb.random, mapEntityHolder, explosion,
                                  data::EToolType::MegaBomb),
      _bomb(bomb) {}

EParticleEffectType MegaExplosionStrategy::ParticleType() const { return EParticleEffectType::MegaBomb; }
EParticleEffectType MegaExplosionStrategy::ExplosionParticle() const { return EParticleEffectType::BombExplosion; }

bool MegaExplosionStrategy::ProcessExplosionOnTile(const map::MapEntity& tile, float power) {
    const float v = _bomb.random.Value();
    if (power + 0.6f * v < 0.6f) return false;
    PlaySound("BombExplosion", tile);
    // The depth must be settled before Lower, because it depends on the type the tile has now.
    std::int32_t depth = IsGrassOrSnow(_bomb.tileLayers, tile.TileType()) ? 2 : 1;
    // One layer more near the centre: at power 1 it takes v above 0.25, and at 0.4 or less it
    // cannot happen. Grass at power 1 with v = 0.5 sinks by 3.
    if (power + 0.8f * v > 1.2f) ++depth;
    Lower(_bomb.mapService, tile, depth);
    const std::int32_t burnt = BurntOf(tile);  // a rewritten tile has none left
    // Power 1 with v = 0.5 gives 15 + 30 + 20 = 65.
    tile.ReplaceBurnt(std::max(burnt, static_cast<std::int32_t>(std::floor(30.0f * v + 30.0f * power + 20.0f))));
    return true;
}

// Power is ignored, so an object on the rim takes the same hit as one in the centre: its full
// maximum health, however little it has left. Objects without a maximum are not touched.
void MegaExplosionStrategy::DamageEntity(GameEntity& entity, float /*power*/) {
    if (!entity.HasMaxHealth()) return;
    if (_bomb.damage.Damage(&entity, entity.MaxHealth().Value)) ReportDestroyed(entity, data::EToolType::MegaBomb);
}

BlackHoleExplosionToolStrategy::BlackHoleExplosionToolStrategy(
    const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
    const ecs::core::IRandomProvider& random, const map::IMapEntityHolder& mapEntityHolder,
    const ExplosionToolServices& explosion, units::IDamageService& damage, map::IMapService& mapService)
    : AExplosionBrushToolStrategy(services, particleSettings, random, mapEntityHolder, explosion,
                                  data::EToolType::BlackНole),
      _damage(damage),
      _mapService(mapService) {}

EParticleEffectType BlackHoleExplosionToolStrategy::ParticleType() const { return EParticleEffectType::BlackHole; }
EParticleEffectType BlackHoleExplosionToolStrategy::ExplosionParticle() const {
    return EParticleEffectType::BlackHoleExplosion;
}

// No draw and no power test, so the sunk area is the whole disc.
bool BlackHoleExplosionToolStrategy::ProcessExplosionOnTile(const map::MapEntity& tile, float /*power*/) {
    PlaySound("BlackHoleExplosion", tile);
    const core::Vector2Short position = tile.TilePosition();
    // The task captures this reference and a copy of the position, not the strategy or the tile
    // entity, so it depends on neither when it runs.
    map::IMapService& mapService = _mapService;
    // A blast at game time 10.0 sinks its tiles at 11.3.
    ecs::core::SchedulerTask<ecs::core::ScheduledAction>::New().Set(
        TimeProvider().Time() + kSinkDelay, [&mapService, position] {
            // Sets the type outright instead of stepping down layers, and records it as the
            // player's change with this tool, unlike Lower.
            mapService.UpdateTileType(position, data::ETileType::GroundDeepOcean, EReasonType::Player,
                                      data::EToolType::BlackНole);
        });
    // The tile counts at once, although its ground changes only later.
    return true;
}

// Deals exactly the health the object has now, and sends no ObjectDestroyedByToolEvent of its own;
// the shared step still reports the kill.
void BlackHoleExplosionToolStrategy::DamageEntity(GameEntity& entity, float /*power*/) {
    if (entity.HasHealth()) _damage.Damage(&entity, entity.Health().Value);
}

}  // namespace terrarch::world::tools
