// Page arithmetic: elements per page and the spacing that fills the page edge to edge.
#include "game/ui/framework/pages_utils.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace terrarch::ui::framework {
namespace {

struct PagesRow {
    float viewport, element, minSpacing;
    int elements;
    float spacing;
};

class CalculatePagesRows : public ::testing::TestWithParam<PagesRow> {};

TEST_P(CalculatePagesRows, ElementsAndSpacing) {
    const PagesRow r = GetParam();
    for (EScrollDirection direction : {EScrollDirection::Horizontal, EScrollDirection::Vertical}) {
        const bool h = direction == EScrollDirection::Horizontal;
        // the other axis must not matter
        const engine::scene::Vector2 viewport = h ? engine::scene::Vector2{r.viewport, 7} : engine::scene::Vector2{7, r.viewport};
        const engine::scene::Vector2 element = h ? engine::scene::Vector2{r.element, 900} : engine::scene::Vector2{900, r.element};
        const PageContent page = PagesUtils::CalculatePages(viewport, element, r.minSpacing, direction);
        EXPECT_EQ(page.ElementsOnPage, r.elements);
        EXPECT_NEAR(page.Spacing, r.spacing, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CalculatePagesRows,
    ::testing::Values(PagesRow{10, 20, 5, 1, 0},                 // shorter than one element
                      PagesRow{100, 20, 5, 4, 20.0f / 3.0f},    // edge to edge: (100 - 4 x 20) / 3
                      PagesRow{40, 20, 0, 1, 20},               // two exactly, no gap: the second stop keeps one
                      PagesRow{45, 20, 5, 1, 25},               // the leftover after a gap is exactly one element
                      PagesRow{75, 20, 5, 3, 7.5f},             // three edge to edge: (75 - 60) / 2
                      PagesRow{30, 20, 5, 1, 5},                // one fits: minSpacing, not a division by 0
                      PagesRow{20, 20, 5, 1, 5}));              // exactly one element long

TEST(CalculatePages, BadInputIsRefused) {
    EXPECT_THROW(PagesUtils::CalculatePages({100, 100}, {0, 0}, 0, EScrollDirection::Horizontal), std::invalid_argument);
    EXPECT_THROW(PagesUtils::CalculatePages({100, 100}, {10, 10}, 0, static_cast<EScrollDirection>(2)), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::ui::framework

#include "engine/app/frame_loop.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/selectable.hpp"
#include "game/ui/framework/scroll_pages.hpp"

namespace terrarch::ui::framework {
namespace {

/// A horizontal paged view 400 units wide over a content of the given length.
class ScrollPagesTest : public ::testing::Test {
  protected:
    void Build(float contentLength) {
        engine::ui::Canvas::SetScreenSize(800, 200);
        canvas.AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform::Of(view).Place({0.5f, 0.5f}, {0, 0}, {400, 50});
        engine::ui::RectTransform& c = engine::ui::RectTransform::Of(content);
        c.SetAnchors({0, 0}, {0, 0});
        c.SetPivot({0, 0});
        c.SetSizeDelta({contentLength, 50});
        c.SetAnchoredPosition({0, 0});
        scroll.content = &c;
        scroll.vertical = false;
        pages.scrollRect = &scroll;
        pages.nextButton = &Button("Next");
        pages.prevButton = &Button("Prev");
        announcements = pages.PageChange().Subscribe([this](int page) { announced.push_back(page); });
        loop.RunFrame();
    }
    /// A scrollbar under the view, on the paging axis and on the other (disabled) one, before the start.
    void AddScrollbars(bool link) {
        horizontalBar = &Bar("HorizontalBar");
        verticalBar = &Bar("VerticalBar");
        verticalBar->vertical = true;
        scroll.SetHorizontalScrollbar(horizontalBar);
        scroll.SetVerticalScrollbar(verticalBar);
        pages.linkScrollbarSteps = link;
    }
    engine::ui::Scrollbar& Bar(const char* name) {
        auto& o = engine::ui::CreateUiObject(scene, name, &canvas.GetTransform());
        engine::ui::RectTransform::Of(o).Place({0.5f, 0.5f}, {0, -40}, {400, 10});
        o.AddComponent<engine::ui::Image>();
        return o.AddComponent<engine::ui::Scrollbar>();
    }
    engine::ui::Button& Button(const char* name) {
        auto& o = engine::ui::CreateUiObject(scene, name, &canvas.GetTransform());
        o.AddComponent<engine::ui::Image>();
        return o.AddComponent<engine::ui::Button>();
    }
    void Settle() {
        for (int i = 0; i < 200 && pages.IsSnapping(); ++i) loop.RunFrame();
    }
    /// A drag of `dx` screen units spread over `frames` frames.
    void Swipe(float dx, int frames) {
        engine::input::PointerEventData data;
        data.position = {200, 100};
        scroll.OnBeginDrag(data);
        pages.OnBeginDrag(data);
        for (int i = 0; i < frames; ++i) {
            data.delta = {dx / static_cast<float>(frames), 0};
            data.position.x += data.delta.x;
            scroll.OnDrag(data);
            pages.OnDrag(data);
            loop.RunFrame();
        }
        scroll.OnEndDrag(data);
        pages.OnEndDrag(data);
    }
    float ContentX() const { return engine::ui::RectTransform::Of(content).AnchoredPosition().x; }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    engine::scene::GameObject& view = engine::ui::CreateUiObject(scene, "View", &canvas.GetTransform());
    engine::scene::GameObject& content = engine::ui::CreateUiObject(scene, "Content", &view.GetTransform());
    engine::ui::ScrollRect& scroll = view.AddComponent<engine::ui::ScrollRect>();
    ScrollPages& pages = view.AddComponent<ScrollPages>();
    engine::ui::Scrollbar* horizontalBar = nullptr;
    engine::ui::Scrollbar* verticalBar = nullptr;
    std::vector<int> announced;
    engine::rx::Disposable announcements;
};

TEST_F(ScrollPagesTest, PagesFromTheContentLengthAndTheButtons) {
    Build(1160);  // 2.9 viewports
    EXPECT_EQ(pages.Pages(), 2);
    EXPECT_FALSE(pages.prevButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pages.nextButton->GetGameObject().ActiveSelf());
    engine::ui::RectTransform::Of(content).SetSizeDelta({320, 50});  // shorter than the viewport
    loop.RunFrame();
    EXPECT_EQ(pages.Pages(), 1);
    EXPECT_FALSE(pages.nextButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pages.prevButton->GetGameObject().ActiveSelf());
    engine::ui::RectTransform::Of(content).SetSizeDelta({0.005f, 50});  // too short to count
    loop.RunFrame();
    EXPECT_EQ(pages.Pages(), 1);
}

TEST_F(ScrollPagesTest, ButtonsAndChangePageSnapAndOutOfRangePagesAreIgnored) {
    Build(1600);
    ASSERT_EQ(pages.Pages(), 4);
    pages.nextButton->Press();
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
    EXPECT_NEAR(ContentX(), -400.0f, 0.05f);
    EXPECT_EQ(announced.back(), 2);  // 1-based
    pages.ChangePage(-1);
    pages.ChangePage(4);
    EXPECT_FALSE(pages.IsSnapping());
    pages.ChangePage(3);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 3);
    EXPECT_FALSE(pages.nextButton->GetGameObject().ActiveSelf());
    // the page count shrinks below the current page: the view moves to the new last page
    engine::ui::RectTransform::Of(content).SetSizeDelta({800, 50});
    loop.RunFrame();
    EXPECT_EQ(pages.Pages(), 2);
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
}

TEST_F(ScrollPagesTest, AFastShortSwipeTurnsOnePageASlowOneSnapsToTheNearest) {
    Build(1600);
    Swipe(-150, 10);  // towards the next page, well under half a page, within 10 frames
    EXPECT_EQ(announced.back(), 2);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
    Swipe(-150, 11);  // the same swipe over 11 frames: the nearest page, the one it started on
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
}

TEST_F(ScrollPagesTest, ASwipeOnTheLastPageTowardsTheNextChangesNothing) {
    Build(800);
    pages.ChangePage(1);
    Settle();
    announced.clear();
    Swipe(-150, 5);  // fast: the first drag restarts the swipe, so 120 of it count
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(pages.IsSnapping());
}

TEST_F(ScrollPagesTest, ALinkedScrollbarStepsByPagesOnlyWhileTheViewRests) {
    AddScrollbars(true);
    Build(1600);
    ASSERT_EQ(pages.Pages(), 4);
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 4);
    pages.ChangePage(2);
    loop.RunFrame();  // snapping: free
    loop.RunFrame();  // the bar shows where the content was at the end of the frame before
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 0);
    EXPECT_GT(horizontalBar->Value(), 0.0f);
    EXPECT_LT(horizontalBar->Value(), 2.0f / 3.0f - 0.01f);
    Settle();
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 4);
    EXPECT_NEAR(horizontalBar->Value(), 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(ContentX(), -800.0f, 0.05f);
    // a drag frees it until the snap it ends in has arrived
    engine::input::PointerEventData data;
    pages.OnBeginDrag(data);
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 0);
    pages.OnEndDrag(data);
    Settle();
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 4);
    // the page count follows the content
    engine::ui::RectTransform::Of(content).SetSizeDelta({800, 50});
    loop.RunFrame();
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 2);
}

TEST_F(ScrollPagesTest, WithoutLinkingTheScrollbarStaysFree) {
    AddScrollbars(false);
    Build(1600);
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 0);
    pages.ChangePage(1);
    Settle();
    EXPECT_EQ(horizontalBar->NumberOfSteps(), 0);
    EXPECT_NEAR(horizontalBar->Value(), 1.0f / 3.0f, 1e-4f);
}

