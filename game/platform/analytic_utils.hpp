// Bucket labels for analytics parameters: a number becomes the range it falls in.
#pragma once

#include <cstdint>
#include <string>

namespace terrarch::platform::AnalyticUtils {

/// "1-4", "5-9", "10-14", "15-19", "20-29", "30-59", "60-119", "120-199", "199-299", else "300+".
std::string Get1To300Delay(std::int32_t value);
/// As Get1To300Delay, with "0-4" for the first range.
std::string Get0To300Delay(std::int32_t value);
/// "0-1", "2-4", "5-9", "10-19", "20-49", else "50+".
std::string Get0To50Delay(std::int32_t value);
/// A fraction, clamped to 0..1, in tenths rounded half to even ("0-9%" ... "90-100%"); 0.25 is "20-29%".
std::string GetPercentsDelay(float percent);

}  // namespace terrarch::platform::AnalyticUtils
