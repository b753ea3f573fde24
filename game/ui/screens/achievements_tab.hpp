// The bonus window's achievements tab: every achievement with its name, goal, progress, rewards and
// collect button, the waiting rewards on top and the completed ones at the bottom; a click pays the
// oldest waiting level. Items change height (the reward panel collapses), which the list measures in its
// twin pass.
#pragma once

#include <memory>
#include <vector>

#include "engine/di/factory.hpp"
#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/virtual_scroll.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/ui/framework/dynamic_ui_view.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/screens/bonus_types.hpp"
#include "game/ui/screens/era_progress_views.hpp"

namespace terrarch::engine::di {
// This and the classes declared below appear here by reference or pointer alone, so the
// declaration is enough; code that calls into them needs their own headers.
class Container;
}
namespace terrarch::engine::ui {
class ContentSizeFitter;
class LayoutElement;
class VerticalLayoutGroup;
}  // namespace terrarch::engine::ui
namespace terrarch::data {
class IAchievementDatabase;
}
namespace terrarch::persistence {
class IAchievementState;
}
namespace terrarch::progression {
class IAchievementService;
class IRewardService;
}  // namespace terrarch::progression

namespace terrarch::ui::screens {

using AchievementRewardCollection = framework::UiPooledCollection<AchievementRewardItemView>;

// One row of the list. Its data arrives in three steps: AchievementItemTemplate in
// bonus_templates.cpp adds the component and fills the widget pointers, injection calls Construct,
// and Set hands over the achievement to show. Each of these members is null until its step has
// run.
class AchievementItemView final : public framework::ADynamicUiView {
  public:
    // Ends in a dot, so it is a prefix: the rest of the key is appended directly, with no
    // separator added.
    static constexpr const char* ACHIEVEMENT_NAME = "achievement.name.";
    static constexpr const char* ACHIEVEMENT_DESC = "achievement.description.";
    using InjectMethod = engine::di::Inject<progression::IAchievementService&, data::IAchievementDatabase&>;
    // The row is created with AddComponent, which passes no arguments here, so the services come
    // through this method instead of a constructor. Its parameters must match InjectMethod in type
    // and order. The addresses are kept, so both services have to outlive the row.
    void Construct(progression::IAchievementService& achievementService, data::IAchievementDatabase& database) {
        _achievementService = &achievementService;
        _achievementDatabase = &database;
    }
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    engine::ui::Text* nameText = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Text* currentProgress = nullptr;
    engine::ui::Text* totalProgress = nullptr;
    // Holds the collect button with its images, colours and caption; CollectButton in
    // bonus_templates.cpp fills it.
    AchievementButtonSpriteChanger* buttonSpriteChanger = nullptr;
    engine::ui::Slider* progressSlider = nullptr;
    AchievementRewardCollection* achievementRewardCollection = nullptr;
    engine::ui::CanvasGroup* bottomLine = nullptr;
    // Owns the look of progressSlider: ProgressBar gives it the gradients of the slider's fill and
    // outline. It sits on the row's goal part, not on the root.
    CompletableProgressSliderView* completableProgressSliderView = nullptr;
    // The canvas group and the layout element below sit on the same object: the group governs how
    // the panel looks, the element how much height it asks of the layout.
    engine::ui::CanvasGroup* rewardPanel = nullptr;
    engine::ui::LayoutElement* rewardPanelElement = nullptr;
    // The fitter and the layout group both sit on the row's root. Goal part 62, reward panel 32
    // and bottom padding 4 add up to 98, the default item size the list is given.
    engine::ui::ContentSizeFitter* contentSizeFitter = nullptr;
    engine::ui::VerticalLayoutGroup* layout = nullptr;

    // Taken as a shared pointer, so the row keeps its achievement alive while it shows it.
    void Set(std::shared_ptr<progression::Achievement> achievement);
    // There is room for one callback: a second call replaces the first. It receives a plain
    // reference, so a receiver that wants to keep the achievement needs a shared pointer from
    // elsewhere.
    void OnClick(std::function<void(progression::Achievement&)> onClick) { _onClick = std::move(onClick); }
    void SetVisibilityBottomLine(bool isVisible);
    bool RewardPanelActive() const { return _rewardPanelActive; }

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetParameters(std::size_t waitingCount);
    void ShowWaitingLevel();
    void ShowLevelInProgress();
    void SetTexts(std::int32_t value, int level);
    void SetRewards(int level);
    void SetRewardPanelActive(bool isActive);

    progression::IAchievementService* _achievementService = nullptr;
    data::IAchievementDatabase* _achievementDatabase = nullptr;
    std::shared_ptr<progression::Achievement> _achievement;
    std::function<void(progression::Achievement&)> _onClick;
    engine::rx::CompositeDisposable _disposables;
    // Held apart from _disposables, so the click can be dropped or replaced without ending the
    // other subscriptions.
    engine::rx::Disposable _click;
    // Starts true to agree with the template, which builds the panel at its full height of 32.
    bool _rewardPanelActive = true;
};

// Links one list position to its row. The factory supplies the container alone; template, parent
// and index follow in Init, so a new holder has null View and ContentSizeFitter and must not be
// used before that call.
class AchievementViewHolder final : public engine::ui::ViewsHolder {
  public:
    using Inject = engine::di::Inject<engine::di::Container&>;
    using Factory = engine::di::PlaceholderFactory<AchievementViewHolder>;
    explicit AchievementViewHolder(engine::di::Container& container) : _container(container) {}
    void Init(const engine::scene::Template& itemTemplate, engine::scene::Transform& parent, int itemIndex);

