// Enumeration helpers: the declared values of an enumeration (from its name table), first, last and
// count, and flag operations on integer bit sets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/core/enum_traits.hpp"

namespace terrarch::core {

namespace enum_detail {

template <DescribedEnum E>
constexpr auto SortedValues() {
    std::array<E, kEnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = kEnumInfo<E>.members[i].value;
    std::sort(values.begin(), values.end());
    return values;
}

template <DescribedEnum E>
inline constexpr auto kValues = SortedValues<E>();

}  // namespace enum_detail

/// Every declared value of the enumeration E, ascending.
template <DescribedEnum E>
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