TEST_F(ScrollPagesTest, HoldingTheScrollbarStopsTheSnapAndLettingGoSnapsToTheNearestPage) {
    AddScrollbars(false);
    Build(1600);
    // only the bar of an axis that scrolls gets the helper
    auto* helper = horizontalBar->GetGameObject().GetComponent<ScrollScrollbarHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->scrollSpan, &pages);
    EXPECT_EQ(verticalBar->GetGameObject().GetComponent<ScrollScrollbarHelper>(), nullptr);

    pages.ChangePage(3);
    engine::input::PointerEventData data;
    helper->OnPointerDown(data);
    EXPECT_FALSE(pages.IsSnapping());
    horizontalBar->SetValue(0.4f);  // the player moves the bar: 0.4 of 1200
    EXPECT_NEAR(ContentX(), -480.0f, 0.05f);
    loop.RunFrame();
    EXPECT_NEAR(ContentX(), -480.0f, 0.05f);  // held: no snapping
    helper->OnPointerUp(data);
    EXPECT_TRUE(pages.IsSnapping());
    EXPECT_EQ(announced.back(), 2);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
    EXPECT_NEAR(ContentX(), -400.0f, 0.05f);
    // a drag of the bar ends the same way
    helper->OnBeginDrag(data);
    horizontalBar->SetValue(0.9f);
    helper->OnEndDrag(data);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 3);
}

}  // namespace
}  // namespace terrarch::ui::framework

