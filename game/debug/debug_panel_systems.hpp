// The debug systems of the panel: its buttons, the time-scale slider, the readouts, the console button,
// the H key that hides every canvas and the camera size clamp.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/rx/disposable.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::engine::ui {
class Canvas;
}
namespace terrarch::core {
class ICanvasHolder;
class IGameCanvasHolder;
class ISceneCamera;
}  // namespace terrarch::core
namespace terrarch::data {
class ICameraSettingDatabase;
class IDailyEnergyDatabase;
class ITechnologyDatabase;
}  // namespace terrarch::data
namespace terrarch::ui::screens {
class IRestoreEnergyButtonHandler;
class SlotsController;
}  // namespace terrarch::ui::screens
namespace terrarch::progression {
class ISlotMachineService;
}
namespace terrarch::persistence {
class IBalanceState;
class ITechnologiesState;
}
namespace terrarch::platform {
class ILocalNotificationService;
}
namespace terrarch::ecs::core {
class IDateTimeProvider;
}

namespace terrarch::debug {

class DebugView;
class ILogConsole;

/// Enables or disables every canvas of `scene`, inactive objects included, except `except` (nullable).
void SetCanvasesEnabled(engine::scene::Scene& scene, bool enabled, const engine::ui::Canvas* except);

/// The open button shows and hides the panel; the hide button steps through hiding the panel and the
/// overlays, then every other canvas, then showing everything again.
class DebugButtonSystem final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<DebugView&>;
    explicit DebugButtonSystem(DebugView& view) : view_(view) {}

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

    /// Clicks of the hide button so far in the current cycle (0, 1 or 2).
    std::int32_t HideClicks() const { return hideClicks_; }

  private:
    void OnHideClick();
    void SetPanelShown(bool shown);

    DebugView& view_;
    engine::rx::CompositeDisposable subscriptions_;
    std::int32_t hideClicks_ = 0;
};

/// The console button toggles the log console's window.
class LogConsoleDebugButton final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<DebugView&, ILogConsole&>;
    LogConsoleDebugButton(DebugView& view, ILogConsole& console) : view_(view), console_(console) {}

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

  private:
    DebugView& view_;
    ILogConsole& console_;
    engine::rx::CompositeDisposable subscriptions_;
};

/// The open-all-technologies button learns every technology of the technology table.
class DebugTechnologiesSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject =
        engine::di::Inject<DebugView&, const data::ITechnologyDatabase&, persistence::ITechnologiesState&>;
    DebugTechnologiesSystem(DebugView& view, const data::ITechnologyDatabase& technologies,
                            persistence::ITechnologiesState& state)
        : view_(view), technologies_(technologies), state_(state) {}

    /// Listens to the button; a world start again replaces the subscription.
    void Initialize() override;

  private:
    DebugView& view_;
    const data::ITechnologyDatabase& technologies_;
    persistence::ITechnologiesState& state_;
    engine::rx::Disposable subscription_;
};

/// A combination button credits that combination's win and shows it as a spin of the slot window.
class DebugSlotCombinationSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<DebugView&, ui::screens::SlotsController&, persistence::IBalanceState&,
                                      progression::ISlotMachineService&>;
    DebugSlotCombinationSystem(DebugView& view, ui::screens::SlotsController& slotsController,
                               persistence::IBalanceState& balance, progression::ISlotMachineService& machine)
        : view_(view), slotsController_(slotsController), balance_(balance), machine_(machine) {}

    /// Listens to the buttons; a world start again replaces the subscription.
    void Initialize() override;
    void OnCombinationClick(data::EReelSymbolType symbol);

  private:
    DebugView& view_;
    ui::screens::SlotsController& slotsController_;
    persistence::IBalanceState& balance_;
    progression::ISlotMachineService& machine_;
    engine::rx::Disposable subscription_;
};

/// The nullify-restore-energy button ends the restore-energy button's cool-down at once.
class DebugRestoreEnergySystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<DebugView&, ui::screens::IRestoreEnergyButtonHandler&>;
    DebugRestoreEnergySystem(DebugView& view, ui::screens::IRestoreEnergyButtonHandler& handler)
        : view_(view), handler_(handler) {}

    /// Listens to the button; a world start again replaces the subscription.
    void Initialize() override;

  private:
    DebugView& view_;
    ui::screens::IRestoreEnergyButtonHandler& handler_;
    engine::rx::Disposable subscription_;
};

