// Outlines and dots on an RGBA frame.
#include "engine/render/shapes.hpp"

#include <algorithm>
#include <cstdlib>

namespace terrarch::engine::render {

namespace {

void Plot(Image& frame, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) return;
    Color& pixel = frame.At(x, y);
    pixel = Blend(pixel, color);
}

}  // namespace

void DrawLine(Image& frame, int x0, int y0, int x1, int y1, Color color) {
    // Bresenham: every step moves one pixel along the longer axis, so no pixel is blended twice
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Plot(frame, x0, y0, color);
        if (x0 == x1 && y0 == y1) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void DrawRectOutline(Image& frame, int x0, int y0, int x1, int y1, Color color) {
    DrawLine(frame, x0, y0, x1, y0, color);
    if (y1 == y0) return;
    DrawLine(frame, x0, y1, x1, y1, color);
    // the sides without the corners the edges above already blended
    for (int y = std::min(y0, y1) + 1; y < std::max(y0, y1); ++y) {
        Plot(frame, x0, y, color);
        if (x1 != x0) Plot(frame, x1, y, color);
    }
}

void FillCircle(Image& frame, int cx, int cy, int radius, Color color) {
    if (radius < 1) {
        Plot(frame, cx, cy, color);
        return;
    }
    const int squared = radius * radius;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= squared) Plot(frame, cx + x, cy + y, color);
}

}  // namespace terrarch::engine::render
