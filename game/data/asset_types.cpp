// The value types that data tables use for what an editor would hold as assets.
#include "game/data/asset_types.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::data {

namespace {

struct ColorFields {
    double r = 0, g = 0, b = 0, a = 0;
    static constexpr auto Fields() {
        return std::tuple{Field{"r", &ColorFields::r}, Field{"g", &ColorFields::g}, Field{"b", &ColorFields::b},
                          Field{"a", &ColorFields::a}};
    }
};

/// "#RRGGBB" or "#RRGGBBAA" as four bytes (alpha 255 when absent).
bool ParseHexColor(std::string_view text, std::uint8_t out[4]) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return false;
    out[3] = 255;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned v = 0;
        for (char c : text.substr(i + 1, 2)) {
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        out[i / 2] = static_cast<std::uint8_t>(v);
    }
    return true;
}

ColorFields ReadColorFields(const nlohmann::json& j, JsonReadContext& ctx, double scale) {
    ColorFields f;
    if (j.is_string()) {
        std::uint8_t bytes[4];
        if (!ParseHexColor(j.get_ref<const std::string&>(), bytes))
            ctx.Fail(fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {}", j.dump()));
        f = {bytes[0] / 255.0 * scale, bytes[1] / 255.0 * scale, bytes[2] / 255.0 * scale, bytes[3] / 255.0 * scale};
        return f;
    }
    ReadJsonRecord(j, f, ctx);
    return f;
}

}  // namespace

void ColorF::ReadJson(const nlohmann::json& j, ColorF& out, JsonReadContext& ctx) {
    const ColorFields f = ReadColorFields(j, ctx, 1.0);
    out = {static_cast<float>(f.r), static_cast<float>(f.g), static_cast<float>(f.b), static_cast<float>(f.a)};
}

nlohmann::json ColorF::WriteJson(const ColorF& c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

void Color32::ReadJson(const nlohmann::json& j, Color32& out, JsonReadContext& ctx) {
    const ColorFields f = ReadColorFields(j, ctx, 255.0);
    auto channel = [&](double v, std::string_view name) {
        if (v < 0 || v > 255 || v != std::floor(v))
            ctx.Fail(fmt::format("channel {} must be a whole number from 0 to 255, not {}", name, v));
        return static_cast<std::uint8_t>(v);
    };
    out = {channel(std::round(f.r), "r"), channel(std::round(f.g), "g"), channel(std::round(f.b), "b"),
           channel(std::round(f.a), "a")};
}

nlohmann::json Color32::WriteJson(const Color32& c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

Color32 ToColor32(const ColorF& c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

ColorF ToColorF(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0.0f) return next->value;
    return prev->value + (next->value - prev->value) * ((time - prev->time) / span);
}

void Curve::ReadJson(const nlohmann::json& j, Curve& out, JsonReadContext& ctx) {
    ReadJsonValue(j, out.keys, ctx);
    for (std::size_t i = 1; i < out.keys.size(); ++i)
        if (out.keys[i].time < out.keys[i - 1].time) {
            JsonReadContext::Scope scope(ctx, i);
            ctx.Fail("curve keys must be in rising time order");
        }
}

nlohmann::json Curve::WriteJson(const Curve& c) { return WriteJsonValue(c.keys); }

}  // namespace terrarch::data