/// The daily-limit button fills the energy up to the current era's daily-energy limit.
class DebugDailyEnergySystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<DebugView&, const data::IDailyEnergyDatabase&,
                                      persistence::IBalanceState&, persistence::ITechnologiesState&>;
    DebugDailyEnergySystem(DebugView& view, const data::IDailyEnergyDatabase& dailyEnergy,
                           persistence::IBalanceState& balance, persistence::ITechnologiesState& technologies)
        : view_(view), dailyEnergy_(dailyEnergy), balance_(balance), technologies_(technologies) {}

    /// Listens to the button; a world start again replaces the subscription.
    void Initialize() override;

  private:
    DebugView& view_;
    const data::IDailyEnergyDatabase& dailyEnergy_;
    persistence::IBalanceState& balance_;
    persistence::ITechnologiesState& technologies_;
    engine::rx::Disposable subscription_;
};

/// The "Local push" button schedules the energy notification 30 seconds ahead, its texts untranslated.
class DebugLocalPushNotificationSystem final : public engine::ecs::IInitializeSystem {
  public:
    static constexpr int kDelaySeconds = 30;
    using Inject = engine::di::Inject<DebugView&, platform::ILocalNotificationService&,
                                      const ecs::core::IDateTimeProvider&>;
    DebugLocalPushNotificationSystem(DebugView& view, platform::ILocalNotificationService& notifications,
                                     const ecs::core::IDateTimeProvider& dates)
        : view_(view), notifications_(notifications), dates_(dates) {}
    void Initialize() override;

  private:
    DebugView& view_;
    platform::ILocalNotificationService& notifications_;
    const ecs::core::IDateTimeProvider& dates_;
    engine::rx::Disposable subscription_;
};

/// The slider sets the engine's time scale to a whole number from 1 to 10; every world start begins at 1.
class DebugTimeScaleSystem final : public engine::ecs::IInitializeSystem, public ecs::core::IDisposeSystem {
  public:
    static constexpr float MIN_VALUE = 1;
    static constexpr float MAX_VALUE = 10;
    using Inject = engine::di::Inject<DebugView&>;
    explicit DebugTimeScaleSystem(DebugView& view) : view_(view) {}

    void Initialize() override;
    void Dispose() override { subscription_.Dispose(); }

  private:
    DebugView& view_;
    engine::rx::Disposable subscription_;
};

/// "FPS: n" every half second of game time, n from the frame's unscaled length.
class DebugFpsSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 0.5f;
    using Inject = engine::di::Inject<DebugView&, const ecs::core::ITimeProvider&>;
    DebugFpsSystem(DebugView& view, const ecs::core::ITimeProvider& timeProvider)
        : IntervalExecuteSystem(timeProvider, kInterval, "DebugFpsSystem"), view_(view) {}

  protected:
    void UpdateInterval() override;

  private:
    DebugView& view_;
};

/// "TAM: " the resident and "TRM: " the virtual size of the process, every frame.
class DebugMemorySystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<DebugView&>;
    explicit DebugMemorySystem(DebugView& view) : view_(view) {}
    void Update() override;

  private:
    DebugView& view_;
};

/// The H key hides every canvas of the game scene, the debug panel's included, and shows them again.
class DebugUiHider final : public engine::ecs::IUpdateSystem {
  public:
    /// The game canvas only leads to the scene whose canvases the key switches.
    using Inject = engine::di::Inject<core::IGameCanvasHolder&>;
    explicit DebugUiHider(core::IGameCanvasHolder& canvasHolder);
    void Update() override;
    bool IsHidden() const { return isHidden_; }

  private:
    core::ICanvasHolder& canvasHolder_;
    bool isHidden_ = false;
};

/// Keeps the scene camera's size within the camera settings every frame. The wheel is not read here: it
/// zooms the camera in every build (the desktop's camera input), and a second zoom would double each step.
class DebugCameraZoomSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<core::ISceneCamera&, const data::ICameraSettingDatabase&>;
    DebugCameraZoomSystem(core::ISceneCamera& camera, const data::ICameraSettingDatabase& settings)
        : camera_(camera), settings_(settings) {}
    void Update() override;

  private:
    core::ISceneCamera& camera_;
    const data::ICameraSettingDatabase& settings_;
};

}  // namespace terrarch::debug
