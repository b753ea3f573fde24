// The counting text, the icon shake and the rectangle repeater.
#include "game/ui/framework/ui_behaviours.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/tween_material_extensions.hpp"

namespace terrarch::ui::framework {

// The span depends on how far apart the two numbers are, not on which is larger: 80 to 100 and 100
// to 80 both read the curve at 1 - 80/100 = 0.2, while 0 to 50 reads it at 1.
void TextAnimationCurveChanger::AnimateValue(int fromValue, int toValue) {
    // Two zeros would divide 0 by 0 below. Returning here also leaves a count that is already
    // running untouched.
    if (fromValue == 0 && toValue == 0) return;
    const float low = static_cast<float>(std::min(fromValue, toValue));
    const float high = static_cast<float>(std::max(fromValue, toValue));
    _animationTime = animationCurve.Evaluate(1.0f - low / high);
    _elapsedTime = 0;
    // The old subscription must end first, or two counts would both advance _elapsedTime and write
    // to the same text.
    _animationDisposable.Dispose();
    _animationDisposable = engine::rx::EveryUpdate().Subscribe(
        [this, fromValue, toValue](std::int64_t) { Step(fromValue, toValue); });
}

void TextAnimationCurveChanger::Step(int fromValue, int toValue) {
    const engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    _elapsedTime += loop != nullptr ? loop->GetClock().DeltaTime() : 0.0f;
    // A duration of 0 (or less) from the curve shows the target at once, also in a frame without time.
    const float t = _animationTime > 0 ? std::clamp(_elapsedTime / _animationTime, 0.0f, 1.0f) : 1.0f;
    // The cast drops the fraction, so 0 to 10 at t = 0.55 shows 5.
    int value = static_cast<int>(static_cast<float>(fromValue) + static_cast<float>(toValue - fromValue) * t);
    const bool done = std::fabs(t - 1.0f) < 0.001f;
    // Within the tolerance the interpolated value can still fall short: 0 to 100 at t = 0.9995
    // truncates to 99. Large integers also lose digits as float, so the exact target is written.
    if (done) value = toValue;
    if (text != nullptr) text->SetText(std::to_string(value));
    if (done) _animationDisposable.Dispose();
}

// The per-frame callback holds a plain pointer to this object, so it has to stop before the object
// goes away.
void TextAnimationCurveChanger::OnDestroy() {
    _animationDisposable.Dispose();
    engine::ui::UiBehaviour::OnDestroy();
}

int SpriteShakeBehaviour::SpeedProperty() {
    static const int id = engine::render::Material::PropertyToId("_Speed");
    return id;
}

int SpriteShakeBehaviour::StrengthProperty() {
    static const int id = engine::render::Material::PropertyToId("_Strength");
    return id;
}

void SpriteShakeBehaviour::ShakeIcon() {
    // Tweens left from an earlier shake would keep pulling the same two properties toward 0
    // against the new start values.
    _shakeDisposable.Dispose();
    const std::shared_ptr<engine::render::Material> material =
        iconImage != nullptr ? iconImage->GetMaterial() : nullptr;
    if (!material) {
        engine::app::Log::Error("[SpriteShakeBehaviour] No icon material to shake on \"{}\"",
                                GetGameObject().Name());
        return;
    }
    material->SetFloat(SpeedProperty(), startShakeSpeed);
    material->SetFloat(StrengthProperty(), startShakeStrength);
    using core::TweenMaterialExtensions::VelmoFloat;
    std::optional<engine::tween::Tweener<float>> speed =
        VelmoFloat(material, 0.0f, SpeedProperty(), shakeFadingTime);
    std::optional<engine::tween::Tweener<float>> strength =
        VelmoFloat(material, 0.0f, StrengthProperty(), shakeFadingTime);
    // The callback keeps its own copies of both tween handles, and an empty one is skipped.
    _shakeDisposable = engine::rx::Disposable([speed, strength]() mutable {
        if (speed) speed->Kill();
        if (strength) strength->Kill();
    });
}

void RectRepeaterBehaviour::Awake() {
    _rectTransform = &GetRectTransform();
}

// Copying in LateUpdate picks up moves the target made in this frame's Update; copying in Update
// could trail by a frame, depending on call order.
void RectRepeaterBehaviour::LateUpdate() {
    if (targetRect == nullptr || _rectTransform == nullptr) return;
    // Size first: a resize re-places a rectangle from its anchors, which would undo the move.
    _rectTransform->SetSizeDelta(targetRect->GetRect().Size());
    _rectTransform->GetTransform().SetPosition(targetRect->GetTransform().Position());
}

}  // namespace terrarch::ui::framework
