// How the parties of the world regard each other: every party keeps an attitude in [-1, 1] toward every
// other, starting at what its own bias rule says when the two meet and moved by its own reaction rule when
// the other does something to it. Generic over the party type; the settlements are its one use. The
// manager itself is in diplomatic_manager.hpp.
#pragma once

#include <vector>

namespace terrarch::world::units {

/// Something one party did to another; no concrete event exists yet.
class ADiplomaticEvent {
  public:
    virtual ~ADiplomaticEvent() = default;
    virtual float GetEventWeight() const = 0;
};

/// The attitude `current` starts with toward `other` when the two meet.
template <typename TUnit>
class IUnitDiplomaticBias {
  public:
    virtual ~IUnitDiplomaticBias() = default;
    virtual float CalculateBias(const TUnit& current, const TUnit& other) = 0;
};

/// How much an event done by `from` to `to` moves the attitude of `to` toward `from`.
template <typename TUnit>
class IUnitEventReaction {
  public:
    virtual ~IUnitEventReaction() = default;
    virtual float CalculateApproveValue(const TUnit& from, const TUnit& to, const ADiplomaticEvent& diplomaticEvent) = 0;
};

/// One party's attitude toward `Unit`.
template <typename TUnit>
struct UnitAttitude {
    TUnit Unit;
    float Attitude = 0.0f;
};

template <typename TUnit>
class IDiplomaticManager {
  public:
    virtual ~IDiplomaticManager() = default;
    /// Enters a new party with its own rules, which must outlive its stay; a party present throws.
    virtual void Add(const TUnit& unit, IUnitDiplomaticBias<TUnit>& unitDiplomaticBias,
                     IUnitEventReaction<TUnit>& eventReaction) = 0;
    /// A new list of the party's attitude toward every other party, in the order they met it; a party
    /// that is not present throws.
    virtual std::vector<UnitAttitude<TUnit>> Get(const TUnit& unit) const = 0;
    /// `to` reacts to what `from` did to it; only the attitude of `to` toward `from` moves.
    virtual void ApplyEvent(const TUnit& from, const TUnit& to, const ADiplomaticEvent& diplomaticEvent) = 0;
    /// Forgets a party, if present, and every attitude toward it.
    virtual void Remove(const TUnit& unit) = 0;
};

}  // namespace terrarch::world::units
