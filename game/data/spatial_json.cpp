// The JSON form of the core's tile values and of float positions.
#include "game/data/spatial_json.hpp"

#include "game/data/json_fields.hpp"

namespace terrarch::data {

// Converts the core's vector and rectangle values to and from JSON objects. Each Read copies the
// current value into a plain field record, lets ReadJsonRecord fill it, then rebuilds the value,
// so a field the reader leaves alone keeps what it had and a throw leaves the output unchanged.
void JsonAdapter<core::Vector2Short>::Read(const nlohmann::json& j, core::Vector2Short& out, JsonReadContext& ctx) {
    detail::Vector2ShortFields f{out.x, out.y};
    ReadJsonRecord(j, f, ctx);
    out = core::Vector2Short(f.x, f.y);
}
nlohmann::json JsonAdapter<core::Vector2Short>::Write(const core::Vector2Short& v) {
    // nlohmann turns a list of string-led pairs into an object: (3, -2) becomes {"x":3,"y":-2}.
    // These keys must match the field names Read uses.
    return {{"x", v.x}, {"y", v.y}};
}

void JsonAdapter<core::Vector2>::Read(const nlohmann::json& j, core::Vector2& out, JsonReadContext& ctx) {
    detail::Vector2Fields f{out.x, out.y};
    ReadJsonRecord(j, f, ctx);
    out = {f.x, f.y};
}
nlohmann::json JsonAdapter<core::Vector2>::Write(const core::Vector2& v) {
    return {{"x", v.x}, {"y", v.y}};
}

void JsonAdapter<core::RectPoints>::Read(const nlohmann::json& j, core::RectPoints& out, JsonReadContext& ctx) {
    detail::RectPointsFields f{out.x, out.y, out.width, out.height};
    ReadJsonRecord(j, f, ctx);
    out = core::RectPoints(f.x, f.y, f.width, f.height);
}
nlohmann::json JsonAdapter<core::RectPoints>::Write(const core::RectPoints& r) {
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

}  // namespace terrarch::data
