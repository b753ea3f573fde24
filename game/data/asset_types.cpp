// The value types that data tables use for what an editor would hold as assets.
#include "game/data/asset_types.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/general_utils.hpp"
#include "game/data/json_fields.hpp"

namespace terrarch::data {

namespace {

struct ColorFields {
    double r = 0, g = 0, b = 0, a = 1;
    TERRARCH_FIELDS(ColorFields, r, g, b, a)
};

/// The colour as float channels from "#RRGGBB[AA]" or an object of channels scaled by `scale`.
ColorFields ReadColorFields(const nlohmann::json& j, JsonReadContext& ctx, double scale) {
    ColorFields f;
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        ColorF c;
        // Seven characters are the hash and six digits, nine add the alpha pair. The digits
        // themselves are checked by ToColor, whose exception becomes the same failure message.
        bool ok = (text.size() == 7 || text.size() == 9) && text.front() == '#';
        if (ok) {
            try {
                c = core::StringExtensions::ToColor(text);
            } catch (const std::invalid_argument&) {
                ok = false;
            }
        }
        if (!ok) ctx.Fail(fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {}", QuoteJson(j)));
        // Only the string form is multiplied: a full channel of 1.0 becomes 255 for Color32.
        // Channels in an object are taken as written, already in the target's range.
        return {c.r * scale, c.g * scale, c.b * scale, c.a * scale};
    }
    // Set before reading so that an object without an alpha is opaque: 1 for ColorF, 255 for
    // Color32.
    f.a = scale;
    ReadJsonRecord(j, f, ctx);
    return f;
}

}  // namespace

void JsonAdapter<ColorF>::Read(const nlohmann::json& j, ColorF& out, JsonReadContext& ctx) {
    const ColorFields f = ReadColorFields(j, ctx, 1.0);
    out = {static_cast<float>(f.r), static_cast<float>(f.g), static_cast<float>(f.b),
           static_cast<float>(f.a)};
}

nlohmann::json JsonAdapter<ColorF>::Write(const ColorF& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

void JsonAdapter<Color32>::Read(const nlohmann::json& j, Color32& out, JsonReadContext& ctx) {
    const ColorFields f = ReadColorFields(j, ctx, 255.0);
    auto channel = [&](double v, std::string_view name) {
        const double rounded = std::round(v);
        // The small tolerance absorbs float error from the string form, where 128 / 255 * 255 may
        // not come back as exactly 128. A written 127.5 rounds to 128, is 0.5 away and fails.
        if (rounded < 0 || rounded > 255 || std::abs(rounded - v) > 1e-3)
            ctx.Fail(fmt::format("channel {} must be a whole number from 0 to 255, not {}", name, v));
        return static_cast<std::uint8_t>(rounded);
    };
    out = {channel(f.r, "r"), channel(f.g, "g"), channel(f.b, "b"), channel(f.a, "a")};
}

nlohmann::json JsonAdapter<Color32>::Write(const Color32& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

Color32 ToColor32(const ColorF& c) {
    auto byte = [](float v) {
        // Clamping comes first because a value outside 0 to 255 would wrap in the cast. 0.5 gives
        // 127.5, which lround takes to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

ColorF ToColorF(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Times outside the keys hold the end values. These two returns also guarantee that the search
    // below finds neither the first key nor the end, so both next and next - 1 are valid.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0.0f) return next->value;
    // With keys (0, 10) and (2, 20), time 0.5 is a quarter of the span and gives 12.5. Where two
    // inner keys share a time, the search passes both, so the curve steps to the later one's value
    // at that moment.
    return prev->value + (next->value - prev->value) * ((time - prev->time) / span);
}

void Curve::ReadJson(const nlohmann::json& j, Curve& out, JsonReadContext& ctx) {
    ReadJsonValue(j, out.keys, ctx);
    // Evaluate's binary search depends on this order. Equal times are accepted, and an empty or
    // single-key curve passes without a check. The scope adds the index of the offending key to
    // the error's position.
    for (std::size_t i = 1; i < out.keys.size(); ++i)
        if (out.keys[i].time < out.keys[i - 1].time) {
            JsonReadContext::Scope scope(ctx, i);
            ctx.Fail("curve keys must be in rising time order");
        }
}

nlohmann::json Curve::WriteJson(const Curve& c) {
    return WriteJsonValue(c.keys);
}

}  // namespace terrarch::data
