// Rain, acid rain, lava rain, freezing and fire: the change of one landed tile.
#include "game/world/tools/landscape/rain_tool_strategies.hpp"

#include <array>

#include "game/core/audio_engine.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::tools {

using core::Vector2Short;
using data::EParticleEffectType;
using data::ETileType;
using ecs::core::EReasonType;

namespace {

// the landing, then up, right, down, left
constexpr std::array<Vector2Short, 5> kCross{Vector2Short::zero, Vector2Short::up, Vector2Short::right,
                                             Vector2Short::down, Vector2Short::left};
// the landing, then up, down, right, left
constexpr std::array<Vector2Short, 5> kLavaCross{Vector2Short::zero, Vector2Short::up, Vector2Short::down,
                                                 Vector2Short::right, Vector2Short::left};
// A form of one offset: only the landing tile itself is changed.
constexpr std::array<Vector2Short, 1> kLanding{Vector2Short::zero};

// Starts and stops of the loops all pass through here. The name in a LoopStop has to match the one
// in its LoopPlay, or the loop would not be ended.
void Loop(core::AudioEvent event) {
    core::AudioEngine::Main().Event(event);
}

}  // namespace

// The particle service goes to the base for the falling drops and is also kept here, because each
// rained tile plays its own effect.
RainToolDrawStrategy::RainToolDrawStrategy(const BrushToolServices& services, const DropToolServices& drops,
                                           const Services& rain)
    : AFormToolStrategy(services, drops.particleToolSettings, drops.random, drops.particleEffectService,
                        drops.mapEntityHolder),
      _particleEffectService(drops.particleEffectService),
      _rain(rain) {}

EParticleEffectType RainToolDrawStrategy::ParticleType() const { return EParticleEffectType::Rain; }
std::span<const Vector2Short> RainToolDrawStrategy::Form() const { return kCross; }

// The base handles the drop first; the loop is then requested again on every drop, not just on the
// first one of a stroke.
void RainToolDrawStrategy::Execute(engine::scene::Vector3 worldPoint, const std::vector<Vector2Short>& tilePositions,
                                   core::Counter& changedTilesCounter) {
    AFormToolStrategy::Execute(worldPoint, tilePositions, changedTilesCounter);
    Loop(core::AudioEvent::LoopPlay("Rain"));
}

void RainToolDrawStrategy::Stop() {
    AFormToolStrategy::Stop();
    Loop(core::AudioEvent::LoopStop("Rain"));
}

// Asks before removing, so it can be called for any uid, including the same object twice.
void RainToolDrawStrategy::PutOutBurning(ecs::core::Uid uid) {
    if (_rain.effectService.HasEffect(uid, data::EEffectType::Burning))
        _rain.effectService.RemoveEffect(uid, data::EEffectType::Burning);
}

// Handles what stands on the tile first, then the tile itself, where the first step that applies
// ends the work: fire, grass, water, then lava or acid. Each path returns 1, even when nothing
// changed.
std::int32_t RainToolDrawStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    if (entity.HasPlacedOnTile()) PutOutBurning(entity.PlacedOnTile());
    // The list is reused between tiles, so it is emptied before the grid fills it. An occupant
    // that is also in the grid is met twice, which does no harm because the second check finds no
    // burning effect.
    _objects.clear();
    _rain.mapGrid.Get(entity.TilePosition(), _objects);
    // Effects are looked up by uid, so objects without one are skipped.
    for (ecs::generated::GameEntity* object : _objects)
        if (object->HasUid()) PutOutBurning(object->Uid().Value);
    _particleEffectService.Play(EParticleEffectType::TileChange,
                                {float(entity.TilePosition().x), float(entity.TilePosition().y)});
    // A burning tile only loses its fire in this landing. If it is also burnt, the burn is reset
    // by a later landing, which can then go on to grass or water.
    if (entity.HasFire()) {
        _rain.mapService.RemoveFire(entity);
        return 1;
    }
    // There is no return here: after the burn is reset to 0, the same landing may still grow grass
    // or place water.
    if (entity.HasBurnt()) entity.ReplaceBurnt(0);
    // Grass is tried before water, and a success ends the landing, so one drop never does both.
    if (_rain.grassService.TryPlaceGrass(entity, EReasonType::Player, Type())) return 1;
    if (_rain.waterService.TryPlaceWater(entity, EReasonType::Player, Type())) return 1;
    // Reached only when neither grass nor water was placed. Types other than lava and acid stay as
    // they are.
    const ETileType type = entity.TileType();
    if (_rain.tileLayersService.IsLavaLayer(type))
        _rain.mapService.UpdateTileType(entity, ETileType::Hill, EReasonType::Player, Type());
    else if (type == ETileType::Acid)
        _rain.mapService.UpdateTileType(entity, ETileType::ShallowWater, EReasonType::Player, Type());
    return 1;
}

