// The building systems.
#include "game/world/settlements/buildings/building_systems.hpp"

#include "game/core/audio_engine.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;

// Turns changes in remaining construction work into sound and completion, and at world start hands
// loaded buildings with a level to the same building service.
void BuildingCompletedSystem::OnReplaced(GameEntity& entity, const std::int32_t& last, const std::int32_t& next) {
    // With 0 meaning no work left, 0 to 5 starts, 5 to 0 ends, and 5 to 3 is neither.
    const bool starts = last == 0 && next > last;
    const bool ends = next == 0 && last > next;
    if ((starts || ends) && entity.HasPosition()) {
        const core::Vector2 p = entity.Position().Value;
        core::AudioEngine::World().Play(kConstructionSound, {p.x, p.y, 0.0f});
    }
    if (ends && !entity.IsDestroyed() && !entity.HasDestroyAfterTime()) _buildingService.CompleteBuilding(entity);
}

void BuildingLoadSystem::Initialize() {
    auto buildings = _gameUtils.BuildingsGroup();
    for (GameEntity* building : buildings.List()) {
        // The level is tested first because its index is read below.
        if (building->HasLevel() && building->IsLoaded() && !building->IsDestroyed())
            _buildingService.InitializeBuilding(*building, building->Level().Index, true);
    }
}

}  // namespace terrarch::world::settlements
