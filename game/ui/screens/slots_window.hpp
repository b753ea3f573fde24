// The slot-machine window: the spin button (a tap spins once, a one-second hold starts auto spin), the bet
// button, the jackpot and reward texts, the three reels, the energy panel, and the order of one spin from
// the energy check to the reward animation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/vector.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/slot_tables.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/platform/localization.hpp"
#include "game/progression/services/spin_result.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::core {
// Forward declarations are enough in this header because it uses these types only through pointers
// and references. A field that held one by value would need the full header.
class ObservablePointerPressTrigger;
}
namespace terrarch::engine::app {
class FrameLoop;
}
namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::persistence {
class ISlotMachineState;
class ITechnologiesState;
}  // namespace terrarch::persistence
namespace terrarch::progression {
class IReelsChangingService;
class ISlotMachineService;
class ITutorialService;
class SpinAnalyticEvent;
}  // namespace terrarch::progression

namespace terrarch::ui::screens {

class ISlotsEnergyHandler;
class ReelScrollView;
class SlotsAnimationsBase;
class SlotsEnergyView;
class SlotsRewardEffectView;

// The view is a set of widget pointers plus the operations that SlotsController can call on them.
// The pointers start as null and must be filled before anything uses them. The class declares no
// destructor and holds them as raw pointers, so it does not own the widgets.
class SlotsView final : public core::UiView, public framework::IClosableView, public platform::ILocalizable {
  public:
    static constexpr float TIME_INCREASING = 0.2f;
    static constexpr float TIME_DECREASING = 0.035f;
    static constexpr float COEFFICIENT_INCREASING = 1.2f;
    static constexpr float kPressedOffset = 40;
    static constexpr float kMoveTime = 0.25f;

    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // Dereferences close without a check, so the pointer must be set before the closing handler or
    // anyone else asks for the button.
    engine::ui::Button& CloseButton() override { return *close; }

    SlotsRewardEffectView* slotsRewardEffectView = nullptr;
    // The position in this list is the reel number. SpinToSymbols pairs reel i with symbol i, so
    // reordering the entries changes which symbol each reel lands on.
    std::vector<ReelScrollView*> reelSpinnerViews;
    // A non-owning pointer to const, unlike the private _animationsBase, which is a shared owner
    // of a mutable object. The two names differ only by the underscore, so check which one a
    // change is meant for.
    const SlotsAnimationsBase* animationsBase = nullptr;
    SlotsEnergyView* slotsEnergyView = nullptr;
    engine::ui::Button* spinButton = nullptr;          // "[SlotsView] Button - Spin"
    core::ObservablePointerPressTrigger* spinButtonPress = nullptr;
    engine::ui::Button* close = nullptr;               // "[SlotsView] Button - Close"
    engine::ui::Button* betButton = nullptr;           // "[SlotView] Button - Bet"
    engine::ui::Text* spinButtonText = nullptr;        // "arg.one"
    engine::ui::Text* autoSpinButtonText = nullptr;    // "[SlotsView] Text_AutoSpin", "text.auto_spin"
    // Both colours default to white, so the spin and stop states have the same text colour until
    // different values are assigned.
    engine::render::Color spinTextColor = engine::render::colors::White;
    engine::render::Color stopTextColor = engine::render::colors::White;
    engine::ui::Text* betButtonText = nullptr;         // "slot.bet_button"
    engine::ui::Text* rewardText = nullptr;
    engine::ui::Text* jackpotText = nullptr;
    engine::ui::RectTransform* spinButtonRectTransform = nullptr;
    engine::ui::CanvasGroup* betCanvasGroup = nullptr;

    /// The timing sets and the coin counts come from the tables, once the view is bound.
    using InjectMethod = engine::di::Inject<const data::ISlotReelTimingDatabase&, const data::ISlotRewardEffectDatabase&>;
    // InjectMethod above lists these parameter types in the same order. A parameter added, removed
    // or moved here needs the same change there.
    void Construct(const data::ISlotReelTimingDatabase& timings, const data::ISlotRewardEffectDatabase& effects);

    static std::string SpinText();
    static std::string AutoSpinText();

    /// Rolls reel i to symbol i with one timing set; one value once every reel has stopped.
    engine::rx::Observable<engine::rx::Unit> SpinToSymbols(const data::SymbolsCombination& symbolsCombination);
    void ChangeSpinButtonText(bool isAutoSpin);
    void ShowReward(std::int32_t coins);
    void HideReward(bool isAnimated);
    void SetBetButtonVisibility(bool isVisible);
    /// Switches the auto-spin hint's object and component.
    void SetAutoSpinTextVisibility(bool isVisible);
    // Two neighbouring bools compile in either order, so a swapped call gives no error. The button
    // state comes first and the auto-spin state second.
    void SpinButtonClickAnimation(bool buttonOn, bool autoSpin);
    // The returned stream carries the spin result itself, so a subscriber gets the result along
    // with the signal and does not have to store it separately.
    engine::rx::Observable<std::shared_ptr<progression::SpinResult>> PlayRewardAnimation(
        const std::shared_ptr<progression::SpinResult>& spinResult);
    // True before any reward has been shown, because _isRewardHide starts as true.
    bool IsRewardHidden() const { return _isRewardHide; }

  protected:
    void Start() override;

  private:
    void PlayHideAnimation();

