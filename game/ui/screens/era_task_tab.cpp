// The era-task tab and the bonus window's era-reward bar.
#include "game/ui/screens/era_task_tab.hpp"

#include <stdexcept>
#include <string>

#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/data/era_task_database.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/progression/services/era_reward_service.hpp"

namespace terrarch::ui::screens {

namespace pattern = platform::StringUtils;

// ---- task item

std::vector<platform::LocalizableField> EraTaskView::LocalizableFields() const {
    // The description is registered as dynamic because its pattern depends on the task's type and
    // total; Refresh writes it.
    return {platform::LocalizedDynamic("description", description, "text.value")};
}

void EraTaskView::Start() {
    ADynamicUiView::Start();
    // The slider only displays progress, so the player must not be able to drag it.
    progressSlider->SetInteractable(false);
}

void EraTaskView::Set(std::shared_ptr<progression::EraTask> eraTask) {
    // The list hands a view a new task whenever it reuses the row, so the previous task's
    // subscriptions have to go first; otherwise its changes would keep refreshing this row. Clear
    // is used because the container is filled again below.
    _disposable.Clear();
    _currentEraTask = std::move(eraTask);
    const data::SpriteId* icon = _currentEraTask->Icon();
    // With no icon or no sprite source the sprite is set to null, so a reused row does not keep
    // the previous task's picture.
    taskIcon->SetSprite(icon && _sprites ? _sprites->Find(*icon) : nullptr);
    // Either a new total or a change of the task redraws the whole row, since the slider's range,
    // the colours and the description depend on the total as well.
    _disposable.Add(_currentEraTask->TotalProgressProperty().Subscribe([this](std::int32_t) { Refresh(); }));
    _disposable.Add(_currentEraTask->OnChangeObservable().Subscribe([this](engine::rx::Unit) { Refresh(); }));
}

void EraTaskView::Refresh() {
    const std::int32_t total = _currentEraTask->TotalProgress();
    const std::int32_t current = _currentEraTask->CurrentProgress();
    totalProgress->SetText(std::to_string(total));
    // The range goes before the value, so the value is set against this task's maximum and not
    // that of the task shown before.
    progressSlider->SetRange(0, static_cast<float>(total));
    currentProgress->SetText(std::to_string(current));
    progressSlider->SetValue(static_cast<float>(current));
    // The colours depend on exact equality: 5 of 5 is complete, 4 of 5 is in progress.
    completableProgressSliderView->SetComplete(total == current);
    const std::string key = ERA_TASK_DESCRIPTION + std::string(data::EnumName(_currentEraTask->Type()));
    // A total of 1 uses the bare key, without a number. A larger total, such as 5, is passed as a
    // parameter in an inner pattern that the outer one wraps. For 0 the description keeps its
    // present text.
    if (total == 1)
        description->SetText(pattern::ToLocalizationPattern({key}));
    else if (total != 0)
        description->SetText(pattern::ToLocalizationPattern({pattern::ToLocalizationPattern({key, std::to_string(total)})}));
}

// Changes the alpha and not the active state, so the line's object stays in the row.
void EraTaskView::SetVisibilityBottomLine(bool isVisible) { bottomLine->SetAlpha(isVisible ? 1.0f : 0.0f); }

void EraTaskView::OnDestroy() {
    _disposable.Dispose();
    ADynamicUiView::OnDestroy();
}

// ---- holder and list

void EraTaskViewHolder::Init(const engine::scene::Template& itemTemplate, engine::scene::Transform& parent,
                             int itemIndex) {
    // Builds the row at run time, so the steps a scene object would get elsewhere are done here:
    // the component is looked up, injected, then localised.
    engine::scene::GameObject& item = parent.GetGameObject().GetScene().Instantiate(itemTemplate, &parent);
    View = item.GetComponent<EraTaskView>();
    // A template without the component fails here with a clear message, before the pointer is
    // dereferenced below.
    if (View == nullptr) throw std::logic_error("[EraTaskViewHolder] The item template holds no EraTaskView");
    _container.Inject(*View);
    LocalizeCreatedView(_container, *View);
    root = &engine::ui::RectTransform::Of(item);
    // The row is activated after injection and localisation, once its view is ready to be used.
    item.SetActive(true);
    ItemIndex = itemIndex;
}

void EraTaskScrollView::Add(std::shared_ptr<progression::EraTask> eraTask) {
    _eraTasks.push_back(std::move(eraTask));
    // Before the list is initialised the task is just stored, and OnInitialize inserts the
    // backlog. With 3 tasks stored early it calls InsertItems(0, 3); a fourth added later calls
    // InsertItems(3, 1).
    if (IsInitialized()) InsertItems(ItemCount(), 1);
}

void EraTaskScrollView::Clear() {
    if (IsInitialized()) {
        // The visible rows are subscribed to tasks, so they are unsubscribed before their items
        // are removed; otherwise a change in an old task could still refresh a row.
        for (engine::ui::ViewsHolder* holder : VisibleHolders())
            static_cast<EraTaskViewHolder*>(holder)->View->Unsubscribe();
        RemoveItems(0, ItemCount());
    }
    _eraTasks.clear();
}

void EraTaskScrollView::OnInitialize() { InsertItems(0, static_cast<int>(_eraTasks.size())); }

void EraTaskScrollView::RemoveItemWithViewsHolder(EraTaskViewHolder& holder) {
    holder.View->Unsubscribe();
    if (holder.ItemIndex >= 0) RemoveItems(holder.ItemIndex, 1);
}

std::unique_ptr<engine::ui::ViewsHolder> EraTaskScrollView::CreateViewsHolder(int itemIndex) {
    // Each holder needs the container to inject its view, so a list that was never injected stops
    // here.
    if (_container == nullptr) throw std::logic_error("[EraTaskScrollView] Not injected");
    auto holder = std::make_unique<EraTaskViewHolder>(*_container);
    // Rows go under `content` when it is assigned, else directly under the list's own rectangle.
    holder->Init(itemTemplate, (content ? *content : GetRectTransform()).GetTransform(), itemIndex);
    return holder;
}

void EraTaskScrollView::UpdateViewsHolder(engine::ui::ViewsHolder& holder) {
    const auto index = static_cast<std::size_t>(holder.ItemIndex);
    // The cast turns a negative ItemIndex into a very large number, so this one test covers both
    // ends of the range.
    if (index >= _eraTasks.size()) return;
    auto& task = static_cast<EraTaskViewHolder&>(holder);
    task.View->Set(_eraTasks[index]);
    // The line separates neighbouring rows, so the last one has none: of 4 items, index 3 hides
    // it.
    task.View->SetVisibilityBottomLine(holder.ItemIndex != ItemCount() - 1);
}

// ---- handlers

void EraTaskTabPanelHandler::Initialize(EraTaskContentView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<EraTaskContentView>::Initialize(view, layer);
    EraTaskScrollView& scroll = view.GetEraTaskScrollView();
    // An already initialised list needs no such hook, since Add then inserts each task directly.
    if (!scroll.IsInitialized())
        _disposables.Add(scroll.Initialized().Subscribe([&scroll](engine::rx::Unit) { scroll.OnInitialize(); }));
    const persistence::EraTaskCollection& tasks = _eraTaskState.EraTasks();
    _disposables.Add(tasks.ObserveAdd().Subscribe(
        [&scroll](const engine::rx::CollectionAddEvent<std::shared_ptr<progression::EraTask>>& e) { scroll.Add(e.Value); }));
    _disposables.Add(tasks.ObserveReset().Subscribe([&scroll](engine::rx::Unit) { scroll.Clear(); }));
    // Tasks already in the collection are added here, and later ones come through ObserveAdd
    // above.
    for (const auto& task : tasks) scroll.Add(task);
    _disposables.Add(view.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
    // The tab starts hidden, after its list has been filled.
    view.SetActive(false);
}

void EraTaskBarPanelHandler::Initialize(EraTaskBarView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<EraTaskBarView>::Initialize(view, layer);
    _disposables.Add(_eraRewardsState.EraType().Subscribe([this](data::EEraType era) {
        // A repeated era must not rebuild the bar, because InitializeEra creates new markers and
        // puts the slider back at 0.
        if (_currentBarEra == era) return;
        _currentBarEra = era;
        View().InitializeEra(_eraTaskDatabase.GetCountTasksByEra(era), _eraRewardService.GetByEra(era));
    }));
    // The slider needs both the count and the last received index. Each of the two subscriptions
    // gets one of them as its value and reads the other from the state, so a change of either
    // redraws the bar with the full pair, with no queued steps.
    _disposables.Add(_eraRewardsState.CompletedTaskCount().Subscribe([this](std::int32_t count) {
        const data::EEraType era = _eraRewardsState.EraType().Value();
        View().InitializeSlider(count, _eraRewardsState.GetLastReceivedRewardIndex(era));
    }));
    _disposables.Add(_eraRewardsState.LastReceivedRewardIndex().Subscribe([this](std::int32_t index) {
        View().InitializeSlider(_eraRewardsState.GetCompletedTasks(_eraRewardsState.EraType().Value()), index);
    }));
    _disposables.Add(view.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
}

}  // namespace terrarch::ui::screens
