// The game's touch surface: a HUD view that hears the pointers, and its controller, which keeps the latest
// state of every finger and hands the frame's touches to the touch strategies once per late update.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/input/event_handlers.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/touch_state.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::world::map {

using PointerEventData = engine::input::PointerEventData;

/// One state of one pointer; only IsProcessed changes after it is made.
struct TouchEvent {
    TouchEvent(data::ETouchState touchState, const PointerEventData& data) : TouchState(touchState), Data(data) {}
    data::ETouchState TouchState;
    PointerEventData Data;
    bool IsProcessed = false;
    void Process() { IsProcessed = true; }
};

/// The latest touch of each pointer id, in the order the pointers went down; a later event of a pointer
/// replaces its entry in place.
class TouchEvents {
  public:
    using Entry = std::pair<std::int32_t, TouchEvent>;

    std::size_t Count() const { return entries_.size(); }
    bool Contains(std::int32_t pointerId) const { return Find(pointerId) != nullptr; }
    /// The entry of `pointerId`, or nullptr.
    const TouchEvent* Find(std::int32_t pointerId) const;
    /// Adds or replaces the entry of `pointerId`.
    void Set(std::int32_t pointerId, const TouchEvent& touch);
    void Remove(std::int32_t pointerId);
    void Clear() { entries_.clear(); }
    TouchEvent& First() { return entries_.front().second; }
    TouchEvent& Last() { return entries_.back().second; }
    std::vector<Entry>::iterator begin() { return entries_.begin(); }
    std::vector<Entry>::iterator end() { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};

/// The touch surface as the rest of the game sees it.
class IDrawView {
  public:
    virtual ~IDrawView() = default;
    virtual engine::rx::Observable<PointerEventData> Down() const = 0;
    virtual engine::rx::Observable<PointerEventData> Drag() const = 0;
    virtual engine::rx::Observable<PointerEventData> Up() const = 0;
};

/// Pushes each pointer event on its command; once per late update, after the controller's pass, a finger
/// that is down and sent no drag this frame is pushed on Update (its last event), so a resting finger
/// yields one Update a frame, which the next pass sees; a new touch is seen in its Begin state first.
/// The wheel over the surface (the world, no UI element above it) is pushed on Scroll.
class DrawView final : public core::UiView,
                       public IDrawView,
                       public engine::input::IPointerDownHandler,
                       public engine::input::IDragHandler,
                       public engine::input::IPointerUpHandler,
                       public engine::input::IScrollHandler {
  public:
    using Contracts = engine::di::Contracts<IDrawView, core::IUiView>;
    static constexpr float kCameraDragMagnitude = 10.0f;

    explicit DrawView(float cameraDragMagnitude = kCameraDragMagnitude) : cameraDragMagnitude(cameraDragMagnitude) {}

    engine::rx::Observable<PointerEventData> Down() const override { return down_.AsObservable(); }
    engine::rx::Observable<PointerEventData> Drag() const override { return drag_.AsObservable(); }
    engine::rx::Observable<PointerEventData> Up() const override { return up_.AsObservable(); }
    engine::rx::Observable<PointerEventData> Update() const { return update_.AsObservable(); }
    engine::rx::Observable<PointerEventData> Scroll() const { return scroll_.AsObservable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override { scroll_.Execute(data); }
    /// The late-update push (also what the view's own late-update subscription calls).
    void PushUpdate();

    /// The largest movement of one drag event, in pixels, that still counts as part of a tap.
    float cameraDragMagnitude;

  protected:
    /// Subscribes the late-update push while shown. Late-update subscribers run in subscription order, and
    /// a view is shown by its window after its controller subscribed its pass, so the push follows the pass.
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool _isTouched = false;
    bool _dragged = false;
    PointerEventData _lastData;
    engine::rx::ReactiveCommand<PointerEventData> down_;
    engine::rx::ReactiveCommand<PointerEventData> drag_;
    engine::rx::ReactiveCommand<PointerEventData> update_;
    engine::rx::ReactiveCommand<PointerEventData> up_;
    engine::rx::ReactiveCommand<PointerEventData> scroll_;
    engine::rx::Disposable lateUpdate_;
};

/// What the frame's touches are given to; true when the strategy took them.
class ITouchStrategy {
  public:
    virtual ~ITouchStrategy() = default;
    virtual bool Process(TouchEvents& touchEvents) = 0;
};

/// Keeps the latest touch of each pointer and, once per late update, asks the strategies in order until
/// one takes the frame's touches; then marks every touch processed and forgets the ended ones.
class DrawController final : public ui::framework::UiController<DrawView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<DrawView&, std::vector<ITouchStrategy*>>;
    using Contracts = engine::di::Contracts<ui::framework::IUiController>;

    DrawController(DrawView& view, std::vector<ITouchStrategy*> touchStrategies)
        : UiController(view), _touchStrategies(std::move(touchStrategies)) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }
    /// The pass of one frame.
    void ProcessTouches();
    TouchEvents& Touches() { return _touchEvents; }

  private:
    void OnDown(const PointerEventData& data);
    void Replace(data::ETouchState state, const PointerEventData& data);

    std::vector<ITouchStrategy*> _touchStrategies;
    engine::rx::CompositeDisposable _disposables;
    TouchEvents _touchEvents;
    std::vector<std::int32_t> _eventsToRemove;
};

}  // namespace terrarch::world::map
