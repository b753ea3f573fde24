// SampleGenerator: one diamond-square noise field over the map, values about -1 to 1 per tile.
#pragma once

#include <cstdint>
#include <vector>

#include "game/world/map/storage/grid_random.hpp"

namespace terrarch::world::map {

/// Values index x + width * y. Reads and writes wrap by a bitwise AND with side - 1, which is a wrap
/// for sides that are powers of two only.
class SampleGenerator {
  public:
    /// Fills the field: a seed pass every `stepSize` tiles, then square and diamond steps at halving steps
    /// down to 2. Draws 1 + 2 per level from `random`, one job generator each.
    SampleGenerator(std::int32_t width, std::int32_t height, SeededRandom& random, std::int32_t stepSize);

    const std::vector<double>& Values() const { return values_; }
    /// Frees the field.
    void Dispose() { std::vector<double>().swap(values_); }

  private:
    double& At(std::int32_t x, std::int32_t y) {
        return values_[static_cast<std::size_t>(x & (width_ - 1)) +
                       static_cast<std::size_t>(width_) * static_cast<std::size_t>(y & (height_ - 1))];
    }
    void SquareStep(XorShift32 random, std::int32_t step, double scale);
    void DiamondStep(XorShift32 random, std::int32_t step, double scale);

    std::int32_t width_;
    std::int32_t height_;
    std::vector<double> values_;
};

}  // namespace terrarch::world::map
