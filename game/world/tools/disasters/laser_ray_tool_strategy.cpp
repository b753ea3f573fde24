// The laser ray.
#include "game/world/tools/disasters/laser_ray_tool_strategy.hpp"

#include "engine/tween/tweens.hpp"
#include "game/core/audio_engine.hpp"
#include "game/data/flight_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::tools {

using data::EToolType;
using data::ETileType;
using ecs::core::EReasonType;
using progression::GameEventService;
namespace Events = progression::Events;

// The first six arguments are bundled for the base, and the others are kept as references, so the
// services must outlive the tool. No beam is taken here; the first ApplyTool does that.
LaserRayToolStrategy::LaserRayToolStrategy(
    IBrushService& brushes, const map::IMapMath& mapMath, const data::IToolsManaPriceDatabase& prices,
    persistence::IBalanceState& balance, engine::di::SignalBus& bus, const ecs::core::ITimeProvider& time,
    const data::IParticleToolSettingsDatabase& settings, map::ILaserRayMemoryPool& laserRayMemoryPool,
    const data::ILaserRayDatabase& laserRayDatabase, const map::IMapEntityHolder& mapEntityHolder,
    const map::ITileLayersService& tileLayersService, const ecs::core::IRandomProvider& randomProvider,
    map::IGrassService& grassService, map::ISnowService& snowService, units::IEffectService& effectService,
    map::IMapService& mapService, map::IMapGridReadOnly& mapGrid)
    : AInterruptionToolStrategy({brushes, mapMath, prices, balance, bus, time}, settings),
      _laserRayMemoryPool(laserRayMemoryPool),
      _laserRayDatabase(laserRayDatabase),
      _mapEntityHolder(mapEntityHolder),
      _tileLayersService(tileLayersService),
      _randomProvider(randomProvider),
      _grassService(grassService),
      _snowService(snowService),
      _effectService(effectService),
      _mapService(mapService),
      _mapGrid(mapGrid) {}

// The tool moves through three states: idle, beam descending (_started), beam landed (_started and
// _canUse). The first call of a drag starts the descent, and later calls only move the beam until
// the tween's completion sets _canUse.
void LaserRayToolStrategy::ApplyTool(engine::scene::Vector2 worldPoint, const data::Brush& brush) {
    if (!_started) {
        _started = true;
        CreateBeam();
        core::AudioEngine::Main().Event(core::AudioEvent::LoopPlay("LaserRay"));
    }
    // The root transform is moved here while the tween works on the local position of
    // offsetTransform, so following the finger and descending do not overwrite each other.
    _view->GetTransform().SetPosition({worldPoint.x, worldPoint.y, 0.0f});  // the beam follows the finger
    if (_canUse) AInterruptionToolStrategy::ApplyTool(worldPoint, brush);
}

// Takes a view from the pool and puts it into its starting state, since a reused view still
// carries what the last drag left behind.
void LaserRayToolStrategy::CreateBeam() {
    _view = _laserRayMemoryPool.Spawn();
    _view->LaserRayAnimation.Play();
    // RemoveBeam stops the ground effect's animation but leaves its renderer enabled, so it has to
    // be hidden again until the beam lands.
    _view->BottomEffectRenderer.SetEnabled(false);
    // The last descent left this offset at zero or partway down; without the reset the new beam
    // would start there.
    _view->offsetTransform.SetLocalPosition({0.0f, _laserRayDatabase.StartHeight(), 0.0f});
    engine::tween::Tween tween =
        engine::tween::LocalMove(_view->offsetTransform, {0.0f, 0.0f, 0.0f}, _laserRayDatabase.FlightTime());
    // The callback uses _view, which stays valid because RemoveBeam kills the tween before it
    // gives the view back. Clearing _tweener marks the descent as over, so RemoveBeam will not
    // kill a finished tween.
    tween.OnComplete([this] {
        _view->BottomEffectRenderer.SetEnabled(true);
        _view->BottomEffectAnimation.Play();
        _tweener.reset();
        _canUse = true;
    });
    _tweener = tween;
}

