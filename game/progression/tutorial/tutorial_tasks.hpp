// The leaves of the tutorial's step trees: they open and close the tutorial windows, place the highlight
// mask, wait for the player's clicks, toggles and map taps, and mark the step as completed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bt/behaviour_tree.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/ecs/generated/tutorial_entity.hpp"
#include "game/ui/framework/window_layer.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
class Button;
class RectTransform;
class Toggle;
}  // namespace terrarch::engine::ui
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::ui::screens {
class TutorialBackgroundView;
}
namespace terrarch::world::map {
class IDrawView;
class ICameraService;
}  // namespace terrarch::world::map

namespace terrarch::progression {

/// An instant task: its work, then Success.
class AInstantTask : public engine::bt::Task {
  public:
    using Task::Task;

  protected:
    engine::bt::TaskStatus OnUpdate() final {
        Run();
        return engine::bt::TaskStatus::Success;
    }
    virtual void Run() = 0;
};

/// Opens the window bound as TWindow on the local layer.
template <typename TWindow>
class OpenWindowTask final : public AInstantTask {
  public:
    explicit OpenWindowTask(engine::di::SignalBus& signalBus) : AInstantTask("open window"), _signalBus(signalBus) {}

  protected:
    void Run() override { ui::framework::OpenWindow<TWindow>(_signalBus, ui::framework::EWindowLayer::Local); }

  private:
    engine::di::SignalBus& _signalBus;
};

/// The message window with an icon.
class OpenTutorialWindowTask final : public AInstantTask {
  public:
    OpenTutorialWindowTask(engine::di::SignalBus& signalBus, std::string message, core::SignalSprite icon)
        : AInstantTask("open tutorial window"), _signalBus(signalBus), _message(std::move(message)),
          _icon(std::move(icon)) {}

  protected:
    void Run() override;

  private:
    engine::di::SignalBus& _signalBus;
    std::string _message;
    core::SignalSprite _icon;
};

/// The text window.
class OpenTextTutorialWindowTask final : public AInstantTask {
  public:
    OpenTextTutorialWindowTask(engine::di::SignalBus& signalBus, std::string message)
        : AInstantTask("open text tutorial window"), _signalBus(signalBus), _message(std::move(message)) {}

  protected:
    void Run() override;

  private:
    engine::di::SignalBus& _signalBus;
    std::string _message;
};

/// One window back on the local layer.
class BackWindowTask final : public AInstantTask {
  public:
    explicit BackWindowTask(engine::di::SignalBus& signalBus) : AInstantTask("back window"), _signalBus(signalBus) {}

  protected:
    void Run() override { ui::framework::BackWindow(_signalBus, ui::framework::EWindowLayer::Local); }

  private:
    engine::di::SignalBus& _signalBus;
};

/// Places the background's mask over the target, asked for when the task runs: its size (1, 1) × scale
/// plus the offset, its centre the centre of the target's rectangle.
class ShowMaskImageTask final : public AInstantTask {
  public:
    ShowMaskImageTask(ui::screens::TutorialBackgroundView& background,
                      std::function<engine::ui::RectTransform&()> target, float scaleFactor,
                      engine::scene::Vector2 sizeOffset = {})
        : AInstantTask("show mask image"), _background(background), _target(std::move(target)),
          _scaleFactor(scaleFactor), _sizeOffset(sizeOffset) {}

  protected:
    void Run() override;

  private:
    ui::screens::TutorialBackgroundView& _background;
    std::function<engine::ui::RectTransform&()> _target;
    float _scaleFactor;
    engine::scene::Vector2 _sizeOffset;
};

/// Hides the mask and its outline.
class HideMaskImageTask final : public AInstantTask {
  public:
    explicit HideMaskImageTask(ui::screens::TutorialBackgroundView& background)
        : AInstantTask("hide mask image"), _background(background) {}

  protected:
    void Run() override;

  private:
    ui::screens::TutorialBackgroundView& _background;
};

/// Waits for the first click of the background after it starts, which closes the message (one back).
class WaitTutorialViewClosedTask final : public engine::bt::Task {
  public:
    WaitTutorialViewClosedTask(ui::screens::TutorialBackgroundView& background, engine::di::SignalBus& signalBus)
        : Task("wait tutorial view closed"), _background(background), _signalBus(signalBus) {}

  protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnExit() override { _subscription.Dispose(); }

  private:
    ui::screens::TutorialBackgroundView& _background;
    engine::di::SignalBus& _signalBus;
    engine::rx::Disposable _subscription;
    bool _done = false;
};

/// Waits for the first click of the button after it starts; earlier clicks do not count.
class WaitClickOnButtonTask final : public engine::bt::Task {
  public:
    explicit WaitClickOnButtonTask(std::function<engine::ui::Button&()> button)
        : Task("wait click on button"), _button(std::move(button)) {}

  protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnExit() override { _subscription.Dispose(); }

  private:
    std::function<engine::ui::Button&()> _button;
    engine::rx::Disposable _subscription;
    bool _done = false;
};

/// Success while the toggle is on.
class WaitToggleActiveTask final : public engine::bt::Task {
  public:
    explicit WaitToggleActiveTask(std::function<engine::ui::Toggle&()> toggle)
        : Task("wait toggle active"), _toggle(std::move(toggle)) {}

  protected:
    engine::bt::TaskStatus OnUpdate() override;

  private:
    std::function<engine::ui::Toggle&()> _toggle;
};

/// Three update frames after each pointer-up on the map it looks for a Human on the map; done once there
/// is one. The camera is held still meanwhile.
class WaitDrawClickCompleteActiveTask final : public engine::bt::Task {
  public:
    static constexpr int kCheckAfterFrames = 3;
    WaitDrawClickCompleteActiveTask(world::map::IDrawView& drawView, ecs::core::IGameUtils& gameUtils,
                                    world::map::ICameraService& cameraService)
        : Task("wait draw click complete"), _drawView(drawView), _gameUtils(gameUtils), _cameraService(cameraService) {}

  protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnExit() override { _subscription.Dispose(); }

  private:
    void Check();

    world::map::IDrawView& _drawView;
    ecs::core::IGameUtils& _gameUtils;
    world::map::ICameraService& _cameraService;
    engine::rx::Disposable _subscription;
    engine::rx::CompositeDisposable _checks;  // checks scheduled before the exit still run
    bool _done = false;
};

/// Done when the last pointer-up on the map moved more than 25 screen pixels from its press.
class WaitDrawSwipeCompleteActiveTask final : public engine::bt::Task {
  public:
    static constexpr float kSwipePixels = 25.0f;
    explicit WaitDrawSwipeCompleteActiveTask(world::map::IDrawView& drawView)
        : Task("wait draw swipe complete"), _drawView(drawView) {}

  protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnExit() override { _subscription.Dispose(); }

  private:
    world::map::IDrawView& _drawView;
    engine::rx::Disposable _subscription;
    bool _done = false;
};

/// Marks the step as completed; the next step follows in the next frame.
class CompleteTutorialStepTask final : public AInstantTask {
  public:
    explicit CompleteTutorialStepTask(ecs::generated::TutorialEntity& entity)
        : AInstantTask("complete tutorial step"), _entity(entity) {}

  protected:
    void Run() override { _entity.IsCompleted(true); }

  private:
    ecs::generated::TutorialEntity& _entity;
};

}  // namespace terrarch::progression
