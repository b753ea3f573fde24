// Contexts: construction, the shared holder and the reset of every context.
#include "game/ecs/core/contexts.hpp"

#include "game/ecs/core/map_position_mirror.hpp"

namespace terrarch::ecs::core {

Contexts::Contexts() {
    InitializeEntityIndices();
    MirrorMapPositions(game_);
}

Contexts& Contexts::SharedInstance() {
    static Contexts instance;
    return instance;
}

std::array<engine::ecs::ContextBase*, 9> Contexts::AllContexts() {
    return {&dailyEnergy_, &effect_, &game_, &input_, &item_, &settlement_, &skill_, &tutorial_, &world_};
}

void Contexts::Reset() {
    for (engine::ecs::ContextBase* context : AllContexts())
        context->Reset();
}

void Contexts::InitializeEntityIndices() {
    // Each context registers the indices its catalogue marks: Game those of InSettlement, Inside, Owner,
    // Target, Uid and UnitGroup; Effect, Item and Skill Owner and Uid; Settlement Uid.
    game_.InitializeEntityIndices();
    effect_.InitializeEntityIndices();
    item_.InitializeEntityIndices();
    settlement_.InitializeEntityIndices();
    skill_.InitializeEntityIndices();
}

}  // namespace terrarch::ecs::core
