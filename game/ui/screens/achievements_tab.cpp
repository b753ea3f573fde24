// The achievements tab.
#include "game/ui/screens/achievements_tab.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/di/container.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/list_extensions.hpp"
#include "game/data/achievement_database.hpp"
#include "game/data/variables.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/services/achievement_service.hpp"
#include "game/progression/services/reward_service.hpp"

namespace terrarch::ui::screens {

using progression::Achievement;
using progression::EBonusState;
namespace pattern = platform::StringUtils;

namespace {
/// Calls `onChange` with the new count each time the achievement's waiting levels change in number.
engine::rx::Disposable OnWaitingCountChange(Achievement& achievement, std::function<void(std::size_t)> onChange) {
    // The count at subscription is the baseline, so going from 1 to 2 calls onChange with 2, while
    // a change of progress alone calls nothing. The achievement is held by reference and must
    // outlive the returned handle.
    return achievement.SubscribeOnChange().Subscribe(
        [&achievement, last = achievement.RewardedLevels().size(), onChange = std::move(onChange)](engine::rx::Unit) mutable {
            const std::size_t count = achievement.RewardedLevels().size();
            if (count == last) return;
            last = count;
            onChange(count);
        });
}
}  // namespace

// ---- item

std::vector<platform::LocalizableField> AchievementItemView::LocalizableFields() const {
    return {platform::LocalizedDynamic("nameText", nameText, "text.value"),
            platform::LocalizedDynamic("description", description, "text.value")};
}

void AchievementItemView::Start() {
    ADynamicUiView::Start();
    // The slider only displays progress; the player must not drag it.
    progressSlider->SetInteractable(false);
    // One subscription serves the item for its whole life. The list replaces _onClick on each
    // binding, and the check covers a press before the first one.
    _click = buttonSpriteChanger->Button().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        if (_onClick && _achievement) _onClick(*_achievement);
    });
}

void AchievementItemView::OnDisable() {
    // A disabled item stops following its achievement and needs a new Set to resume, which the
    // list's refresh in OnEnable brings about.
    _disposables.Clear();
    ADynamicUiView::OnDisable();
}

void AchievementItemView::OnDestroy() {
    _disposables.Dispose();
    ADynamicUiView::OnDestroy();
}

void AchievementItemView::Set(std::shared_ptr<Achievement> achievement) {
    // Items are reused for different achievements; without this, the previous one would keep
    // writing into this item.
    _disposables.Clear();
    _achievement = std::move(achievement);
    // Lasts only while a level is waiting: with none, SetParameters ends in ShowLevelInProgress,
    // which clears it and follows the progress instead.
    _disposables.Add(OnWaitingCountChange(*_achievement, [this](std::size_t count) { SetParameters(count); }));
    SetParameters(_achievement->RewardedLevels().size());
}

void AchievementItemView::SetParameters(std::size_t waitingCount) {
    if (waitingCount > 0)
        ShowWaitingLevel();
    else
        ShowLevelInProgress();
    // A waiting level shows both the complete mark and the rewards. With none waiting, an
    // unfinished achievement shows only the rewards to come, and a finished one only the mark.
    completableProgressSliderView->SetComplete(waitingCount > 0 || _achievement->IsCompleted());
    SetRewardPanelActive(waitingCount > 0 || !_achievement->IsCompleted());
}

void AchievementItemView::ShowWaitingLevel() {
    // Needs at least one waiting level, which SetParameters has checked. The first one is shown
    // because a click pays out that same level.
    const int level = _achievement->RewardedLevels().front();
    const std::int32_t total = _achievementService->GetTotalValue(_achievement->Type(), level);
    progressSlider->SetRange(0, static_cast<float>(total));
    // The bar is filled to the level's own total, whatever the current progress is.
    progressSlider->SetValue(static_cast<float>(total));
    currentProgress->SetText(std::to_string(total));
    SetTexts(total, level);
    SetRewards(level);
    buttonSpriteChanger->ChangeButtonSprite(EBonusState::Available);
}

