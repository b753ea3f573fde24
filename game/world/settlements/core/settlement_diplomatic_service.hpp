// ISettlementDiplomaticService: how settlements regard each other, from -1 (hostile) to 1 (friendly).
#pragma once

#include <vector>

#include "game/ecs/fields/uid.hpp"
#include "game/world/units/combat/diplomacy.hpp"

namespace terrarch::world::settlements {

using units::ADiplomaticEvent;
/// One settlement's attitude toward another (`Unit`), as the diplomatic manager lists it.
using SettlementAttitude = units::UnitAttitude<ecs::core::Uid>;

class ISettlementDiplomaticService {
  public:
    virtual ~ISettlementDiplomaticService() = default;
    /// Registers a settlement; registering one twice is an error.
    virtual void Add(ecs::core::Uid settlementUid) = 0;
    virtual void Remove(ecs::core::Uid settlementUid) = 0;
    /// `toSettlement` reacts to what `fromSettlement` did.
    virtual void ApplyEvent(ecs::core::Uid fromSettlement, ecs::core::Uid toSettlement,
                            const ADiplomaticEvent& diplomaticEvent) = 0;
    /// A new list, one entry per other registered settlement; an unregistered settlement is an error.
    virtual std::vector<SettlementAttitude> GetAttitudes(ecs::core::Uid settlementUid) = 0;
};

}  // namespace terrarch::world::settlements
