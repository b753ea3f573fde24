// A block of RGBA pixels, row 0 at the top.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color.hpp"

namespace terrarch::engine::render {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = colors::Transparent);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// Unchecked access; the caller keeps (x, y) inside the image.
    Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Color& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    const Color* Data() const { return pixels_.data(); }
    Color* Data() { return pixels_.data(); }
    void Fill(Color c);

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace terrarch::engine::render
