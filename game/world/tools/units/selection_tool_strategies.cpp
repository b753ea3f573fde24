// Unit and settlement selection.
#include "game/world/tools/units/selection_tool_strategies.hpp"

#include <limits>
#include <string>

#include "engine/di/signal_bus.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/settlement_context.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/storage/quad_grid.hpp"

namespace terrarch::world::tools {

using ecs::generated::GameEntity;

namespace {

// The root is left out because the results are only compared with each other. An object at (3.5,
// 2) and a click at (2, 0) give 2.25 + 4 = 6.25. The position is read unchecked, so callers test
// HasPosition first.
float SqrDistance(const GameEntity& entity, core::Vector2Short clickPoint) {
    const auto position = entity.Position().Value;
    const float dx = position.x - float(clickPoint.x);
    const float dy = position.y - float(clickPoint.y);
    return dx * dx + dy * dy;
}

}  // namespace

GameEntity* SelectUnitToolStrategy::FindClosestEntity(core::Vector2Short clickPoint,
                                                      const std::vector<core::Vector2Short>& points) {
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const core::Vector2Short point : points) {
        // Emptied before each tile so that no entry of the previous tile is measured again.
        _objects.clear();
        _mapGrid.Get(point, _objects);
        for (GameEntity* object : _objects) {
            if (!object->IsUnit() || !object->HasPosition()) continue;
            const float d = SqrDistance(*object, clickPoint);
            // Only a strictly greater distance is rejected, so an equally near unit replaces the
            // earlier one.
            if (d > bestDistance) continue;
            best = object;
            bestDistance = d;
        }
    }
    // The scratch list keeps its capacity but holds no entity pointers between searches.
    _objects.clear();
    return best;
}

void SelectUnitToolStrategy::ProcessEntity(GameEntity& entity) {
    // The uid is published before the window is requested, so the current unit is already set by
    // then.
    _inputUtils.CurrentUnit(entity.Uid().Value);
    ui::framework::OpenWindow(_signalBus, std::string(kWindow), ui::framework::EWindowLayer::Local);
}

GameEntity* SelectSettlementToolStrategy::FindClosestEntity(core::Vector2Short clickPoint,
                                                            const std::vector<core::Vector2Short>& points) {
    float bestDistance = std::numeric_limits<float>::max();
    for (const core::Vector2Short point : points) {
        // The candidate starts afresh on each tile while bestDistance does not. After an object
        // without a settlement at squared distance 2, one at 5 on a later tile is skipped even if
        // it has a settlement.
        GameEntity* best = nullptr;
        _objects.clear();
        _mapGrid.Get(point, _objects);
        for (GameEntity* object : _objects) {
            if (!object->HasPosition()) continue;
            const float d = SqrDistance(*object, clickPoint);
            if (d > bestDistance) continue;
            best = object;
            bestDistance = d;
        }
        if (best != nullptr && best->HasInSettlement()) {
            _objects.clear();
            return best;
        }
    }
    _objects.clear();
    return nullptr;
}

void SelectSettlementToolStrategy::ProcessEntity(GameEntity& entity) {
    // Reading InSettlement relies on FindClosestEntity returning only entities that have it.
    const ecs::core::Uid uid = entity.InSettlement().Uid;
    ecs::generated::SettlementEntity* settlement = _settlement.GetEntityWithUid(uid);
    if (settlement == nullptr || settlement->IsDestroyed()) return;
    _inputUtils.CurrentSettlement(uid);
    ui::framework::OpenWindow(_signalBus, std::string(kWindow), ui::framework::EWindowLayer::Local);
}

}  // namespace terrarch::world::tools
