// The bit mask of one brush in one size.
#include "game/data/brush.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::data {

namespace {
// Packs a grid of on/off cells into one 64-bit word per row, with column x at bit x. Both
// constructors check the sides first, and the one taking points delegates to the other before
// setting cells through Fill. Rows are checked on each access, while columns wrap to 0..63 and are
// not compared with the width.
std::int16_t CheckedSide(int value, int max, const char* what) {
    // Tested before narrowing, since 32768 would no longer fit the 16-bit result.
    if (value < 0 || value > max)
        throw std::invalid_argument(fmt::format("[Brush] A {} of {} is outside 0..{}", what, value, max));
    return static_cast<std::int16_t>(value);
}
constexpr std::uint64_t Bit(int x) {
    // The mask keeps the shift below 64, where a larger one would be undefined: x = 64 lands on
    // bit 0 and x = -1 on bit 63.
    return std::uint64_t{1} << (static_cast<unsigned>(x) & 63u);
}
}  // namespace

// _lines is sized from height_, so height_ must stay declared before it in the class.
Brush::Brush(int height, int width, bool fillAll)
    : height_(CheckedSide(height, 32767, "height")),
      width_(CheckedSide(width, kMaxWidth, "width")),
      _lines(static_cast<std::size_t>(height_), 0) {
    if (!fillAll) return;
    // Width 3 gives (1 << 3) - 1 = 7, three low bits; width 64 is split off because shifting by 64
    // is undefined.
    const std::uint64_t row = width_ == kMaxWidth ? ~std::uint64_t{0} : (std::uint64_t{1} << width_) - 1;
    for (auto& line : _lines)
        line = static_cast<std::int64_t>(row);
}

Brush::Brush(int height, int width, const std::vector<bool>& points) : Brush(height, width, false) {
    // Points beyond this count are accepted and ignored.
    const std::size_t cells = static_cast<std::size_t>(height_) * static_cast<std::size_t>(width_);
    if (points.size() < cells)
        throw std::invalid_argument(
            fmt::format("[Brush] {} points given for {} x {} cells", points.size(), height_, width_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (points[static_cast<std::size_t>(y) * width_ + x]) Fill(x, y);
}

std::int64_t& Brush::Line(int y) {
    if (y < 0 || y >= height_) throw std::out_of_range(fmt::format("[Brush] Row {} of {}", y, height_));
    return _lines[static_cast<std::size_t>(y)];
}

void Brush::Fill(int x, int y) {
    std::int64_t& line = Line(y);
    line = static_cast<std::int64_t>(static_cast<std::uint64_t>(line) | Bit(x));
}

bool Brush::IsFilled(int x, int y) const {
    if (y < 0 || y >= height_) throw std::out_of_range(fmt::format("[Brush] Row {} of {}", y, height_));
    return (static_cast<std::uint64_t>(_lines[static_cast<std::size_t>(y)]) & Bit(x)) != 0;
}

std::string Brush::ToString() const {
    std::string out;
    // The extra 2 is the "\r\n" of each row: 2 rows of 3 columns need 2 * (3 + 2) = 10 characters.
    out.reserve(static_cast<std::size_t>(height_) * (static_cast<std::size_t>(width_) + 2));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            out += IsFilled(x, y) ? '#' : '-';
        out += "\r\n";
    }
    return out;
}

}  // namespace terrarch::data
