// The offscreen renderer: rectangles, images, text and PNG round trips.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/png.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/text.hpp"

namespace terrarch::engine::render {
namespace {

// Draws into a small offscreen frame and reads pixels back to check clipping, blending, scaling,
// tinting and mirroring. Text is judged by how much ink it leaves rather than by its shape, and
// the same frame is then saved as a PNG and loaded again. The last test feeds the PNG functions a
// file and an image they must refuse.
TEST(SoftwareRenderer, FillRectClipsAndBlends) {
    SoftwareRenderer r(8, 4);
    r.Clear(Color::Rgb(0, 0, 0));
    r.FillRect({-2, -2, 4, 4}, Color::Rgb(255, 0, 0));  // clipped to the top-left 2x2
    EXPECT_EQ(r.Frame().At(0, 0), Color::Rgb(255, 0, 0));
    EXPECT_EQ(r.Frame().At(1, 1), Color::Rgb(255, 0, 0));
    EXPECT_EQ(r.Frame().At(2, 0), Color::Rgb(0, 0, 0));
    r.FillRect({4, 0, 4, 4}, Color{255, 255, 255, 128});
    const Color half = r.Frame().At(5, 2);
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_EQ(half.a, 255);
    r.FillRect({100, 100, 5, 5}, Color::Rgb(1, 2, 3));  // wholly outside: nothing happens
}

TEST(SoftwareRenderer, DrawImageScalesTintsAndFlips) {
    Image src(2, 1);
    src.At(0, 0) = Color::Rgb(255, 255, 255);
    src.At(1, 0) = Color::Rgb(0, 0, 255);
    SoftwareRenderer r(4, 2);
    r.Clear(colors::Black);
    // Two texels over four columns give two columns each: the centre of column 1 maps to 1.5 * 2 /
    // 4 = 0.75, texel 0, and that of column 2 to 1.25, texel 1.
    r.DrawImage(src, {0, 0, 2, 1}, {0, 0, 4, 2});
    EXPECT_EQ(r.Frame().At(1, 1), Color::Rgb(255, 255, 255));
    EXPECT_EQ(r.Frame().At(2, 0), Color::Rgb(0, 0, 255));
    r.DrawImage(src, {0, 0, 2, 1}, {0, 0, 4, 2}, Color::Rgb(255, 0, 0), /*flipX=*/true);
    EXPECT_EQ(r.Frame().At(0, 0), Color::Rgb(0, 0, 0));    // blue tinted red is black
    EXPECT_EQ(r.Frame().At(3, 0), Color::Rgb(255, 0, 0));  // white tinted red, mirrored to the right
}

TEST(SoftwareRenderer, TextLeavesInkAndPngRoundTrips) {
    // Stops the test here without a font, since the ink count below would fail for a reason
    // unrelated to drawing.
    ASSERT_TRUE(TextRasterizer::Instance().Available()) << "fonts-dejavu-core is needed for texts";
    SoftwareRenderer r(200, 60);
    r.Clear(colors::Black);
    r.DrawText("Terrarch", 4, 4, 32, colors::White);
    // White on black makes red stand for brightness; the threshold leaves out faint edge pixels.
    int ink = 0;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) ink += r.Frame().At(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(ink, 100);

    const auto path = std::filesystem::temp_directory_path() / "terrarch_render_test.png";
    ASSERT_TRUE(r.SavePng(path));
    std::string error;
    auto back = LoadPng(path, &error);
    // Must hold before the result is dereferenced below.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, r.Frame());
    std::filesystem::remove(path);
}

TEST(Png, UnreadableFileIsAnErrorNotACrash) {
    const auto path = std::filesystem::temp_directory_path() / "terrarch_not_a_png.png";
    { std::FILE* f = std::fopen(path.c_str(), "wb"); std::fputs("hello", f); std::fclose(f); }
    std::string error;
    EXPECT_FALSE(LoadPng(path, &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(path);
    // An image without pixels must be reported as a failed save.
    EXPECT_FALSE(SavePng(Image(), path));
}

}  // namespace
}  // namespace terrarch::engine::render
