// The wheel and the keys of a desktop on the camera.
#include "game/world/map/touch/desktop_camera_input.hpp"

#include <cmath>
#include <cstdint>

#include "engine/input/input.hpp"
#include "engine/rx/frame_streams.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::world::map {

using engine::input::KeyCode;
using engine::scene::Vector2;

namespace {

/// 1 while the key of the positive side is held (its arrow or its letter), -1 for the negative, else 0.
float KeyPanAxis(const engine::input::Input& input, KeyCode plus, char plusLetter, KeyCode minus,
                 char minusLetter) {
    const auto held = [&input](KeyCode arrow, char letter) {
        return input.GetKey(arrow) || input.GetKey(static_cast<KeyCode>(letter));
    };
    return (held(plus, plusLetter) ? 1.0f : 0.0f) - (held(minus, minusLetter) ? 1.0f : 0.0f);
}

}  // namespace

void DesktopCameraInput::Initialize() {
    using engine::rx::AddTo;
    AddTo(view_.Scroll().Subscribe(
              [this](const PointerEventData& data) { Zoom(data.position, data.scrollDelta.y); }),
          subscriptions_);
    AddTo(engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { PanByKeys(); }), subscriptions_);
}

void DesktopCameraInput::Zoom(Vector2 at, float notches) {
    if (notches == 0.0f) return;
    // a running pan keeps its anchor: its next move brings the grabbed point back under the finger
    const bool panning = camera_.IsProcessMove();
    if (!panning) camera_.StartMoveCamera(at);
    camera_.CameraZoom(-notches * kWheelZoomVelocity);
    if (panning) return;
    camera_.MoveCamera(at);  // the point grabbed before the zoom back under the pointer
    camera_.StopMoveCamera();
}

void DesktopCameraInput::PanByKeys() {
    const engine::input::Input* input = engine::input::Input::Current();
    if (input == nullptr || !controller_.IsActive() || !controller_.InFocus() || camera_.IsProcessMove())
        return;
    const float x = KeyPanAxis(*input, KeyCode::Right, 'd', KeyCode::Left, 'a');
    const float y = KeyPanAxis(*input, KeyCode::Up, 'w', KeyCode::Down, 's');
    if (x == 0.0f && y == 0.0f) return;
    // pixels, so world units in proportion to the view's size; a diagonal is no faster
    const float pixels = kKeyPanViewsPerSecond * static_cast<float>(input->ScreenHeight()) *
                         time_.UnscaledDeltaTime() / std::sqrt(x * x + y * y);
    const Vector2 centre{static_cast<float>(input->ScreenWidth()) * 0.5f,
                         static_cast<float>(input->ScreenHeight()) * 0.5f};
    // the drag that shows what lies that way pulls the world the other way
    camera_.StartMoveCamera(centre);
    camera_.MoveCamera({centre.x - x * pixels, centre.y - y * pixels});
    camera_.StopMoveCamera();
}

}  // namespace terrarch::world::map
