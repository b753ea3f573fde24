// The virtualised list.
#include "engine/ui/virtual_scroll.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/app/frame_loop.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/scene/game_object.hpp"

namespace terrarch::engine::ui {

// A holder without a root measures 0, so a twin pass would collapse its item to zero length.
float ViewsHolder::MeasureSize() { return root ? root->Size().y : 0; }

Rect VirtualScrollView::ViewportRect() const { return (viewport ? *viewport : GetRectTransform()).WorldRect(); }

// A bad index throws here through at(), and a negative one too, since the cast turns it into a
// huge unsigned value.
float VirtualScrollView::ItemSize(int index) const { return sizes_.at(static_cast<std::size_t>(index)); }

// The sum walks the preceding items on each call. An index past the end stops at the last item and
// includes its trailing spacing: lengths 100 and 50 with spacing 10 give 170 for index 2, while
// ContentLength is 160.
float VirtualScrollView::ItemStart(int index) const {
    float start = 0;
    for (int i = 0; i < index && i < ItemCount(); ++i) start += sizes_[static_cast<std::size_t>(i)] + spacing;
    return start;
}

float VirtualScrollView::ContentLength() const {
    // Without this return, size() - 1 would wrap around for an empty list, as the size is
    // unsigned.
    if (sizes_.empty()) return 0;
    return std::accumulate(sizes_.begin(), sizes_.end(), 0.0f) + spacing * static_cast<float>(sizes_.size() - 1);
}

// The floor at 0 covers content shorter than the viewport and keeps the upper bound of the
// position clamps from falling below their lower bound.
float VirtualScrollView::MaxPosition() const { return std::max(0.0f, ContentLength() - ViewportRect().height); }

void VirtualScrollView::ResetItems(int count) {
    sizes_.assign(static_cast<std::size_t>(std::max(0, count)), defaultItemSize);
    position_ = std::clamp(position_, 0.0f, MaxPosition());
    if (initialized_) UpdateVisible(true);
}

void VirtualScrollView::InsertItems(int index, int count) {
    index = std::clamp(index, 0, ItemCount());
    sizes_.insert(sizes_.begin() + index, static_cast<std::size_t>(std::max(0, count)), defaultItemSize);
    // Items after the insertion point have new indices, so the holders' old bindings can't be
    // trusted and a full rebind is needed.
    if (initialized_) UpdateVisible(true);
}

void VirtualScrollView::RemoveItems(int index, int count) {
    index = std::clamp(index, 0, ItemCount());
    // The end is cut to the list: with 10 items, index 8 and count 5 give end 10, so two items go.
    // A negative count gives an empty range.
    const int end = std::clamp(index + count, index, ItemCount());
    sizes_.erase(sizes_.begin() + index, sizes_.begin() + end);
    position_ = std::clamp(position_, 0.0f, MaxPosition());
    if (initialized_) UpdateVisible(true);
}

void VirtualScrollView::Refresh() {
    if (initialized_) UpdateVisible(true);
}

void VirtualScrollView::RequestChangeItemSizeAndUpdateLayout(int index, float size) {
    if (index < 0 || index >= ItemCount()) return;
    sizes_[static_cast<std::size_t>(index)] = std::max(0.0f, size);
    // Holders that stay in range are moved and resized without being bound again.
    if (initialized_) UpdateVisible(false);
}

void VirtualScrollView::ScheduleForRebuild(ViewsHolder& holder) {
    holder.MarkForRebuild();
    ScheduleComputeVisibilityTwinPass();
}

void VirtualScrollView::RunTwinPasses() {
    // a pass can bind new holders that ask for their own measure; a few rounds settle any list
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && twinPassScheduled_; ++round) {
        // Cleared before the work, so that a binding made by UpdateVisible below can set it again
        // and get another round. If it is still set after the last round, the next late update
        // carries on.
        twinPassScheduled_ = false;
        if (!initialized_) return;
        bool changed = false;
        // A copy, because the hook called in the loop may lead to visible_ being replaced.
        const std::vector<ViewsHolder*> measured = visible_;
        for (ViewsHolder* holder : measured) {
            if (!holder->IsMarkedForRebuild() || holder->ItemIndex < 0 || holder->ItemIndex >= ItemCount()) continue;
            const float size = std::max(0.0f, holder->MeasureSize());
            // Called before the new length is stored, so ItemSize still returns the old one inside
            // the hook.
            OnItemHeightChangedPreTwinPass(*holder);
            holder->UnmarkForRebuild();
            float& current = sizes_[static_cast<std::size_t>(holder->ItemIndex)];
            changed = changed || current != size;
            current = size;
        }
        if (changed) {
            position_ = std::clamp(position_, 0.0f, MaxPosition());
            UpdateVisible(false);
        }
    }
}