void AchievementItemView::ShowLevelInProgress() {
    // the list's refreshes bind the item again, which follows the waiting levels anew
    _disposables.Clear();
    const int level = _achievement->Level();
    const std::int32_t total = _achievementService->GetTotalValue(_achievement->Type(), level);
    progressSlider->SetRange(0, static_cast<float>(total));
    SetTexts(total, level);
    // Within this method, the progress text and the slider's value are written only by this
    // handler; SetTexts fills in the names and the total.
    _disposables.Add(_achievement->SubscribeOnChange().Subscribe([this](engine::rx::Unit) {
        currentProgress->SetText(std::to_string(_achievement->CurrentProgress()));
        progressSlider->SetValue(static_cast<float>(_achievement->CurrentProgress()));
    }));
    if (_achievement->IsCompleted()) {
        // A finished achievement has no further level to pay for, so rewards left from an earlier
        // binding are removed.
        achievementRewardCollection->Clear();
        buttonSpriteChanger->ChangeButtonSprite(EBonusState::Completed);
        _achievement->SetCurrentProgress(total);
    } else {
        SetRewards(level);
        buttonSpriteChanger->ChangeButtonSprite(EBonusState::NonAvailable);
    }
}

void AchievementItemView::SetTexts(std::int32_t value, int level) {
    const std::string member(data::EnumName(_achievement->Type()));
    nameText->SetText(pattern::ToLocalizationPattern({ACHIEVEMENT_NAME + member}));
    std::string parameter = std::to_string(value);
    // The description's parameter is the plain number, such as "50", unless the level's variables
    // supply a translation key, whose pattern then replaces it. totalProgress shows the number in
    // both cases.
    if (auto variables = _achievementDatabase->GetVariablesByType<data::IVariable>(_achievement->Type(), level))
        if (std::optional<std::string> key = variables->GetTranslation()) parameter = pattern::ToLocalizationPattern({*key});
    description->SetText(pattern::ToLocalizationPattern({pattern::ToLocalizationPattern({ACHIEVEMENT_DESC + member, parameter})}));
    totalProgress->SetText(std::to_string(value));
}

void AchievementItemView::SetRewards(int level) {
    // Each binding starts from an empty collection, otherwise the rewards would pile up as the
    // item is reused.
    achievementRewardCollection->Clear();
    for (const data::Reward& reward : _achievementDatabase->GetLevel(_achievement->Type(), level).rewards)
        achievementRewardCollection->Create().SetParameters(reward.rewardType, reward.currencyRewardType, reward.value);
}

void AchievementItemView::SetRewardPanelActive(bool isActive) {
    _rewardPanelActive = isActive;
    // The panel is hidden by its alpha while its object stays active, so input has to be turned
    // off as well or the invisible panel would still catch clicks.
    rewardPanel->SetAlpha(isActive ? 1.0f : 0.0f);
    rewardPanel->SetInteractable(isActive);
    rewardPanel->SetBlocksRaycasts(isActive);
    rewardPanelElement->ignoreLayout = !isActive;  // the item shrinks without it
}

void AchievementItemView::SetVisibilityBottomLine(bool isVisible) { bottomLine->SetAlpha(isVisible ? 1.0f : 0.0f); }

// ---- holder

void AchievementViewHolder::Init(const engine::scene::Template& itemTemplate, engine::scene::Transform& parent,
                                 int itemIndex) {
    engine::scene::GameObject& item = parent.GetGameObject().GetScene().Instantiate(itemTemplate, &parent);
    View = item.GetComponent<AchievementItemView>();
    if (View == nullptr) throw std::logic_error("[AchievementViewHolder] The item template holds no AchievementItemView");
    // The scene creates the item, not the container, so its views are injected by hand.
    _container.Inject(*View);
    _container.Inject(*View->achievementRewardCollection);
    LocalizeCreatedView(_container, *View);
    LocalizeCreatedView(_container, *View->buttonSpriteChanger);
    ContentSizeFitter = View->contentSizeFitter;
    // The fitter stays off except while the holder is marked for a rebuild.
    ContentSizeFitter->SetEnabled(false);
    root = &engine::ui::RectTransform::Of(item);
    // Activated only after injection and localization, so the item does not go live without its
    // dependencies.
    item.SetActive(true);
    ItemIndex = itemIndex;
}

void AchievementViewHolder::MarkForRebuild() {
    ViewsHolder::MarkForRebuild();
    ContentSizeFitter->SetEnabled(true);
}

