// The pop-up value text.
#include "game/ecs/core/pop_up_value_text.hpp"

#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"

namespace terrarch::ecs::core::Impls {

// The view starts hidden through its alpha alone; its object stays active.
void PopUpValueTextItemView::Awake() {
    _transform = &GetTransform();
    SetElementVisible(false);
}

void PopUpValueTextItemView::SetElementVisible(bool visible) { canvasGroup_.SetAlpha(visible ? 1.0f : 0.0f); }

// The position is a copy, so raising it leaves the caller's vector alone. An amount of 5 shows as
// "+5".
void PopUpValueTextItemView::Initialize(int amount, engine::scene::Vector3 position) {
    position.y += STARTING_Y_OFFSET;
    GetTransform().SetPosition(position);
    valueText_.SetText("+" + std::to_string(amount));
}

void PopUpValueTextItemView::PopUpInPosition() {
    SetElementVisible(true);
    auto& t = _transform ? *_transform : GetTransform();
    // Initialize has already added the offset once. For a world position at y 100 the text starts
    // at 155 and ends at 155 + 55 + 150 = 360.
    const float to = t.Position().y + STARTING_Y_OFFSET + LENGTH_TRAJECTORY;
    auto fade = engine::tween::Fade(canvasGroup_, 0.0f, TIME_FADING);
    fade.SetDelay(DELAY_BEFORE_FADING);
    auto sequence = engine::tween::Sequence::Create();
    // Join runs the fade beside the move. The fade is over at 1.5 + 0.5 = 2 seconds, the move at
    // 3, so the view is given back one second after it has become invisible.
    sequence.Append(engine::tween::MoveY(t, to, TIME_MOVING)).Join(fade);
    sequence.OnComplete([this] {
        if (_despawn) _despawn();
    });
}

}  // namespace terrarch::ecs::core::Impls
