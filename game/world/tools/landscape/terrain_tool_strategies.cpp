// What each landscape tool does to the covered tiles.
#include "game/world/tools/landscape/terrain_tool_strategies.hpp"

#include <cmath>

#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"

namespace terrarch::world::tools {

using core::Vector2Short;
using ecs::core::EReasonType;
using ecs::generated::GameEntity;

namespace {

// Tile coordinates are passed on as they are, merely widened to float, so tile (3, 7) plays at
// (3.0, 7.0).
void PlayTileChange(IParticleEffectService& particles, Vector2Short tile) {
    particles.Play(data::EParticleEffectType::TileChange, {float(tile.x), float(tile.y)});
}

/// A terrain level change as the tools make it: a world change of the default tool.
bool ChangeLevel(map::IMapService& mapService, const map::MapEntity& tile, std::int32_t depth) {
    // The change carries neither the player as its reason nor the calling tool's type. Tools that
    // need to be credited, such as the sickle and the bucket, push their own event. Returns
    // whether the level changed.
    return mapService.ChangeTileLevel(tile, depth, EReasonType::World, data::EToolType::Down);
}

}  // namespace

// Each tile goes one of two ways. One that already has the painted type is cleaned of fire, burn
// and occupant and is not counted; any other is repainted and counted if the update succeeds.
void ATileToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                            const data::Brush& /*brush*/, const std::vector<Vector2Short>& tilePositions,
                                            core::Counter& changedTilesCounter) {
    const data::ETileType paint = TileType();
    for (const Vector2Short position : tilePositions) {
        const map::MapEntity tile = _terrain.mapEntityHolder.GetEntity(position);
        // Repainting the same type would change nothing, so here the tool acts as a cleaner, and
        // the effect is played by hand to show it.
        if (tile.TileType() == paint) {
            _terrain.mapService.RemoveFire(tile);
            _terrain.mapService.RemoveBurnt(tile);
            _terrain.mapService.ClearPlacedOnTile(tile);
            PlayTileChange(_terrain.particleEffectService, position);
        } else if (_terrain.mapService.UpdateTileType(tile, paint, EReasonType::Player, Type())) {
            changedTilesCounter.Add(1);
        }
    }
}

// The result of the level change is not used: the occupant is cleared and the effect played even
// on a tile that could not go further. Nothing is added to the counter.
void ALevelToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                             const data::Brush& /*brush*/,
                                             const std::vector<Vector2Short>& tilePositions,
                                             core::Counter& /*changedTilesCounter*/) {
    for (const Vector2Short position : tilePositions) {
        const map::MapEntity tile = _terrain.mapEntityHolder.GetEntity(position);
        ChangeLevel(_terrain.mapService, tile, _depth);
        _terrain.mapService.ClearPlacedOnTile(tile);
        PlayTileChange(_terrain.particleEffectService, position);
    }
}

// Keeps the terrain services for the tile work, the game utilities to turn an occupant's uid into
// its entity, and the destroying service for the cut itself.
SickleToolStrategy::SickleToolStrategy(const BrushToolServices& services,
                                       const data::IParticleToolSettingsDatabase& particleSettings,
                                       const TerrainToolServices& terrain, ecs::core::IGameUtils& gameUtils,
                                       settlements::IDestroyingVisualizeService& destroyingVisualizeService)
    : AInterruptionToolStrategy(services, particleSettings),
      _terrain(terrain),
      _gameUtils(gameUtils),
      _destroyingVisualizeService(destroyingVisualizeService) {}

// Tiles and occupants are handled apart: grass is lowered one level, and then whatever stands on
// the tile is looked at, grass or not. The counter gets bushes only. With 5 grass tiles, 2 of them
// holding bushes, 5 events are pushed and the counter grows by 2.
void SickleToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                             const data::Brush& /*brush*/,
                                             const std::vector<Vector2Short>& tilePositions,
                                             core::Counter& changedTilesCounter) {
    std::int32_t bushes = 0;
    for (const Vector2Short position : tilePositions) {
        const map::MapEntity tile = _terrain.mapEntityHolder.GetEntity(position);
        if (_terrain.tileLayersService.IsGrassLayer(tile.TileType())) {
            ChangeLevel(_terrain.mapService, tile, -1);
            // Pushed once per grass tile, whatever the level change returned.
            progression::GameEventService::Push<progression::Events::UseToolEvent>(
                [](progression::Events::UseToolEvent& e) { e.Set(data::EToolType::Sickle); });
        } else {
            PlayTileChange(_terrain.particleEffectService, position);
        }
        // Read after the level change, so an occupant that the change removed is not processed.
        if (!tile.HasPlacedOnTile()) continue;
        // an occupant whose entity is gone has nothing left to cut
        GameEntity* placed = _gameUtils.GetEntityWithUid(tile.PlacedOnTile());
        if (placed == nullptr) continue;
        // Counted before ProcessEntity, which may destroy the entity.
        if (placed->IsBush()) ++bushes;
        ProcessEntity(*placed);
    }
    // Added in one step after the loop; a stroke without bushes leaves the counter untouched.
    if (bushes > 0) changedTilesCounter.Add(bushes);
}