void AchievementViewHolder::UnmarkForRebuild() {
    ViewsHolder::UnmarkForRebuild();
    ContentSizeFitter->SetEnabled(false);
}

float AchievementViewHolder::MeasureSize() {
    // The height is read last, once the fitter, if enabled, and the layout have been applied.
    if (ContentSizeFitter->Enabled()) ContentSizeFitter->Apply();
    View->layout->Apply();
    return root->Size().y;
}

// ---- list

void AchievementScrollView::AddAchievement(std::shared_ptr<Achievement> achievement) {
    _achievements.push_back(achievement);
    _disposables.Add(achievement->OnWeightChangeObservable().Subscribe([this](engine::rx::Unit) { RequestReorder(); }));
    // The achievement is already in _achievements here, because the inserted item is bound by its
    // index there. Before initialization nothing is inserted; OnInitialize later adds all that
    // have gathered.
    if (IsInitialized()) InsertItems(ItemCount(), 1);
    RequestReorder();
}

void AchievementScrollView::OnInitialize() { InsertItems(0, static_cast<int>(_achievements.size())); }

void AchievementScrollView::RequestReorder() {
    // the requests of one frame give one reorder, on the next
    if (_reorderScheduled) return;
    // Stays set while Reorder waits for initialization, so further requests cannot replace the
    // waiting subscription.
    _reorderScheduled = true;
    _updateDisposable = engine::rx::NextFrame().Subscribe([this](engine::rx::Unit) { Reorder(); });
}

void AchievementScrollView::Reorder() {
    if (!IsInitialized()) {
        // the list is not shown yet: one subscription looks each frame until it is, so a waiting list
        // makes no new subscription every frame
        if (!_waitingForInitialization) {
            _waitingForInitialization = true;
            _updateDisposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
                if (IsInitialized()) Reorder();
            });
        }
        return;
    }
    // The flag and the handle are settled before sorting and refreshing, so a request raised
    // during those steps can schedule a new reorder.
    _reorderScheduled = false;
    if (_waitingForInitialization) {
        _waitingForInitialization = false;
        _updateDisposable.Dispose();
    } else {
        _updateDisposable.Release();  // the next-frame stream has completed
    }
    ++_reorderCount;
    core::ArrayExtensions::Sort(_achievements, [](const std::shared_ptr<Achievement>& a) { return Achievement::GetWeight(*a); });
    // Sorting changes which achievement each index stands for, so the visible items must be bound
    // again.
    Refresh();
    RebuildLayoutDueToScrollViewSizeChange();
}

void AchievementScrollView::RebuildLayoutDueToScrollViewSizeChange() {
    // An item's height depends on whether its reward panel is shown. Each achievement is flagged,
    // on screen or not, so UpdateViewsHolder schedules a measurement when it next binds it;
    // OnItemHeightChangedPreTwinPass takes the flag off.
    for (const auto& achievement : _achievements) achievement->SetHasPendingSizeChange(true);
    VirtualScrollView::RebuildLayoutDueToScrollViewSizeChange();
}

void AchievementScrollView::OnEnable() {
    VirtualScrollView::OnEnable();
    if (!IsInitialized()) return;
    // Binds the items again, as their subscriptions were dropped when they were disabled.
    Refresh();
    RebuildLayoutDueToScrollViewSizeChange();
    ScrollTo(0);
}

std::unique_ptr<engine::ui::ViewsHolder> AchievementScrollView::CreateViewsHolder(int itemIndex) {
    if (_viewHolderFactory == nullptr) throw std::logic_error("[AchievementScrollView] No holder factory");
    std::unique_ptr<AchievementViewHolder> holder = _viewHolderFactory->Create();
    // Without a content rect, the items go directly under the list's own.
    holder->Init(itemTemplate, (content ? *content : GetRectTransform()).GetTransform(), itemIndex);
    return holder;
}

