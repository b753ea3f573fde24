// Drawing calls on an RGBA frame.
#include "engine/render/software_renderer.hpp"

#include "engine/render/png.hpp"
#include "engine/render/raster.hpp"
#include "engine/render/text.hpp"

namespace terrarch::engine::render {

SoftwareRenderer::SoftwareRenderer(int width, int height) : frame_(width, height, colors::Black) {}

void SoftwareRenderer::Clear(Color color) { frame_.Fill(color); }

void SoftwareRenderer::FillRect(RectI rect, Color color) {
    const RectI r = Intersect(rect, {0, 0, frame_.Width(), frame_.Height()});
    for (int y = r.y; y < r.y + r.h; ++y) {
        raster::BlendFill(&frame_.At(r.x, y), color, r.w);
    }
}

void SoftwareRenderer::DrawImage(const Image& image, RectI src, RectF dst, Color tint, bool flipX) {
    src = Intersect(src, {0, 0, image.Width(), image.Height()});
    if (src.w == 0 || src.h == 0) return;
    const TexelView texels{image.Data() + static_cast<std::ptrdiff_t>(src.y) * image.Width() + src.x, src.w, src.h,
                           image.Width()};
    raster::WithOp(nullptr, tint, [&](const auto& op) { raster::BlitRect(frame_, texels, dst, flipX, false, op); });
}

void SoftwareRenderer::DrawText(std::string_view text, int x, int y, int pixelSize, Color color) {
    const Image& glyphs = TextRasterizer::Instance().Render(text, pixelSize, color);
    if (!glyphs.Empty()) DrawImage(glyphs, x, y);
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& path, std::string* error) const {
    return render::SavePng(frame_, path, error);
}

}  // namespace terrarch::engine::render
