// Enumeration helpers: the declared values of an enumeration (found at compile time), first, last and
// count, and flag operations on integer bit sets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace terrarch::core {

/// The integer values searched for declared members of E. Specialise for an enumeration whose members
/// lie outside the default range.
template <typename E>
struct EnumRange {
    static constexpr int Min = -128;
    static constexpr int Max = 1279;
};

namespace enum_detail {

// GCC names a template argument that is a declared member by its name ("V = E::Member") and any other
// value as a cast ("V = (E)7"), which tells declared values apart without a hand-written list.
template <auto V>
constexpr bool IsDeclared() {
    constexpr std::string_view name = __PRETTY_FUNCTION__;
    constexpr std::size_t at = name.find("V = ") + 4;
    return name[at] != '(';
}

template <typename E, int Min, int... I>
constexpr auto Probe(std::integer_sequence<int, I...>) {
    constexpr bool declared[] = {IsDeclared<static_cast<E>(Min + I)>()...};
    constexpr std::size_t count = (std::size_t{0} + ... + (declared[I] ? 1 : 0));
    std::array<E, count> values{};
    std::size_t k = 0;
    ((declared[I] ? (values[k++] = static_cast<E>(Min + I), 0) : 0), ...);
    return values;
}

template <typename E>
constexpr int ProbeMin() {
    using U = std::underlying_type_t<E>;
    return std::max<long long>(EnumRange<E>::Min, std::numeric_limits<U>::min());
}

template <typename E>
constexpr int ProbeMax() {
    using U = std::underlying_type_t<E>;
    return std::min<long long>(EnumRange<E>::Max, std::numeric_limits<U>::max());
}

template <typename E>
inline constexpr auto kValues =
    Probe<E, ProbeMin<E>()>(std::make_integer_sequence<int, ProbeMax<E>() - ProbeMin<E>() + 1>{});

}  // namespace enum_detail

/// Every declared value of the enumeration E, ascending (within EnumRange<E>).
template <typename E>
requires std::is_enum_v<E>
constexpr const auto& EnumValues() {
    return enum_detail::kValues<E>;
}

namespace EnumUtils {

/// The smallest declared value of T.
template <typename T>
constexpr T GetFirst() {
    static_assert(EnumValues<T>().size() > 0, "enumeration without members");
    return EnumValues<T>().front();
}
/// The largest declared value of T.
template <typename T>
constexpr T GetLast() {
    static_assert(EnumValues<T>().size() > 0, "enumeration without members");
    return EnumValues<T>().back();
}
/// The number of declared values of T.
template <typename T>
constexpr std::int32_t GetLenght() {
    return static_cast<std::int32_t>(EnumValues<T>().size());
}

}  // namespace EnumUtils

namespace DatabaseHelper {

/// The largest declared value of T below `limit` as an integer, or −1 when there is none.
template <typename T>
constexpr std::int32_t GetMaxExistedEnumInt32Index(std::int32_t limit) {
    std::int32_t result = -1;
    for (const T value : EnumValues<T>()) {
        const auto v = static_cast<std::int32_t>(value);
        if (v >= limit) break;
        result = v;
    }
    return result;
}

}  // namespace DatabaseHelper

namespace FlagUtils {

/// True when the two share at least one set bit.
constexpr bool HasFlag(std::int64_t flags, std::int64_t flag) {
    return (flags & flag) != 0;
}
/// `flag` shifted left by one bit.
constexpr std::int64_t GetNextFlag(std::int64_t flag) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(flag) << 1);
}
/// `flag` shifted right by one bit, sign kept.
constexpr std::int64_t GetPreviousFlag(std::int64_t flag) {
    return flag >> 1;
}
/// The lowest set bit of the flag value's 32-bit integer.
template <typename T>
constexpr T GetRightmostFlag(T e) {
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(e));
    return static_cast<T>(static_cast<std::int32_t>(v & (~v + 1u)));
}
/// `flags` without the bits of `removed`.
template <typename T>
constexpr T RemoveFlag(T flags, T removed) {
    return static_cast<T>(static_cast<std::int32_t>(flags) & ~static_cast<std::int32_t>(removed));
}

}  // namespace FlagUtils

}  // namespace terrarch::core
