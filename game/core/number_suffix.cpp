// NumberSuffixHelper: magnitude steps, suffix choice and grouped formatting.
#include "game/core/number_suffix.hpp"

#include "game/core/fixed_point_format.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::core::NumberSuffixHelper {

namespace {

// Thousand steps of |number|: ⌊log10(|number|) ÷ 3⌋.
int Magnitude(std::int64_t number) {
    // Converting to double before taking the absolute value avoids overflow on the smallest int64.
    // Zero has no finite logarithm, so both callers return before asking. Example: 12345 gives
    // 4.09 ÷ 3 = 1.36, so 1.
    return static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(number))) / 3.0));
}

}  // namespace

std::string FormatGrouped(std::int64_t number) {
    const std::string digits = fmt::format("{}", number);
    const std::size_t sign = number < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    const std::size_t count = digits.size() - sign;
    for (std::size_t i = 0; i < count; ++i) {
        // A separator goes in wherever the digits still to write are a multiple of three: 1234567
        // gets one at i = 1 (six left) and i = 4 (three left). Testing i > 0 stops 123456 from
        // starting with one.
        if (i > 0 && (count - i) % 3 == 0) out += GroupSeparator;
        out += digits[sign + i];
    }
    return out;
}

std::string ToStringWithSuffix(std::int64_t number, std::string_view format) {
    if (format != DEFAULT_FORMAT) {
        throw std::invalid_argument(fmt::format("[NumberSuffixHelper] Unsupported format {}", format));
    }
    if (number == 0) return "0";
    const int k = Magnitude(number);
    if (k == 0) return fmt::format("{}", number);
    double c = std::pow(0.001, k) * static_cast<double>(number);
    std::string_view suffix;
    if (std::floor(c) < 10.0) {
        // Shown one unit lower, so the text keeps at least two digits.
        suffix = k == 1 ? std::string_view{} : Suffixes.at(static_cast<std::size_t>(k - 2));
        // Undoes one of the k divisions to match the lower suffix: 1234567 has k = 2 and c =
        // 1.234567, becomes 1234.567 with "K", and is rounded up to 1235 before grouping. With k =
        // 1 the value is back in units, so the suffix is empty.
        c *= 1000.0;
    } else {
        suffix = Suffixes.at(static_cast<std::size_t>(k - 1));
    }
    return FormatGrouped(static_cast<std::int64_t>(std::ceil(c))) + std::string(suffix);
}

std::string ToStringWithMemorySuffix(std::int64_t number) {
    if (number == 0) return "0";
    const int k = Magnitude(number);
    if (k == 0) return fmt::format("{}", number);
    // Five suffixes cover k = 1 to 5; an int64 can reach k = 6, from 10^18 on, which would index
    // past the array.
    if (k > static_cast<int>(MemorySuffixes.size())) {
        throw std::out_of_range(fmt::format("[NumberSuffixHelper] No memory suffix for {}", number));
    }
    const double scaled = std::pow(1000.0, -k) * static_cast<double>(number);
    return FixedPointFormat::F0(scaled) + std::string(MemorySuffixes[k - 1]);
}

}  // namespace terrarch::core::NumberSuffixHelper
