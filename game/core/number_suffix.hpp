// Short number texts with magnitude suffixes for the user interface, in a fixed culture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace terrarch::core::NumberSuffixHelper {

/// The format every caller passes: digits grouped by threes, no decimals.
inline constexpr std::string_view DEFAULT_FORMAT = "N0";
/// The culture whose grouping the texts follow, written out in code rather than read from the system.
inline constexpr std::string_view Culture = "fr-CA";
/// That culture's group separator: a no-break space (U+00A0), so a number never wraps mid-line.
inline constexpr std::string_view GroupSeparator = "\xC2\xA0";
inline constexpr std::array<std::string_view, 8> Suffixes = {"K", "M", "B", "T", "QA", "QI", "SX", "SP"};
inline constexpr std::array<std::string_view, 5> MemorySuffixes = {"Kb", "Mb", "Gb", "Tb", "Pb"};

/// Two to five grouped digits and a suffix, rounded up so it never understates (10001 → "11K").
/// Only the format "N0" exists; any other throws std::invalid_argument.
std::string ToStringWithSuffix(std::int64_t number, std::string_view format = DEFAULT_FORMAT);
/// A byte count in thousands with a memory suffix and no decimals (1536 → "2Kb").
std::string ToStringWithMemorySuffix(std::int64_t number);

/// `number` in the culture's "N0" form (used by the texts above).
std::string FormatGrouped(std::int64_t number);

}  // namespace terrarch::core::NumberSuffixHelper
