// Energy on the slot screen: the energy panel (the bar, the energy above the limit, the amount and time of
// the next regeneration step), the restore-energy button that the HUD and the slot window share (a watched
// video grants energy, then a cool-down), and the windows "RestoreEnergy" and "TimeIsNotOver".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/progression/services/energy_timer_handler.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::data {
// Views hold the widgets and offer setters for what is shown, while handlers keep the state and
// receive their view only later, through Initialize. RestoreEnergyButtonPanelController joins the
// two sides by passing its own view to the handler it was given. Services reach handlers and
// controllers as injected references, and each window supplies a fixed name and its controllers.
// Time left is fractional seconds in the two panel handlers, but whole seconds at the button view
// and in the "TimeIsNotOver" window. Subscriptions and running timers are kept in members so that
// they can be ended on purpose.
class IDailyEnergyDatabase;
class IRestoreEnergyDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IDateTimeProvider;
}
namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
// Declarations are enough for the widgets, because the views only store pointers to them and
// return references. Code that calls a widget's methods has to include that widget's own header.
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::persistence {
class IBalanceState;
class IRestoreEnergyState;
class ITechnologiesState;
}  // namespace terrarch::persistence
namespace terrarch::platform {
class IAdService;
}
namespace terrarch::progression {
class IRewardService;
}

namespace terrarch::ui::screens {

/// "hh:mm:ss" of whole seconds (hours past 23 wrap into days, which are not shown).
std::string FormatHoursMinutesSeconds(std::int64_t seconds);
/// "mm:ss": the minutes within the hour and the seconds.
std::string FormatMinutesSeconds(std::int64_t seconds);

/// Every click of the buttons plays the interface's "Click", until the subscriptions end.
void AddClickSounds(engine::rx::CompositeDisposable& disposables, std::initializer_list<engine::ui::Button*> buttons);

// ---- energy panel

class SlotsEnergyView final : public core::UiView, public platform::ILocalizable {
  public:
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    // The widget pointers are null until they are filled in from outside, so the setters below may
    // only be used on a view that has been wired.
    engine::ui::Slider* spinCountSlider = nullptr;
    engine::ui::Text* spinCountSliderText = nullptr;
    engine::ui::Text* addSpinsInfoText = nullptr;  // "slots.addition.energy"
    engine::ui::CanvasGroup* restorePanelGroup = nullptr;
    engine::ui::Text* restoreEnergyCountText = nullptr;
    engine::ui::Text* restoreEnergyTimerText = nullptr;  // "restore.energy.timer"

    void UpdateEnergySlider(std::int32_t energy, std::int32_t maxEnergy);
    void SetTimerActive(bool isActive);
    void SetRestoreEnergyCount(std::int32_t count);
    // Takes fractional seconds, while the formatters above take whole ones, so the fraction has to
    // be dropped or rounded on the way to the text.
    void SetRestoreTimer(double remainingTime);
};

// Adds no members; it gives the container and the users of the panel a contract of its own to ask
// for, without naming the concrete handler.
class ISlotsEnergyHandler : public framework::IPanelHandler<SlotsEnergyView> {};

// Plays two roles: the screen binds the panel through one contract, and the energy timer reports
// through the other. Both must reach the same object, since the timer values stored by one role
// are shown on the view bound by the other.
class SlotsEnergyHandler final : public framework::APanelHandler<SlotsEnergyView>,
                                 public ISlotsEnergyHandler,
                                 public progression::IEnergyTimerHandler {
  public:
    using Inject = engine::di::Inject<persistence::ITechnologiesState&, persistence::IBalanceState&,
                                      const data::IDailyEnergyDatabase&>;
    using Contracts = engine::di::Contracts<ISlotsEnergyHandler, progression::IEnergyTimerHandler>;
    SlotsEnergyHandler(persistence::ITechnologiesState& technologiesState, persistence::IBalanceState& balanceState,
                       const data::IDailyEnergyDatabase& dailyEnergyDatabase);

    // The base name is spelled out because a plain View() here would call this override again
    // without end.
    SlotsEnergyView& View() const override { return framework::APanelHandler<SlotsEnergyView>::View(); }
    // May come after the first timer reports. Those are held in _timerActive and _remainingTimeS,
    // so binding has to bring the new view up to date with them.
    void Initialize(SlotsEnergyView& view, framework::EWindowLayer layer) override;
    void SetTimerActive(bool isActive) override;
    void SetRestoreTimer(double remainingTimeS) override;
    // Not part of the timer contract's overrides, and no member remembers the count, unlike the
    // active flag and the remaining time.
    void SetRestoreEnergyCount(std::int32_t count);
    /// The limit the bar shows: the era's limit and the flat bonus.
    std::int32_t ShownLimit() const;

  private:
    // Takes no arguments, so whatever it shows has to come from the members; this lets one method
    // answer a change in any of them.
    void Refresh();

    // The three services are held by reference and not owned, so they must outlive this handler.
    // Only the database is const here.
    persistence::ITechnologiesState& _technologiesState;
    persistence::IBalanceState& _balanceState;
    const data::IDailyEnergyDatabase& _dailyEnergyDatabase;
    // Null means that no panel is bound yet. A reference such as the one View() returns cannot
    // express that state, which is why the pointer is kept beside it.
    SlotsEnergyView* _view = nullptr;
    // what the service said before the panel was bound, applied when it is
    bool _timerActive = false;
    double _remainingTimeS = 0;
    // Callbacks that capture this handler belong here; one that outlived the handler would reach a
    // dead object.
    engine::rx::CompositeDisposable _disposables;
};

// ---- restore-energy button

class IRestoreEnergyButtonView {
  public:
    virtual ~IRestoreEnergyButtonView() = default;
    // Returns a reference, so an implementation must have its button ready before a handler is
    // bound to it.
    virtual engine::ui::Button& RestoreEnergyButton() = 0;
    virtual void SetRestoreEnergyButtonIndicatorVisibility(bool isVisible) = 0;
    // Whole seconds, whereas the handler counts in double. A plain conversion cuts the fraction:
    // 59.9 arrives as 59, and 0.7 as 0 although the cool-down has not quite ended.
    virtual void SetTime(std::int64_t leftSeconds) = 0;
};

// Implements the narrow interface, so the handler works with a button, an indicator and a time
// without knowing which widgets draw them.
class RestoreEnergyButtonPanelView final : public core::UiView, public IRestoreEnergyButtonView {
  public:
    engine::ui::Button* restoreEnergyButton = nullptr;  // "[OfferButtonsView] Button - RestoreEnergy"
    engine::ui::CanvasGroup* restoreEnergyIndicator = nullptr;
    engine::ui::CanvasGroup* restoreEnergyTimerCanvasGroup = nullptr;
    engine::ui::Text* restoreEnergyTimer = nullptr;

