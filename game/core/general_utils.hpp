// Small shared utilities: a clamped counter, tolerant equality of optional values, time texts, an hour
// window on wall-clock times, hexadecimal colours, object-type ranges and draining of step sequences.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/spatial_types.hpp"
#include "game/core/tile_math.hpp"

namespace terrarch::core {

/// An integer count; Sub never takes it below 0, Decrease may.
class Counter {
public:
    std::int32_t Value() const { return value_; }
    void Increase() { Add(1); }
    void Decrease() { Add(-1); }
    void Add(std::int32_t value) { value_ = tile_math::Wrap32(std::int64_t{value_} + value); }
    /// max(count − value, 0).
    void Sub(std::int32_t value) {
        const std::int64_t result = std::int64_t{value_} - value;
        value_ = result < 0 ? 0 : tile_math::Wrap32(result);
    }
    void Set(std::int32_t value) { value_ = value; }
    void Reset() { value_ = 0; }

private:
    std::int32_t value_ = 0;
};

namespace NullableUtils {

/// Two absent values are equal, an absent and a present one are not; floats compare approximately:
/// |a − b| < max(0.000001 × max(|a|, |b|), 8 × the smallest positive float).
bool Equals(const std::optional<float>& a, const std::optional<float>& b);
/// |a − b| < precision.
bool Equals(const std::optional<float>& a, const std::optional<float>& b, float precision);
/// Both components within `precision`.
bool Equals(const std::optional<Vector2>& a, const std::optional<Vector2>& b, float precision);
/// Any other type: its own equality.
template <typename T>
requires(!std::is_same_v<T, float>) bool Equals(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    return *a == *b;
}

}  // namespace NullableUtils

namespace TimeExtensions {

/// "H:MM:SS" with the whole hours in any number of digits (3725 → "1:02:05", 90000 → "25:00:00").
std::string ToTimeHMS(double seconds);
/// "M:SS" with the whole minutes in any number of digits (125 → "2:05", 3725 → "62:05").
std::string ToTimeMS(double seconds);

}  // namespace TimeExtensions

namespace DateTimeExtensions {

/// Whether the time of day of `dateToCheck` lies in the window from `startTime` to `endTime` hours
/// (fractions allowed), both ends included; a window with start after end runs past midnight.
template <typename Clock, typename Duration>
bool IsInRange(std::chrono::time_point<Clock, Duration> dateToCheck, double startTime, double endTime) {
    using std::chrono::milliseconds;
    const auto day = std::chrono::floor<std::chrono::days>(dateToCheck);
    const auto t = dateToCheck - day;
    // Hours become whole milliseconds, the resolution at which the window ends are kept.
    const milliseconds s{std::llround(startTime * 3600000.0)};
    const milliseconds e{std::llround(endTime * 3600000.0)};
    if (s <= e) return s <= t && t <= e;
    return t >= s || t <= e;
}

}  // namespace DateTimeExtensions

namespace StringExtensions {

/// "#RRGGBB" or "#RRGGBBAA" as a colour; an absent, empty or "#"-less text gives opaque black. A missing
/// or non-hexadecimal pair throws std::invalid_argument.
Color ToColor(std::string_view s);

}  // namespace StringExtensions

namespace ObjectUtils {

namespace detail {
// Half-open range test on the 16-bit value of an object type.
template <typename E>
constexpr bool InRange(E type, std::int32_t from, std::int32_t to) {
    const std::int32_t v = static_cast<std::uint16_t>(static_cast<std::int64_t>(type));
    return v >= from && v < to;
}
}  // namespace detail

// Object kinds by range, for EObjectType or its 16-bit value. The building tiles end at 1198 (not 1199).

/// Units 200 … 399.
template <typename E>
constexpr bool IsUnit(E type) {
    return detail::InRange(type, 200, 400);
}
template <typename E>
constexpr bool IsBuildingNotTile(E type) {
    return detail::InRange(type, 400, 600);
}
template <typename E>
constexpr bool IsBuildingTile(E type) {
    return detail::InRange(type, 800, 1199);
}
template <typename E>
constexpr bool IsBuildingFloorTile(E type) {
    return detail::InRange(type, 800, 1000);
}
template <typename E>
constexpr bool IsBuildingWallTile(E type) {
    return detail::InRange(type, 1000, 1199);
}
template <typename E>
constexpr bool IsEnvironment(E type) {
    return detail::InRange(type, 600, 800);
}
/// Buildings 400 … 599 and building tiles 800 … 1198.
template <typename E>
constexpr bool IsBuilding(E type) {
    return IsBuildingNotTile(type) || IsBuildingTile(type);
}

}  // namespace ObjectUtils

/// A sequence that advances step by step; a step may itself be a sequence.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    /// Advances one step; false once the sequence has ended.
    virtual bool MoveNext() = 0;
    /// The current step when it is itself a sequence, else nullptr.
    virtual IEnumerator* Current() = 0;
};

namespace EnumerateExtensions {

/// Runs `enumerator` to its end at once, draining every nested sequence depth first before the outer one
/// moves on. An exception thrown by a step ends the drain and reaches the caller.
void Enumerate(IEnumerator& enumerator);

}  // namespace EnumerateExtensions

}  // namespace terrarch::core
