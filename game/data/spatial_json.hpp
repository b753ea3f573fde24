// The JSON form of the core's tile values ({"x","y"} and {"x","y","width","height"} of 16-bit numbers)
// and of float positions ({"x","y"}).
#pragma once

#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

namespace detail {
// Declares how core geometry types enter the record reader: plain structs in detail carry the
// field lists, and JsonAdapter specialisations copy values through them, so the core types need no
// JSON code of their own.
struct Vector2ShortFields {
    std::int16_t x = 0, y = 0;
    TERRARCH_FIELDS(Vector2ShortFields, x, y)
};
struct Vector2Fields {
    float x = 0, y = 0;
    TERRARCH_FIELDS(Vector2Fields, x, y)
};
// Member order matters, since Read fills this by position: x, y, width, height. The names double
// as JSON keys, so renaming one changes the format.
struct RectPointsFields {
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    TERRARCH_FIELDS(RectPointsFields, x, y, width, height)
};
}  // namespace detail

// Must be visible wherever a record with such a member is read or written.
template <>
struct JsonAdapter<core::Vector2Short> {
    static void Read(const nlohmann::json& j, core::Vector2Short& out, JsonReadContext& ctx);
    static nlohmann::json Write(const core::Vector2Short& v);
};

template <>
struct JsonAdapter<core::Vector2> {
    static void Read(const nlohmann::json& j, core::Vector2& out, JsonReadContext& ctx);
    static nlohmann::json Write(const core::Vector2& v);
};

template <>
struct JsonAdapter<core::RectPoints> {
    static void Read(const nlohmann::json& j, core::RectPoints& out, JsonReadContext& ctx);
    static nlohmann::json Write(const core::RectPoints& r);
};

}  // namespace terrarch::data
