// The object and unit brush bases.
#include "game/world/tools/flow/brush_object_tool_strategies.hpp"

#include <algorithm>

#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"

namespace terrarch::world::tools {

using ecs::generated::GameEntity;

namespace {

// Starts one effect per tile and drops what Play returns, so nothing here waits for the effects to
// finish.
void PlayTileChanges(IParticleEffectService& particles, const std::vector<core::Vector2Short>& tilePositions) {
    for (const core::Vector2Short tile : tilePositions)
        particles.Play(data::EParticleEffectType::TileChange, engine::scene::Vector2{float(tile.x), float(tile.y)});
}

}  // namespace

AStaticGameEntityProcessingTool::AStaticGameEntityProcessingTool(
    const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
    const map::IMapEntityHolder& mapEntityHolder, IParticleEffectService& particleEffectService,
    ecs::core::IGameUtils& gameUtils)
    : AInterruptionToolStrategy(services, particleToolSettingsDatabase),
      _mapEntityHolder(mapEntityHolder),
      _particleEffectService(particleEffectService),
      _gameUtils(gameUtils) {}

// Goes tile by tile, playing the effect and then processing the object before moving on to the
// next tile.
void AStaticGameEntityProcessingTool::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/,
                                                          std::int32_t /*brushSize*/, const data::Brush& /*brush*/,
                                                          const std::vector<core::Vector2Short>& tilePositions,
                                                          core::Counter& /*changedTilesCounter*/) {
    for (const core::Vector2Short tile : tilePositions) {
        // Played before the checks below, so a tile with nothing placed on it shows the effect
        // too.
        _particleEffectService.Play(data::EParticleEffectType::TileChange,
                                    engine::scene::Vector2{float(tile.x), float(tile.y)});
        // The result is used without a test for Empty, unlike in the drop tools: the covered tiles
        // are expected to lie on the map.
        const map::MapEntity entity = _mapEntityHolder.GetEntity(tile);
        if (!entity.HasPlacedOnTile()) continue;
        // The tile stores a uid, not a pointer, and a uid that resolves to no entity is skipped.
        // Uids are not deduplicated: if two covered tiles hold the same one, ProcessEntity is
        // offered that object twice and has to cope with it.
        if (GameEntity* placed = _gameUtils.GetEntityWithUid(entity.PlacedOnTile())) ProcessEntity(*placed);
    }
}

AUnitBrushToolStrategy::AUnitBrushToolStrategy(const BrushToolServices& services,
                                               const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
                                               IParticleEffectService& particleEffectService,
                                               ecs::core::IGameUtils& gameUtils)
    : AInterruptionToolStrategy(services, particleToolSettingsDatabase),
      _particleEffectService(particleEffectService),
      _gameUtils(gameUtils) {}

// Walks the units rather than the tiles, so a unit is matched by its one map position and several
// units on the same tile are each offered to ProcessUnit.
void AUnitBrushToolStrategy::InternalModifyTiles(engine::scene::Vector3 /*worldPoint*/, std::int32_t /*brushSize*/,
                                                 const data::Brush& /*brush*/,
                                                 const std::vector<core::Vector2Short>& tilePositions,
                                                 core::Counter& /*changedTilesCounter*/) {
    PlayTileChanges(_particleEffectService, tilePositions);
    auto units = _gameUtils.UnitsOnMapGroup();
    for (GameEntity* unit : units.List()) {
        // The position component has to be tested before MapPosition() is read below.
        if (unit->HasInside() || !unit->HasMapPosition()) continue;
        const core::Vector2Short position = unit->MapPosition().Value;
        // A linear search for each unit, so the cost grows with units times covered tiles.
        if (std::find(tilePositions.begin(), tilePositions.end(), position) == tilePositions.end()) continue;
        // A refused unit pushes no event, though the effect on its tile has already been played.
        if (!ProcessUnit(*unit)) continue;
        // Read after ProcessUnit, so the event describes the unit as the tool left it: if the tool
        // changes the race, the new one is reported. An accepted unit must therefore still be
        // readable here.
        const data::EToolType type = Type();
        // A unit without the component is reported as None instead of being left out; the race
        // below follows the same rule.
        const data::EObjectType objectType = unit->HasObjectType() ? unit->ObjectType().Value : data::EObjectType::None;
        const data::ERaceType race = unit->HasRace() ? unit->Race().Value : data::ERaceType::None;
        // The lambda captures three plain values and not the unit, so filling the event does not
        // depend on the entity.
        progression::GameEventService::Push<progression::Events::UseToolOnObjectEvent>(
            [type, objectType, race](progression::Events::UseToolOnObjectEvent& e) { e.Set(type, objectType, race); });
    }
}

}  // namespace terrarch::world::tools
