// Page geometry, snapping and swipes of the paged scroll view.
#include "game/ui/framework/scroll_pages.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/frame_loop.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/selectable.hpp"

namespace terrarch::ui::framework {

namespace {
float SquaredDistance(engine::scene::Vector2 a, engine::scene::Vector2 b) {
    const engine::scene::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

// UpdateListItemPositions runs this again while the content is unknown, so it must stay
// repeatable. Without a scroll view the rect pointers stay null, and the methods that use them
// test for that.
void ScrollPages::Awake() {
    if (!scrollRect) scrollRect = GetGameObject().GetComponent<engine::ui::ScrollRect>();
    if (!scrollRect) return;
    _contentRectTransform = scrollRect->content;
    _viewportRectTransform = scrollRect->viewport ? scrollRect->viewport : &scrollRect->GetRectTransform();
    // The baseline for LateUpdate, so the initial size is not announced as a change.
    _viewportSize = _viewportRectTransform->Size();
    scrollRect->scrollSensitivity = 0;  // the wheel turns pages here, not the content by units
}

engine::scene::Vector2 ScrollPages::ViewportSize() const {
    return _viewportRectTransform ? _viewportRectTransform->Size() : engine::scene::Vector2{};
}

bool ScrollPages::ScrollsAlongPages() const {
    return scrollRect && (direction == EScrollDirection::Horizontal ? scrollRect->horizontal : scrollRect->vertical);
}

void ScrollPages::OnScroll(engine::input::PointerEventData& data) {
    if (!ScrollsAlongPages() || !IsActiveAndEnabled()) return;
    // a wheel turned down (or tilted right) shows what comes next, whatever the paging axis
    const float turn = data.scrollDelta.x != 0.0f && direction == EScrollDirection::Horizontal ? data.scrollDelta.x
                                                                                               : -data.scrollDelta.y;
    if (turn > 0.0f)
        NextScreen();
    else if (turn < 0.0f)
        PreviousScreen();
}

void ScrollPages::Start() {
    // The layout comes first because the page index depends on _pages. The announcement after it
    // sets the buttons even when the layout returned early.
    UpdateListItemPositions();
    PageChanged(CurrentPageIndex());
    if (nextButton) buttons_.Add(nextButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { NextScreen(); }));
    if (prevButton) buttons_.Add(prevButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { PreviousScreen(); }));
    if (!scrollRect) return;
    const std::pair<engine::ui::Scrollbar*, bool> bars[] = {{scrollRect->HorizontalScrollbar(), scrollRect->horizontal},
                                                           {scrollRect->VerticalScrollbar(), scrollRect->vertical}};
    for (const auto& bar : bars) {
        if (!bar.first || !bar.second) continue;
        auto& helper = bar.first->GetGameObject().AddComponent<ScrollScrollbarHelper>();
        // The helper lives on the scrollbar's object; the life token lets it notice that this
        // component is gone.
        helper.Bind(*this, LifeToken());
    }
}

void ScrollPages::UpdateScrollbarSteps(bool link) {
    if (!scrollRect) return;
    engine::ui::Scrollbar* bar = direction == EScrollDirection::Horizontal ? scrollRect->HorizontalScrollbar()
                                                                           : scrollRect->VerticalScrollbar();
    if (bar) bar->SetNumberOfSteps(link ? _pages : 0);
}

void ScrollPages::UpdateListItemPositions() {
    if (!_contentRectTransform) Awake();  // wired after it woke (made in code, not from a template)
    if (!_contentRectTransform || !_viewportRectTransform) return;
    const engine::scene::Vector2 contentSize = _contentRectTransform->Size();
    // LateUpdate calls this every frame, so the rest runs only when the content's length along the
    // paging axis changed. The cached size starts at infinity, which lets the first layout
    // through.
    if (std::fabs(Along(contentSize) - Along(_contentCachedSize)) < 0.001f) return;
    _contentCachedSize = contentSize;
    const engine::scene::Vector2 viewportSize = _viewportRectTransform->Size();
    const float viewportLength = Along(viewportSize);
    // Content 1000 long in a viewport of 300 gives floor(3.33) = 3 pages. With a zero length the
    // former count stays and nothing is divided by zero. The count is at least 1, as the clamps to
    // _pages - 1 need.
    if (std::fabs(Along(contentSize)) > 0.01f && viewportLength > 0.0f)
        _pages = std::max(static_cast<int>(std::floor(Along(contentSize) / viewportLength)), MIN_PAGES);
    _pagePositions.clear();
    const engine::scene::Vector2 pivot = _contentRectTransform->Pivot();
    const engine::scene::Vector2 anchorMin = _contentRectTransform->AnchorMin();
    // Anchored positions of the content, one per page. Horizontally, pivot and anchor 0, viewport
    // 300 and no spacing give 0, -300, -600. Vertically, pivot and anchor 1 with content 900 give
    // 600, 300, 0, which the reversal below turns round so that page 0 is at 0.
    engine::scene::Vector2 p{pivot.x * contentSize.x - viewportSize.x * anchorMin.x,
                             pivot.y * contentSize.y - viewportSize.y * anchorMin.y};
    for (int i = 0; i < _pages; ++i) {
        _pagePositions.push_back(p);
        if (direction == EScrollDirection::Horizontal)
            p.x -= spacing + viewportLength;
        else
            p.y -= spacing + viewportLength;
    }
    // vertical pages are counted from the top
    if (direction == EScrollDirection::Vertical) std::reverse(_pagePositions.begin(), _pagePositions.end());
    UpdateScrollbarSteps(linkScrollbarSteps);
    // When the content shrinks from 5 pages to 3, a view on page 4 moves to page 2; otherwise the
    // position set next would lie past the end.
    _currentPage = std::min(_currentPage, _pages - 1);
    ResetToCurrentPage();
    PageChanged(CurrentPageIndex());
}

void ScrollPages::ResetToCurrentPage() {
    if (!scrollRect) return;
    engine::scene::Vector2 n = scrollRect->NormalizedPosition();
    float t = 0.0f;
    // A single page keeps t = 0, since the divisor would be 0. Of 5 pages, page 1 sits at 0.25
    // horizontally but at 0.75 vertically, where 1 is the top.
    if (_pages >= 2) {
        const float last = static_cast<float>(_pages - 1);
        t = direction == EScrollDirection::Horizontal ? static_cast<float>(_currentPage) / last
                                                      : (last - static_cast<float>(_currentPage)) / last;
    }
    if (direction == EScrollDirection::Horizontal)
        n.x = t;
    else
        n.y = t;
    scrollRect->SetNormalizedPosition(n);
}

// The inverse of ResetToCurrentPage: the page comes from where the content stands, not from
// _currentPage, so it changes during a drag or a snap. With 5 pages a position of 0.3 gives 1.2,
// rounded to page 1.
int ScrollPages::CurrentPageIndex() const {
    if (!scrollRect) return 0;
    const engine::scene::Vector2 n = scrollRect->NormalizedPosition();
    const float position = direction == EScrollDirection::Horizontal ? n.x : 1.0f - n.y;
    const int index = static_cast<int>(std::lround(position * static_cast<float>(_pages - 1)));
    return std::clamp(index, 0, _pages - 1);
}

// Hides the button that would lead past either end. It also runs when the page stays the same, so
// subscribers can hear one page several times.
void ScrollPages::PageChanged(int page) {
    _currentPage = page;
    if (nextButton) nextButton->GetGameObject().SetActive(page < _pages - 1);
    if (prevButton) prevButton->GetGameObject().SetActive(page > 0);
    _pageChangedCommand.Execute(page + 1);
}

// The page must have an entry in _pagePositions, as the index is not checked here. The page is
// announced at once, while LateUpdate moves the content there over the next frames.
void ScrollPages::SnapTo(int page) {
    _lerpTarget = _pagePositions[static_cast<std::size_t>(page)];
    _lerp = true;
    PageChanged(page);
}

void ScrollPages::ChangePage(int page) {
    if (page < 0 || page >= _pages || _pagePositions.empty()) return;
    SnapTo(page);
}

void ScrollPages::ResetScroll() {
    if (scrollRect) {
        engine::scene::Vector2 n = scrollRect->NormalizedPosition();
        (direction == EScrollDirection::Horizontal ? n.x : n.y) = 0.0f;
        scrollRect->SetNormalizedPosition(n);
    }
    ChangePage(0);
}

void ScrollPages::NextScreen() {
    UpdateListItemPositions();
    const int page = CurrentPageIndex();
    if (page < _pages - 1) SnapTo(page + 1);
}

void ScrollPages::PreviousScreen() {
    UpdateListItemPositions();
    const int page = CurrentPageIndex();
    if (page > 0) SnapTo(page - 1);
}

void ScrollPages::LateUpdate() {
    if (_viewportRectTransform) {
        const engine::scene::Vector2 size = _viewportRectTransform->Size();
        if (!(size == _viewportSize)) {
            _viewportSize = size;
            _viewportSizeChanged.Execute(size);
        }
    }
    UpdateListItemPositions();
    if (_lerp && _contentRectTransform) {
        UpdateScrollbarSteps(false);
        engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
        const float dt = loop ? loop->GetClock().DeltaTime() : 0.0f;
        const engine::scene::Vector2 from = _contentRectTransform->AnchoredPosition();
        // Each frame covers a share of the remaining way, 0.125 at 1/60 s, so the movement slows
        // towards the target. The clamp makes a long frame of 0.2 s (1.5) land on the target
        // instead of overshooting.
        const float t = std::clamp(dt * 7.5f, 0.0f, 1.0f);
        const engine::scene::Vector2 p{from.x + (_lerpTarget.x - from.x) * t, from.y + (_lerpTarget.y - from.y) * t};
        if (SquaredDistance(p, _lerpTarget) < 0.001f) {
            _contentRectTransform->SetAnchoredPosition(_lerpTarget);
            _lerp = false;
            UpdateScrollbarSteps(linkScrollbarSteps);
        } else {
            _contentRectTransform->SetAnchoredPosition(p);
        }
        // Holds once the content has landed: the page is announced again, now read from the
        // content's real position.
        if (SquaredDistance(_contentRectTransform->AnchoredPosition(), _lerpTarget) < 0.001f)
            PageChanged(CurrentPageIndex());
    }
    if (_fastSwipeTimer) ++_fastSwipeCounter;
}

void ScrollPages::OnBeginDrag(engine::input::PointerEventData& data) {
    UpdateScrollbarSteps(false);
    _fastSwipeTimer = true;
    _fastSwipeCounter = 0;
    _positionOnDragStart = data.position;
    _pageOnDragStart = CurrentPageIndex();
}

void ScrollPages::OnDrag(engine::input::PointerEventData& data) {
    // the scroll view beside us hears the same drag and moves the content
    _lerp = false;
    // The first drag event after a release restarts the measurement, so start point, start page
    // and frame count come from it.
    if (_startDrag) {
        OnBeginDrag(data);
        _startDrag = false;
    }
}

void ScrollPages::OnEndDrag(engine::input::PointerEventData& data) {
    _startDrag = true;
    if (!ScrollsAlongPages()) return;  // the content did not move: no swipe either
    // Positive means the next page. Dragging from x = 500 to 350 within 6 frames gives 150, above
    // the default threshold of 100, and turns one page; ending at 420 gives 80 and snaps to the
    // nearest page.
    const float distance = direction == EScrollDirection::Vertical ? data.position.y - _positionOnDragStart.y
                                                                   : _positionOnDragStart.x - data.position.x;
    if (useFastSwipe) {
        _fastSwipeTimer = false;
        _fastSwipe = false;
        if (_fastSwipeCounter <= FAST_SWIPE_TARGET && std::fabs(distance) > static_cast<float>(fastSwipeThreshold)) {
            _fastSwipe = true;
            TurnOne(distance > 0.0f);
            return;
        }
    }
    if (!_pagePositions.empty()) SnapTo(CurrentPageIndex());
}

// Counts from the page where the drag began: the drag may already have carried the content past
// the middle of the next page, and counting from there would turn two.
void ScrollPages::TurnOne(bool next) {
    if (next) {
        if (_pageOnDragStart < _pages - 1) SnapTo(std::min(_pages - 1, _pageOnDragStart + 1));
    } else if (_pageOnDragStart > 0) {
        SnapTo(std::max(0, _pageOnDragStart - 1));
    }
}

IScrollSnap* ScrollScrollbarHelper::Span() const {
    // An empty weak_ptr also reports expired, so hasLife_ tells a helper whose scrollSpan was set
    // directly from one whose bound component has ended.
    if (hasLife_ && scrollSpanLife_.expired()) return nullptr;
    return scrollSpan;
}

void ScrollScrollbarHelper::Hold() {
    if (IScrollSnap* span = Span()) span->SetLerp(false);
}

void ScrollScrollbarHelper::Release() {
    if (IScrollSnap* span = Span()) {
        span->SetLerp(true);
        span->ChangePage(span->CurrentPageIndex());
    }
}

void ScrollScrollbarHelper::OnPointerDown(engine::input::PointerEventData&) { Hold(); }
void ScrollScrollbarHelper::OnBeginDrag(engine::input::PointerEventData&) { Hold(); }
void ScrollScrollbarHelper::OnPointerUp(engine::input::PointerEventData&) { Release(); }
void ScrollScrollbarHelper::OnEndDrag(engine::input::PointerEventData&) { Release(); }

}  // namespace terrarch::ui::framework
