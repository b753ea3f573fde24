// Json: the profile records' JSON text, written compactly with the members in field order and read with
// the data tables' field readers (keys the record lacks are ignored). Include only where JSON is read or
// written: it brings the parser in.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/json_fields.hpp"

namespace terrarch::persistence {

class Json {
  public:
    /// What carries a bare value through the object-only writer and reader: {"array": value}.
    template <typename T>
    struct ArrayJson {
        T array{};
        ArrayJson() = default;
        explicit ArrayJson(T value) : array(std::move(value)) {}
        TERRARCH_FIELDS(ArrayJson, array)
    };

    /// The compact JSON text of `value`.
    template <typename T>
    static std::string Serialize(const T& value) {
        return ToOrderedJson(value).dump();
    }

    /// The JSON of `value` alone, cut out of its {"array": ...} wrapper (a list gives a bare array).
    template <typename T>
    static std::string SerializeBare(const T& value) {
        return CutArrayWrapper(Serialize(ArrayJson<T>(value)));
    }

    /// Reads `text` as a T; a list is read through the {"array": ...} wrapper. Malformed text and values
    /// outside their enumerations throw data::DataError.
    template <typename T>
    static T Deserialize(std::string_view text, T into = T{}) {
        data::JsonReadContext ctx(data::JsonReadMode::Variables);
        if constexpr (IsList<T>::value) {
            ArrayJson<T> wrapper(std::move(into));
            const std::string wrapped = "{\"array\":" + std::string(text) + "}";
            data::ReadJsonRecord(data::ParseJsonText(wrapped, "Json"), wrapper, ctx);
            return std::move(wrapper.array);
        } else {
            data::ReadJsonValue(data::ParseJsonText(text, "Json"), into, ctx);
            return into;
        }
    }

    /// The JSON value of `value`, objects keeping their members in field order.
    template <typename T>
    static nlohmann::ordered_json ToOrderedJson(const T& value) {
        if constexpr (data::JsonAdapted<T> || data::JsonCustom<T>) {
            return nlohmann::ordered_json::parse(data::WriteJsonValue(value).dump());
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                             std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return data::ToUnderlying(value);
        } else if constexpr (IsList<T>::value) {
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const auto& v : value)
                out.push_back(ToOrderedJson(v));
            return out;
        } else if constexpr (data::JsonRecord<T>) {
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            std::apply(
                [&](const auto&... field) {
                    ((out[std::string(field.key)] = ToOrderedJson(value.*(field.member))), ...);
                },
                T::Fields());
            return out;
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this type");
        }
    }

  private:
    template <typename T>
    struct IsList : std::false_type {};
    template <typename T, typename A>
    struct IsList<std::vector<T, A>> : std::true_type {};

    /// Drops the first 9 characters ({"array":) and the closing brace.
    static std::string CutArrayWrapper(const std::string& text);
};

}  // namespace terrarch::persistence
