// The fixed-point number texts of the screens.
#pragma once

#include <string>

namespace terrarch::core::FixedPointFormat {

/// `value` with no decimals ("F0"): halves round away from zero (12.5 → "13", -2.5 → "-3"), a value that
/// rounds to zero shows "0" without a sign, and the non-finite values show "NaN", "Infinity", "-Infinity".
std::string F0(double value);

}  // namespace terrarch::core::FixedPointFormat
