// A block of RGBA pixels.
#include "engine/render/image.hpp"

#include <algorithm>

namespace terrarch::engine::render {

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Image::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

}  // namespace terrarch::engine::render
