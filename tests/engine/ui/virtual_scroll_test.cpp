// The virtualised list: holders only near the viewport and recycled, per-item sizes, smooth and paged
// scrolling, drag with its switch, the wheel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/synthetic_input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/virtual_scroll.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace terrarch::engine::ui {
namespace {

using testing::UiStage;

class ListOfPanels final : public VirtualScrollView {
  public:
    std::vector<int> created;  // item index of each new holder
    std::vector<int> bound;    // item index of each binding

  protected:
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) override {
        created.push_back(itemIndex);
        auto holder = std::make_unique<ViewsHolder>();
        auto& object = CreateUiObject(GetGameObject().GetScene(), "item", &GetTransform());
        object.AddComponent<Image>();
        holder->root = &RectTransform::Of(object);
        return holder;
    }
    void UpdateViewsHolder(ViewsHolder& holder) override { bound.push_back(holder.ItemIndex); }
};

struct ListStage : UiStage {
    input::SyntheticInput synthetic{&input, &events};
    ListOfPanels* list;
    ListStage() {
        auto& view = Panel("view", {100, 50}, {100, 50});  // y 25 ... 75
        list = &view.AddComponent<ListOfPanels>();
        list->defaultItemSize = 50;
    }
    void Frame() {
        scene.RunStarts();
        scene.RunLateUpdates();
    }
    std::vector<int> Visible() const {
        std::vector<int> out;
        for (const ViewsHolder* h : list->VisibleHolders()) out.push_back(h->ItemIndex);
        return out;
    }
};

TEST(VirtualScrollView, OnlyItemsInTheViewportHaveHoldersAndTheyAreRecycled) {
    ListStage stage;
    bool initialised = false;
    auto sub = stage.list->Initialized().Subscribe([&](rx::Unit) { initialised = true; });
    stage.list->ResetItems(7);
    EXPECT_FALSE(stage.list->IsInitialized());
    EXPECT_TRUE(stage.list->created.empty());  // recorded until the start
    stage.Frame();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(stage.Visible(), (std::vector<int>{0}));
    stage.list->SetScrollPosition(25);  // half of item 0, half of item 1
    EXPECT_EQ(stage.Visible(), (std::vector<int>{0, 1}));
    stage.list->ScrollTo(5);
    EXPECT_EQ(stage.Visible(), (std::vector<int>{5}));
    EXPECT_EQ(stage.list->HolderCount(), 2);  // item 5 took a freed holder
    EXPECT_EQ(stage.list->bound.back(), 5);
    // the holder of item 5 covers the viewport
    const Rect r = stage.list->VisibleHolders()[0]->root->WorldRect();
    EXPECT_FLOAT_EQ(r.yMax(), 75);
    EXPECT_FLOAT_EQ(r.y, 25);
    stage.list->ScrollTo(99);  // clamped to the last
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 300);
}

TEST(VirtualScrollView, SizesInsertRemoveAndRefreshLayTheListOutAgain) {
    ListStage stage;
    stage.list->ResetItems(3);
    stage.Frame();
    stage.list->RequestChangeItemSizeAndUpdateLayout(0, 20);
    EXPECT_FLOAT_EQ(stage.list->ItemStart(1), 20);
    EXPECT_EQ(stage.Visible(), (std::vector<int>{0, 1}));
    stage.list->InsertItems(0, 2);
    EXPECT_EQ(stage.list->ItemCount(), 5);
    EXPECT_FLOAT_EQ(stage.list->ContentLength(), 50 * 4 + 20);
    stage.list->RemoveItems(1, 10);  // past the end: up to it
    EXPECT_EQ(stage.list->ItemCount(), 1);
    const std::size_t binds = stage.list->bound.size();
    stage.list->Refresh();
    EXPECT_EQ(stage.list->bound.size(), binds + 1);  // the one visible holder bound again
    EXPECT_EQ(stage.list->GetItemViewsHolderIfVisible(3), nullptr);
}

TEST(VirtualScrollView, ClosestHolderToAViewportPoint) {
    ListStage stage;
    stage.list->ResetItems(4);
    stage.Frame();
    stage.list->SetScrollPosition(30);  // item 0 ends 20 below the top, item 1 fills the rest
    ViewsHolder* middle = stage.list->GetViewsHolderClosestToViewportPoint(0.5f, 0.5f);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->ItemIndex, 1);
    stage.list->ResetItems(0);
    EXPECT_EQ(stage.list->GetViewsHolderClosestToViewportPoint(0.5f, 0.5f), nullptr);
}

TEST(VirtualScrollView, SmoothScrollTakesItsTimeAndEndsOnTheItem) {
    ListStage stage;
    stage.list->ResetItems(4);
    stage.Frame();
    stage.list->SmoothScrollTo(2, 0.5f);
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 0);  // nothing moves before a frame
    // no frame loop: each late update is the whole duration, so one frame ends it
    stage.Frame();
    EXPECT_FALSE(stage.list->IsSmoothScrolling());
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 100);
}

TEST(VirtualScrollView, DragAndWheelObeyTheSwitchAndAPagedViewSnaps) {
    ListStage stage;
    stage.list->ResetItems(4);
    stage.list->paged = true;
    stage.Frame();
    stage.synthetic.Drag({150, 40}, {150, 60});  // up by 20: not far enough for the next page
    EXPECT_TRUE(stage.list->IsSmoothScrolling());
    stage.Frame();
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 0);
    stage.synthetic.Drag({150, 30}, {150, 70});  // up by 40: nearer page 1
    stage.Frame();
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 50);
    stage.input.PointerMove(input::Input::kMousePointerId, {150, 50});
    stage.synthetic.Wheel({0, -1});  // down a notch: the next page
    stage.Frame();
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 100);
    stage.list->dragEnabled = false;
    stage.synthetic.Wheel({0, 1});
    stage.synthetic.Drag({150, 70}, {150, 30});
    stage.Frame();
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 100);
    // not paged: a notch is one item's length
    stage.list->dragEnabled = true;
    stage.list->paged = false;
    stage.list->RequestChangeItemSizeAndUpdateLayout(2, 30);
    stage.synthetic.Wheel({0, -1});
    EXPECT_FLOAT_EQ(stage.list->ScrollPosition(), 130);
}

}  // namespace
}  // namespace terrarch::engine::ui
