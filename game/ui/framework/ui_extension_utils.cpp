// Gradient colour helpers and the shine tween.
#include "game/ui/framework/ui_extension_utils.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.hpp"
#include "engine/ui/shine_effect.hpp"

namespace terrarch::ui::framework {

namespace UiExtensionUtils {

// Colour arithmetic for a gradient effect, plus a tween factory for the shine effect.
// GradientValue turns a vertex position into a distance; BlendColor takes a colour that is already
// chosen and merges it channel by channel through BlendChannel and Channel. Nothing here keeps
// state, so the colour helpers can be called in any order.
float GradientValue(engine::scene::Vector3 v, float centerX, float centerY, float width, float height,
                    float offset) {
    const double x = std::fabs(v.x - centerX) * width;
    const double y = std::fabs(v.y - centerY) * height;
    return 2.0f * std::sqrt(static_cast<float>(x * x + y * y)) - offset;
}

namespace {
// A channel value kept to 0..255 and truncated; the lower bound only guards a negative gradient colour.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

std::uint8_t BlendChannel(Blend blend, std::uint8_t a, float b) {
    switch (blend) {
        // Add with a = 100 and b = 0.5 gives 100 + 127.5 = 227.5, stored as 227.
        case Blend::Add:
            return Channel(static_cast<float>(a) + b * 255.0f);
        case Blend::Multiply:
            return Channel(static_cast<float>(a) / 255.0f * b * 255.0f);
        case Blend::Override:
        default:
            return Channel(b * 255.0f);
    }
}
}  // namespace

void BlendColor(Blend blend, engine::render::Color a, const core::Color& b, engine::render::Color& r) {
    // `a` is a copy, so a caller may pass one colour as both `a` and `r`; this reset does not
    // disturb the channels read below.
    r = {0, 0, 0, 0};
    r.r = BlendChannel(blend, a.r, b.r);
    r.g = BlendChannel(blend, a.g, b.g);
    r.b = BlendChannel(blend, a.b, b.b);
    r.a = BlendChannel(blend, a.a, b.a);
}

}  // namespace UiExtensionUtils

namespace UiEffectTweenExtensions {

engine::tween::Tweener<float> DoYOffset(engine::ui::ShineEffect& effect, float endValue, float duration) {
    // The two lambdas run after this call returns, so they capture the address by value; the life
    // token ends the tween with the effect.
    engine::ui::ShineEffect* target = &effect;
    return engine::tween::detail::MakeValueTween<float>([target] { return target->YOffset(); },
                                                        [target](const float& y) { target->SetYOffset(y); },
                                                        endValue, duration, effect.LifeToken(), true);
}

}  // namespace UiEffectTweenExtensions

}  // namespace terrarch::ui::framework