// An unchanged position returns early with no layout and no emission. Otherwise the holders are
// updated first, so subscribers already find the new ones.
void VirtualScrollView::SetScrollPosition(float position) {
    const float clamped = std::clamp(position, 0.0f, MaxPosition());
    if (clamped == position_) return;
    position_ = clamped;
    if (initialized_) UpdateVisible(false);
    positionChanged_.OnNext(position_);
}

void VirtualScrollView::ScrollTo(int index) {
    smooth_ = false;
    SetScrollPosition(ItemStart(std::clamp(index, 0, std::max(0, ItemCount() - 1))));
}

void VirtualScrollView::SmoothScrollTo(int index, float seconds) {
    // Late items can't reach the viewport's top: with ten items of 100 and a viewport of 300, item
    // 9 starts at 900 but the target is 700.
    const float target = std::clamp(ItemStart(std::clamp(index, 0, std::max(0, ItemCount() - 1))), 0.0f, MaxPosition());
    if (seconds <= 0) {
        ScrollTo(index);
        return;
    }
    smooth_ = true;
    smoothFrom_ = position_;
    smoothTo_ = target;
    smoothTime_ = 0;
    smoothSeconds_ = seconds;
}

ViewsHolder* VirtualScrollView::GetItemViewsHolderIfVisible(int index) const {
    for (ViewsHolder* holder : visible_)
        if (holder->ItemIndex == index) return holder;
    return nullptr;
}

// Both points are compared in content coordinates. At position 200 with a viewport of 300, points
// 0.5 and 0.5 aim at 350, the centre of item 3 when items are 100 long. On a tie the earlier
// holder wins.
ViewsHolder* VirtualScrollView::GetViewsHolderClosestToViewportPoint(float viewportPoint, float itemPoint) const {
    const float target = position_ + viewportPoint * ViewportRect().height;
    ViewsHolder* best = nullptr;
    float bestDistance = 0;
    for (ViewsHolder* holder : visible_) {
        const float point = ItemStart(holder->ItemIndex) + itemPoint * ItemSize(holder->ItemIndex);
        const float distance = std::abs(point - target);
        if (!best || distance < bestDistance) {
            best = holder;
            bestDistance = distance;
        }
    }
    return best;
}

// An equal distance keeps the lower index. An empty list also yields 0, so callers check the item
// count before using the result as an item.
int VirtualScrollView::NearestItemStart(float position) const {
    int best = 0;
    for (int i = 1; i < ItemCount(); ++i)
        if (std::abs(ItemStart(i) - position) < std::abs(ItemStart(best) - position)) best = i;
    return best;
}

void VirtualScrollView::Place(ViewsHolder& holder) const {
    RectTransform& rect = *holder.root;
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, ItemSize(holder.ItemIndex)});
    // Scrolling moves the holders themselves, measured from their parent's top edge: at position
    // 250 an item starting at 200 sits at y = 50, partly above that edge.
    rect.SetAnchoredPosition({0, position_ - ItemStart(holder.ItemIndex)});
}

