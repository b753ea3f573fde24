// Fixed-point number texts.
#include "game/core/fixed_point_format.hpp"

#include <cmath>

#include <fmt/format.h>

namespace terrarch::core::FixedPointFormat {

std::string F0(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // std::round takes halves away from zero; the formatter alone would take them to the even neighbour
    const double rounded = std::round(value);
    if (rounded == 0.0) return "0";
    return fmt::format("{:.0f}", rounded);
}

}  // namespace terrarch::core::FixedPointFormat
