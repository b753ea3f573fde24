// The tile-change systems.
#include "game/world/map/automata/tile_change_systems.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/list_pool.hpp"
#include "game/core/persistant_native_allocator.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/automata/map_data_block_system.hpp"

namespace terrarch::world::map {

// Lets parts of the game react to the ChangeTile commands in the shared commands buffer. Each
// reaction reads the commands for itself and leaves them in place, so the reactions need no order
// among themselves during the update, but the commands must still be there when the cleanup step
// looks for objects to destroy. Awakening is spread over frames through a queue of positions,
// while particles, unit states and destruction are handled at once. Timeout expiry uses no
// commands: it compares the map's stored times with game time.
void TileAwakeningSystem::Initialize() {
    // The allocator owns the queue and this system keeps only its address, which is why both
    // methods ask IsDisposed before using it. A second call finds the pointer set and leaves the
    // waiting positions as they are.
    if (_replacedTiles == nullptr && !core::PersistantNativeAllocator::IsDisposed())
        _replacedTiles = &core::PersistantNativeAllocator::ListAlloc<core::Vector2Short>(kInitialCapacity);
}

void TileAwakeningSystem::Update() {
    if (_replacedTiles == nullptr || core::PersistantNativeAllocator::IsDisposed()) return;
    std::vector<core::Vector2Short>& queue = *_replacedTiles;
    const TileNeighbours scan = TileNeighbours::Take(_mapEntityHolder);
    const auto length = static_cast<std::int32_t>(queue.size());
    // with no map (between a reset and the next world) the queue waits for the new world
    if (length > 0 && !scan.Empty()) {
        // The share has a floor of 16 and is capped by the queue itself: 300 waiting positions
        // give 30, 40 give max(4, 16) = 16, and 10 give min(10, 16) = 10.
        const std::int32_t n = std::min(
            length, std::max(static_cast<std::int32_t>(std::nearbyint(static_cast<float>(length) / 10.0f)),
                             MIN_ITERATIONS));
        const std::int32_t activeLayers = _layers.ActiveLayers();
        const std::span<const MapEntity> tiles = _mapEntityHolder.Entities();
        awakening_.clear();
        awakening_.reserve(static_cast<std::size_t>(4 * n));
        for (std::int32_t i = 0; i < n; ++i) {
            scan.ForEachUntilOffMap(queue[static_cast<std::size_t>(i)],
                                    [this, activeLayers, tiles](const Neighbour& n) {
                                        // The active layers form a bit mask, so one AND decides
                                        // whether the neighbour's type is among them.
                                        if ((activeLayers & data::TileBit(n.type)) != 0)
                                            awakening_.push_back(tiles[static_cast<std::size_t>(n.index)]);
                                    });
        }
        // Positions are dropped by count from the front, so the oldest changes are served first
        // and the rest keep their order.
        queue.erase(queue.begin(), queue.begin() + n);
        for (const MapEntity& tile : awakening_)
            tile.SetSleep(false);
        awakening_.clear();
    }
    // Appending comes after the drain, so a change is handled in a later Update at the earliest.
    // It also runs when there is no map.
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    for (const ecs::core::ChangeTile& command : commands.Array())
        queue.push_back(command.TilePosition);
}

void TileChangeSystem::Update() {
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        _particleEffectService.Play(data::EParticleEffectType::TileChange,
                                    {static_cast<float>(command.TilePosition.x),
                                     static_cast<float>(command.TilePosition.y)});
    }
}

void UnitSwimmingChangeTileSystem::ActiveUpdate() {
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        // The entities are gathered into a borrowed list first, and the unit state service is
        // called while walking that list.
        auto list = core::ListPool<ecs::generated::GameEntity*>::Instance().Obtain();
        _mapGrid.Get(command.TilePosition, list.List());
        for (ecs::generated::GameEntity* entity : list.List())
            if (entity->IsUnit()) _unitStateService.TileChange(*entity, command.TilePosition);
    }
}

void TimeoutClearSystem::Update() {
    if (_mapEntityHolder.Entities().empty()) return;
    const float now = _timeProvider.Time();
    MapComponents<float>& timeouts = _mapEntityHolder.Map().Timeouts();
    auto group = timeouts.GetGroup();
    // The position is copied out of the list, so it stays valid for Remove after the comparison.
    for (const core::Vector2Short v : group.List())
        if (now > timeouts.Get(v)) timeouts.Remove(v);
}

void DestroyObjectsOnTileSystem::Cleanup() {
    if (_mapEntityHolder.Entities().empty()) return;
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        const MapEntity tile = _mapEntityHolder.GetEntity(command.TilePosition);
        if (!tile.HasPlacedOnTile()) continue;
        ecs::generated::GameEntity* entity = _gameUtils.GetEntityWithUid(tile.PlacedOnTile());
        // The tile names an occupant that no longer resolves to an entity, so the stale uid is
        // removed and the tile becomes free.
        if (entity == nullptr) {
            tile.RemovePlacedOnTile();
            continue;
        }
        // An object already destroyed or waiting for its timer is neither counted nor passed to
        // Destroy again.
        if (entity->IsDestroyed() || entity->HasDestroyAfterTime()) continue;
        const data::EObjectType objectType = entity->ObjectType().Value;
        // The test uses the tile's type at cleanup, not the one it had when the command was
        // issued, so an object that fits the current type stays.
        if (_tileLayersService.CanExist(objectType, tile.TileType())) continue;
        if (command.ToolType.has_value()) {
            const data::ERaceType race = entity->HasRace() ? entity->Race().Value : data::ERaceType::None;
            const data::EToolType tool = *command.ToolType;
            // The event is pushed before Destroy, and its values are captured by copy, so it does
            // not depend on the entity afterwards. A change without a tool destroys the object
            // without an event.
            progression::GameEventService::Push<progression::Events::ObjectDestroyedByToolEvent>(
                [objectType, race, tool](progression::Events::ObjectDestroyedByToolEvent& e) {
                    e.Set(objectType, race, tool);
                });
        }
        _destroyingVisualizeService.Destroy(*entity);
    }
}

}  // namespace terrarch::world::map