void AchievementScrollView::UpdateViewsHolder(engine::ui::ViewsHolder& holder) {
    const auto index = static_cast<std::size_t>(holder.ItemIndex);
    // A negative index becomes a huge unsigned number, so this one test refuses it too.
    if (index >= _achievements.size()) return;
    auto& item = static_cast<AchievementViewHolder&>(holder);
    std::shared_ptr<Achievement> shown = _achievements[index];
    item.View->Set(shown);
    // The click keeps the achievement itself, not its index, which a reorder could hand to another
    // one.
    item.View->OnClick([this, shown](Achievement&) { _achievementClickCommand.Execute(shown); });
    // The last item has no line beneath it.
    item.View->SetVisibilityBottomLine(holder.ItemIndex != ItemCount() - 1);
    // A reused holder may still have its fitter on; it is switched off before a new measurement is
    // scheduled.
    if (item.ContentSizeFitter->Enabled()) item.ContentSizeFitter->SetEnabled(false);
    if (shown->HasPendingSizeChange()) ScheduleForRebuild(holder);
}

void AchievementScrollView::OnItemHeightChangedPreTwinPass(engine::ui::ViewsHolder& holder) {
    const auto index = static_cast<std::size_t>(holder.ItemIndex);
    if (index < _achievements.size()) _achievements[index]->SetHasPendingSizeChange(false);
}

void AchievementScrollView::OnDestroy() {
    // The next-frame and every-frame callbacks capture this list, so they must end with it.
    _updateDisposable.Dispose();
    _disposables.Dispose();
    VirtualScrollView::OnDestroy();
}

// ---- handler

void AchievementTabPanelHandler::Initialize(AchievementsContentView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<AchievementsContentView>::Initialize(view, layer);
    AchievementScrollView& scroll = view.GetAchievementScrollView();
    // Only a list not yet initialized gets its items this way. An initialized one receives them
    // singly from AddAchievement, so doing both would insert them twice.
    if (!scroll.IsInitialized())
        _disposables.Add(scroll.Initialized().Subscribe([&scroll](engine::rx::Unit) { scroll.OnInitialize(); }));
    _disposables.Add(scroll.OnAchievementClick().Subscribe(
        [this](const std::shared_ptr<Achievement>& achievement) { OnAchievementClick(*achievement); }));
    const persistence::AchievementCollection& achievements = _achievementState.Achievements();
    for (const auto& achievement : achievements) Take(achievement);
    // achievements added later are taken too, so that none is missing from the list
    _disposables.Add(achievements.ObserveAdd().Subscribe(
        [this](const engine::rx::CollectionAddEvent<std::shared_ptr<Achievement>>& e) { Take(e.Value); }));
    UpdateFlag();
    // The handlers hold a reference to the view's scroll list, so they are dropped when the view
    // is destroyed.
    _disposables.Add(view.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
    view.SetActive(false);
}

void AchievementTabPanelHandler::Take(const std::shared_ptr<Achievement>& achievement) {
    AchievementScrollView& scroll = View().GetAchievementScrollView();
    scroll.AddAchievement(achievement);
    _disposables.Add(OnWaitingCountChange(*achievement, [this, &scroll, last = achievement->RewardedLevels().size()](
                                                              std::size_t count) mutable {
        UpdateFlag();
        // Only a rise refreshes the list: 0 to 1 does, while 1 to 0 comes from a click, which
        // refreshes by itself.
        if (count > last && scroll.IsInitialized()) scroll.Refresh();
        last = count;
    }));
    // The achievement may already have levels waiting when it is taken, and no change would report
    // them.
    UpdateFlag();
}

void AchievementTabPanelHandler::UpdateFlag() {
    const persistence::AchievementCollection& achievements = _achievementState.Achievements();
    // One waiting level anywhere is enough; an empty collection gives false.
    _isRewardAvailable.Set(std::any_of(achievements.begin(), achievements.end(),
                                       [](const auto& a) { return !a->RewardedLevels().empty(); }));
}

void AchievementTabPanelHandler::OnAchievementClick(Achievement& achievement) {
    core::AudioEngine::Main().Event(core::AudioEvent::OneShot("Click"));
    // The click sounds even when there is nothing to collect.
    if (achievement.RewardedLevels().empty()) return;
    const int level = achievement.RewardedLevels().front();
    // Each click pays out one level: with 2 and 3 waiting, the first click rewards level 2 and
    // leaves 3 for the next. The level is read before index 0 is removed, so the level paid and
    // the level removed are the same.
    _rewardService.RewardItems(_achievementDatabase.GetLevel(achievement.Type(), level).rewards);
    achievement.RemoveRewardedLevelAt(0);
    View().GetAchievementScrollView().Refresh();
}

}  // namespace terrarch::ui::screens