    // Dereferences the field directly, so restoreEnergyButton has to be set before the first call.
    engine::ui::Button& RestoreEnergyButton() override { return *restoreEnergyButton; }
    void SetRestoreEnergyButtonIndicatorVisibility(bool isVisible) override;
    void SetTime(std::int64_t leftSeconds) override;
};

// Lets other code read or end the cool-down without access to the button's view or to the saved
// state behind it.
class IRestoreEnergyButtonHandler : public framework::IPanelHandler<IRestoreEnergyButtonView> {
  public:
    /// Ends the cool-down at once.
    virtual void NullifyRestoreEnergyTimer() = 0;
    /// Seconds of cool-down left (0 or less: a video is offered).
    virtual double LeftSeconds() const = 0;
};

// One object owns the whole cool-down: the click, the grant, the ticking and the number of seconds
// left. Everything that asks for the remaining time therefore gets the same answer.
class RestoreEnergyButtonHandler final : public framework::APanelHandler<IRestoreEnergyButtonView>,
                                         public IRestoreEnergyButtonHandler {
  public:
    using Inject = engine::di::Inject<const data::IRestoreEnergyDatabase&, progression::IRewardService&,
                                      persistence::IRestoreEnergyState&, const ecs::core::IDateTimeProvider&,
                                      engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<IRestoreEnergyButtonHandler>;
    RestoreEnergyButtonHandler(const data::IRestoreEnergyDatabase& restoreEnergyDatabase,
                               progression::IRewardService& rewardService,
                               persistence::IRestoreEnergyState& restoreEnergyState,
                               const ecs::core::IDateTimeProvider& dateTimeProvider, engine::di::SignalBus& signalBus);

    // Qualified for the same reason as in SlotsEnergyHandler: the unqualified name would recurse.
    IRestoreEnergyButtonView& View() const override {
        return framework::APanelHandler<IRestoreEnergyButtonView>::View();
    }
    void Initialize(IRestoreEnergyButtonView& view, framework::EWindowLayer layer) override;
    void NullifyRestoreEnergyTimer() override;
    // Returns the stored number and does not ask the clock, so the answer is as fresh as the last
    // write to _leftSeconds.
    double LeftSeconds() const override { return _leftSeconds; }

  private:
    void OnButtonClick();
    void Grant();
    void Tick();
    void SetIndicator(bool isVisible);

    // The const references, the database and the clock, are only read; the reward service, the
    // saved state and the signal bus can be changed through theirs. None of the five is owned.
    const data::IRestoreEnergyDatabase& _restoreEnergyDatabase;
    progression::IRewardService& _rewardService;
    persistence::IRestoreEnergyState& _restoreEnergyState;
    const ecs::core::IDateTimeProvider& _dateTimeProvider;
    engine::di::SignalBus& _signalBus;
    // Kept apart from _disposables so that the countdown can be stopped or replaced without ending
    // the other subscriptions.
    engine::rx::Disposable _timerDisposable;
    engine::rx::CompositeDisposable _disposables;
    // Starts at 0, which by the rule of LeftSeconds means that a video is offered until another
    // value is written.
    double _leftSeconds = 0;
};

/// The button panel of the HUD (Classic) and of the slot window: one controller and one view for both.
class RestoreEnergyButtonPanelController final : public framework::UiController<RestoreEnergyButtonPanelView>,
                                                 public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IRestoreEnergyButtonHandler&, RestoreEnergyButtonPanelView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // Only stores the handler and passes the view to the base; binding waits for Initialize, so
    // constructing the panel has no effect on the handler.
    RestoreEnergyButtonPanelController(IRestoreEnergyButtonHandler& handler, RestoreEnergyButtonPanelView& view)
        : framework::UiController<RestoreEnergyButtonPanelView>(view), _handler(handler) {}
    // The handler receives the panel as its IRestoreEnergyButtonView part, always on the Local
    // layer, wherever the panel is placed.
    void Initialize() override { _handler.Initialize(View, framework::EWindowLayer::Local); }

