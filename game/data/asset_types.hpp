// The value types that data tables use for what an editor would hold as assets: colours, curves, and
// sprites, tiles, materials and view templates named by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "game/core/spatial_types.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// A sprite by id (resolved by the renderer's sprite catalogue).
using SpriteId = std::string;
/// A tile-map tile by id.
using TileId = std::string;
/// A rendering material by id.
using MaterialId = std::string;
/// A view template (an object that pools copy) by id.
using PrefabId = std::string;

/// An RGBA colour of four float channels, 0 to 1. In JSON an object {"r","g","b","a"} (alpha 1 when
/// absent) or "#RRGGBB[AA]".
using ColorF = core::Color;
/// An RGBA colour of four byte channels. In JSON an object {"r","g","b","a"} or "#RRGGBB[AA]".
using Color32 = engine::render::Color;

/// Float channels to bytes: each clamped to 0..1, times 255, to the nearest integer.
Color32 ToColor32(const ColorF& c);
/// Byte channels to floats: each byte / 255.
ColorF ToColorF(const Color32& c);

template <>
struct JsonAdapter<ColorF> {
    static void Read(const nlohmann::json& j, ColorF& out, JsonReadContext& ctx);
    static nlohmann::json Write(const ColorF& c);
};

template <>
struct JsonAdapter<Color32> {
    static void Read(const nlohmann::json& j, Color32& out, JsonReadContext& ctx);
    static nlohmann::json Write(const Color32& c);
};

struct CurveKey {
    float time = 0;
    float value = 0;
    TERRARCH_FIELDS(CurveKey, time, value)
};

/// A curve given by its keys, in rising time order; linear between keys, flat beyond the ends.
struct Curve {
    std::vector<CurveKey> keys;

    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    static void ReadJson(const nlohmann::json& j, Curve& out, JsonReadContext& ctx);
    static nlohmann::json WriteJson(const Curve& c);
};

}  // namespace terrarch::data
