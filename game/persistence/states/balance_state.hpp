// IBalanceState: the player's coins, energy and mana. The tools spend mana through its narrow
// IBalanceProperty face; the update handlers and the economy use the coins and the energy.
#pragma once

#include <cstdint>
#include <functional>

namespace terrarch::core {
class IIntPropertyWithEvent;
}
namespace terrarch::engine::rx {
template <typename T>
class ReactiveProperty;
}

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
    /// Adds and notifies the value's subscribers at once; the returned action raises the change signal with
    /// the kind Add and the value when it is invoked (a spin's win is signalled once its reels stop).
    [[nodiscard]] virtual std::function<void()> Add(std::int32_t value) = 0;
};

class IBalanceState {
  public:
    virtual ~IBalanceState() = default;
    virtual core::IIntPropertyWithEvent& Coins() = 0;
    virtual engine::rx::ReactiveProperty<std::int32_t>& Energy() = 0;
    virtual IBalanceProperty& Mana() = 0;
};

}  // namespace terrarch::persistence
