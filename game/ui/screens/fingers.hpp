// Pointing fingers over the interface: the hint fingers of the hint flows and the tutorial's fingers. A
// shown finger follows the position its getter gives every frame and fades in one frame after it was
// shown, so that it never flashes at a stale place.
#pragma once

#include <functional>
#include <memory>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/core/ui_view.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::ui {
class CanvasGroup;
}

namespace terrarch::ui::screens {

/// A finger's looping tap: while enabled, its target bobs down and up about where it rests.
class FingerAnimator final : public engine::ui::UiBehaviour {
  public:
    static constexpr float kPeriod = 0.8f;   // seconds of one tap
    static constexpr float kDepth = 8.0f;    // canvas units of its lowest point

    engine::scene::Transform* target = nullptr;  // editor data: the finger's picture

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    float _time = 0;
};

/// What the two kinds of finger share: the animator, the fade and the two frame subscriptions.
class AFingerView : public core::UiView {
  public:
    // Editor data.
    FingerAnimator* animator = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    engine::ui::CanvasGroup& CanvasGroup() const { return *canvasGroup; }
    /// Shown: the animator runs and the getter is followed.
    bool IsShown() const { return _shown; }

  protected:
    /// Moves to `position` now, runs the animator, fades in on the next frame (calling `onNextFrame`
    /// there), and from then on moves to what `follow` says every late update. Replaces a follow that ran.
    void StartFollowing(engine::scene::Vector3 position, std::function<void()> onNextFrame,
                        std::function<void()> follow);
    /// Alpha 0, animator off, both subscriptions ended.
    void StopFollowing();
    void MoveTo(engine::scene::Vector3 position);
    /// Only the subscriptions end: the parts may be gone already.
    void OnDestroy() override;

  private:
    engine::rx::Disposable _nextFrame;
    engine::rx::Disposable _lateUpdate;
    bool _shown = false;
};

/// A hint finger: its getter watches the element it points at, so a destroyed element sends the finger
/// far off screen instead of failing.
class FingerHintView final : public AFingerView {
  public:
    void Show(std::unique_ptr<core::IGetter<engine::scene::Vector3>> positionGetter);
    /// Hiding a finger never shown does nothing harmful.
    void Hide();

  protected:
    /// Ends the getter's watch too.
    void OnDestroy() override;

  private:
    std::unique_ptr<core::IGetter<engine::scene::Vector3>> _positionGetter;
};

/// A tutorial finger: re-parented under the view it points into, following a plain function.
class FingerView final : public AFingerView {
  public:
    void Show(engine::scene::Transform& view, std::function<engine::scene::Vector3()> positionGetter);
    void Hide();

  private:
    std::function<engine::scene::Vector3()> _positionGetter;
};

/// Both hidden at creation.
class FingersHintView final : public core::UiView {
  public:
    FingerHintView* downFinger = nullptr;
    FingerHintView* upRightFinger = nullptr;

  protected:
    void Awake() override;
};

/// All three hidden at creation; handed to the tutorial's steps.
class FingersView final : public core::UiView {
  public:
    FingerView* downFinger = nullptr;
    FingerView* upRightFinger = nullptr;
    FingerView* swipeFinger = nullptr;

  protected:
    void Awake() override;
};

/// Listed first by the windows whose hint flows point at their elements.
class FingersHintController final : public framework::UiController<FingersHintView> {
  public:
    using Inject = engine::di::Inject<FingersHintView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    explicit FingersHintController(FingersHintView& view) : framework::UiController<FingersHintView>(view) {}
    /// The view, as the hint flows ask for it.
    screens::FingersHintView& Fingers() const { return View; }
};

}  // namespace terrarch::ui::screens