    // A shared_ptr can be a field while SlotsAnimationsBase is only forward-declared, because its
    // deleter is fixed where the pointer is created. A unique_ptr here would need the full type
    // wherever the view is destroyed.
    std::shared_ptr<SlotsAnimationsBase> _animationsBase;
    engine::scene::Vector3 _defaultSpinButtonPosition{};
    bool _started = false;
    engine::tween::Sequence _rewardTween;
    bool _rewardTweenRunning = false;
    bool _isRewardHide = true;
    bool _waitHideAnimation = false;
    engine::tween::Tween _buttonMove;
};

// The dependencies are kept as plain references, so the objects behind them must outlive the
// controller. None of them can be replaced after construction.
class SlotsController final : public framework::UiController<SlotsView>,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable {
  public:
    static constexpr double kHoldSeconds = 1.0;

    using Inject = engine::di::Inject<framework::IClosableHandler&, ISlotsEnergyHandler&, progression::ISlotMachineService&,
                                      progression::IReelsChangingService&, progression::ITutorialService&,
                                      persistence::ITechnologiesState&, persistence::ISlotMachineState&,
                                      const data::ISlotMachineSettingsDatabase&, progression::SpinAnalyticEvent&,
                                      engine::app::FrameLoop&, engine::di::SignalBus&, SlotsView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // The parameter order mirrors the Inject alias above, with the view last. Eleven of the twelve
    // parameters have a matching field below; the view has none, since UiController<SlotsView> is
    // the base that deals with it.
    SlotsController(framework::IClosableHandler& closableHandler, ISlotsEnergyHandler& slotsEnergyHandler,
                    progression::ISlotMachineService& slotMachineService,
                    progression::IReelsChangingService& reelsChangingService,
                    progression::ITutorialService& tutorialService, persistence::ITechnologiesState& technologiesState,
                    persistence::ISlotMachineState& slotMachineState,
                    const data::ISlotMachineSettingsDatabase& slotMachineSettingsDatabase,
                    progression::SpinAnalyticEvent& spinAnalyticEvent, engine::app::FrameLoop& frameLoop,
                    engine::di::SignalBus& signalBus, SlotsView& view);
    void Initialize() override;
    void Dispose() override;

    /// Rolls the reels to the result and completes it (a debug tool passes prepared results).
    void PlaySpinAnimationAndChargeReward(std::shared_ptr<progression::SpinResult> spinResult);

    // Spinning and auto spin are separate flags, so one does not imply the other. A caller that
    // needs the machine fully at rest has to check both.
    bool IsSpinning() const { return _isSpinning; }
    bool IsAutoSpin() const { return _autoSpin; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    // TWindow cannot be deduced from the argument, so a call must name the window type explicitly.
    // The flag is taken by non-const reference, which lets the call change the caller's own
    // variable. As a template, its definition must be visible wherever it is instantiated.
    template <typename TWindow>
    bool CheckNeedOpeningInfoWindow(bool& isNeedOpen);
    void OnPress();
    void OnRelease();
    void StartAutoSpin();
    void StopSpinning();
    void Spin();
    void OnSpinAnimationCompleted(const std::shared_ptr<progression::SpinResult>& spinResult);
    void OnBetChange(std::int32_t bet);
    void OnEraChange(data::EEraType era);

    framework::IClosableHandler& _closableHandler;
    ISlotsEnergyHandler& _slotsEnergyHandler;
    progression::ISlotMachineService& _slotMachineService;
    progression::IReelsChangingService& _reelsChangingService;
    progression::ITutorialService& _tutorialService;
    persistence::ITechnologiesState& _technologiesState;
    persistence::ISlotMachineState& _slotMachineState;
    const data::ISlotMachineSettingsDatabase& _slotMachineSettingsDatabase;
    progression::SpinAnalyticEvent& _spinAnalyticEvent;
    engine::app::FrameLoop& _frameLoop;
    engine::di::SignalBus& _signalBus;

    // Held by value beside the database reference, so it contains only default settings until it
    // is filled. A later change in the table does not reach this copy by itself.
    data::SlotMachineSettings _slotMachineSettings;
    // An empty optional means no era is known, which stays distinct from every number, including
    // 0. Test it before reading the value; the same goes for the auto-spin era below.
    std::optional<std::int32_t> _firstEraForBet;
    std::optional<std::int32_t> _firstEraForAutoSpin;
    bool _needShowBetMultipliersEnabledWindow = false;
    bool _needShowAutoSpinEnabledWindow = false;
    bool _autoSpin = false;
    bool _isSpinning = false;
    // The wait has its own handle, outside the composite ones, so it can be cancelled alone
    // without ending the other subscriptions.
    engine::rx::Disposable _waitAutoSpinDisposable;
    bool _holdTimerPending = false;
    // These single handles are declared after the flags above. C++ destroys fields in reverse
    // order, so the handles go before the state their callbacks may use.
    engine::rx::Disposable _spinSubscription;
    engine::rx::Disposable _rewardSubscription;
    engine::rx::Disposable _nextSpin;
    // Kept apart from _disposables so that one group of subscriptions can end while the other
    // stays alive.
    engine::rx::CompositeDisposable _viewDisposables;
    engine::rx::CompositeDisposable _disposables;
};

class SlotMachineWindow final : public framework::WindowBase, public framework::IPopUp, public framework::INoneHidden {
  public:
    // Static, so other code can refer to the window by name without an instance. Name() returns
    // the same constant, which keeps the two from drifting apart.
    static constexpr const char* kName = "SlotMachine";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override;
};

}  // namespace terrarch::ui::screens
