// The HUD's era-progress bar and the era-reward window "QuestbarReward": the bar fills in animated steps
// as the era's tasks complete; a step that reaches a reward step opens its marker and the window, which
// pays the step's rewards; the chain goes on when the HUD has the focus again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/era_type.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/screens/bonus_types.hpp"
#include "game/ui/screens/era_progress_views.hpp"

namespace terrarch::engine::di {
// Forward declarations are enough for these types, since this header uses them only through
// references.
class SignalBus;
}
namespace terrarch::core {
struct SignalOpenEraRewardWindow;
}
namespace terrarch::data {
class IEraTaskDatabase;
class IEraRewardsDatabase;
}  // namespace terrarch::data
namespace terrarch::persistence {
class IEraRewardsState;
}
namespace terrarch::progression {
class IEraRewardService;
class IRewardService;
}  // namespace terrarch::progression

namespace terrarch::ui::screens {

// Connects the saved era progress to the HUD bar. State changes become queued steps in the view,
// and the view reports each finished step back through AnimationCompleted. A finished plain step
// starts the next one, while a finished reward step hands over to EraRewardController by signal
// and the chain waits for OnHasFocus(true).
class EraProgressController final : public framework::UiController<EraProgressView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<progression::IEraRewardService&, persistence::IEraRewardsState&,
                                      const data::IEraTaskDatabase&, const data::IEraRewardsDatabase&,
                                      engine::di::SignalBus&, EraProgressView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // Stores references and subscribes to nothing; the bar stays idle until Initialize runs. The
    // referenced objects must outlive the controller.
    EraProgressController(progression::IEraRewardService& eraRewardService,
                          persistence::IEraRewardsState& eraRewardsState, const data::IEraTaskDatabase& eraTaskDatabase,
                          const data::IEraRewardsDatabase& eraRewardsDatabase, engine::di::SignalBus& signalBus,
                          EraProgressView& view);

    void Initialize() override;
    // The subscriptions capture `this`, so they have to end before the controller goes away.
    void Dispose() override { _disposables.Dispose(); }
    void OnHasFocus(bool inFocus) override;

  private:
    void OnEraChanged(data::EEraType era);
    void OnCounterChanged(std::int32_t count);
    void PlayNextRewardAnimations();
    void OnSliderAnimationCompleted(std::int32_t rewardIndex);

    // Supplies the requirements that place the markers; the rewards themselves are looked up in
    // _eraRewardsDatabase when a step completes.
    progression::IEraRewardService& _eraRewardService;
    // Source of the era, the task counter and the last received index. Its front era reward names
    // the era whose step is being paid.
    persistence::IEraRewardsState& _eraRewardsState;
    // Gives the number of tasks in an era, which becomes the slider's maximum.
    const data::IEraTaskDatabase& _eraTaskDatabase;
    const data::IEraRewardsDatabase& _eraRewardsDatabase;
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;
    // The era the bar was last built for. It is empty until the first era arrives, which is how
    // OnEraChanged tells the initial placement of the slider from a later change of era.
    std::optional<data::EEraType> _currentBarEra;
};

using EraTaskBarRewardItemCollection = framework::UiPooledCollection<EraTaskBarRewardItemView>;

// Shows the rewards and the pulsing close label, and does no paying itself. The buttons are
// exposed through the two closable interfaces so that the closing handlers can work with the view.
class EraRewardView final : public core::UiView,
                            public framework::IClosableView,
                            public framework::IBackgroundClosableView,
                            public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    // Length of one fade, which is half a pulse: 1 s in and 1 s out make a cycle of 2 s.
    static constexpr float kBlinkSeconds = 1.0f;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // Dereferenced without a check, so closeButton must be assigned before the handler asks for
    // it; the same holds for the background button.
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }

    engine::ui::Text* rewardText = nullptr;  // not set by code
    // OnShow takes over this text's alpha and restarts it from 0, so an alpha set elsewhere does
    // not last.
    engine::ui::Text* closeButtonText = nullptr;
    engine::ui::Button* closeButton = nullptr;  // "[EraRewardView] Button-Close"
    engine::ui::Button* backgroundCloseButton = nullptr;
    // Pooled entries, one per reward, refilled by each SetRewards call.
    EraTaskBarRewardItemCollection* eraTaskBarRewardCollection = nullptr;

    void SetRewards(const std::vector<data::Reward>& rewards);

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    // Kept as a member so that OnShow can replace a running pulse and OnHide can stop it; the
    // sequence has no completion handler.
    engine::tween::Sequence _tween;
};

// Waits for SignalOpenEraRewardWindow, which EraProgressController fires when a reward step's
// animation ends. Payment is tied to opening the window and not to closing it, so the player's way
// of closing it has no effect on the reward.
class EraRewardController final : public framework::UiController<EraRewardView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      progression::IRewardService&, persistence::IEraRewardsState&,
                                      engine::di::SignalBus&, EraRewardView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    EraRewardController(framework::IClosableHandler& closableHandler,
                        framework::IBackgroundClosableHandler& backgroundClosableHandler,
                        progression::IRewardService& rewardService, persistence::IEraRewardsState& eraRewardsState,
                        engine::di::SignalBus& signalBus, EraRewardView& view)
        : framework::UiController<EraRewardView>(view),
          _closableHandler(closableHandler),
          _backgroundClosableHandler(backgroundClosableHandler),
          _rewardService(rewardService),
          _eraRewardsState(eraRewardsState),
          _signalBus(signalBus) {}

    // Must run before the first reward step completes, because the signal is subscribed here and
    // one fired earlier would not reach OnOpenWindow.
    void Initialize() override;
    /// Pays the rewards, records the step as received, then opens the window.
    void OnOpenWindow(const core::SignalOpenEraRewardWindow& signal);

  private:
    // Initialised with the same view and layer as the background handler, so both ways of closing
    // act on the same window.
    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    progression::IRewardService& _rewardService;
    // Provides the era of the reward being paid and takes the index of the received step, which
    // the HUD controller observes in turn.
    persistence::IEraRewardsState& _eraRewardsState;
    engine::di::SignalBus& _signalBus;
    // Disposed by a handler on the view's OnDestroyAsObservable, which Initialize registers.
    engine::rx::CompositeDisposable _disposables;
};

/// A pop-up: the HUD stays visible beneath it, so play goes on while the rewards show.
class EraRewardWindow final : public framework::WindowBase, public framework::IPopUp {
  public:
    // OnOpenWindow opens the window by this name and Name() returns the same constant, so the two
    // cannot drift apart.
    static constexpr const char* kName = "QuestbarReward";
    std::string Name() const override { return kName; }

  protected:
    // The controller registered here does the work; the window class adds just the name and the
    // pop-up kind.
    void AddControllers() override { AddController<EraRewardController>(); }
};

}  // namespace terrarch::ui::screens
