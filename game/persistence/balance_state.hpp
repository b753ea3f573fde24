// IBalanceState as the tools use it: the player's mana, an integer balance with change notification.
#pragma once

#include <cstdint>
#include <functional>

namespace terrarch::persistence {

/// One balance of the player. Its changes raise the balance's change signal with their kind.
class IBalanceProperty {
  public:
    virtual ~IBalanceProperty() = default;
    virtual std::int32_t Value() const = 0;
    /// Stores the value and raises the change signal with the kind Set.
    virtual void Set(std::int32_t value) = 0;
    /// Subtracts without clamping and notifies the value's subscribers at once; the returned action raises
    /// the change signal with the kind Sub and the value (callers invoke it at once).
    [[nodiscard]] virtual std::function<void()> Sub(std::int32_t value) = 0;
};

class IBalanceState {
  public:
    virtual ~IBalanceState() = default;
    virtual IBalanceProperty& Mana() = 0;
};

}  // namespace terrarch::persistence