namespace terrarch::ui::framework {
namespace {

TEST_F(ScrollPagesTest, EachTurnOfTheWheelTurnsOnePageAndTheContentItselfIgnoresTheWheel) {
    Build(1200);  // three pages
    EXPECT_EQ(scroll.scrollSensitivity, 0.0f);
    engine::input::PointerEventData wheel;
    wheel.scrollDelta = {0, -1};  // down: the next page
    scroll.OnScroll(wheel);
    pages.OnScroll(wheel);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
    wheel.scrollDelta = {0, -3};  // a bigger turn is still one page
    pages.OnScroll(wheel);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 2);
    pages.OnScroll(wheel);  // past the last page: nothing
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 2);
    wheel.scrollDelta = {-1, 0};  // tilted left: back one
    pages.OnScroll(wheel);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 1);
    EXPECT_NEAR(ContentX(), -400, 0.5f);
}

TEST_F(ScrollPagesTest, WithoutScrollingAlongItsPagesNeitherTheWheelNorAFastSwipeTurnsOne) {
    Build(1200);
    scroll.horizontal = false;
    engine::input::PointerEventData wheel;
    wheel.scrollDelta = {0, -1};
    pages.OnScroll(wheel);
    Swipe(-300, 3);
    Settle();
    EXPECT_EQ(pages.CurrentPageIndex(), 0);
    EXPECT_EQ(ContentX(), 0);
}

TEST_F(ScrollPagesTest, TheViewportsNewSizeIsToldAtTheLateUpdateAfterItChanged) {
    Build(1200);
    std::vector<engine::scene::Vector2> sizes;
    auto told = pages.ViewportSizeChanged().Subscribe([&](engine::scene::Vector2 s) { sizes.push_back(s); });
    EXPECT_EQ(pages.ViewportSize(), (engine::scene::Vector2{400, 50}));
    loop.RunFrame();
    engine::ui::RectTransform::Of(view).SetSizeDelta({300, 50});
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(sizes, (std::vector<engine::scene::Vector2>{{300, 50}}));
}

}  // namespace
}  // namespace terrarch::ui::framework
