// The game context's mirror of MapPosition.
#include "game/ecs/core/map_position_mirror.hpp"

#include "game/ecs/generated/game_context.hpp"

namespace terrarch::ecs::core {

// The cast is unchecked, so this fits the MapPosition component alone. The tile (3, -1) gives
// 0xFFFF0003.
std::uint32_t MapPositionComponentWord(const engine::ecs::IComponent& component) {
    return MapPositionWord(static_cast<const generated::MapPositionComponent&>(component).Value);
}

// The index and the word function must belong to the same component, because the function casts
// whatever it is handed.
void MirrorMapPositions(generated::GameContext& game) {
    game.MirrorComponent(generated::GameComponentsLookup::MapPosition, &MapPositionComponentWord);
}

}  // namespace terrarch::ecs::core
