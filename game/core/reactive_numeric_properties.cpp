// Reactive numeric properties.
#include "game/core/reactive_numeric_properties.hpp"

#include <utility>

#include "game/core/tile_math.hpp"

namespace terrarch::core {

using tile_math::Wrap32;

AIntPropertyWithEvent::AIntPropertyWithEvent(engine::di::SignalBus& signalBus, std::int32_t value)
    : _signalBus(&signalBus), _value(value), _self(std::make_shared<AIntPropertyWithEvent*>(this)) {}

AIntPropertyWithEvent::~AIntPropertyWithEvent() = default;

engine::rx::Observable<std::int32_t> AIntPropertyWithEvent::UseFailObservable() const {
    return _useFailCommand.AsObservable();
}

void AIntPropertyWithEvent::Store(std::int32_t value) {
    _value = value;
    _changeCommand.Execute(_value);
}

PropertyEvent AIntPropertyWithEvent::Deferred(ENumeralEventType eventType, std::int32_t value) {
    std::weak_ptr<AIntPropertyWithEvent*> weak = _self;
    return [weak, eventType, value] {
        if (auto self = weak.lock()) (*self)->InvokeEvent(*(*self)->_signalBus, eventType, value);
    };
}

void AIntPropertyWithEvent::Set(std::int32_t value) {
    Store(value);
    InvokeEvent(*_signalBus, ENumeralEventType::Set, value);
}

void AIntPropertyWithEvent::AddForce(std::int32_t value) {
    Store(Wrap32(std::int64_t{_value} + value));
    InvokeEvent(*_signalBus, ENumeralEventType::Add, value);
}

PropertyEvent AIntPropertyWithEvent::Add(std::int32_t value) {
    Store(Wrap32(std::int64_t{_value} + value));
    return Deferred(ENumeralEventType::Add, value);
}

void AIntPropertyWithEvent::SubForce(std::int32_t value) {
    Store(Wrap32(std::int64_t{_value} - value));
    InvokeEvent(*_signalBus, ENumeralEventType::Sub, value);
}

PropertyEvent AIntPropertyWithEvent::Sub(std::int32_t value) {
    Store(Wrap32(std::int64_t{_value} - value));
    return Deferred(ENumeralEventType::Sub, value);
}

bool AIntPropertyWithEvent::UseForce(std::int32_t value) {
    if (_value < value) {
        _useFailCommand.Execute(value);
        return false;
    }
    Store(Wrap32(std::int64_t{_value} - value));
    InvokeEvent(*_signalBus, ENumeralEventType::Sub, value);
    return true;
}

std::optional<PropertyEvent> AIntPropertyWithEvent::Use(std::int32_t value) {
    if (_value < value) {
        _useFailCommand.Execute(value);
        return std::nullopt;
    }
    Store(Wrap32(std::int64_t{_value} - value));
    return Deferred(ENumeralEventType::Sub, value);
}

engine::rx::Disposable AIntPropertyWithEvent::SubscribeCore(
    const engine::rx::ObserverPtr<std::int32_t>& observer) {
    observer->OnNext(_value);
    return _changeCommand.SubscribeCore(observer);
}

engine::rx::Observable<std::int32_t> IntInfinityPropertyWithEvent::UseFailObservable() const {
    return engine::rx::Empty<std::int32_t>();
}

}  // namespace terrarch::core