    /// The fitter measures while the holder waits for its measure.
    void MarkForRebuild() override;
    // The counterpart of MarkForRebuild: a holder that was marked has to be unmarked once its size
    // is known.
    void UnmarkForRebuild() override;
    float MeasureSize() override;

    AchievementItemView* View = nullptr;
    engine::ui::ContentSizeFitter* ContentSizeFitter = nullptr;

  private:
    // Kept as a reference, so the container must outlive every holder.
    engine::di::Container& _container;
};

// The scrolling list. Achievements enter through AddAchievement, the base list asks for rows
// through the protected overrides, and clicks leave through OnAchievementClick, so the rows need
// to know nothing of who pays the reward.
class AchievementScrollView final : public engine::ui::VirtualScrollView {
  public:
    using InjectMethod = engine::di::Inject<engine::di::IFactory<AchievementViewHolder>&>;
    // The pointer is null until injection, so this has to run before the base list asks for its
    // first holder.
    void Construct(engine::di::IFactory<AchievementViewHolder>& factory) { _viewHolderFactory = &factory; }

    // BonusViewTemplate assigns it straight after ScrollList has added the component; the list has
    // no row to build before that.
    engine::scene::Template itemTemplate;  // the parameters

    void AddAchievement(std::shared_ptr<progression::Achievement> achievement);
    void OnInitialize();
    // Hands out the observable side of the command, so a subscriber can listen but cannot raise a
    // click. The shared pointer in the event lets it keep the achievement.
    engine::rx::Observable<std::shared_ptr<progression::Achievement>> OnAchievementClick() const {
        return _achievementClickCommand.AsObservable();
    }
    // Refers to the member itself, not to a copy, so its order can differ after a reorder, and
    // iterators must not be held across a change of the list.
    const std::vector<std::shared_ptr<progression::Achievement>>& Achievements() const { return _achievements; }
    bool IsReorderScheduled() const { return _reorderScheduled; }
    int ReorderCount() const { return _reorderCount; }
    void RebuildLayoutDueToScrollViewSizeChange() override;

  protected:
    // The unique_ptr passes ownership to the base list, which hands the same holders back to the
    // two hooks below as plain ViewsHolder references.
    std::unique_ptr<engine::ui::ViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(engine::ui::ViewsHolder& holder) override;
    void OnItemHeightChangedPreTwinPass(engine::ui::ViewsHolder& holder) override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void RequestReorder();
    void Reorder();

    engine::di::IFactory<AchievementViewHolder>* _viewHolderFactory = nullptr;
    // Shares ownership, so an achievement stays alive for as long as it is listed.
    std::vector<std::shared_ptr<progression::Achievement>> _achievements;
    engine::rx::ReactiveCommand<std::shared_ptr<progression::Achievement>> _achievementClickCommand;
    engine::rx::Disposable _updateDisposable;
    bool _reorderScheduled = false;
    bool _waitingForInitialization = false;  // _updateDisposable looks each frame for the list's showing
    engine::rx::CompositeDisposable _disposables;
    int _reorderCount = 0;
};

// The tab's content as the bonus window handles it: BonusType says which tab it belongs to,
// SetActive shows or hides it.
class AchievementsContentView final : public core::UiView, public IContentView {
  public:
    EBonusType BonusType() const override { return EBonusType::Achievement; }
    // Switches the whole game object; the list's viewport is its child, so it goes on and off with
    // it.
    void SetActive(bool isActive) override { GetGameObject().SetActive(isActive); }
    // Dereferences the pointer unchecked, so call it only after the template has set
    // achievementScrollView.
    AchievementScrollView& GetAchievementScrollView() const { return *achievementScrollView; }

    AchievementScrollView* achievementScrollView = nullptr;
};

class IAchievementTabPanelHandler : public framework::IPanelHandler<AchievementsContentView> {
  public:
    /// True while some achievement has a waiting level; the current value at once.
    virtual engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() = 0;
};

// Joins the tab to the game: it reads the achievement state and database, keeps the reward flag,
// and receives the clicks of the list.
class AchievementTabPanelHandler final : public framework::APanelHandler<AchievementsContentView>,
                                         public IAchievementTabPanelHandler {
  public:
    using Inject = engine::di::Inject<persistence::IAchievementState&, data::IAchievementDatabase&,
                                      progression::IRewardService&>;
    using Contracts = engine::di::Contracts<IAchievementTabPanelHandler>;
    AchievementTabPanelHandler(persistence::IAchievementState& achievementState,
                               data::IAchievementDatabase& achievementDatabase, progression::IRewardService& rewardService)
        : _achievementState(achievementState),
          _achievementDatabase(achievementDatabase),
          _rewardService(rewardService) {}

    // The qualified call is needed: a bare View() would reach this override again and never
    // return.
    AchievementsContentView& View() const override {
        return framework::APanelHandler<AchievementsContentView>::View();
    }
    /// Lists the achievements held now and every one added later; the flag is computed at once, so
    /// rewards still waiting from an earlier run light the badge. The content ends inactive.
    void Initialize(AchievementsContentView& view, framework::EWindowLayer layer) override;
    // Returned as the read-only interface, so others can watch the flag while only this class sets
    // it.
    engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() override { return _isRewardAvailable; }

  private:
    void Take(const std::shared_ptr<progression::Achievement>& achievement);
    void UpdateFlag();
    void OnAchievementClick(progression::Achievement& achievement);

    persistence::IAchievementState& _achievementState;
    data::IAchievementDatabase& _achievementDatabase;
    progression::IRewardService& _rewardService;
    // False is what a subscriber sees before Initialize has computed the real value.
    engine::rx::ReactiveProperty<bool> _isRewardAvailable{false};
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::ui::screens
