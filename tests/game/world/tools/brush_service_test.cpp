// The brush service: brush rectangles, brush replacement that fails without a trace, draw-mode analytics.
#include "game/world/tools/flow/brush_service_impl.hpp"

#include "game/data/brush_database.hpp"
#include "tests/game/world/tools/tools_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

/// "circle" in size 0 (a 5 x 3 mask, all filled) and size 1 (4 x 4); mask ids are "<w>x<h>".
data::Impls::BrushDatabase::Data BrushTable() {
    data::Impls::BrushDatabase::Data table;
    table.brushList.push_back({"circle", {{0, "5x3", 1.0f}, {1, "4x4", 1.0f}}});
    return table;
}

// Reads the sides from the characters 0 and 2 of the id, so "5x3" gives a 5 by 3 image. This works
// for one-digit sides only. The image has one solid colour, which leaves no empty cell in the
// mask.
engine::render::Image LoadMask(const data::SpriteId& id) {
    const int w = id[0] - '0';
    const int h = id[2] - '0';
    return engine::render::Image(w, h, engine::render::Color::Rgb(255, 0, 0));
}

struct BrushServiceFixture : ToolsFixture {
    // The order of these members matters: the service is built from the database and the button,
    // so both have to be declared before it.
    data::Impls::BrushDatabase brushDatabase{BrushTable(), LoadMask};
    CountingBrushButton button;
    Impls::BrushService brushes{toolService, brushDatabase, button};
};

// Uses empty tables instead of the fixture, because the rectangle depends on the sides of the
// brush passed in and not on a current brush.
TEST(BrushRect, OddSidesReachOneCellFurtherToTheLowSide) {
    ecs::core::Contexts contexts;
    data::Impls::ToolDatabase tools{{}};
    Impls::ToolService toolService{contexts.Input(), tools};
    data::Impls::BrushDatabase brushDatabase{{}, LoadMask};
    CountingBrushButton button;
    Impls::BrushService brushes{toolService, brushDatabase, button};
    struct Case {
        int width, height;
        core::RectPoints rect;
    };
    // The low corner is minus half the side, rounded up: a side of 5 starts at -3 and covers -3 to
    // 1, a side of 4 starts at -2 and covers -2 to 1. A side of 1 therefore covers cell -1, not
    // cell 0.
    const std::vector<Case> cases{{1, 1, {-1, -1, 1, 1}},
                                  {4, 4, {-2, -2, 4, 4}},
                                  {5, 3, {-3, -2, 5, 3}},
                                  {2, 1, {-1, -1, 2, 1}},
                                  {3, 6, {-2, -3, 3, 6}}};
    for (const Case& c : cases) {
        // The brush takes its height first, the reverse of the order in Case.
        const data::Brush brush(c.height, c.width, true);
        EXPECT_EQ(brushes.GetBrushRect(brush), c.rect) << c.width << " x " << c.height;
        // The world rectangle is the local one moved by the position: 5 x 3 at (10, -4) starts at
        // (7, -6) and keeps its size.
        EXPECT_EQ(brushes.GetBrushWorldRect({10, -4}, brush),
                  core::RectPoints(10 + c.rect.x, -4 + c.rect.y, c.width, c.height));
    }
}

TEST_F(BrushServiceFixture, ReplaceBrushMakesNameSizeAndBrushCurrentTogether) {
    std::vector<std::int32_t> sizes;
    std::vector<std::int16_t> widthsSeen;
    // Subscribing reports the current size at once, so the first entries are size 0 and width -1,
    // as no brush is chosen yet. The replacement adds size 1 and width 4, which shows that the
    // brush is set before the size is announced.
    auto subscription = brushes.CurrentBrushSize().Subscribe([&](std::int32_t s) {
        sizes.push_back(s);
        widthsSeen.push_back(brushes.CurrentBrush() ? brushes.CurrentBrush()->Width() : std::int16_t(-1));
    });
    EXPECT_EQ(brushes.CurrentBrush(), nullptr);
    brushes.ReplaceBrush("circle", 1);
    EXPECT_EQ(brushes.CurrentBrushName(), "circle");
    ASSERT_NE(brushes.CurrentBrush(), nullptr);
    EXPECT_EQ(brushes.CurrentBrush()->Width(), 4);
    EXPECT_TRUE(brushes.IsCurrentBrush("circle", 1));
    EXPECT_FALSE(brushes.IsCurrentBrush("circle", 0));
    EXPECT_FALSE(brushes.IsCurrentBrush("rect", 1));
    // subscribers of the size already see the new brush
    EXPECT_EQ(sizes, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(widthsSeen.back(), 4);
}

// Covers both ways to fail, a known name with an unknown size and an unknown name. After either
// one, the name, the size and the brush must still be those of the last success.
TEST_F(BrushServiceFixture, AFailedReplaceBrushChangesNothing) {
    brushes.ReplaceBrush("circle", 0);
    // Kept as a pointer: the later comparison demands the very same brush object, not merely an
    // equal one.
    const data::Brush* before = brushes.CurrentBrush();
    try {
        brushes.ReplaceBrush("circle", 7);
        FAIL() << "a size without a mask must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "[BrushDatabase] Not sprite for: circle");
    }
    EXPECT_THROW(brushes.ReplaceBrush("nothing", 0), std::runtime_error);
    EXPECT_EQ(brushes.CurrentBrushName(), "circle");
    EXPECT_EQ(brushes.CurrentBrushSize().Value(), 0);
    EXPECT_EQ(brushes.CurrentBrush(), before);
    EXPECT_TRUE(brushes.IsCurrentBrush("circle", 0));
}

// Six calls hold four real changes, because repeating the current mode sends nothing and leaves
// the button alone.
TEST_F(BrushServiceFixture, DrawModeSendsOneEventPerChangeAndDrivesTheButton) {
    brushes.IsDrawModeActive(true);
    brushes.IsDrawModeActive(true);
    toolService.SelectToolCategory(EToolCategory::NaturePhenomena);
    toolService.SetTool(EToolType::Sand);
    brushes.IsDrawModeActive(false);
    brushes.IsDrawModeActive(false);
    toolService.RemoveCurrentTool();
    brushes.IsDrawModeActive(true);
    brushes.IsDrawModeActive(false);

    // Each event carries the tool held at the moment of the change: none at the first enter, Sand
    // at the first exit, and none again once the tool is removed. A missing tool is written as the
    // text "null".
    EXPECT_EQ(analytics.Of("game.tool.mode"), (std::vector<AnalyticsParameters>{
                                                  {{"brush", AnalyticsMap{{"enter", "null"}}}},
                                                  {{"brush", AnalyticsMap{{"exit", "Sand"}}}},
                                                  {{"brush", AnalyticsMap{{"enter", "null"}}}},
                                                  {{"brush", AnalyticsMap{{"exit", "null"}}}},
                                              }));
    EXPECT_EQ(button.toggles, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(button.shown, button.toggles);
}

// The same name reads without an argument and writes with one. Before any write the time is 0 and
// the tile type is empty, not some default tile.
TEST_F(BrushServiceFixture, PerStrokeValuesAreKeptAsWritten) {
    EXPECT_EQ(brushes.ExceedTime(), 0.0f);
    EXPECT_EQ(brushes.SelectedTileType(), std::nullopt);
    brushes.ExceedTime(2.5f);
    brushes.SelectedTileType(data::ETileType::Sand);
    EXPECT_EQ(brushes.ExceedTime(), 2.5f);
    EXPECT_EQ(brushes.SelectedTileType(), data::ETileType::Sand);
}

}  // namespace
}  // namespace terrarch::world::tools::test
