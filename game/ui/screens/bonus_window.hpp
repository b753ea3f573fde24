// The bonus window "Bonus": three tabs (the daily bonus, the era's tasks under the era-reward bar, the
// achievements) in one exclusive toggle group, their badges, the game-wide flag that a bonus reward
// waits, the window's opening by itself when a game starts, and its opening on a chosen tab.
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/screens/bonus_types.hpp"

namespace terrarch::engine::di {
// Declares the bonus window's views, the controller that drives them and the window that creates
// the controller. BonusView holds the scene pointers, and the controller hands its parts to one
// handler for each panel. The toggles are the meeting point: a tap, OnShow and the open signal all
// change a toggle, and the content follows from that change. Initialize has to run before the
// rest, since it makes the subscriptions and schedules the binding of the tabs.
class SignalBus;
}
namespace terrarch::engine::ui {
class Toggle;
}
namespace terrarch::core {
struct SignalOpenBonusWindow;
}
namespace terrarch::persistence {
class IDailyBonusState;
class IGameModeService;
}  // namespace terrarch::persistence
namespace terrarch::progression {
class IBonusRewardIndicationService;
class ITutorialService;
}  // namespace terrarch::progression

namespace terrarch::ui::screens {

class DailyBonusContentView;
class EraTaskContentView;
class EraTaskBarView;
class AchievementsContentView;
class IDailyBonusTabPanelHandler;
class IEraTaskTabPanelHandler;
class IEraTaskBarPanelHandler;
class IAchievementTabPanelHandler;

// The head of one tab. The picture pair follows the toggle, while the badge follows a reward flag,
// so a tab can show its badge whether it is on or off.
class TabToggleItemView final : public core::UiView {
  public:
    engine::ui::Toggle* toggle = nullptr;
    // SetImageState gives this and nonActiveView opposite states, so one of the two pictures shows
    // at a time.
    engine::scene::GameObject* activeView = nullptr;
    engine::scene::GameObject* nonActiveView = nullptr;
    // Shown and hidden by alpha 1 or 0; its object stays as active as it was.
    engine::ui::CanvasGroup* indication = nullptr;

    // Dereferences without a check, so toggle must be assigned before the controller binds the
    // tabs.
    engine::ui::Toggle& Toggle() const { return *toggle; }
    void SetImageState(bool isActive);
    void SetStateIndication(bool state);
};

// The three tab heads. The era tab is bound like the others, but its badge is not set by
// BonusController.
class TabsToggleView final : public core::UiView {
  public:
    TabToggleItemView* dailyBonusToggle = nullptr;
    TabToggleItemView* eraTaskToggle = nullptr;
    TabToggleItemView* achievementToggle = nullptr;
};

// Implements both closing interfaces, so the controller can pass this one object to the two
// closing handlers; each handler gets its button from here.
class BonusView final : public core::UiView,
                        public framework::IClosableView,
                        public framework::IBackgroundClosableView,
                        public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }
    void ChangeText(const std::string& text);

    TabsToggleView* tabsToggleView = nullptr;
    // Holds the localization pattern of the open tab's name, written through ChangeText.
    engine::ui::Text* titleText = nullptr;
    AchievementsContentView* achievementContentsView = nullptr;
    DailyBonusContentView* dailyBonusContentView = nullptr;
    EraTaskContentView* eraTaskContentView = nullptr;
    // Has a handler of its own but no toggle: it is not a tab, and BonusController does not switch
    // it.
    EraTaskBarView* eraTaskBarView = nullptr;
    engine::ui::Button* closeButton = nullptr;            // "[BonusView] Button - Close"
    engine::ui::Button* backgroundCloseButton = nullptr;
    engine::ui::Text* dailyBonusText = nullptr;
    engine::ui::Text* eraTaskText = nullptr;
    engine::ui::Text* achievementText = nullptr;
};

// Keeps the tabs, their contents and the reward flag in step. It owns its subscriptions, while the
// handlers, services and view are references that must outlive it.
class BonusController final : public framework::UiController<BonusView>,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      IDailyBonusTabPanelHandler&, IEraTaskTabPanelHandler&, IEraTaskBarPanelHandler&,
                                      IAchievementTabPanelHandler&, persistence::IDailyBonusState&,
                                      persistence::IGameModeService&, progression::IBonusRewardIndicationService&,
                                      progression::ITutorialService&, engine::di::SignalBus&, BonusView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // Just stores the references; nothing is subscribed until Initialize. The parameters stand in
    // the same order as the types listed in Inject, so a new dependency goes into both.
    BonusController(framework::IClosableHandler& closableHandler,
                    framework::IBackgroundClosableHandler& backgroundClosableHandler,
                    IDailyBonusTabPanelHandler& dailyBonusHandler, IEraTaskTabPanelHandler& eraTaskHandler,
                    IEraTaskBarPanelHandler& eraTaskBarHandler, IAchievementTabPanelHandler& achievementHandler,
                    persistence::IDailyBonusState& dailyBonusState, persistence::IGameModeService& gameModeService,
                    progression::IBonusRewardIndicationService& bonusRewardIndicationService,
                    progression::ITutorialService& tutorialService, engine::di::SignalBus& signalBus,
                    BonusView& view);

    // Returns before the tabs are bound, which happens a frame later; until then a toggle change
    // does not reach its content.
    void Initialize() override;
    // Picks the tab by waiting rewards, with the daily bonus before the achievements.
    void OnShow() override;
    void OpenBonusContentByType(const core::SignalOpenBonusWindow& signal);
    void Dispose() override;
    // True while the daily bonus or an achievement has a reward; the era's tasks do not count
    // towards it.
    bool IsRewardAvailable() const { return _isRewardAvailable.Value(); }

  private:
    // Lets the content follow the toggle and applies the toggle's present state at once, so one
    // call for each tab is enough.
    void BindToggle(TabToggleItemView& tab, IContentView& content);
    /// The group keeps one tab on: a tab that is the only one on stays on.
    static void SetTab(TabToggleItemView& tab, bool isOn);
    // Opens the window on the daily tab unless it is the first start, today's bonus is collected,
    // the bonus is turned off or the game is in sandbox mode.
    void TryOpenByItself();

    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    IDailyBonusTabPanelHandler& _dailyBonusHandler;
    IEraTaskTabPanelHandler& _eraTaskHandler;
    IEraTaskBarPanelHandler& _eraTaskBarHandler;
    IAchievementTabPanelHandler& _achievementHandler;
    persistence::IDailyBonusState& _dailyBonusState;
    persistence::IGameModeService& _gameModeService;
    progression::IBonusRewardIndicationService& _bonusRewardIndicationService;
    progression::ITutorialService& _tutorialService;
    engine::di::SignalBus& _signalBus;
    // Passed on to the indication service on change. Both writers store the OR of the two sources,
    // so neither can clear the other's reward.
    engine::rx::ReactiveProperty<bool> _isRewardAvailable{false};
    engine::rx::CompositeDisposable _disposables;  // end with the view
    // Kept apart from _disposables because Dispose ends these alone; the view's destruction ends
    // both sets.
    engine::rx::CompositeDisposable _toggleListeners;
    // The pending binding of the tabs. Disposing it before the next frame cancels the binding and
    // the automatic opening.
    engine::rx::Disposable _nextFrame;
};

class BonusWindow final : public framework::WindowBase {
  public:
    // Used both as the window's name and in the request to open it, so the two cannot drift apart.
    static constexpr const char* kName = "Bonus";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override;
};

}  // namespace terrarch::ui::screens
