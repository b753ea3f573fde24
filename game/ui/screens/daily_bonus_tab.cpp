// The daily-bonus tab.
#include "game/ui/screens/daily_bonus_tab.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/number_suffix.hpp"
#include "game/progression/services/reward_service.hpp"

namespace terrarch::ui::screens {

using progression::DailyBonus;
using progression::EBonusState;

// ---- day item

std::vector<platform::LocalizableField> DailyBonusView::LocalizableFields() const {
    // Builds the week list of daily bonuses and pays a day's rewards when it is collected. The
    // handler takes the days from the service and adds them to the scroll view, which makes one
    // holder per item and binds a day to it. A click travels back from the item view through the
    // scroll view's command to the handler, which collects, pays and refreshes the list.
    // Separately, the handler watches the state of each day to publish whether one is available.
    return {platform::LocalizedDynamic("dayNumberText", dayNumberText, "text.value")};
}

void DailyBonusView::Start() {
    ADynamicUiView::Start();
    // Subscribed once; the callback and the day are read at click time, so rebinding the item
    // needs no new subscription. A click before the first binding does nothing.
    _click = buttonSpriteChanger->Button().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        if (_onClick && _currentDailyBonus) _onClick(*_currentDailyBonus);
    });
}

void DailyBonusView::Set(DailyBonus& dailyBonus) {
    // Only a plain pointer is kept, so the day must outlive the binding; the click callback set by
    // the scroll view holds a shared pointer to the same day.
    _currentDailyBonus = &dailyBonus;
    // Turns a running, zero-based day number into a place from 1 up. In a week of seven days, day
    // 0 gives 1, day 6 gives 7 and day 9 gives 3.
    const int place = dailyBonus.DayNumber() % progression::IDailyBonusService::COUNT_DAY_IN_WEEK + 1;
    dayNumberText->SetText(platform::StringUtils::ToLocalizationPattern({std::to_string(place)}));
    buttonSpriteChanger->ChangeButtonSprite(dailyBonus.State().Value());
    buttonSpriteChanger->Button().GetGameObject().SetName(BUTTON_NAME + std::to_string(place));
    // The same item is bound again on a refresh; without clearing, its rewards would pile up.
    collection->Clear();
    for (const data::Reward& reward : dailyBonus.Rewards())
        collection->Create().SetParameters(reward.rewardType, reward.currencyRewardType,
                                           core::NumberSuffixHelper::ToStringWithSuffix(reward.value, "N0"));
}

void DailyBonusView::SetVisibilityBottomLine(bool isVisible) { bottomLine->SetAlpha(isVisible ? 1.0f : 0.0f); }

// ---- holder and list

void DailyBonusViewHolder::Init(const engine::scene::Template& itemTemplate, engine::scene::Transform& parent,
                                int itemIndex) {
    engine::scene::GameObject& item = parent.GetGameObject().GetScene().Instantiate(itemTemplate, &parent);
    View = item.GetComponent<DailyBonusView>();
    if (View == nullptr) throw std::logic_error("[DailyBonusViewHolder] The item template holds no DailyBonusView");
    // The reward collection and the button sprite changer are objects of their own, so they are
    // injected or localized separately from the view.
    _container.Inject(*View);
    _container.Inject(*View->collection);
    LocalizeCreatedView(_container, *View);
    LocalizeCreatedView(_container, *View->buttonSpriteChanger);
    root = &engine::ui::RectTransform::Of(item);
    // Switched on only after injection and localization, so an item that starts inactive is
    // complete when it becomes active.
    item.SetActive(true);
    ItemIndex = itemIndex;
}

void DailyBonusScrollView::Start() {
    // the week is short enough to be seen whole: it does not move
    SetDragEnabled(false);
    // Copied before the base Start, and already false by now whatever the parameter held.
    dragEnabled = dragEnabledParameter;
    VirtualScrollView::Start();
}

void DailyBonusScrollView::Add(std::shared_ptr<DailyBonus> dailyBonus) {
    // Stored before the insertion, because binding the new item looks its day up in this vector.
    // Before initialization the day is only stored, and OnInitialize inserts it later.
    _dailyBonuses.push_back(std::move(dailyBonus));
    if (IsInitialized()) InsertItems(ItemCount(), 1);
}

