// Heat, lightning and volcano.
#include "game/world/tools/disasters/heat_lightning_volcano_tool_strategies.hpp"

#include <cmath>
#include <utility>

#include "game/core/audio_engine.hpp"
#include "game/core/spatial_extensions.hpp"
#include "game/data/object_type.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/tools/flow/one_shot_tool_payment.hpp"
#include "game/world/units/combat/damage_service.hpp"

namespace terrarch::world::tools {

using data::EToolType;
using ecs::core::EReasonType;
using ecs::generated::GameEntity;

namespace {

// Whole tile coordinates already lie at the middle of a tile, so no half-tile offset is added:
// tile (3, 5) gives the point (3.0, 5.0). The volcano's rounding of a tap to the nearest whole
// number rests on the same rule.
engine::scene::Vector2 TileCentre(core::Vector2Short p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

/// A full-health blow, for what has a maximum health.
void KillByMaxHealth(units::IDamageService& damage, GameEntity& entity) {
    // An entity without a maximum health has no amount to take, so it is passed over without a
    // call to the damage service.
    if (!entity.HasMaxHealth()) return;
    // The blow is the maximum and not the current health, so a unit at 3 of 10 still receives 10.
    damage.Damage(&entity, entity.MaxHealth().Value);
}

}  // namespace

// --- heat -------------------------------------------------------------------------------------------------

void HeatToolStrategy::Execute(engine::scene::Vector3 /*worldPoint*/,
                               const std::vector<core::Vector2Short>& tilePositions,
                               core::Counter& changedTilesCounter) {
    // The list must hold at least one tile, because the drawn number is used directly as an index.
    // The upper end of the range is exclusive, so a list of 5 tiles yields an index from 0 to 4.
    const core::Vector2Short p =
        tilePositions[static_cast<std::size_t>(_randomProvider.Range(0, static_cast<std::int32_t>(tilePositions.size())))];
    // The effect plays before the tile is looked at, so it shows even when the drop changes
    // nothing.
    _particleEffectService.Play(data::EParticleEffectType::Heat, TileCentre(p));
    HeatTile(p, changedTilesCounter);
    core::AudioEngine::Main().Event(core::AudioEvent::LoopPlay("Heat"));
}

// The tests run from the top cover downwards and the first one that applies ends the call. One
// drop therefore changes at most one thing: a tile that loses its snow keeps what lay beneath
// until a later drop picks it again.
void HeatToolStrategy::HeatTile(core::Vector2Short position, core::Counter& changedTilesCounter) {
    const map::MapEntity tile = _mapEntityHolder.GetEntity(position);
    const data::ETileType type = tile.TileType();
    if (_snowService.TryPlaceUnderSnowTile(tile, EReasonType::Player, EToolType::Heat)) return;
    if (_grassService.TryPlaceUnderGrassTile(tile)) return;
    // This branch returns before the counter is touched, so dirt turned to sand does not add to
    // the changed tiles.
    if (_tileLayersService.IsDirt(type)) {
        _mapService.UpdateTileType(tile, data::ETileType::Sand, EReasonType::Player, EToolType::Heat);
        return;
    }
    // A type that is neither dirt nor water leaves here unchanged, without steam.
    if (!_tileLayersService.IsWaterLayer(type)) return;
    // The tile counts only when the level change reports success, while the steam below is drawn
    // either way. The steam test is strict: a draw of 0.05 gives a puff, a draw of 0.085 does not.
    if (_mapService.ChangeTileLevel(tile, -1, EReasonType::World, EToolType::Down)) changedTilesCounter.Increase();
    // the puff shows also over water that has no lower layer left
    if (_randomProvider.Value() < STEAM_CHANCE) _particleEffectService.Play(data::EParticleEffectType::Steam, TileCentre(position));
}

void HeatToolStrategy::Stop() {
    ARandomInterruptionTool::Stop();
    // The name has to match the one given to LoopPlay in Execute, since it is what ties the two
    // events together.
    core::AudioEngine::Main().Event(core::AudioEvent::LoopStop("Heat"));
}

// --- lightning --------------------------------------------------------------------------------------------

LightingToolDrawStrategy::LightingToolDrawStrategy(
    units::IDamageService& damageService, const map::IMapEntityHolder& mapEntityHolder,
    IParticleEffectService& particleEffectService, map::ICameraShakeService& cameraShakeService,
    map::IFireService& fireService, ecs::core::IGameUtils& gameUtils,
    const data::IToolsManaPriceDatabase& toolsManaPriceDatabase, const data::IToolShakingDatabase& shakings,
    persistence::IBalanceState& balanceState, engine::di::SignalBus& signalBus)
    : ARadiusToolStrategy(mapEntityHolder),
      _damageService(damageService),
      _mapEntityHolder(mapEntityHolder),
      _particleEffectService(particleEffectService),
      _cameraShakeService(cameraShakeService),
      _fireService(fireService),
      _gameUtils(gameUtils),
      _toolsManaPriceDatabase(toolsManaPriceDatabase),
      _balanceState(balanceState),
      _signalBus(signalBus),
      _shakingVo(shakings.GetToolShaking(EToolType::Lightning)) {}

const std::vector<std::int32_t>& LightingToolDrawStrategy::ToolManaPrice() const {
    return _toolsManaPriceDatabase.GetToolManaPrice(EToolType::Lightning);
}

// The affordability check comes before any effect, so a refused tap leaves the map untouched. The
// price is read once and the same number is used for the check and for the charge at the end.
void LightingToolDrawStrategy::Use(engine::scene::Vector2 worldPoint) {
    const std::int32_t price = OneShotPrice(_toolsManaPriceDatabase, EToolType::Lightning);
    if (!CanPayOrOpenWindow(_balanceState, _signalBus, price)) return;
    _particleEffectService.Play(data::EParticleEffectType::Lightning, worldPoint);
    Strike(worldPoint);
    core::AudioEngine::World().Play("Lightning", {worldPoint.x, worldPoint.y, 0.0f});
    _cameraShakeService.Shake(_shakingVo.amplitude, _shakingVo.duration, _shakingVo.vibration);
    ChargeOneShot(_balanceState, EToolType::Lightning, price);
}

// Two searches complement each other: the first follows the link from a tile to what is placed on
// it, the second measures the distance to the units on the map. A unit standing near the touch
// without being linked to a tile is reached only by the second.
void LightingToolDrawStrategy::Strike(engine::scene::Vector2 worldPoint) {
    {
        // The inner block ends the life of the pooled list before the unit search begins.
        auto disc = GetPooledPointsInRadius(worldPoint);
        for (const core::Vector2Short position : disc.List()) {
            const map::MapEntity tile = _mapEntityHolder.GetEntity(position);
            // Fire is asked for before the check for a placed entity, so empty tiles burn as well.
            _fireService.Burn(tile);
            if (!tile.HasPlacedOnTile()) continue;
            // The tile stores only a uid, and the lookup can come back null, which the next
            // condition has to rule out before it reads the entity.
            GameEntity* placed = _gameUtils.GetEntityWithUid(tile.PlacedOnTile());
            if (placed != nullptr && (placed->IsPlant() || placed->IsUnit())) KillByMaxHealth(_damageService, *placed);
        }
    }
    // Squared distances are compared, which spares a square root. The limit is 4 * 4 = 16 and
    // inclusive: a unit offset by (4, 0) is hit, (3, 2) gives 13 and is hit, (3, 3) gives 18 and
    // is missed.
    constexpr float kSqrRadius = static_cast<float>(kRadius * kRadius);
    auto units = _gameUtils.UnitsOnMapGroup();
    for (GameEntity* unit : units.List()) {
        if (!unit->HasPosition()) continue;
        // The distance is taken from the exact touch point, not from the centre of the nearest
        // tile.
        const core::Vector2 d = unit->Position().Value - worldPoint;
        if (d.x * d.x + d.y * d.y <= kSqrRadius) KillByMaxHealth(_damageService, *unit);
    }
}

// --- volcano ----------------------------------------------------------------------------------------------

void VolcanoToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const std::int32_t price = OneShotPrice(_toolsManaPriceDatabase, EToolType::Volcano);
    if (!CanPayOrOpenWindow(_balanceState, _signalBus, price)) return;
    // rounded in double and tested before the cut to tile coordinates, so a far tap cannot wrap onto the map
    const double x = std::nearbyint(static_cast<double>(worldPoint.x));
    // With the default rounding mode a coordinate of 12.6 becomes 13, and a tie goes to the even
    // number, so 2.5 becomes 2.
    const double y = std::nearbyint(static_cast<double>(worldPoint.y));
    const core::RectPoints rect = _mapEntityHolder.MapRect();
    // Both edges of the map rectangle are inclusive. The condition is written as a negated
    // "inside" test because comparisons with NaN are false, so a NaN coordinate also returns here
    // instead of reaching the cast.
    if (!(x >= rect.x && x <= rect.xMax() && y >= rect.y && y <= rect.yMax())) return;
    const core::Vector2Short tile(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    _commandsBuffer.New<ecs::core::CreateBuilding>().Build(data::EObjectType::Volcano, tile, true, 0,
                                                           ecs::core::Uid::Empty);
    ChargeOneShot(_balanceState, EToolType::Volcano, price);
    // This is a flag and not a count, so three paid taps before one Stop are reported as a single
    // use.
    _charged = true;
}

void VolcanoToolStrategy::Stop() {
    // The exchange reads and clears the flag in one step, so a second Stop without a new paid tap
    // pushes nothing.
    if (!std::exchange(_charged, false)) return;
    PushUseToolEvent(EToolType::Volcano);
}

}  // namespace terrarch::world::tools
