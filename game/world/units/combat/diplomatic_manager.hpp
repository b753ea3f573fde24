// DiplomaticManager: the attitudes of every party toward every other, in the order the parties met.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/di/inject.hpp"
#include "game/core/ordered_dictionary.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/units/combat/diplomacy.hpp"

namespace terrarch::world::units {

/// Parties are told apart by the hash and equality given at construction. Attitudes written by events
/// stay in [-1, 1]; the biases are kept as computed. Reset (a new or loaded world) forgets every party.
template <typename TUnit>
class DiplomaticManager : public IDiplomaticManager<TUnit>, public ecs::core::IResetable {
  public:
    using Hash = std::function<std::size_t(const TUnit&)>;
    using Equality = std::function<bool(const TUnit&, const TUnit&)>;
    using Contracts = engine::di::Contracts<IDiplomaticManager<TUnit>, ecs::core::IResetable>;

    // Both functors are moved into the members first. The table is then built from copies of the
    // members, because the parameters are already moved from by that point.
    DiplomaticManager(Hash hash, Equality equality)
        : hash_(std::move(hash)), equality_(std::move(equality)), behaviourByUnit_(hash_, equality_) {}

    void Add(const TUnit& unit, IUnitDiplomaticBias<TUnit>& unitDiplomaticBias,
             IUnitEventReaction<TUnit>& eventReaction) override {
        // tested first: a second entry would give the party an attitude toward itself
        if (behaviourByUnit_.ContainsKey(unit)) throw std::invalid_argument(Message("is already present", unit));
        UnitBehaviour added{&unitDiplomaticBias, &eventReaction, Table(hash_, equality_)};
        // One pass fills both directions. With A and B present, adding C writes A toward C and B
        // toward C by the rules of A and B, and C toward A and C toward B by the rule of C.
        // Attitudes are therefore not symmetric.
        for (const auto& [other, behaviour] : behaviourByUnit_) {
            // Iteration yields const values, so the entry is looked up again by key for writing.
            // The key comes from the table itself, so the pointer is not null.
            UnitBehaviour& existing = *behaviourByUnit_.Find(other);
            existing.AttitudeByUnit.Add(unit, existing.UnitDiplomaticBias->CalculateBias(other, unit));
            added.AttitudeByUnit.Add(other, unitDiplomaticBias.CalculateBias(unit, other));
        }
        // Entered only after the loop, so the table does not change while it is walked and the
        // newcomer never meets itself.
        behaviourByUnit_.Add(unit, std::move(added));
    }

    std::vector<UnitAttitude<TUnit>> Get(const TUnit& unit) const override {
        const UnitBehaviour& behaviour = Behaviour(unit);
        std::vector<UnitAttitude<TUnit>> attitudes;
        attitudes.reserve(static_cast<std::size_t>(behaviour.AttitudeByUnit.Count()));
        for (const auto& [other, attitude] : behaviour.AttitudeByUnit)
            attitudes.push_back(UnitAttitude<TUnit>{other, attitude});
        return attitudes;
    }

    void ApplyEvent(const TUnit& from, const TUnit& to, const ADiplomaticEvent& diplomaticEvent) override {
        UnitBehaviour& receiver = Behaviour(to);
        float* attitude = receiver.AttitudeByUnit.Find(from);
        // Also reached when `from` and `to` are the same party, since no party holds an attitude
        // toward itself.
        if (attitude == nullptr) throw std::out_of_range(Message("is not known to the receiver", from));
        // The receiver's own rule weighs the event. An attitude of 0.8 moved by 0.5 is stored as
        // 1.0, not 1.3; a starting bias of 3.0 moved by -0.5 also lands on 1.0, so the first event
        // pulls an oversized bias into range.
        const float delta = receiver.EventReaction->CalculateApproveValue(from, to, diplomaticEvent);
        *attitude = std::clamp(*attitude + delta, -1.0f, 1.0f);
    }

    void Remove(const TUnit& unit) override {
        behaviourByUnit_.Remove(unit);
        // The party's own entry is already gone, so this visits just the remaining parties and
        // drops their attitude toward it. A party added again later starts from fresh biases.
        for (const auto& [other, behaviour] : behaviourByUnit_)
            behaviourByUnit_.Find(other)->AttitudeByUnit.Remove(unit);
    }

    void Reset() override { behaviourByUnit_.Clear(); }

  private:
    using Table = core::OrderedDictionary<TUnit, float, Hash, Equality>;

    /// One party: its rules and its attitude toward every other party.
    struct UnitBehaviour {
        // Borrowed from the caller of Add and never deleted here; both are called long after Add
        // returns.
        IUnitDiplomaticBias<TUnit>* UnitDiplomaticBias;
        IUnitEventReaction<TUnit>* EventReaction;
        // Holds one entry for each other party present; Add and Remove keep this true on both
        // sides.
        Table AttitudeByUnit;
    };

    static std::string Message(const char* what, const TUnit& unit) {
        // Decided at compile time, so a party type without a formatter still compiles and merely
        // goes unnamed in the message.
        if constexpr (fmt::is_formattable<TUnit>::value)
            return fmt::format("[DiplomaticManager] The party {} {}", unit, what);
        else
            return fmt::format("[DiplomaticManager] A party {}", what);
    }
    const UnitBehaviour& Behaviour(const TUnit& unit) const {
        const UnitBehaviour* behaviour = behaviourByUnit_.Find(unit);
        if (behaviour == nullptr) throw std::out_of_range(Message("is not present", unit));
        return *behaviour;
    }
    // The const overload does the lookup and the throw; the cast only gives back the write access
    // this non-const object already has.
    UnitBehaviour& Behaviour(const TUnit& unit) {
        return const_cast<UnitBehaviour&>(std::as_const(*this).Behaviour(unit));
    }

    // Must stay declared above behaviourByUnit_: members are initialised in declaration order, and
    // the table's initialiser reads both functors.
    Hash hash_;
    Equality equality_;
    core::OrderedDictionary<TUnit, UnitBehaviour, Hash, Equality> behaviourByUnit_;
};

}  // namespace terrarch::world::units
