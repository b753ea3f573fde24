// Reactive numeric properties: amounts (coins, mana, happiness) that push new totals and raise change
// signals.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_command.hpp"

namespace terrarch::core {

/// The kind of a change of an amount, the first field of the change signals.
enum class ENumeralEventType : std::int32_t { Add = 0, Sub = 1, Set = 2 };

/// A deferred change signal: invoking it raises the signal once; it may be invoked any number of times.
using PropertyEvent = std::function<void()>;

/// An observable amount with guarded spending.
template <typename T>
class INumeralPropertyWithEvent : public engine::rx::IObservable<T> {
  public:
    virtual T Value() const = 0;
    virtual void Set(T value) = 0;
    virtual void AddForce(T value) = 0;
    /// Adds now; the returned action raises the Add signal when (and each time) it is invoked.
    virtual PropertyEvent Add(T value) = 0;
    virtual void SubForce(T value) = 0;
    /// Subtracts now; the returned action raises the Sub signal when invoked.
    virtual PropertyEvent Sub(T value) = 0;
    /// Spends `value` and raises the Sub signal; false (and nothing changes) when the amount is smaller.
    virtual bool UseForce(T value) = 0;
    /// Spends `value` and hands back the deferred Sub signal; none when the amount is smaller.
    virtual std::optional<PropertyEvent> Use(T value) = 0;
};

class IIntPropertyWithEvent : public INumeralPropertyWithEvent<std::int32_t> {
  public:
    /// The requested amount of every refused use.
    virtual engine::rx::Observable<std::int32_t> UseFailObservable() const = 0;
};

/// An integer amount. Each change stores the amount, pushes the new total to the observers, then (for the
/// immediate operations) raises the change signal through InvokeEvent, so signal receivers read the new
/// amount. Amounts are not clamped: additions wrap around at the 32-bit limits, subtractions may go below 0.
class AIntPropertyWithEvent : public IIntPropertyWithEvent {
  public:
    AIntPropertyWithEvent(engine::di::SignalBus& signalBus, std::int32_t value);
    ~AIntPropertyWithEvent() override;

    engine::rx::Observable<std::int32_t> UseFailObservable() const override;
    std::int32_t Value() const override { return _value; }
    void Set(std::int32_t value) override;
    void AddForce(std::int32_t value) override;
    PropertyEvent Add(std::int32_t value) override;
    void SubForce(std::int32_t value) override;
    PropertyEvent Sub(std::int32_t value) override;
    bool UseForce(std::int32_t value) override;
    std::optional<PropertyEvent> Use(std::int32_t value) override;
    /// Hands the observer the current amount at once, then every new total.
    engine::rx::Disposable SubscribeCore(const engine::rx::ObserverPtr<std::int32_t>& observer) override;

  protected:
    /// Builds this property's change signal from the kind and the amount and fires it on `signalBus`.
    virtual void InvokeEvent(engine::di::SignalBus& signalBus, ENumeralEventType eventType,
                             std::int32_t value) = 0;

  private:
    void Store(std::int32_t value);
    PropertyEvent Deferred(ENumeralEventType eventType, std::int32_t value);

    engine::di::SignalBus* _signalBus;
    engine::rx::ReactiveCommand<std::int32_t> _changeCommand;
    engine::rx::ReactiveCommand<std::int32_t> _useFailCommand;
    std::int32_t _value;
    // deferred signals outlive calls; they hold this weakly and do nothing once the property is gone
    std::shared_ptr<AIntPropertyWithEvent*> _self;
};

/// An unlimited amount (the Sandbox balance): every change is ignored and every use succeeds.
/// `TInterface` is the interface it implements, INumeralPropertyWithEvent<T> or a refinement of it.
template <typename T, typename TInterface = INumeralPropertyWithEvent<T>>
class AInfinityNumeralProperty : public TInterface {
  public:
    /// The shared no-op action handed out by Add, Sub and Use.
    static const PropertyEvent& Empty() {
        static const PropertyEvent empty = [] {};
        return empty;
    }

    void Set(T) override {}
    void AddForce(T) override {}
    PropertyEvent Add(T) override { return Empty(); }
    void SubForce(T) override {}
    PropertyEvent Sub(T) override { return Empty(); }
    bool UseForce(T) override { return true; }
    std::optional<PropertyEvent> Use(T) override { return Empty(); }
    /// Hands the observer nothing, not even the amount.
    engine::rx::Disposable SubscribeCore(const engine::rx::ObserverPtr<T>&) override { return {}; }
};

/// An unlimited integer amount that always reads `value`.
class IntInfinityPropertyWithEvent final
    : public AInfinityNumeralProperty<std::int32_t, IIntPropertyWithEvent> {
  public:
    explicit IntInfinityPropertyWithEvent(std::int32_t value) : _value(value) {}
    std::int32_t Value() const override { return _value; }
    /// Completes at once without values.
    engine::rx::Observable<std::int32_t> UseFailObservable() const override;

  private:
    std::int32_t _value;
};

}  // namespace terrarch::core