void LaserRayToolStrategy::Stop() {
    AInterruptionToolStrategy::Stop();
    // A Stop without a beam must end here, because RemoveBeam dereferences _view, which is null
    // while nothing is shown.
    if (!_started) return;
    _started = false;
    // Cleared so that the next beam has to land before it acts again.
    _canUse = false;
    RemoveBeam();
    core::AudioEngine::Main().Event(core::AudioEvent::LoopStop("LaserRay"));
}

// Needs a spawned view. The tween goes first, or it would keep moving a view that is already back
// in the pool.
void LaserRayToolStrategy::RemoveBeam() {
    if (_tweener) {
        _tweener->Kill();  // its completion never runs
        _tweener.reset();
    }
    _view->BottomEffectAnimation.Stop();
    _view->LaserRayAnimation.Stop();
    _laserRayMemoryPool.Despawn(_view);
    _view = nullptr;
}

void LaserRayToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                               const data::Brush& /*brush*/,
                                               const std::vector<core::Vector2Short>& tilePositions,
                                               core::Counter& /*changedTilesCounter*/) {
    for (const core::Vector2Short position : tilePositions) {
        ProcessTile(position);
        _objects.clear();
        // The list is cleared before each lookup, so objects of the previous tile are not carried
        // into this one.
        _mapGrid.Get(position, _objects);
        // This runs whatever ProcessTile did, so objects catch fire even on a tile where only snow
        // or grass was removed, or on lava that stays as it is.
        for (ecs::generated::GameEntity* object : _objects)
            _effectService.AddEffect(object->Uid().Value, data::EEffectType::Burning);
    }
    // No entity pointer is kept until the next action, while the vector's capacity remains for
    // reuse.
    _objects.clear();
}

// Snow, grass, lava and hill or rock each end the call early. Only the remaining types reach the
// square event and the burn mark at the bottom.
void LaserRayToolStrategy::ProcessTile(core::Vector2Short position) {
    const map::MapEntity tile = _mapEntityHolder.GetEntity(position);
    const ETileType type = tile.TileType();
    if (_snowService.TryPlaceUnderSnowTile(tile, EReasonType::Player, EToolType::LaserRay)) return;
    if (_grassService.TryPlaceUnderGrassTile(tile)) return;
    if (_tileLayersService.IsLavaLayer(type)) return;
    if (type == ETileType::Hill || type == ETileType::Rock) {
        _mapService.UpdateTileType(tile, ETileType::YellowLava, EReasonType::Player, EToolType::LaserRay);
        // The type was read before the update, so the event names the Hill or Rock that was melted
        // and not the lava that replaced it.
        GameEventService::Push<Events::ForceTilesByInstrumentEvent>(
            [type](Events::ForceTilesByInstrumentEvent& e) { e.Set(type, EToolType::LaserRay, 1); });
        return;
    }
    // The result of the level change is not used, so the event and the burn mark below follow even
    // when the level stays the same.
    if (_tileLayersService.IsWaterLayer(type) || type == ETileType::Acid) {
        _mapService.ChangeTileLevel(tile, -1, EReasonType::World, EToolType::Down);
    } else if (type != ETileType::Sand && !_tileLayersService.IsWaterGroundLayer(type)) {
        // Sand and water ground skip this branch: they keep their type and push no UseToolEvent,
        // yet still go on to the square event and the burn mark.
        _mapService.UpdateTileType(tile, ETileType::Sand, EReasonType::Player, EToolType::LaserRay);
        GameEventService::Push<Events::UseToolEvent>([](Events::UseToolEvent& e) { e.Set(EToolType::LaserRay); });
    }
    GameEventService::Push<Events::UseToolOnSquareEvent>(
        [](Events::UseToolOnSquareEvent& e) { e.Set(EToolType::LaserRay, 1); });
    // A missing burn or one of 70 or less is replaced by a draw from 70 to 94. A burn of 71 or
    // more stays, so repeated passes do not keep changing a strongly burnt tile.
    if (!tile.HasBurnt() || tile.Burnt() <= kBurntMin) tile.ReplaceBurnt(_randomProvider.Range(kBurntMin, kBurntMax));
}

}  // namespace terrarch::world::tools
