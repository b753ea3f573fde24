// The desktop's means on the touch model: the wheel over the world zooms the camera as a pinch does, about
// the world point under the pointer, and the arrow keys and WASD pan it as a drag does.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::ecs::core {
class ITimeProvider;
}

namespace terrarch::world::map {

class DrawController;
class DrawView;
class ICameraService;

/// Works through the camera service, within its clamps (the settings' sizes, the map's rectangle), and
/// leaves a pan in progress (a finger or the mouse on the surface) to its own anchor.
class DesktopCameraInput final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    static constexpr float kWheelZoomVelocity = 1.0f;  // the zoom velocity of one wheel notch
    static constexpr float kKeyPanViewsPerSecond =
        0.75f;  // of the screen's height, so the view's size in world units

    using Inject =
        engine::di::Inject<DrawView&, DrawController&, ICameraService&, const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<engine::di::IInitializable, engine::di::IDisposable>;

    DesktopCameraInput(DrawView& view, DrawController& controller, ICameraService& camera,
                       const ecs::core::ITimeProvider& time)
        : view_(view), controller_(controller), camera_(camera), time_(time) {}

    /// Hears the wheel over the touch surface, and the keys every frame.
    void Initialize() override;
    void Dispose() override { subscriptions_.Dispose(); }

    /// `notches` of the wheel at the screen point `at` (pixels): away from the player zooms in.
    void Zoom(engine::scene::Vector2 at, float notches);
    /// Pans for the arrow keys and WASD held now, while the touch surface is shown and has the focus.
    void PanByKeys();

  private:
    DrawView& view_;
    DrawController& controller_;
    ICameraService& camera_;
    const ecs::core::ITimeProvider& time_;
    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace terrarch::world::map
