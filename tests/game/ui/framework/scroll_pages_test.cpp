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