AcidToolStrategy::AcidToolStrategy(const BrushToolServices& services, const DropToolServices& drops,
                                   map::IMapService& mapService)
    : AFormToolStrategy(services, drops.particleToolSettings, drops.random, drops.particleEffectService,
                        drops.mapEntityHolder),
      _mapService(mapService) {}

EParticleEffectType AcidToolStrategy::ParticleType() const { return EParticleEffectType::FlyAcid; }
std::span<const Vector2Short> AcidToolStrategy::Form() const { return kLanding; }

// The result is held in a variable because the tile must be woken whether or not its type changed;
// only a real change is counted.
std::int32_t AcidToolStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    const bool changed = _mapService.UpdateTileType(entity, ETileType::Acid, EReasonType::Player, Type());
    entity.SetSleep(false);  // already acid or not, the acid automaton visits it
    return changed ? 1 : 0;
}

LavaToolStrategy::LavaToolStrategy(const BrushToolServices& services, const DropToolServices& drops,
                                   map::IMapService& mapService)
    : AFormToolStrategy(services, drops.particleToolSettings, drops.random, drops.particleEffectService,
                        drops.mapEntityHolder),
      _mapService(mapService) {}

EParticleEffectType LavaToolStrategy::ParticleType() const { return EParticleEffectType::FlyLava; }
std::span<const Vector2Short> LavaToolStrategy::Form() const { return kLavaCross; }

// The loop is tied to the use and not to Execute, so Stop has to follow each stroke, even one in
// which no drop was applied.
void LavaToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    AFormToolStrategy::Use(worldPoint);
    Loop(core::AudioEvent::LoopPlay("Lava"));
}

// Ends the loop that Use started, after the base has finished its own stop.
void LavaToolStrategy::Stop() {
    AFormToolStrategy::Stop();
    Loop(core::AudioEvent::LoopStop("Lava"));
}

// Only tiles whose type really changed count: if 3 of the 5 tiles in the cross accept the update,
// the total is 3.
std::int32_t LavaToolStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    return _mapService.UpdateTileType(entity, ETileType::YellowLava, EReasonType::Player, Type()) ? 1 : 0;
}

FreezingToolStrategy::FreezingToolStrategy(const BrushToolServices& services, const DropToolServices& drops,
                                           map::ISnowService& snowService)
    : AFormToolStrategy(services, drops.particleToolSettings, drops.random, drops.particleEffectService,
                        drops.mapEntityHolder),
      _snowService(snowService) {}

EParticleEffectType FreezingToolStrategy::ParticleType() const { return EParticleEffectType::Snow; }
std::span<const Vector2Short> FreezingToolStrategy::Form() const { return kCross; }

// As with rain, the loop is requested after each drop, so a use that never reaches Execute stays
// silent.
void FreezingToolStrategy::Execute(engine::scene::Vector3 worldPoint, const std::vector<Vector2Short>& tilePositions,
                                   core::Counter& changedTilesCounter) {
    AFormToolStrategy::Execute(worldPoint, tilePositions, changedTilesCounter);
    Loop(core::AudioEvent::LoopPlay("Freezing"));
}

// Ends the loop that Execute started; without it the sound would outlast the stroke.
void FreezingToolStrategy::Stop() {
    AFormToolStrategy::Stop();
    Loop(core::AudioEvent::LoopStop("Freezing"));
}

// Unlike rain, putting out a fire does not end the landing: one drop can remove the fire, reset
// the burn and lay snow. The return value reflects the snow alone.
std::int32_t FreezingToolStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    if (entity.HasFire()) entity.RemoveFire();
    if (entity.HasBurnt()) entity.ReplaceBurnt(0);
    // Tested after the fire and burn steps, so a garden bed is still put out and healed, yet it
    // gets no snow and counts as 0.
    if (entity.TileType() == ETileType::GardenBed) return 0;
    return _snowService.TryPlaceSnow(entity, EReasonType::Player, Type()) ? 1 : 0;
}

// Built on the interruption drop base, as the seeds tool is, and not on the form base of the
// rains, so there is no Form to supply here.
FireToolStrategy::FireToolStrategy(const BrushToolServices& services, const DropToolServices& drops,
                                   map::IFireService& fireService)
    : AInterruptionDropToolStrategy(services, drops.particleToolSettings, drops.random, drops.particleEffectService,
                                    drops.mapEntityHolder),
      _fireService(fireService) {}

EParticleEffectType FireToolStrategy::ParticleType() const { return EParticleEffectType::FlyFire; }

// Counts a tile only when the fire service reports that it was set alight.
std::int32_t FireToolStrategy::ChangeTilesOverMapEntity(const map::MapEntity& entity) {
    return _fireService.Burn(entity) ? 1 : 0;
}

}  // namespace terrarch::world::tools