// Occupants of other kinds are left standing.
void SickleToolStrategy::ProcessEntity(GameEntity& entity) {
    if (entity.IsBush()) _destroyingVisualizeService.Destroy(entity);
}

// Lowers liquid tiles by one level and reports them together. If 9 tiles are covered, 4 are liquid
// and 3 of those go down, one event with 3 is pushed and the counter grows by 3.
void BucketToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                             const data::Brush& /*brush*/,
                                             const std::vector<Vector2Short>& tilePositions,
                                             core::Counter& changedTilesCounter) {
    std::int32_t scooped = 0;
    for (const Vector2Short position : tilePositions) {
        // Played for each covered tile, liquid or not, so the player sees the brush area respond.
        PlayTileChange(_terrain.particleEffectService, position);
        const map::MapEntity tile = _terrain.mapEntityHolder.GetEntity(position);
        // The layer test comes first and short-circuits, so dry tiles are never lowered.
        if (_terrain.tileLayersService.IsLiquidLayer(tile.TileType()) && ChangeLevel(_terrain.mapService, tile, -1))
            ++scooped;
    }
    // No event is sent for a stroke that scooped nothing.
    if (scooped < 1) return;
    progression::GameEventService::Push<progression::Events::ForceTilesByInstrumentEvent>(
        [scooped](progression::Events::ForceTilesByInstrumentEvent& e) {
            // The event always names Ocean, whichever liquid was scooped.
            e.Set(data::ETileType::Ocean, data::EToolType::Bucket, scooped);
        });
    changedTilesCounter.Add(scooped);
}

// The first use of a stroke picks up the tile type under the point, and that same call goes on to
// paint with it. Later uses keep the picked type until Stop. A first point off the map paints
// nothing and leaves the pick to the next use.
void FingerToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    if (!BrushService().SelectedTileType()) {
        // Floor, not a plain cast, which rounds toward zero: -0.5 becomes -1 and is off a map
        // starting at 0, where a cast would give tile 0.
        const double x = std::floor(double(worldPoint.x));
        const double y = std::floor(double(worldPoint.y));
        const core::RectPoints rect = _terrain.mapEntityHolder.MapRect();
        // tested before narrowing, so a far point cannot wrap onto the map
        if (!(x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height)) return;
        // The casts cannot overflow here, since both values were just found to lie inside the map.
        const map::MapEntity tile = _terrain.mapEntityHolder.GetEntity(static_cast<std::int32_t>(x),
                                                                       static_cast<std::int32_t>(y));
        BrushService().SelectedTileType(tile.TileType());
    }
    ABrushToolStrategy::Use(worldPoint);
}

// The selection is cleared last, because InternalModifyTiles does nothing without one. Clearing it
// makes the next stroke pick afresh.
void FingerToolStrategy::Stop() {
    ABrushToolStrategy::Stop();
    BrushService().SelectedTileType(std::nullopt);
}

// Spreads the picked type over the covered tiles with the forced update and counts those that
// changed.
void FingerToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                             const data::Brush& /*brush*/,
                                             const std::vector<Vector2Short>& tilePositions,
                                             core::Counter& changedTilesCounter) {
    const std::optional<data::ETileType> selected = BrushService().SelectedTileType();
    if (!selected) return;
    // Depends on the picked type alone, so it is worked out once for all tiles.
    const bool lava = _terrain.tileLayersService.IsLavaLayer(*selected);
    for (const Vector2Short position : tilePositions) {
        PlayTileChange(_terrain.particleEffectService, position);
        const map::MapEntity tile = _terrain.mapEntityHolder.GetEntity(position);
        if (_terrain.mapService.UpdateTileTypeForce(tile, *selected, EReasonType::Player, data::EToolType::Finger))
            changedTilesCounter.Add(1);
        // Runs whether or not the type changed, so a non-lava stroke also clears tiles that
        // already had the type. With lava this step is skipped and the occupant is not cleared
        // here.
        if (!lava) _terrain.mapService.ClearPlacedOnTile(tile);
    }
}

// Only trees fall to the axe; any other entity passed in is ignored.
void AxeToolStrategy::ProcessEntity(GameEntity& entity) {
    if (entity.IsTree()) _destroyingVisualizeService.Destroy(entity);
}

// The same pattern for buildings: plants and other occupants stay.
void DemolitionToolStrategy::ProcessEntity(GameEntity& entity) {
    if (entity.IsBuilding()) _destroyingVisualizeService.Destroy(entity);
}

}  // namespace terrarch::world::tools
