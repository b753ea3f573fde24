// Lines, outlines and discs on a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/shapes.hpp"

namespace terrarch::engine::render {
namespace {

// Draws shapes on small fresh frames and compares the frames, turned into text by Rows, with
// expected pictures; the blending case reads a single pixel instead.
constexpr Color kInk{255, 0, 0, 255};

/// The frame as rows of '#' (drawn) and '.' (untouched).
std::vector<std::string> Rows(const Image& frame) {
    std::vector<std::string> rows;
    for (int y = 0; y < frame.Height(); ++y) {
        std::string row;
        for (int x = 0; x < frame.Width(); ++x)
            row += frame.At(x, y) == kInk ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(Shapes, ALineCoversBothEndsAndOnePixelPerStepOfItsLongerAxis) {
    Image frame(6, 3);
    // x is the longer axis, so each of six columns gets one pixel; y grows 0.4 a step and rounds
    // to rows 0, 0, 1, 1, 2, 2.
    DrawLine(frame, 0, 0, 5, 2, kInk);
    EXPECT_EQ(Rows(frame), (std::vector<std::string>{"##....", "..##..", "....##"}));
}

TEST(Shapes, ShapesPartlyOutsideTheFrameKeepTheirInsidePart) {
    Image frame(4, 4);
    // Spans columns 1 to 6, of which 4 to 6 are cut off; at height 2 its top and bottom edges
    // touch.
    DrawRectOutline(frame, 1, 1, 6, 2, kInk);
    FillCircle(frame, 0, 3, 1, kInk);
    EXPECT_EQ(Rows(frame), (std::vector<std::string>{"....", ".###", "####", "##.."}));
}

TEST(Shapes, ATranslucentInkBlendsWithWhatIsUnder) {
    Image frame(3, 1);
    DrawLine(frame, 0, 0, 2, 0, {255, 255, 255, 0});
    EXPECT_EQ(frame.At(1, 0), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace terrarch::engine::render
