// Drawing calls on an RGBA frame.
#include "engine/render/software_renderer.hpp"

#include <cmath>

#include "engine/render/png.hpp"
#include "engine/render/text.hpp"

namespace terrarch::engine::render {

SoftwareRenderer::SoftwareRenderer(int width, int height) : frame_(width, height, colors::Black) {}

void SoftwareRenderer::Clear(Color color) { frame_.Fill(color); }

void SoftwareRenderer::FillRect(RectI rect, Color color) {
    const RectI r = Intersect(rect, {0, 0, frame_.Width(), frame_.Height()});
    for (int y = r.y; y < r.y + r.h; ++y) {
        Color* row = &frame_.At(r.x, y);
        if (color.a == 255) {
            std::fill(row, row + r.w, color);
        } else {
            for (int x = 0; x < r.w; ++x) row[x] = Blend(row[x], color);
        }
    }
}

void SoftwareRenderer::DrawImage(const Image& image, RectI src, RectF dst, Color tint, bool flipX) {
    src = Intersect(src, {0, 0, image.Width(), image.Height()});
    if (src.w == 0 || src.h == 0 || dst.w <= 0 || dst.h <= 0) return;
    // pixel centres inside the destination rectangle are covered
    const int x0 = std::max(0, static_cast<int>(std::ceil(dst.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(dst.y - 0.5f)));
    const int x1 = std::min(frame_.Width(), static_cast<int>(std::ceil(dst.x + dst.w - 0.5f)));
    const int y1 = std::min(frame_.Height(), static_cast<int>(std::ceil(dst.y + dst.h - 0.5f)));
    const float sx = src.w / dst.w, sy = src.h / dst.h;
    const bool plainTint = tint == colors::White;
    for (int y = y0; y < y1; ++y) {
        int v = static_cast<int>((y + 0.5f - dst.y) * sy);
        v = std::clamp(v, 0, src.h - 1);
        Color* row = &frame_.At(0, y);
        for (int x = x0; x < x1; ++x) {
            int u = static_cast<int>((x + 0.5f - dst.x) * sx);
            u = std::clamp(u, 0, src.w - 1);
            if (flipX) u = src.w - 1 - u;
            Color c = image.At(src.x + u, src.y + v);
            if (!plainTint) c = Multiply(c, tint);
            row[x] = Blend(row[x], c);
        }
    }
}

void SoftwareRenderer::DrawText(std::string_view text, int x, int y, int pixelSize, Color color) {
    const Image& glyphs = TextRasterizer::Instance().Render(text, pixelSize, color);
    if (!glyphs.Empty()) DrawImage(glyphs, x, y);
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& path) const { return render::SavePng(frame_, path); }

}  // namespace terrarch::engine::render
