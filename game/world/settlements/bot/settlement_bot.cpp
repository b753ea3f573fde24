// The order of the collector sets.
#include "game/world/settlements/bot/settlement_bot.hpp"

#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::settlements {

bool GameEntityCreationOrder::operator()(const ecs::generated::GameEntity* a,
                                         const ecs::generated::GameEntity* b) const {
    return a->CreationIndex() < b->CreationIndex();
}

}  // namespace terrarch::world::settlements