void DailyBonusScrollView::Clear() {
    if (IsInitialized()) RemoveItems(0, ItemCount());
    _dailyBonuses.clear();
}

// Inserts the whole stored list, so it must run once, and only for days that Add has not inserted
// itself.
void DailyBonusScrollView::OnInitialize() { InsertItems(0, static_cast<int>(_dailyBonuses.size())); }

std::unique_ptr<engine::ui::ViewsHolder> DailyBonusScrollView::CreateViewsHolder(int itemIndex) {
    if (_viewHolderFactory == nullptr) throw std::logic_error("[DailyBonusScrollView] No holder factory");
    std::unique_ptr<DailyBonusViewHolder> holder = _viewHolderFactory->Create();
    // Without a content rectangle the items go directly under the list's own.
    holder->Init(itemTemplate, (content ? *content : GetRectTransform()).GetTransform(), itemIndex);
    return holder;
}

void DailyBonusScrollView::UpdateViewsHolder(engine::ui::ViewsHolder& holder) {
    auto& day = static_cast<DailyBonusViewHolder&>(holder);
    const auto index = static_cast<std::size_t>(holder.ItemIndex);
    // A negative index becomes a huge unsigned value, so this one test rejects both ends.
    if (index >= _dailyBonuses.size()) return;
    std::shared_ptr<DailyBonus> shown = _dailyBonuses[index];
    day.View->Set(*shown);
    // The callback ignores its argument and passes on the captured shared pointer, which also
    // keeps the day alive while the item view points at it.
    day.View->OnClick([this, shown](DailyBonus&) { _clickCommand.Execute(shown); });
    // The last item has no line below it: with 7 items, indexes 0 to 5 show it and 6 hides it.
    day.View->SetVisibilityBottomLine(holder.ItemIndex != ItemCount() - 1);
}

// ---- handler

void DailyBonusTabPanelHandler::Initialize(DailyBonusContentView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<DailyBonusContentView>::Initialize(view, layer);
    DailyBonusScrollView& scroll = view.ScrollView();
    // A list that has not started yet gets its days through OnInitialize; one that has started
    // inserts them directly in Add below.
    if (!scroll.IsInitialized())
        _disposables.Add(scroll.Initialized().Subscribe([&scroll](engine::rx::Unit) { scroll.OnInitialize(); }));
    _disposables.Add(scroll.OnClick().Subscribe(
        [this](const std::shared_ptr<DailyBonus>& day) { OnDailyBonusClick(*day); }));
    // the week is taken once a scene: a date that changes during play shows at the next scene
    _dailyBonuses = _dailyBonusService.GetItemsForWeek();
    scroll.Clear();
    for (const auto& day : _dailyBonuses) scroll.Add(day);
    for (const auto& day : _dailyBonuses)
        _disposables.Add(day->State().Subscribe([this](EBonusState) {
            // Looks at all the days rather than at the new state alone, since one day ceasing to
            // be available says nothing about the others.
            _isRewardAvailable.Set(std::any_of(_dailyBonuses.begin(), _dailyBonuses.end(), [](const auto& d) {
                return d->State().Value() == EBonusState::Available;
            }));
        }));
    _disposables.Add(view.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
    view.SetActive(false);
}

void DailyBonusTabPanelHandler::OnDailyBonusClick(DailyBonus& day) {
    core::AudioEngine::Main().Event(core::AudioEvent::OneShot("Click"));
    // The click sound plays for any day, but only an available one goes on to be collected and
    // paid.
    if (day.State().Value() != EBonusState::Available) return;
    _dailyBonusService.SetCollect(day);
    const std::vector<data::Reward> rewards(day.Rewards().begin(), day.Rewards().end());
    _rewardService.RewardItems(rewards);
    // Item views read the state only when bound, so the collected day needs a refresh to change
    // its button.
    View().ScrollView().Refresh();
}

}  // namespace terrarch::ui::screens
