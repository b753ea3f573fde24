// The game context keeps every entity's MapPosition as one word in a dense array by entity id, so that a
// search over many entities' tiles reads that array instead of each entity's slot record and component.
#pragma once

#include <cstdint>

#include "engine/ecs/entity.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::generated {
class GameContext;
}

namespace terrarch::ecs::core {

/// A tile as the mirror keeps it: x in the low half, y in the high half.
constexpr std::uint32_t MapPositionWord(terrarch::core::Vector2Short tile) {
    return static_cast<std::uint16_t>(tile.x) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(tile.y)) << 16);
}

/// The word of a MapPosition component (the function the game context mirrors with).
std::uint32_t MapPositionComponentWord(const engine::ecs::IComponent& component);

/// Starts the game context's mirror of MapPosition.
void MirrorMapPositions(generated::GameContext& game);

/// The entity's MapPosition into `tile` when it has one, read from the mirror when its context keeps it.
inline bool TryGetMapPosition(const generated::GameEntity& entity, terrarch::core::Vector2Short& tile) {
    const std::uint32_t word = entity.MirroredWord(generated::GameComponentsLookup::MapPosition);
    if (word == engine::ecs::kNotMirrored) [[unlikely]] {
        if (!entity.HasMapPosition()) return false;
        tile = entity.MapPosition().Value;
        return true;
    }
    tile = {static_cast<std::int16_t>(static_cast<std::uint16_t>(word)),
            static_cast<std::int16_t>(static_cast<std::uint16_t>(word >> 16))};
    return true;
}

/// The entity's MapPosition, from the mirror when its context keeps it, else from the component (which
/// throws for an entity that has none, as MapPosition() does).
inline terrarch::core::Vector2Short MapPositionOf(const generated::GameEntity& entity) {
    terrarch::core::Vector2Short tile;
    if (!TryGetMapPosition(entity, tile)) [[unlikely]]
        return entity.MapPosition().Value;
    return tile;
}

}  // namespace terrarch::ecs::core
