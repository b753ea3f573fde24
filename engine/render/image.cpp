// A block of RGBA pixels.
#include "engine/render/image.hpp"

#include <algorithm>
#include <cstring>

namespace terrarch::engine::render {

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Image::Fill(Color c) {
    if (pixels_.empty()) return;
    // one row by hand, the others copied from it: whole-row copies are far cheaper than 4-byte stores
    const std::size_t width = static_cast<std::size_t>(width_);
    std::fill_n(pixels_.data(), width, c);
    for (std::size_t start = width; start < pixels_.size(); start += width)
        std::memcpy(pixels_.data() + start, pixels_.data(), width * sizeof(Color));
}

}  // namespace terrarch::engine::render
