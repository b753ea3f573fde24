// A paged scroll view: the content is cut into viewport-long pages, a release snaps to the nearest page, a
// short fast swipe turns exactly one page, and optional buttons turn pages.
#pragma once

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/event_handlers.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/scene/vector.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/ui/framework/pages_utils.hpp"

namespace terrarch::engine::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::framework {

class IScrollSnap {
  public:
    virtual ~IScrollSnap() = default;
    virtual void ChangePage(int page) = 0;
    virtual void SetLerp(bool value) = 0;
    virtual int CurrentPageIndex() const = 0;
};

/// Sits beside the scroll view. With `linkScrollbarSteps` the scroll view's scrollbar on the paging axis
/// steps by pages while the view rests; it moves freely while dragged or snapping. A turn of the mouse
/// wheel over it turns one page (down or right: the next); the scroll view itself then ignores the wheel.
/// While the scroll view does not scroll along the paging axis, neither a swipe nor the wheel turns a page.
class ScrollPages final : public engine::ui::UiBehaviour,
                          public IScrollSnap,
                          public engine::input::IBeginDragHandler,
                          public engine::input::IDragHandler,
                          public engine::input::IEndDragHandler,
                          public engine::input::IScrollHandler {
  public:
    static constexpr int MIN_PAGES = 1;
    static constexpr int FAST_SWIPE_TARGET = 10;  // frames

    engine::ui::ScrollRect* scrollRect = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* prevButton = nullptr;
    bool linkScrollbarSteps = false;
    bool useFastSwipe = true;
    int fastSwipeThreshold = 100;  // screen units
    float spacing = 0.0f;          // between pages
    EScrollDirection direction = EScrollDirection::Horizontal;

    /// The 1-based page after every announcement.
    engine::rx::Observable<int> PageChange() const { return _pageChangedCommand.AsObservable(); }
    int Pages() const { return _pages; }
    /// The viewport's size now (zero before the scroll view is known).
    engine::scene::Vector2 ViewportSize() const;
    /// The new size each late update in which the viewport's size changed.
    engine::rx::Observable<engine::scene::Vector2> ViewportSizeChanged() const {
        return _viewportSizeChanged.AsObservable();
    }
    /// Recomputes the pages from the content's length and puts the view on the current page.
    void UpdateListItemPositions();
    int CurrentPageIndex() const override;
    /// Snaps to `page` and announces it; a page outside 0 ... pages - 1 is ignored.
    void ChangePage(int page) override;
    void ResetScroll();
    void NextScreen();
    void PreviousScreen();
    void SetLerp(bool value) override { _lerp = value; }
    bool IsSnapping() const { return _lerp; }

    void OnBeginDrag(engine::input::PointerEventData& data) override;
    void OnDrag(engine::input::PointerEventData& data) override;
    void OnEndDrag(engine::input::PointerEventData& data) override;
    void OnScroll(engine::input::PointerEventData& data) override;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    float Along(engine::scene::Vector2 v) const { return direction == EScrollDirection::Horizontal ? v.x : v.y; }
    /// The scroll view moves along the paging axis.
    bool ScrollsAlongPages() const;
    void PageChanged(int page);
    void SnapTo(int page);
    void ResetToCurrentPage();
    void TurnOne(bool next);
    void UpdateScrollbarSteps(bool link);

    engine::ui::RectTransform* _viewportRectTransform = nullptr;
    engine::ui::RectTransform* _contentRectTransform = nullptr;
    int _pages = 1;
    int _currentPage = 0;
    std::vector<engine::scene::Vector2> _pagePositions;
    engine::scene::Vector2 _lerpTarget;
    bool _lerp = false;
    engine::scene::Vector2 _contentCachedSize{std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::infinity()};
    bool _startDrag = true;
    engine::scene::Vector2 _positionOnDragStart;
    int _pageOnDragStart = 0;
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
    bool _fastSwipe = false;
    engine::rx::ReactiveCommand<int> _pageChangedCommand;
    engine::rx::ReactiveCommand<engine::scene::Vector2> _viewportSizeChanged;
    engine::scene::Vector2 _viewportSize;  // as last announced
    engine::rx::CompositeDisposable buttons_;
};

/// Put on a scrollbar of a paged view: holding the bar stops the snapping, letting go snaps to the nearest
/// page.
class ScrollScrollbarHelper final : public engine::ui::UiBehaviour,
                                    public engine::input::IPointerDownHandler,
                                    public engine::input::IPointerUpHandler,
                                    public engine::input::IBeginDragHandler,
                                    public engine::input::IEndDragHandler {
  public:
    IScrollSnap* scrollSpan = nullptr;
    /// Sets `scrollSpan` to a component whose `life` token ends when it is destroyed: the helper then does
    /// nothing any more.
    void Bind(IScrollSnap& span, std::weak_ptr<const void> life) {
        scrollSpan = &span;
        scrollSpanLife_ = std::move(life);
        hasLife_ = true;
    }

    void OnPointerDown(engine::input::PointerEventData& data) override;
    void OnPointerUp(engine::input::PointerEventData& data) override;
    void OnBeginDrag(engine::input::PointerEventData& data) override;
    void OnEndDrag(engine::input::PointerEventData& data) override;

  private:
    IScrollSnap* Span() const;
    void Hold();
    void Release();
    std::weak_ptr<const void> scrollSpanLife_;
    bool hasLife_ = false;
};

}  // namespace terrarch::ui::framework
