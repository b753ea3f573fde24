// ISettlementWalkwayService: the roads a settlement plans between its finished buildings and the cells its
// units turn into road (the walkway work builds the service).
#pragma once

#include "game/core/vector2_short.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"

namespace terrarch::world::settlements {

/// A cell searched for: `position` is (0, 0) when there is none.
struct WalkwayCell {
    bool ok = false;
    core::Vector2Short position;
};

class ISettlementWalkwayService {
  public:
    virtual ~ISettlementWalkwayService() = default;
    /// Plans a walkway from a finished building to the nearest finished building of its settlement.
    virtual void AddWalkwayFrom(ecs::generated::SettlementEntity& settlement, ecs::generated::GameEntity& building) = 0;
    /// The first walkway that completed that cell forgets its completion.
    virtual void ReleaseWalkwayCell(ecs::generated::SettlementEntity& settlement, core::Vector2Short position) = 0;
    /// Every walkway planning that cell marks it completed.
    virtual void CompleteWalkwayCell(ecs::generated::SettlementEntity& settlement, core::Vector2Short position) = 0;
    /// Whether a walkway of the settlement plans that cell, completed or not.
    virtual bool HasPlannedPosition(ecs::generated::SettlementEntity& settlement, core::Vector2Short position) = 0;
    /// Makes the walkways of a loaded settlement ready: their completion read from the tiles.
    virtual void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent& component) = 0;
    /// The next cell a unit should turn into road.
    virtual WalkwayCell TryGetWalkwayPositionInBuildingNeed(ecs::generated::SettlementEntity& settlement) = 0;
    /// Removes every walkway that starts or ends at the building.
    virtual void RemoveWalkwaysByBuilding(ecs::generated::SettlementEntity& settlement,
                                          ecs::generated::GameEntity& entity) = 0;
};

}  // namespace terrarch::world::settlements
