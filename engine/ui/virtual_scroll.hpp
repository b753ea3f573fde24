// A virtualised vertical list: only the items in or near the viewport have objects (holders), recycled as
// the list scrolls; items may differ in size.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/event_handlers.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

/// One item's object; the list gives it an item index each time it binds it.
class ViewsHolder {
  public:
    virtual ~ViewsHolder() = default;
    RectTransform* root = nullptr;  // placed by the list under its content
    int ItemIndex = -1;

    /// Asks for the item's length to be measured in the list's next twin pass.
    virtual void MarkForRebuild() { markedForRebuild_ = true; }
    virtual void UnmarkForRebuild() { markedForRebuild_ = false; }
    bool IsMarkedForRebuild() const { return markedForRebuild_; }
    /// The item's length as its content asks (the twin pass reads it); by default the root's height.
    virtual float MeasureSize();

  private:
    bool markedForRebuild_ = false;
};

/// Items are laid top down from the content's top, `spacing` apart. The scroll position is how far the
/// viewport's top is below the content's top (0 ... content length - viewport length). A subclass makes
/// holders and binds them to items; it is initialised at its start, and every call that changes the
/// items before that only records them.
class VirtualScrollView : public UiBehaviour,
                          public input::IBeginDragHandler,
                          public input::IDragHandler,
                          public input::IEndDragHandler,
                          public input::IScrollHandler {
  public:
    static constexpr float kSmoothScrollSeconds = 0.5f;

    RectTransform* viewport = nullptr;  // its own rectangle when null
    RectTransform* content = nullptr;   // the holders' parent; its own object when null
    float spacing = 0;
    float defaultItemSize = 100;  // along the scroll axis
    /// Paged: a drag's release and a wheel notch end on the start of the nearest item (one item a notch);
    /// otherwise a notch scrolls one item's length.
    bool paged = false;
    bool dragEnabled = true;  // also the wheel
    float keepOutside = 0;    // items this far beyond the viewport keep their holders

    void ResetItems(int count);
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);
    /// Binds every visible holder again.
    void Refresh();
    /// Sets one item's length and lays the list out again.
    void RequestChangeItemSizeAndUpdateLayout(int index, float size);
    int ItemCount() const { return static_cast<int>(sizes_.size()); }
    float ItemSize(int index) const;
    /// Where item `index` starts, from the content's top.
    float ItemStart(int index) const;
    float ContentLength() const;

    bool IsInitialized() const { return initialized_; }
    /// Emits once, when the list has started.
    rx::Observable<rx::Unit> Initialized() const { return initializedSubject_.AsObservable(); }
    /// Emits the scroll position after every move.
    rx::Observable<float> ScrollPositionChanged() const { return positionChanged_.AsObservable(); }
    /// Emits the viewport's rectangle (canvas units) in each late update where it changed.
    rx::Observable<Rect> ViewportRectChanged() const { return viewportChanged_.AsObservable(); }
    Rect ViewportRect() const;

    float ScrollPosition() const { return position_; }
    void SetScrollPosition(float position);
    /// Brings item `index`'s start to the viewport's start at once (an index out of range is clamped).
    void ScrollTo(int index);
    /// The same, in a smooth move of `seconds` (game time); a drag stops it.
    void SmoothScrollTo(int index, float seconds = kSmoothScrollSeconds);
    bool IsSmoothScrolling() const { return smooth_; }

    /// The holders bound now, in item order.
    const std::vector<ViewsHolder*>& VisibleHolders() const { return visible_; }
    ViewsHolder* GetItemViewsHolderIfVisible(int index) const;
    /// The visible holder whose point at `itemPoint` of its length (0 top, 1 bottom) is nearest the
    /// viewport's point at `viewportPoint` of its length; null when none is visible.
    ViewsHolder* GetViewsHolderClosestToViewportPoint(float viewportPoint, float itemPoint) const;
    /// Holders made so far (bound and kept for recycling).
    int HolderCount() const { return static_cast<int>(holders_.size()); }

    /// Items of different lengths: after the binding that marked them, the holders marked for rebuild are
    /// measured in a second visibility pass at the end of the frame's late update, each reported to
    /// OnItemHeightChangedPreTwinPass before the list is laid out again with their new lengths.
    void ScheduleComputeVisibilityTwinPass() { twinPassScheduled_ = true; }
    bool IsTwinPassScheduled() const { return twinPassScheduled_; }
    /// Marks the holder for rebuild and schedules the twin pass.
    void ScheduleForRebuild(ViewsHolder& holder);
    /// Binds every visible holder again, as when the viewport changes size.
    virtual void RebuildLayoutDueToScrollViewSizeChange() { Refresh(); }

    void OnBeginDrag(input::PointerEventData& data) override;
    void OnDrag(input::PointerEventData& data) override;
    void OnEndDrag(input::PointerEventData& data) override;
    void OnScroll(input::PointerEventData& data) override;

  protected:
    /// A new holder for item `itemIndex`; its root is placed by the list.
    virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    /// Shows item `holder.ItemIndex` on the holder (new or recycled).
    virtual void UpdateViewsHolder(ViewsHolder& holder) = 0;
    /// The twin pass measured the holder's item, which is about to take that length.
    virtual void OnItemHeightChangedPreTwinPass(ViewsHolder& holder) { (void)holder; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    float MaxPosition() const;
    int NearestItemStart(float position) const;
    void UpdateVisible(bool rebindAll);
    void RunTwinPasses();
    void Place(ViewsHolder& holder) const;
    RectTransform& Content() const { return content ? *content : GetRectTransform(); }

    std::vector<float> sizes_;
    std::vector<std::unique_ptr<ViewsHolder>> holders_;
    std::vector<ViewsHolder*> visible_;
    float position_ = 0;
    bool initialized_ = false;
    bool dragging_ = false;
    bool smooth_ = false;
    bool twinPassScheduled_ = false;
    float smoothFrom_ = 0, smoothTo_ = 0, smoothTime_ = 0, smoothSeconds_ = 0;
    Rect lastViewport_{};
    rx::Subject<rx::Unit> initializedSubject_;
    rx::Subject<float> positionChanged_;
    rx::Subject<Rect> viewportChanged_;
};

}  // namespace terrarch::engine::ui
