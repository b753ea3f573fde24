// Colour helpers of the gradient effect, and the tween of a shine effect's offset.
#pragma once

#include <cstdint>

#include "engine/render/color.hpp"
#include "engine/scene/vector.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/spatial_types.hpp"

namespace terrarch::engine::ui {
class ShineEffect;
}

namespace terrarch::ui::framework {

namespace UiExtensionUtils {

/// How a gradient colour meets a vertex colour.
enum class Blend : std::int32_t { Override = 0, Add = 1, Multiply = 2 };

/// 2 x the distance of `v` from the centre, each axis scaled by its size, minus `offset`; the squares
/// are taken in double precision, the rest in single.
float GradientValue(engine::scene::Vector3 v, float centerX, float centerY, float width, float height,
                    float offset);
/// Each channel of `r`: Add gives min(a + b x 255, 255), Multiply min(a / 255 x b x 255, 255), Override
/// (and an unknown blend) min(b x 255, 255), truncated to a whole number; `a` is 0..255, `b` 0..1.
void BlendColor(Blend blend, engine::render::Color a, const core::Color& b, engine::render::Color& r);

}  // namespace UiExtensionUtils

namespace UiEffectTweenExtensions {

/// A tween of the effect's y offset from its current value to `endValue` over `duration`; it dies with the
/// effect. The caller configures and plays it.
engine::tween::Tweener<float> DoYOffset(engine::ui::ShineEffect& effect, float endValue, float duration);

}  // namespace UiEffectTweenExtensions

}  // namespace terrarch::ui::framework
