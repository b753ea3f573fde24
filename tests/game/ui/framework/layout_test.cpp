// Layout widgets: the adaptive grid spacing and the volume-ratio fitter.
#include "game/ui/framework/layout_widgets.hpp"

#include <gtest/gtest.h>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace terrarch::ui::framework {
namespace {

// The numbers are chosen to be easy to subtract. Padding is 2 + 3 = 5 across and 1 + 4 = 5 down;
// four columns of 20 take 80, two rows of 10 take 20.
class AdaptiveGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.cellSize = {20, 10};
        grid.paddingLeft = 2;
        grid.paddingRight = 3;
        grid.paddingTop = 1;
        grid.paddingBottom = 4;
        // A value that no formula in these tests yields, so finding -7 later means that the layout
        // has not written the spacing.
        grid.spacing = {-7, -7};  // what the template left
        layout.gridLayoutGroup = &grid;
        layout.columnCount = 4;
        layout.rowsCount = 2;
        // Counts changes, which separates a repeated size that is ignored from one that is
        // computed again to the same result.
        changes = layout.onSpacingChange.Add([this] { ++spacingChanges; });
    }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    engine::scene::GameObject& object = engine::ui::CreateUiObject(scene, "Grid");
    engine::ui::GridLayoutGroup& grid = object.AddComponent<engine::ui::GridLayoutGroup>();
    AdaptiveGridSpacingLayout& layout = object.AddComponent<AdaptiveGridSpacingLayout>();
    int spacingChanges = 0;
    engine::app::Connection changes;
};

// Across, 205 - 5 - 80 leaves 120, and 120 / 4 gives 30. Down, 45 - 5 - 20 leaves 20, and 20 / 2
// gives 10. The divisor is the number of columns or rows, not the number of gaps between them.
TEST_F(AdaptiveGridTest, SpreadsRowsAndColumnsDividingByTheCount) {
    layout.horizontal = true;
    layout.vertical = true;
    layout.ChangeSpacing({205, 45});
    EXPECT_FLOAT_EQ(grid.spacing.x, (205.0f - 5 - 80) / 4);  // 30
    EXPECT_FLOAT_EQ(grid.spacing.y, (45.0f - 5 - 20) / 2);   // 10
    EXPECT_EQ(spacingChanges, 1);
    layout.ChangeSpacing({205, 45});  // the same size again
    EXPECT_EQ(spacingChanges, 1);
}

// A first size of zero counts as no change, so the template's -7 survives. With both flags off,
// the two different sizes are two changes, and both write zero.
TEST_F(AdaptiveGridTest, ASizeThatStaysZeroNeverWritesAndNoFlagsGiveZeroOnEveryChange) {
    layout.horizontal = true;
    layout.ChangeSpacing({0, 0});
    EXPECT_EQ(spacingChanges, 0);
    EXPECT_FLOAT_EQ(grid.spacing.x, -7);
    layout.horizontal = false;
    layout.ChangeSpacing({100, 50});
    layout.ChangeSpacing({120, 50});
    EXPECT_EQ(spacingChanges, 2);
    EXPECT_FLOAT_EQ(grid.spacing.x, 0);
    EXPECT_FLOAT_EQ(grid.spacing.y, 0);
}

// ChangeSpacing is not called here; the layout reads the rectangle by itself. A width of 185 gives
// 100 / 4 = 25, and 105 gives 20 / 4 = 5.
TEST_F(AdaptiveGridTest, ItFollowsItsRectangleFromItsStart) {
    layout.vertical = true;
    engine::ui::RectTransform::Of(object).SetSizeDelta({185, 30});
    loop.RunFrame();  // starts: the current rectangle once
    EXPECT_FLOAT_EQ(grid.spacing.x, (185.0f - 5 - 80) / 4);
    engine::ui::RectTransform::Of(object).SetSizeDelta({105, 30});
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_FLOAT_EQ(grid.spacing.x, (105.0f - 5 - 80) / 4);
}

// The preferred size comes from a LayoutElement on the same object. The coefficient scales the
// controlling side, and the aspect ratio of 2 then divides it to get the other.
TEST(VolumeRatioFitter, EachModeSizesFromThePreferredSize) {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    auto& object = engine::ui::CreateUiObject(scene, "Fitted");
    auto& preferred = object.AddComponent<engine::ui::LayoutElement>();
    preferred.preferredWidth = 40;
    preferred.preferredHeight = 10;
    auto& fitter = object.AddComponent<VolumeRatioFitter>();
    fitter.sizeCoeff = 1.5f;
    fitter.SetAspectRatio(2.0f);
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(object);
    rect.SetSizeDelta({7, 7});
    fitter.Recalculate();  // None: nothing
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 7);
    fitter.SetAspectMode(EAspectMode::WidthControlsHeight);
    fitter.Recalculate();
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 30);  // 40 x 1.5 / 2
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 60);  // 40 x 1.5
    fitter.SetAspectMode(EAspectMode::HeightControlsWidth);
    // The width is 30 in both modes, so the height, going from 60 to 15, is what shows that the
    // new mode and preferred height took effect.
    preferred.preferredHeight = 20;
    loop.RunFrame();  // the content changed: it recalculates itself
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 30);  // 20 x 1.5
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 15);  // 20 x 1.5 / 2
}

}  // namespace
}  // namespace terrarch::ui::framework
