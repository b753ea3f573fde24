// Reading and writing records as JSON objects. A record lists its stored fields once, in order, through a
// static `Fields()` function; the reader matches JSON keys to them by name.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/enum_traits.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/string_extensions.hpp"

namespace terrarch::data {

template <typename T>
concept JsonAdapted = requires(const nlohmann::json& j, T& t, JsonReadContext& ctx) {
    JsonAdapter<T>::Read(j, t, ctx);
    { JsonAdapter<T>::Write(t) } -> std::convertible_to<nlohmann::json>;
};

/// A type with its own JSON form: static ReadJson(json, T&, ctx) and WriteJson(const T&) -> json.
template <typename T>
concept JsonCustom = requires(const nlohmann::json& j, T& t, JsonReadContext& ctx) {
    T::ReadJson(j, t, ctx);
    { T::WriteJson(t) } -> std::convertible_to<nlohmann::json>;
};

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

bool ReadBool(const nlohmann::json& j, JsonReadContext& ctx);
long long ReadInteger(const nlohmann::json& j, long long min, unsigned long long max, JsonReadContext& ctx);
/// A finite number of at most `limit` in size (a float field's largest value: a larger one has no float).
double ReadFloat(const nlohmann::json& j, double limit, JsonReadContext& ctx);
std::string ReadString(const nlohmann::json& j, JsonReadContext& ctx);
/// A member given as a number, a digit string or a name; `byName` looks a name up.
long long ReadEnumNumber(const nlohmann::json& j, JsonReadContext& ctx, std::string_view typeName,
                         bool (*byName)(std::string_view, long long&));
void CheckKnownKeys(const nlohmann::json& j, const std::vector<std::string_view>& keys, JsonReadContext& ctx);
/// The value under `key` in the object `j`, or null when it holds none; `key` joins `keys` either way.
/// Out of line, so a record's reader is a short call per field rather than a copy of the lookup.
const nlohmann::json* FindField(const nlohmann::json& j, std::string_view key,
                                std::vector<std::string_view>& keys);
/// The element at `i` of the array `j`: one out-of-line copy of the lookup for the readers of every type.
const nlohmann::json& Element(const nlohmann::json& j, std::size_t i);
/// Throws "expected <what>, found <j's type>"; out of line, as the messages below, so that the readers
/// of every type share one formatting call.
[[noreturn]] void FailExpected(std::string_view what, const nlohmann::json& j, JsonReadContext& ctx);
/// Throws "<n> is not a value of <typeName>".
[[noreturn]] void FailNotAMember(long long n, std::string_view typeName, JsonReadContext& ctx);

template <DescribedEnum E>
bool EnumByName(std::string_view name, long long& out) {
    if (const auto* m = FindMember<E>(name)) {
        out = static_cast<long long>(ToUnderlying(m->value));
        return true;
    }
    if (kEnumInfo<E>.isFlags && name.find(',') != std::string_view::npos) {
        try {
            out = static_cast<long long>(ToUnderlying(ToEnum<E>(name)));
            return true;
        } catch (const std::invalid_argument&) {
        }
    }
    return false;
}
}  // namespace detail

template <typename T>
void ReadJsonValue(const nlohmann::json& j, T& out, JsonReadContext& ctx);

/// Fills the fields of `out` whose keys `j` holds; absent keys leave their field unchanged.
template <JsonRecord T>
void ReadJsonRecord(const nlohmann::json& j, T& out, JsonReadContext& ctx) {
    if (!j.is_object()) detail::FailExpected("an object", j, ctx);
    std::vector<std::string_view> keys;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const nlohmann::json* value = detail::FindField(j, field.key, keys);
                    if (!value) return;
                    JsonReadContext::Scope scope(ctx, field.key);
                    ReadJsonValue(*value, out.*(field.member), ctx);
                }(),
                ...);
        },
        T::Fields());
    if (ctx.Mode() == JsonReadMode::Table) detail::CheckKnownKeys(j, keys, ctx);
    if constexpr (requires { out.Validate(ctx); }) out.Validate(ctx);
}

template <typename T>
void ReadJsonValue(const nlohmann::json& j, T& out, JsonReadContext& ctx) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = j;  // kept as JSON for its owner to read
    } else if constexpr (JsonAdapted<T>) {
        JsonAdapter<T>::Read(j, out, ctx);
    } else if constexpr (JsonCustom<T>) {
        T::ReadJson(j, out, ctx);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = detail::ReadBool(j, ctx);
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(
            detail::ReadInteger(j, static_cast<long long>(std::numeric_limits<T>::min()),
                                static_cast<unsigned long long>(std::numeric_limits<T>::max()), ctx));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(detail::ReadFloat(j, static_cast<double>(std::numeric_limits<T>::max()), ctx));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = detail::ReadString(j, ctx);
    } else if constexpr (DescribedEnum<T>) {
        const long long n = detail::ReadEnumNumber(j, ctx, kEnumInfo<T>.typeName, &detail::EnumByName<T>);
        try {
            out = EnumFromNumber<T>(n);
        } catch (const std::out_of_range&) {
            detail::FailNotAMember(n, kEnumInfo<T>.typeName, ctx);
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            ReadJsonValue(j, v, ctx);
            out = std::move(v);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) detail::FailExpected("an array", j, ctx);
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            JsonReadContext::Scope scope(ctx, i);
            typename T::value_type v{};
            ReadJsonValue(detail::Element(j, i), v, ctx);
            out.push_back(std::move(v));
        }
    } else if constexpr (JsonRecord<T>) {
        ReadJsonRecord(j, out, ctx);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

/// The JSON form of a value: records as objects, enumerations as numbers.
template <typename T>
nlohmann::json WriteJsonValue(const T& value) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return value;
    } else if constexpr (JsonAdapted<T>) {
        return JsonAdapter<T>::Write(value);
    } else if constexpr (JsonCustom<T>) {
        return T::WriteJson(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return ToUnderlying(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteJsonValue(*value) : nlohmann::json(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : value)
            out.push_back(WriteJsonValue(v));
        return out;
    } else if constexpr (JsonRecord<T>) {
        nlohmann::json out = nlohmann::json::object();
        std::apply(
            [&](const auto&... field) {
                ((out[std::string(field.key)] = WriteJsonValue(value.*(field.member))), ...);
            },
            T::Fields());
        return out;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

/// The deepest nesting of arrays and objects a data text may have.
inline constexpr std::size_t kMaxJsonDepth = 256;
/// The most of a value or text a message quotes.
inline constexpr std::size_t kQuoteBytes = 80;

/// Parses `text` as one JSON document. Malformed text, a number beyond a double and nesting deeper than
/// kMaxJsonDepth throw DataError naming `what`, the path to the value and the line and column.
nlohmann::json ParseJsonText(std::string_view text, std::string_view what);

/// `text`, or its first kQuoteBytes with its length when longer, for a message.
std::string ClipText(std::string_view text);
/// A value for a message: scalars as JSON, texts clipped, arrays and objects by their size.
std::string QuoteJson(const nlohmann::json& j);

}  // namespace terrarch::data
