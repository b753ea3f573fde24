// The brains' frame staggering.
#include "game/world/units/ai/brain_system.hpp"

#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

void BrainSystem::Update() {
    seed_ = seed_ + 1 > 3 ? 0 : seed_ + 1;
    // the pooled list goes back when it leaves scope, also when a brain throws
    ecs::core::GameEntityList brains = gameUtils_.BrainGroup();
    const auto& list = brains.List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (((static_cast<std::int32_t>(i) + seed_) & 3) != 0) continue;
        ecs::generated::GameEntity& entity = *list[i];
        // held here: a brain's step may replace the entity's brain, which must outlive its own run
        const std::shared_ptr<IBrain> brain = entity.Brain().Value;
        if (!brain || brain->IsStopped() || entity.IsDestroyed()) continue;
        brain->Execute();
    }
}

}  // namespace terrarch::world::units
