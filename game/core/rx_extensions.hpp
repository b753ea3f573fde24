// Reactive-extension additions: the single-value operator and the reactive property with change history.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/deselect_trigger.hpp"
#include "game/core/observable_triggers.hpp"

namespace terrarch::core {

template <typename T>
struct ChangeHistory {
    T OldValue;
    T NewValue;
};

template <typename T>
class IReactiveRollbackProperty {
  public:
    virtual ~IReactiveRollbackProperty() = default;
    virtual engine::rx::Observable<ChangeHistory<T>> OnHistory() = 0;
};

/// A reactive property that also reports every stored change as an (old, new) pair, before its own
/// subscribers hear the new value.
template <typename T>
class ReactiveRollbackProperty : public engine::rx::ReactiveProperty<T>, public IReactiveRollbackProperty<T> {
  public:
    using engine::rx::ReactiveProperty<T>::ReactiveProperty;

    /// The history stream, made at the first call; once disposed, a stream that completes at once.
    engine::rx::Observable<ChangeHistory<T>> OnHistory() override {
        if (_isDisposed) return engine::rx::Empty<ChangeHistory<T>>();
        if (!_changeHistory) _changeHistory = std::make_unique<engine::rx::Subject<ChangeHistory<T>>>();
        return _changeHistory->AsObservable();
    }
    /// Completes the property's subscribers; the history stream is left as it is.
    void Dispose() override {
        _isDisposed = true;
        engine::rx::ReactiveProperty<T>::Dispose();
    }

  protected:
    void SetValue(const T& value) override {
        T old = this->Value();
        engine::rx::ReactiveProperty<T>::SetValue(value);
        if (_changeHistory) _changeHistory->OnNext(ChangeHistory<T>{std::move(old), value});
    }

  private:
    bool _isDisposed = false;
    std::unique_ptr<engine::rx::Subject<ChangeHistory<T>>> _changeHistory;
};

/// A rollback property of 64-bit integers, starting at 0.
class LongReactiveRollback final : public ReactiveRollbackProperty<std::int64_t> {
  public:
    LongReactiveRollback() : ReactiveRollbackProperty<std::int64_t>(0) {}
};

/// Takes the first value of its source, passes it on with completion and leaves the source. A source
/// that completes without a value passes nothing on, not even the completion; an error passes on.
template <typename T>
class SingleOperator final : public engine::rx::IObservable<T> {
  public:
    explicit SingleOperator(engine::rx::Observable<T> source) : _source(std::move(source)) {}

    engine::rx::Disposable SubscribeCore(const engine::rx::ObserverPtr<T>& observer) override {
        return engine::rx::AttachOperator<T, T>(_source, std::make_shared<SingleObservable>(observer));
    }

  private:
    class SingleObservable final : public engine::rx::OperatorObserver<T, T> {
      public:
        using engine::rx::OperatorObserver<T, T>::OperatorObserver;
        void OnNext(const T& value) override {
            if (auto d = this->Finish()) {
                typename engine::rx::OperatorObserver<T, T>::UpstreamGuard guard{this};
                d->OnNext(value);
                d->OnCompleted();
            }
        }
        void OnCompleted() override {}
    };

    engine::rx::Observable<T> _source;
};

/// The first value of `observable`, then completion; see SingleOperator.
template <typename T>
engine::rx::Observable<T> ToSingle(engine::rx::Observable<T> observable) {
    return engine::rx::Observable<T>(std::make_shared<SingleOperator<T>>(std::move(observable)));
}

/// The trigger of kind T on `component`'s object, added when there is none (several streams share one).
template <typename T>
T& GetOrAddComponent(engine::scene::Component& component) {
    auto& object = component.GetGameObject();
    if (T* t = object.GetComponent<T>()) return *t;
    return object.AddComponent<T>();
}

/// One event after a pointer has been held on `behaviour` for `interval` seconds of real time; sets the
/// shared trigger's interval. Completes at once for a null behaviour.
inline engine::rx::Observable<engine::rx::Unit> OnLongPointerDownObservable(engine::scene::Component* behaviour,
                                                                            float interval) {
    if (!behaviour) return engine::rx::Empty<engine::rx::Unit>();
    auto& trigger = GetOrAddComponent<ObservableLongPointerDownTrigger>(*behaviour);
    trigger.intervalSecond = interval;
    return trigger.OnLongPointerDownAsObservable();
}

/// The same stream without changing the interval (1 second unless a long-press stream set another).
inline engine::rx::Observable<engine::rx::Unit> OnPointerDownObservable(engine::scene::Component* behaviour) {
    if (!behaviour) return engine::rx::Empty<engine::rx::Unit>();
    return GetOrAddComponent<ObservableLongPointerDownTrigger>(*behaviour).OnLongPointerDownAsObservable();
}

/// Every pointer click on `component`'s object. Completes at once for a null component.
inline engine::rx::Observable<engine::input::PointerEventData> OnPointerClickAsObservable(
    engine::scene::Component* component) {
    if (!component) return engine::rx::Empty<engine::input::PointerEventData>();
    return GetOrAddComponent<ObservablePointerClickTrigger>(*component).OnPointerClickAsObservable();
}

/// A value-less event when neither `component`'s object nor anything below it keeps the selection.
/// Completes at once for a null component, adding nothing.
inline engine::rx::Observable<engine::rx::Unit> OnDeselectObjectAsObservable(engine::scene::Component* component) {
    if (!component) return engine::rx::Empty<engine::rx::Unit>();
    return GetOrAddComponent<ObservableDeselectObjectTrigger>(*component).OnDeselectObjectAsObservable();
}

/// The object's rectangle whenever it changes. Completes at once for a null component.
inline engine::rx::Observable<engine::ui::Rect> OnRectTransformChangeRectAsObservable(
    engine::scene::Component* component) {
    if (!component) return engine::rx::Empty<engine::ui::Rect>();
    return GetOrAddComponent<ObservableRectTransformChangeRectTrigger>(*component)
        .OnRectTransformChangeRectAsObservable();
}

}  // namespace terrarch::core
