// Names and values of the game's enumerations: one table per enumeration, declared beside it, so data
// files and messages can use member names and values read from files can be checked before use.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace terrarch::core {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E, std::size_t N>
struct EnumInfo {
    std::string_view typeName;
    bool isFlags = false;  // members are bits that may be combined
    std::array<EnumMember<E>, N> members;
};

template <typename E, std::size_t N>
constexpr EnumInfo<E, N> MakeEnumInfo(std::string_view typeName, bool isFlags,
                                      const EnumMember<E> (&members)[N]) {
    EnumInfo<E, N> info{typeName, isFlags, {}};
    for (std::size_t i = 0; i < N; ++i)
        info.members[i] = members[i];
    return info;
}

/// An enumeration described by a `DescribeEnum(E)` function found by argument-dependent lookup.
template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    DescribeEnum(E{});
};

template <DescribedEnum E>
inline constexpr auto kEnumInfo = DescribeEnum(E{});

/// Number of declared members.
template <DescribedEnum E>
inline constexpr std::size_t kEnumCount = kEnumInfo<E>.members.size();

template <typename E>
constexpr auto ToUnderlying(E e) {
    return static_cast<std::underlying_type_t<E>>(e);
}

/// The largest declared value plus one: the length of an array with one slot per value.
template <DescribedEnum E>
constexpr std::size_t EnumSlotCount() {
    long long top = -1;
    for (const auto& m : kEnumInfo<E>.members)
        top = std::max<long long>(top, ToUnderlying(m.value));
    return static_cast<std::size_t>(top + 1);
}

/// The member with this exact value, or nullptr.
template <DescribedEnum E>
constexpr const EnumMember<E>* FindMember(E value) {
    for (const auto& m : kEnumInfo<E>.members)
        if (m.value == value) return &m;
    return nullptr;
}

/// The member with this exact (case-sensitive) name, or nullptr.
template <DescribedEnum E>
constexpr const EnumMember<E>* FindMember(std::string_view name) {
    for (const auto& m : kEnumInfo<E>.members)
        if (m.name == name) return &m;
    return nullptr;
}

/// True when `value` is a declared member, or for a flags enumeration a combination of declared bits.
template <DescribedEnum E>
constexpr bool IsDeclared(E value) {
    if (FindMember(value)) return true;
    if (!kEnumInfo<E>.isFlags) return false;
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    U all = 0;
    for (const auto& m : kEnumInfo<E>.members)
        all |= static_cast<U>(ToUnderlying(m.value));
    return (static_cast<U>(ToUnderlying(value)) & ~all) == 0;
}

/// The member's name; an undeclared value throws std::out_of_range.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    if (const auto* m = FindMember(value)) return m->name;
    throw std::out_of_range(fmt::format("[{}] {} is not a declared value", kEnumInfo<E>.typeName,
                                        static_cast<long long>(ToUnderlying(value))));
}

/// For messages: the member's name, flags joined with ", ", or the number when nothing matches.
template <DescribedEnum E>
std::string EnumToString(E value) {
    if (const auto* m = FindMember(value)) return std::string(m->name);
    const long long number = static_cast<long long>(ToUnderlying(value));
    if (kEnumInfo<E>.isFlags && IsDeclared(value)) {
        std::string out;
        for (const auto& m : kEnumInfo<E>.members) {
            const long long bit = static_cast<long long>(ToUnderlying(m.value));
            if (bit != 0 && (number & bit) == bit) out += (out.empty() ? "" : ", ") + std::string(m.name);
        }
        return out;
    }
    return std::to_string(number);
}

/// A number read from a file as a value of E; a value that is not declared throws std::out_of_range.
template <DescribedEnum E>
E EnumFromNumber(long long number) {
    using U = std::underlying_type_t<E>;
    const bool fits = std::in_range<U>(number);
    const E value = static_cast<E>(static_cast<U>(number));
    if (!fits || !IsDeclared(value))
        throw std::out_of_range(
            fmt::format("[{}] {} is not a declared value", kEnumInfo<E>.typeName, number));
    return value;
}

}  // namespace terrarch::core

// Declares `enum class Type : Underlying` from a list macro LIST(X) of X(Member, value) entries, with its
// name table. Use inside the namespace that should own the enumeration.
#define TERRARCH_ENUM_MEMBER_(name, value) name = value,
#define TERRARCH_ENUM_ENTRY_(name, value) {EnumType_::name, #name},
#define TERRARCH_DEFINE_ENUM_(Type, Underlying, Flags, LIST)                                     \
    enum class Type : Underlying { LIST(TERRARCH_ENUM_MEMBER_) };                                \
    constexpr auto DescribeEnum(Type) {                                                          \
        using EnumType_ = Type;                                                                  \
        return ::terrarch::core::MakeEnumInfo<Type>(#Type, Flags, {LIST(TERRARCH_ENUM_ENTRY_)}); \
    }

/// A plain enumeration: exactly one declared member per valid value.
#define TERRARCH_DEFINE_ENUM(Type, Underlying, LIST) TERRARCH_DEFINE_ENUM_(Type, Underlying, false, LIST)

/// A flags enumeration: members are bits, any combination of them is valid, with | & ^ ~ defined.
#define TERRARCH_DEFINE_FLAGS(Type, Underlying, LIST)                                      \
    TERRARCH_DEFINE_ENUM_(Type, Underlying, true, LIST)                                    \
    constexpr Type operator|(Type a, Type b) {                                             \
        return static_cast<Type>(static_cast<Underlying>(a) | static_cast<Underlying>(b)); \
    }                                                                                      \
    constexpr Type operator&(Type a, Type b) {                                             \
        return static_cast<Type>(static_cast<Underlying>(a) & static_cast<Underlying>(b)); \
    }                                                                                      \
    constexpr Type operator^(Type a, Type b) {                                             \
        return static_cast<Type>(static_cast<Underlying>(a) ^ static_cast<Underlying>(b)); \
    }                                                                                      \
    constexpr Type operator~(Type a) {                                                     \
        return static_cast<Type>(~static_cast<Underlying>(a));                             \
    }                                                                                      \
    constexpr bool HasAnyFlag(Type a, Type b) {                                            \
        return (static_cast<Underlying>(a) & static_cast<Underlying>(b)) != 0;             \
    }
