// Integer and float rectangles in screen pixels (origin top-left, y down).
#pragma once

#include <algorithm>

namespace terrarch::engine::render {

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    friend constexpr bool operator==(const RectI&, const RectI&) = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

/// The overlap of two rectangles; empty (w or h 0) when they do not meet.
constexpr RectI Intersect(RectI a, RectI b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace terrarch::engine::render
