// Enumeration values from member names stored as text in data records.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

namespace detail {
/// Number of UTF-8 characters (not bytes) in `text`.
std::size_t Utf8Length(std::string_view text);
/// `text` without leading and trailing white space.
std::string_view Trim(std::string_view text);
/// The whole of `text` as a signed decimal number, or nullopt.
std::optional<long long> ParseDecimal(std::string_view text);
[[noreturn]] void ThrowNotAMember(std::string_view text, std::string_view typeName);
}  // namespace detail

class StringExtensions {
  public:
    /// The value of E that `text` names. Null, empty or one-character text gives value 0 without
    /// parsing. Otherwise, with surrounding white space ignored: a member name (case-sensitive), a
    /// decimal number that is a declared value, or, for a flags enumeration, member names separated by
    /// commas. Anything else throws std::invalid_argument.
    template <DescribedEnum E>
    static E ToEnum(std::string_view text) {
        if (detail::Utf8Length(text) < 2) return static_cast<E>(0);
        const std::string_view trimmed = detail::Trim(text);
        if (const auto number = detail::ParseDecimal(trimmed)) {
            try {
                return EnumFromNumber<E>(*number);
            } catch (const std::out_of_range&) {
                detail::ThrowNotAMember(text, kEnumInfo<E>.typeName);
            }
        }
        if (const auto* m = FindMember<E>(trimmed)) return m->value;
        if (kEnumInfo<E>.isFlags && trimmed.find(',') != std::string_view::npos)
            return ParseFlagList<E>(text);
        detail::ThrowNotAMember(text, kEnumInfo<E>.typeName);
    }

  private:
    template <DescribedEnum E>
    static E ParseFlagList(std::string_view text) {
        using U = std::underlying_type_t<E>;
        U bits = 0;
        std::string_view rest = detail::Trim(text);
        while (true) {
            const auto comma = rest.find(',');
            const auto* m = FindMember<E>(detail::Trim(rest.substr(0, comma)));
            if (!m) detail::ThrowNotAMember(text, kEnumInfo<E>.typeName);
            bits = static_cast<U>(bits | ToUnderlying(m->value));
            if (comma == std::string_view::npos) break;
            rest = rest.substr(comma + 1);
        }
        return static_cast<E>(bits);
    }
};

/// Shorthand for StringExtensions::ToEnum.
template <DescribedEnum E>
E ToEnum(std::string_view text) {
    return StringExtensions::ToEnum<E>(text);
}

}  // namespace terrarch::data