void VirtualScrollView::UpdateVisible(bool rebindAll) {
    const float from = position_ - keepOutside;
    const float to = position_ + ViewportRect().height + keepOutside;
    std::vector<int> wanted;
    float start = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        const float size = sizes_[static_cast<std::size_t>(i)];
        // Both comparisons are strict, so an item merely touching the edge is left out. With items
        // of 100, position 100, a viewport of 300 and nothing kept outside, items 1, 2 and 3 are
        // wanted.
        if (start + size > from && start < to) wanted.push_back(i);
        start += size + spacing;
    }
    // holders of items that stay keep them (no rebinding); the others are free for the new items
    std::vector<ViewsHolder*> free;
    std::vector<ViewsHolder*> kept;
    for (ViewsHolder* holder : visible_) {
        const bool stays = std::find(wanted.begin(), wanted.end(), holder->ItemIndex) != wanted.end();
        (stays && !rebindAll ? kept : free).push_back(holder);
    }
    // Idle holders queue behind those just released. As reuse takes from the front, a full rebind
    // over an unchanged range gives each holder its former item.
    for (auto& owned : holders_) {
        ViewsHolder* holder = owned.get();
        if (std::find(visible_.begin(), visible_.end(), holder) == visible_.end()) free.push_back(holder);
    }
    std::vector<ViewsHolder*> next;
    for (int index : wanted) {
        auto it = std::find_if(kept.begin(), kept.end(), [&](ViewsHolder* h) { return h->ItemIndex == index; });
        ViewsHolder* holder = nullptr;
        bool bind = false;
        if (it != kept.end()) {
            holder = *it;
        } else if (!free.empty()) {
            holder = free.front();
            free.erase(free.begin());
            bind = true;
        } else {
            // The list of holders grows only when none is free. Each is held by unique_ptr, so the
            // raw pointers in visible_ survive a reallocation.
            holders_.push_back(CreateViewsHolder(index));
            holder = holders_.back().get();
            bind = true;
        }
        holder->ItemIndex = index;
        holder->root->GetGameObject().SetActive(true);
        Place(*holder);
        next.push_back(holder);
        if (bind) {
            visible_ = next;  // a binding that asks for the visible holders sees itself among them
            UpdateViewsHolder(*holder);
        }
    }
    for (ViewsHolder* holder : free) {
        // Index -1 keeps a parked holder out of the twin pass.
        holder->ItemIndex = -1;
        holder->root->GetGameObject().SetActive(false);
    }
    visible_ = std::move(next);
}

void VirtualScrollView::Start() {
    // Recorded first, so the first late update doesn't take the initial rectangle for a change.
    lastViewport_ = ViewportRect();
    initialized_ = true;
    position_ = std::clamp(position_, 0.0f, MaxPosition());
    UpdateVisible(true);
    initializedSubject_.OnNext(rx::Unit{});
}

void VirtualScrollView::LateUpdate() {
    const Rect view = ViewportRect();
    if (!(view == lastViewport_)) {
        lastViewport_ = view;
        UpdateVisible(false);
        viewportChanged_.OnNext(view);
    }
    // New lengths are settled before a smooth move takes its step, so that step is clamped against
    // the current content length.
    RunTwinPasses();
    if (!smooth_) return;
    app::FrameLoop* loop = app::FrameLoop::Current();
    // With no current frame loop the whole duration is added, which finishes the move at once.
    smoothTime_ += loop ? loop->GetClock().DeltaTime() : smoothSeconds_;
    const float t = std::clamp(smoothTime_ / smoothSeconds_, 0.0f, 1.0f);
    // Halfway through the time, t = 0.5 gives 0.75 of the distance.
    const float eased = 1 - (1 - t) * (1 - t);  // slows into its end
    // Cleared before the position is emitted, so a subscriber that starts another smooth scroll
    // from that emission isn't cancelled.
    if (t >= 1) smooth_ = false;
    SetScrollPosition(smoothFrom_ + (smoothTo_ - smoothFrom_) * eased);
}

void VirtualScrollView::OnBeginDrag(input::PointerEventData&) {
    if (!dragEnabled || !IsActiveAndEnabled()) return;
    dragging_ = true;
    smooth_ = false;
}

void VirtualScrollView::OnDrag(input::PointerEventData& data) {
    // a finger moving up pulls the list up, showing what lies below
    if (dragging_) SetScrollPosition(position_ + data.delta.y);
}

void VirtualScrollView::OnEndDrag(input::PointerEventData&) {
    // A drag refused at its start must not snap a paged list on release.
    if (!dragging_) return;
    dragging_ = false;
    if (paged && ItemCount() > 0) SmoothScrollTo(NearestItemStart(position_));
}

void VirtualScrollView::OnScroll(input::PointerEventData& data) {
    if (!dragEnabled || !IsActiveAndEnabled() || data.scrollDelta.y == 0 || ItemCount() == 0) return;
    const int step = data.scrollDelta.y > 0 ? -1 : 1;  // a wheel turned up shows what lies above
    if (paged) {
        // During a smooth move the step counts from its target, so quick notches add up: a notch
        // while heading for item 3 goes on to item 4.
        const int from = smooth_ ? NearestItemStart(smoothTo_) : NearestItemStart(position_);
        SmoothScrollTo(std::clamp(from + step, 0, ItemCount() - 1));
        return;
    }
    const int nearest = NearestItemStart(position_);
    SetScrollPosition(position_ + static_cast<float>(step) * ItemSize(nearest));
}

void VirtualScrollView::OnDestroy() {
    initializedSubject_.OnCompleted();
    positionChanged_.OnCompleted();
    viewportChanged_.OnCompleted();
    UiBehaviour::OnDestroy();
}

}  // namespace terrarch::engine::ui
