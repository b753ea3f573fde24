// Scroll views.
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/ui/scrollbar.hpp"

namespace terrarch::engine::ui {

// Moves a content rectangle within a view and keeps optional scrollbars in step. Drags, wheel
// turns and scrollbar values all end in MoveBy, which limits the move, shifts the content, updates
// the bars and then emits the new position. No scroll offset is stored: it is computed from the
// two world rectangles on each call, so content placed by other code is taken into account.
Rect ScrollRect::ViewRect() const { return (viewport ? *viewport : GetRectTransform()).WorldRect(); }

namespace {
/// How far the content may move on one axis: a larger content keeps covering the view, a smaller one stays
/// inside it.
float Clamp(float move, float contentMin, float contentSize, float viewMin, float viewSize) {
    // In a view from 0 to 100, content 300 long may start between -200 and 0, and content 60 long
    // between 0 and 40. For the larger content b lies below a, and std::clamp needs its limits in
    // order, hence the min and max.
    const float a = viewMin, b = viewMin + viewSize - contentSize;
    return std::clamp(contentMin + move, std::min(a, b), std::max(a, b)) - contentMin;
}
}  // namespace

void ScrollRect::MoveBy(scene::Vector2 delta) {
    if (!content) return;
    const Rect view = ViewRect();
    const Rect c = content->WorldRect();
    const scene::Vector2 move{horizontal ? Clamp(delta.x, c.x, c.width, view.x, view.width) : 0.0f,
                              vertical ? Clamp(delta.y, c.y, c.height, view.y, view.height) : 0.0f};
    // A drag against the limit ends here, so subscribers hear nothing when the content stays where
    // it is.
    if (move.x == 0 && move.y == 0) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    UpdateScrollbars();
    changed_.OnNext(NormalizedPosition());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    horizontalScrollbar_ = scrollbar;
    horizontalValue_ = rx::Disposable();
    if (scrollbar)
        horizontalValue_ = scrollbar->OnValueChangedAsObservable().Subscribe([this](float v) {
            // The current position is read first so that this bar changes its own axis and leaves
            // the other where it is.
            scene::Vector2 n = NormalizedPosition();
            n.x = v;
            SetNormalizedPosition(n);
        });
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    verticalScrollbar_ = scrollbar;
    verticalValue_ = rx::Disposable();
    if (scrollbar)
        verticalValue_ = scrollbar->OnValueChangedAsObservable().Subscribe([this](float v) {
            scene::Vector2 n = NormalizedPosition();
            n.y = v;
            SetNormalizedPosition(n);
        });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    if (!horizontalScrollbar_ && !verticalScrollbar_) return;
    const scene::Vector2 n = NormalizedPosition();
    if (horizontalScrollbar_) horizontalScrollbar_->SetValueWithoutNotify(n.x);
    if (verticalScrollbar_) verticalScrollbar_->SetValueWithoutNotify(n.y);
}

// the content can also be placed directly (a paged view snapping it): the bars catch up once a frame
void ScrollRect::LateUpdate() { UpdateScrollbars(); }

scene::Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) return {};
    const Rect view = ViewRect();
    const Rect c = content->WorldRect();
    const auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        const float range = cSize - vSize;
        // Content no larger than the view has no range and reports 0, which also avoids dividing
        // by zero. Content 300 long that starts 50 before a view of 100 gives 50 / 200 = 0.25.
        return range <= 0 ? 0.0f : std::clamp((vMin - cMin) / range, 0.0f, 1.0f);
    };
    return {axis(c.x, c.width, view.x, view.width), axis(c.y, c.height, view.y, view.height)};
}

void ScrollRect::SetNormalizedPosition(scene::Vector2 position) {
    if (!content) return;
    const Rect view = ViewRect();
    const Rect c = content->WorldRect();
    // The inverse of NormalizedPosition: 0.25 of a range of 200 puts the content's start 50 before
    // the view's. MoveBy gets the difference and drops it on an axis that is switched off.
    const float wantX = view.x - std::clamp(position.x, 0.0f, 1.0f) * std::max(0.0f, c.width - view.width);
    const float wantY = view.y - std::clamp(position.y, 0.0f, 1.0f) * std::max(0.0f, c.height - view.height);
    MoveBy({wantX - c.x, wantY - c.y});
}

// Nothing is remembered between drag events, as OnDrag applies the delta each one brings.
void ScrollRect::OnBeginDrag(input::PointerEventData&) {}

void ScrollRect::OnDrag(input::PointerEventData& data) {
    if (IsActiveAndEnabled()) MoveBy(data.delta);
}

void ScrollRect::OnEndDrag(input::PointerEventData&) {}

void ScrollRect::OnScroll(input::PointerEventData& data) {
    // a wheel turned up moves the content down, showing what lies above
    if (IsActiveAndEnabled()) MoveBy({-data.scrollDelta.x * scrollSensitivity, -data.scrollDelta.y * scrollSensitivity});
}

void ScrollRect::OnDestroy() {
    // The scrollbar callbacks capture this object, so their subscriptions are ended before it goes
    // away.
    horizontalValue_.Dispose();
    verticalValue_.Dispose();
    changed_.OnCompleted();
    UiBehaviour::OnDestroy();
}

}  // namespace terrarch::engine::ui
