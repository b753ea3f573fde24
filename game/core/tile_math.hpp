// Wrap-around and rounding rules shared by the tile value types: results keep their low bits, floats
// round to integers with an explicit midpoint rule; and where a value lies between two ends.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace terrarch::core {

/// How a float exactly between two integers is rounded.
enum class MidpointRounding { ToEven, AwayFromZero };

namespace tile_math {

/// The low 16 bits of `v` as a signed 16-bit number (two's-complement wrap, never undefined).
constexpr std::int16_t Wrap16(std::int64_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v)));
}

/// The low 32 bits of `v` as a signed 32-bit number.
constexpr std::int32_t Wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

/// `v` truncated toward zero to 32 bits; NaN and values outside the 32-bit range give -2147483648,
/// as the processor's own conversion does, instead of undefined behaviour.
constexpr std::int32_t TruncateToInt32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

/// `v` rounded to the nearest integer by `rule`.
inline double Round(double v, MidpointRounding rule) {
    if (rule == MidpointRounding::AwayFromZero) return std::round(v);
    const double down = std::floor(v);
    const double diff = v - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

/// `v` rounded by `rule`, converted to 32 bits, then cut to 16.
inline std::int16_t RoundToShort(double v, MidpointRounding rule) {
    return Wrap16(TruncateToInt32(Round(v, rule)));
}

/// `v` rounded down, converted to 32 bits, then cut to 16.
inline std::int16_t FloorToShort(double v) {
    return Wrap16(TruncateToInt32(std::floor(v)));
}

/// `v` rounded up, converted to 32 bits, then cut to 16.
inline std::int16_t CeilToShort(double v) {
    return Wrap16(TruncateToInt32(std::ceil(v)));
}

/// (v − a) ÷ (b − a) limited to [0, 1]; 0 when a = b.
inline float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace tile_math
}  // namespace terrarch::core
