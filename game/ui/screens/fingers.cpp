// The fingers.
#include "game/ui/screens/fingers.hpp"

#include <cmath>
#include <numbers>

#include "engine/app/frame_loop.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::ui::screens {

// Moves the pointing fingers and makes them tap. Show on a hint or tutorial finger stores a
// position getter and hands callbacks to StartFollowing, which places the finger at once and
// subscribes to the next frame and to every late update. The finger's own object follows the
// target, while FingerAnimator shifts only its picture. Hide leads to StopFollowing, which ends
// both subscriptions, and the two container views call it on their fingers in Awake.
void FingerAnimator::OnEnable() {
    _time = 0;
    engine::ui::UiBehaviour::OnEnable();
}

void FingerAnimator::OnDisable() {
    if (target) target->SetLocalPosition({0, 0, 0});
    engine::ui::UiBehaviour::OnDisable();
}

void FingerAnimator::LateUpdate() {
    const engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    _time += loop ? loop->GetClock().UnscaledDeltaTime() : 0.0f;
    if (!target) return;
    const float phase = std::fmod(_time, kPeriod) / kPeriod;
    // A cosine makes the tap start and end smoothly. At 0.2 s the phase is 0.25 and the offset -4;
    // at 0.4 s the phase is 0.5 and the offset -8, the lowest point; at 0.8 s it is back at 0.
    target->SetLocalPosition({0, -kDepth * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase)), 0});
}

void AFingerView::MoveTo(engine::scene::Vector3 position) { GetTransform().SetPosition(position); }

void AFingerView::StartFollowing(engine::scene::Vector3 position, std::function<void()> onNextFrame,
                                 std::function<void()> follow) {
    MoveTo(position);
    if (animator) animator->SetEnabled(true);
    _shown = true;
    _nextFrame = engine::rx::NextFrame().Subscribe([this, onNextFrame = std::move(onNextFrame)](engine::rx::Unit) {
        canvasGroup->SetAlpha(1.0f);
        onNextFrame();
    });
    _lateUpdate = engine::rx::EveryLateUpdate().Subscribe([follow = std::move(follow)](std::int64_t) { follow(); });
}

void AFingerView::StopFollowing() {
    // Both parts are checked for null, so a finger without them can still be hidden.
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    if (animator) animator->SetEnabled(false);
    _nextFrame.Dispose();
    _lateUpdate.Dispose();
    _shown = false;
}

void FingerHintView::Show(std::unique_ptr<core::IGetter<engine::scene::Vector3>> positionGetter) {
    if (_positionGetter && _positionGetter != positionGetter) _positionGetter->Dispose();
    _positionGetter = std::move(positionGetter);
    // The late-update callback captures this, so it also carries a token that tells whether the
    // finger still exists; once it has expired the callback touches no member.
    const auto life = LifeToken();
    StartFollowing(
        _positionGetter->Value(), [this] { MoveTo(_positionGetter->Value()); },
        [this, life] {
            if (!life.expired()) MoveTo(_positionGetter->Value());
        });
}

void FingerHintView::Hide() {
    StopFollowing();
    // The subscriptions have ended by now, so no callback can ask for a position after the getter
    // is gone.
    if (_positionGetter) _positionGetter->Dispose();
    _positionGetter.reset();
}

void AFingerView::OnDestroy() {
    _nextFrame.Dispose();
    _lateUpdate.Dispose();
    core::UiView::OnDestroy();
}

void FingerHintView::OnDestroy() {
    if (_positionGetter) _positionGetter->Dispose();
    _positionGetter.reset();
    AFingerView::OnDestroy();
}

void FingerView::Show(engine::scene::Transform& view, std::function<engine::scene::Vector3()> positionGetter) {
    GetTransform().SetParent(&view, true);
    _positionGetter = std::move(positionGetter);
    StartFollowing(_positionGetter(), [] {}, [this] { MoveTo(_positionGetter()); });
}

void FingerView::Hide() { StopFollowing(); }

void FingersHintView::Awake() {
    core::UiView::Awake();
    for (FingerHintView* finger : {downFinger, upRightFinger})
        if (finger) finger->Hide();
}

void FingersView::Awake() {
    core::UiView::Awake();
    for (FingerView* finger : {downFinger, upRightFinger, swipeFinger})
        if (finger) finger->Hide();
}

}  // namespace terrarch::ui::screens
