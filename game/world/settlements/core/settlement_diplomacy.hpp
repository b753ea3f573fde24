// Settlement diplomacy: the settlements' front to the units' attitude manager. A new settlement starts
// hostile (-1) to every other and every other to it; an event moves the receiver's attitude by its weight.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/units/combat/diplomatic_manager.hpp"

namespace terrarch::world::settlements {

using ISettlementDiplomaticBias = units::IUnitDiplomaticBias<ecs::core::Uid>;
using ISettlementEventReaction = units::IUnitEventReaction<ecs::core::Uid>;
using ISettlementDiplomaticManager = units::IDiplomaticManager<ecs::core::Uid>;

namespace Impls {

/// Every settlement starts hostile to every other.
class SettlementDiplomaticBias final : public ISettlementDiplomaticBias {
  public:
    using Contracts = engine::di::Contracts<ISettlementDiplomaticBias>;
    float CalculateBias(const ecs::core::Uid&, const ecs::core::Uid&) override { return -1.0f; }
};

/// An event counts with its own weight.
class SettlementEventReaction final : public ISettlementEventReaction {
  public:
    using Contracts = engine::di::Contracts<ISettlementEventReaction>;
    float CalculateApproveValue(const ecs::core::Uid&, const ecs::core::Uid&,
                                const ADiplomaticEvent& diplomaticEvent) override {
        return diplomaticEvent.GetEventWeight();
    }
};

/// The attitudes between settlements; a world reset forgets them all.
class SettlementDiplomaticManager final : public units::DiplomaticManager<ecs::core::Uid> {
  public:
    using Contracts = engine::di::Contracts<ISettlementDiplomaticManager, ecs::core::IResetable>;
    SettlementDiplomaticManager()
        : DiplomaticManager(ecs::core::Uid::EqualityComparer::Instance, ecs::core::Uid::EqualityComparer::Instance) {}
};

class SettlementDiplomaticService final : public ISettlementDiplomaticService {
  public:
    using Inject =
        engine::di::Inject<ISettlementDiplomaticManager&, ISettlementDiplomaticBias&, ISettlementEventReaction&>;
    using Contracts = engine::di::Contracts<ISettlementDiplomaticService>;

    SettlementDiplomaticService(ISettlementDiplomaticManager& diplomaticManager, ISettlementDiplomaticBias& diplomaticBias,
                                ISettlementEventReaction& eventReaction)
        : _diplomaticManager(diplomaticManager), _diplomaticBias(diplomaticBias), _eventReaction(eventReaction) {}

    void Add(ecs::core::Uid settlementUid) override {
        _diplomaticManager.Add(settlementUid, _diplomaticBias, _eventReaction);
    }
    void Remove(ecs::core::Uid settlementUid) override { _diplomaticManager.Remove(settlementUid); }
    void ApplyEvent(ecs::core::Uid fromSettlement, ecs::core::Uid toSettlement,
                    const ADiplomaticEvent& diplomaticEvent) override {
        _diplomaticManager.ApplyEvent(fromSettlement, toSettlement, diplomaticEvent);
    }
    std::vector<SettlementAttitude> GetAttitudes(ecs::core::Uid settlementUid) override {
        return _diplomaticManager.Get(settlementUid);
    }

  private:
    ISettlementDiplomaticManager& _diplomaticManager;
    ISettlementDiplomaticBias& _diplomaticBias;
    ISettlementEventReaction& _eventReaction;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
