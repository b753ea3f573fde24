// Version: a three-part app version, ordered numerically part by part.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace terrarch::persistence {

struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;

    constexpr Version() = default;
    constexpr Version(std::int32_t major_, std::int32_t minor_, std::int32_t patch_)
        : major(major_), minor(minor_), patch(patch_) {}

    /// Splits at "." and parses the first three parts (blanks and a sign allowed); missing parts are 0,
    /// parts past the third are ignored. Throws std::invalid_argument "version <text> has wrong format"
    /// when a present part does not parse (an empty part included).
    static Version FromString(std::string_view text);

    /// "major.minor.patch".
    std::string ToString() const;
    /// ((major * 397) ^ minor) * 397 ^ patch, wrapping at 32 bits.
    std::int32_t GetHashCode() const;
    /// -1, 0 or 1. Only another Version compares: there is no overload for other types.
    int CompareTo(const Version& other) const;

    friend constexpr bool operator==(const Version&, const Version&) = default;
    friend constexpr std::strong_ordering operator<=>(const Version&, const Version&) = default;
};

}  // namespace terrarch::persistence

template <>
struct std::hash<terrarch::persistence::Version> {
    std::size_t operator()(const terrarch::persistence::Version& v) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
    }
};
