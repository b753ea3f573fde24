// Counter-free parts of the general utilities: optional equality, time texts, colour parsing, draining.
#include "game/core/general_utils.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::core {

namespace NullableUtils {

// Small helpers that share no state: comparing optional values, writing durations as text, reading
// colours and draining enumerators. The comparisons treat two empty optionals as equal and an
// empty one as different from a filled one; this one scales its tolerance with the larger
// magnitude, and the tiny floor lets two zeros pass the strict comparison. The time texts round to
// milliseconds before splitting into components, and ToColor builds each channel through HexPair.
bool Equals(const std::optional<float>& a, const std::optional<float>& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    const float tolerance = std::max(0.000001f * std::max(std::fabs(*a), std::fabs(*b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(*b - *a) < tolerance;
}

bool Equals(const std::optional<float>& a, const std::optional<float>& b, float precision) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    // The comparison is strict, so a precision of 0 rejects even identical values.
    return std::fabs(*a - *b) < precision;
}

bool Equals(const std::optional<Vector2>& a, const std::optional<Vector2>& b, float precision) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    return std::fabs(a->x - b->x) < precision && std::fabs(a->y - b->y) < precision;
}

}  // namespace NullableUtils

namespace TimeExtensions {

namespace {

// Whole milliseconds, as a duration built from seconds keeps them.
std::int64_t Milliseconds(double seconds) {
    // Rounding comes before the split, so 59.9996 s becomes 60000 ms and ToTimeMS shows "1:00",
    // not "0:59".
    return std::llround(seconds * 1000.0);
}

// A component of a duration in two digits; a negative duration keeps its sign on every component.
std::string TwoDigits(std::int64_t value) {
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

std::string ToTimeHMS(double seconds) {
    const std::int64_t ms = Milliseconds(seconds);
    // Hours are not wrapped into days: 90061 s gives "25:01:01".
    const auto hours = static_cast<std::int64_t>(std::floor(double(ms) / 3600000.0));
    return fmt::format("{}:{}:{}", hours, TwoDigits(ms / 60000 % 60), TwoDigits(ms / 1000 % 60));
}

std::string ToTimeMS(double seconds) {
    const std::int64_t ms = Milliseconds(seconds);
    // Minutes run past 59 because there is no hour part: 3725 s gives "62:05".
    const auto minutes = static_cast<std::int64_t>(std::floor(double(ms) / 60000.0));
    return fmt::format("{}:{}", minutes, TwoDigits(ms / 1000 % 60));
}

}  // namespace TimeExtensions

namespace StringExtensions {

namespace {

float HexPair(std::string_view s, std::size_t at) {
    auto digit = [&](std::size_t i) -> int {
        // Checked before the character is read, so a text such as "#12" throws at the second pair
        // instead of reading past the end.
        if (i >= s.size()) {
            throw std::invalid_argument(fmt::format("[StringExtensions] Colour text {} is too short", s));
        }
        const char c = s[i];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument(fmt::format("[StringExtensions] Colour text {} is not hexadecimal", s));
    };
    // Two digits give 0 to 255, scaled to 0 to 1: "80" is 128 / 255, about 0.502.
    return static_cast<float>(digit(at) * 16 + digit(at + 1)) / 255.0f;
}

}  // namespace

Color ToColor(std::string_view s) {
    // Text without a leading # yields opaque black and does not throw.
    if (s.empty() || s.front() != '#') return {0.0f, 0.0f, 0.0f, 1.0f};
    Color color{HexPair(s, 1), HexPair(s, 3), HexPair(s, 5), 1.0f};
    // Alpha is read only when the text has exactly nine characters, # included; otherwise it stays
    // 1.
    if (s.size() == 9) color.a = HexPair(s, 7);
    return color;
}

}  // namespace StringExtensions

namespace EnumerateExtensions {

void Enumerate(IEnumerator& enumerator) {
    while (enumerator.MoveNext()) {
        // Depth first: a nested enumerator runs to its end before the outer one advances, and a
        // null Current is just a step. Each nesting level adds a recursive call.
        if (IEnumerator* nested = enumerator.Current()) Enumerate(*nested);
    }
}

}  // namespace EnumerateExtensions

}  // namespace terrarch::core
