// Drawing calls on an RGBA frame.
#include "engine/render/software_renderer.hpp"

#include <algorithm>

#include "engine/render/png.hpp"
#include "engine/render/raster.hpp"
#include "engine/render/text.hpp"

namespace terrarch::engine::render {

// Draws rectangles, images and text onto one RGBA frame that the object owns. FillRect and
// DrawImage cut what they cover to clip_, which starts as the whole frame, and DrawText is cut as
// well because it ends in DrawImage. Clear passes over the clip. frame_ has to be declared before
// clip_, since FrameRect reads the frame's size while clip_ is being initialised.
SoftwareRenderer::SoftwareRenderer(int width, int height) : frame_(width, height, colors::Black), clip_(FrameRect()) {}

void SoftwareRenderer::Clear(Color color) { frame_.Fill(color); }

void SoftwareRenderer::FillRect(RectI rect, Color color) {
    const RectI r = Intersect(rect, clip_);
    for (int y = r.y; y < r.y + r.h; ++y) {
        raster::BlendFill(&frame_.At(r.x, y), color, r.w);
    }
}

void SoftwareRenderer::DrawImage(const Image& image, RectI src, RectF dst, Color tint, bool flipX) {
    // A region reaching past the image is cropped first, and what is left of it is then stretched
    // over the whole of dst.
    src = Intersect(src, {0, 0, image.Width(), image.Height()});
    if (src.w == 0 || src.h == 0) return;
    // The view starts at the region's first texel but steps by the full image width, so each step
    // lands on the same column one row down.
    const TexelView texels{image.Data() + static_cast<std::ptrdiff_t>(src.y) * image.Width() + src.x, src.w, src.h,
                           image.Width()};
    // the clip cuts the pixels covered, not the mapping: a clipped picture shows exactly its unclipped pixels
    const int x0 = std::max(raster::FirstPixel(dst.x), clip_.x), x1 = std::min(raster::FirstPixel(dst.x + dst.w), clip_.x + clip_.w);
    const int y0 = std::max(raster::FirstPixel(dst.y), clip_.y), y1 = std::min(raster::FirstPixel(dst.y + dst.h), clip_.y + clip_.h);
    if (x0 >= x1 || y0 >= y1) return;
    // dst goes in uncut beside the cut pixel range, because the texel under a pixel is worked out
    // from dst.
    raster::WithOp(nullptr, tint,
                   [&](const auto& op) { raster::BlitSpan(frame_, texels, x0, x1, y0, y1, dst, flipX, false, op); });
}

void SoftwareRenderer::DrawText(std::string_view text, int x, int y, int pixelSize, Color color) {
    // The reference points into the rasterizer's cache, where a later Render may evict the
    // picture, so it is used up here and not kept.
    const Image& glyphs = TextRasterizer::Instance().Render(text, pixelSize, color);
    if (!glyphs.Empty()) DrawImage(glyphs, x, y);
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& path, std::string* error) const {
    return render::SavePng(frame_, path, error);
}

}  // namespace terrarch::engine::render
