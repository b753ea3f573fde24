// The bit mask of one brush in one size: up to 64 columns, one 64-bit word per row.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace terrarch::data {

class Brush {
  public:
    /// The widest mask: a row is one 64-bit word.
    static constexpr int kMaxWidth = 64;

    /// An empty mask of `height` rows and `width` columns, or a full one with `fillAll`. A width outside
    /// 0..64 or a height outside 0..32767 throws std::invalid_argument.
    Brush(int height, int width, bool fillAll);
    /// Cell (x, y) filled for every points[y * width + x] that is true; `points` holds height x width cells.
    Brush(int height, int width, const std::vector<bool>& points);

    std::int16_t Height() const { return height_; }
    std::int16_t Width() const { return width_; }
    /// Sets cell (x, y); x is taken modulo 64, y must be a row (else std::out_of_range).
    void Fill(int x, int y);
    /// True when cell (x, y) is set; x is taken modulo 64, y must be a row (else std::out_of_range).
    bool IsFilled(int x, int y) const;
    /// One line per row from row 0: "#" filled, "-" empty, each line ended by "\r\n".
    std::string ToString() const;
    std::span<const std::int64_t> Lines() const { return _lines; }

  private:
    std::int64_t& Line(int y);
    std::int16_t height_;
    std::int16_t width_;
    std::vector<std::int64_t> _lines;
};

}  // namespace terrarch::data
