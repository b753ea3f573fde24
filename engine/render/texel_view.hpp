// A read-only window on rows of RGBA texels, whatever order the rows are stored in.
#pragma once

#include <cstddef>

#include "engine/render/color.hpp"

namespace terrarch::engine::render {

/// Row 0 is the top row of what is viewed; `stride` steps one row down (negative for bottom-up storage).
struct TexelView {
    const Color* origin = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    bool Empty() const { return width <= 0 || height <= 0 || !origin; }
    const Color* Row(int y) const { return origin + y * stride; }
};

}  // namespace terrarch::engine::render
