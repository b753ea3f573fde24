// Textures: RGBA texels stored bottom row first, the way world-space pictures are indexed.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texel_view.hpp"

namespace terrarch::engine::render {

/// Texel (x, y) has y counted up from the bottom row; raw index x + y * width. Sampled by nearest texel
/// and clamped at the edges. Changes to the texels show at the next draw.
class Texture {
  public:
    /// A texture of `width` x `height` texels (negative sizes count as 0) filled with `fill`.
    Texture(int width, int height, Color fill = colors::Transparent, std::string name = {});
    /// The picture of `image` (whose row 0 is its top row).
    explicit Texture(const Image& image, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// The texel at (x, y); transparent outside the texture.
    Color GetPixel(int x, int y) const { return Contains(x, y) ? texels_[Index(x, y)] : colors::Transparent; }
    /// Sets the texel at (x, y); outside the texture nothing happens.
    void SetPixel(int x, int y, Color c) {
        if (Contains(x, y)) texels_[Index(x, y)] = c;
    }
    /// Every texel, bottom row first.
    std::span<Color> RawData() { return texels_; }
    std::span<const Color> RawData() const { return texels_; }

    /// The texels of the region whose bottom-left texel is (x, y), seen top row first.
    TexelView Region(int x, int y, int w, int h) const;

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::vector<Color> texels_;
};

}  // namespace terrarch::engine::render