  private:
    IRestoreEnergyButtonHandler& _handler;
};

// ---- "RestoreEnergy"

class RestoreEnergyView final : public core::UiView,
                                public framework::IClosableView,
                                public framework::IBackgroundClosableView,
                                public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // Both close accessors dereference their fields, so the two buttons must be wired before a
    // closing handler asks for them.
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }
    void SetRestoreEnergyCount(std::int32_t count);

    engine::ui::Text* restoreEnergyCount = nullptr;
    // No interface exposes this button, unlike the two close buttons, so it is reached through the
    // field on the concrete view.
    engine::ui::Button* restoreEnergyButton = nullptr;  // "[RestoreEnergy] Button - Restore"
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* backgroundCloseButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* restoreText = nullptr;
};

class RestoreEnergyController final : public framework::UiController<RestoreEnergyView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      platform::IAdService&, engine::di::SignalBus&, RestoreEnergyView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    RestoreEnergyController(framework::IClosableHandler& closableHandler,
                            framework::IBackgroundClosableHandler& backgroundClosableHandler,
                            platform::IAdService& adService, engine::di::SignalBus& signalBus,
                            RestoreEnergyView& view);
    void Initialize() override;
    // Ends what was collected in _disposables. It must run while the injected services are still
    // alive, as callbacks may use them.
    void Dispose() override { _disposables.Dispose(); }

  private:
    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    platform::IAdService& _adService;
    engine::di::SignalBus& _signalBus;
    // A member and not a local, so that the action lasts from the call that stores it until a
    // later call runs it.
    core::SignalAction _onRestoreEnergyAction;
    engine::rx::CompositeDisposable _disposables;
};

class RestoreEnergyWindow final : public framework::WindowBase, public framework::IPopUp {
  public:
    // Static, so code can name the window without creating one; Name() returns the same constant,
    // which keeps the two from drifting apart.
    static constexpr const char* kName = "RestoreEnergy";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override;
};

// ---- "TimeIsNotOver"

class RestoreEnergyTimeIsNotOverView final : public core::UiView,
                                             public framework::IClosableView,
                                             public framework::IBackgroundClosableView,
                                             public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }
    void SetTime(std::int64_t seconds);

    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* backgroundCloseButton = nullptr;
    engine::ui::Text* valueText = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* descriptionText = nullptr;
};

// The countdown spans several calls: an opening signal supplies the data, ticks work on the stored
// seconds, and hiding stops the timer. The members carry the state between them.
class RestoreEnergyTimeIsNotOverController final : public framework::UiController<RestoreEnergyTimeIsNotOverView>,
                                                   public engine::di::IInitializable,
                                                   public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      engine::di::SignalBus&, RestoreEnergyTimeIsNotOverView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    RestoreEnergyTimeIsNotOverController(framework::IClosableHandler& closableHandler,
                                         framework::IBackgroundClosableHandler& backgroundClosableHandler,
                                         engine::di::SignalBus& signalBus, RestoreEnergyTimeIsNotOverView& view);
    void Initialize() override;
    void Dispose() override;

  protected:
    // Stops only the timer. The subscriptions in _disposables stay, so the controller can still
    // hear signals while its window is hidden.
    void OnHide() override { _timerDisposable.Dispose(); }

  private:
    // The signal is borrowed for the length of the call; whatever the later ticks need has to be
    // kept in the members below.
    void OnOpen(const core::SignalOpenTimeIsNotOverWindow& signal);
    // The argument is the value delivered by the timer stream, not the time left, which is kept in
    // _leftSeconds.
    void OnTick(std::int64_t n);

    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    engine::rx::Disposable _timerDisposable;
    engine::rx::CompositeDisposable _disposables;
    // Whole seconds, unlike the button handler's double, so the window's count has no fraction to
    // round.
    std::int64_t _leftSeconds = 0;
    std::int32_t _countRestoredEnergy = 0;
    core::SignalAction _restoreEnergyAction;
};

class TimeIsNotOverWindow final : public framework::WindowBase, public framework::IPopUp {
  public:
    // Same pattern as in RestoreEnergyWindow: one constant serves both lookups by name and Name().
    static constexpr const char* kName = "TimeIsNotOver";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override;
};

}  // namespace terrarch::ui::screens
