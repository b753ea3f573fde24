/*
 * Turns version text into three numbers and back, and supplies the hash and the three-way result
 * built on the header's default ordering. Parsing reports every failure through one function that
 * quotes the whole text, not just the bad part.
 */
#include "game/persistence/bytes/version.hpp"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/data/string_extensions.hpp"

namespace terrarch::persistence {

namespace {

[[noreturn]] void WrongFormat(std::string_view text) {
    throw std::invalid_argument(fmt::format("version {} has wrong format", text));
}

std::int32_t ParsePart(std::string_view part, std::string_view text) {
    const auto number = data::detail::ParseDecimal(data::detail::Trim(part));
    // The range is checked on the wider parsed number, before the cast below could change its
    // value.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        WrongFormat(text);
    return static_cast<std::int32_t>(*number);
}

}  // namespace

Version Version::FromString(std::string_view text) {
    std::int32_t parts[3] = {0, 0, 0};
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        // Without a further dot, substr takes all that is left: "1.6" fills two parts and leaves
        // patch at 0.
        const std::size_t dot = rest.find('.');
        parts[i] = ParsePart(rest.substr(0, dot), text);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

std::string Version::ToString() const { return fmt::format("{}.{}.{}", major, minor, patch); }

std::int32_t Version::GetHashCode() const {
    const std::uint32_t m = 397;
    // Unsigned arithmetic makes the wrap well defined. For 1.7.0: 397 ^ 7 is 394, times 397 is
    // 156418, and ^ 0 leaves it.
    const std::uint32_t h =
        ((static_cast<std::uint32_t>(major) * m) ^ static_cast<std::uint32_t>(minor)) * m ^
        static_cast<std::uint32_t>(patch);
    return static_cast<std::int32_t>(h);
}

int Version::CompareTo(const Version& other) const {
    const auto order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace terrarch::persistence
