// Textures.
#include "engine/render/texture.hpp"

#include <algorithm>

namespace terrarch::engine::render {

// Holds texels bottom row first and converts to and from the top-first order of images: the Image
// constructor flips the rows while copying, and Region flips them by a negative stride without
// copying.
Texture::Texture(int width, int height, Color fill, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      name_(std::move(name)),
      texels_(static_cast<std::size_t>(width_) * height_, fill) {}

Texture::Texture(const Image& image, std::string name)
    : Texture(image.Width(), image.Height(), {}, std::move(name)) {
    for (int y = 0; y < height_; ++y) {
        // In an image 3 rows high, texture row 0 takes image row 2.
        const Color* src = &image.At(0, height_ - 1 - y);
        std::copy(src, src + width_, texels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)));
    }
}

TexelView Texture::Region(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0 || !Contains(x, y) || !Contains(x + w - 1, y + h - 1)) return {};
    // Starts at the region's top row and steps down: with y = 2 and h = 4, view row 0 is texture
    // row 5 and row 3 is row 2. The view borrows the texels and must not outlive them.
    return {texels_.data() + Index(x, y + h - 1), w, h, -static_cast<std::ptrdiff_t>(width_)};
}

}  // namespace terrarch::engine::render
