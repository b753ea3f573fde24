// The bonus window's era-task tab: the current era's tasks with icon, description, progress and a slider
// that turns to the complete colours; and the era-reward bar above them, which follows the era-rewards
// state at once.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/factory.hpp"
#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/virtual_scroll.hpp"
#include "game/data/era_type.hpp"
#include "game/ui/framework/dynamic_ui_view.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/screens/bonus_types.hpp"
#include "game/ui/screens/era_progress_views.hpp"

namespace terrarch::engine::di {
// Declares the era-task list of the bonus window and the handler of the reward bar above it.
// EraTaskTabPanelHandler joins the task state to EraTaskContentView, whose scroll view keeps the
// tasks and makes an EraTaskViewHolder for an item; the holder points at the EraTaskView that
// shows one task. EraTaskBarPanelHandler works apart from that list, with its own state, database
// and reward service. Both handlers keep their dependencies by reference, so those must outlive
// them.
class Container;
}
namespace terrarch::data {
class IEraTaskDatabase;
}
namespace terrarch::persistence {
class IEraTaskState;
class IEraRewardsState;
}  // namespace terrarch::persistence
namespace terrarch::progression {
class EraTask;
class IEraRewardService;
}  // namespace terrarch::progression

namespace terrarch::ui::screens {

class EraTaskView final : public framework::ADynamicUiView {
  public:
    // The trailing dot makes this a prefix: it is no complete key until a task's own part is
    // appended.
    static constexpr const char* ERA_TASK_DESCRIPTION = "eraTask.description.";
    using InjectMethod = engine::di::Inject<const core::PixelSpriteCatalogue&>;
    // Keeps only the address, so the catalogue must outlive the view. Until injection has called
    // this, _sprites is null.
    void Construct(const core::PixelSpriteCatalogue& sprites) { _sprites = &sprites; }
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    // These parts are raw pointers that the view does not own. They stay null until the layout
    // that builds the row assigns them.
    engine::ui::Text* description = nullptr;
    engine::ui::Text* currentProgress = nullptr;
    engine::ui::Text* totalProgress = nullptr;
    engine::ui::Slider* progressSlider = nullptr;
    engine::ui::CanvasGroup* bottomLine = nullptr;
    engine::ui::Image* taskIcon = nullptr;
    CompletableProgressSliderView* completableProgressSliderView = nullptr;

    /// Follows the task's progress and target until Unsubscribe or the next Set.
    void Set(std::shared_ptr<progression::EraTask> eraTask);
    // Clear ends the running subscriptions and leaves the composite ready for the next Set.
    // _currentEraTask is not reset here, so the row still shares ownership of its last task
    // afterwards.
    void Unsubscribe() { _disposable.Clear(); }
    void SetVisibilityBottomLine(bool isVisible);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Refresh();

    const core::PixelSpriteCatalogue* _sprites = nullptr;
    // Shared with the scroll view's list, so a task that the list has dropped stays alive while a
    // row still holds it.
    std::shared_ptr<progression::EraTask> _currentEraTask;
    engine::rx::CompositeDisposable _disposable;
};

class EraTaskViewHolder final : public engine::ui::ViewsHolder {
  public:
    using Inject = engine::di::Inject<engine::di::Container&>;
    // Takes only the container; the template, the parent and the index come later through Init,
    // and View is null after construction.
    explicit EraTaskViewHolder(engine::di::Container& container) : _container(container) {}
    void Init(const engine::scene::Template& itemTemplate, engine::scene::Transform& parent, int itemIndex);

    EraTaskView* View = nullptr;

  private:
    engine::di::Container& _container;
};

class EraTaskScrollView final : public engine::ui::VirtualScrollView {
  public:
    using InjectMethod = engine::di::Inject<engine::di::Container&>;
    // Stored as a pointer because injection comes after construction; it must have happened before
    // anything here uses the container.
    void Construct(engine::di::Container& container) { _container = &container; }

    engine::scene::Template itemTemplate;  // the parameters

    void Add(std::shared_ptr<progression::EraTask> eraTask);
    void Clear();
    void OnInitialize();
    int TaskCount() const { return static_cast<int>(_eraTasks.size()); }
    /// Drops the item's subscriptions before its holder is removed.
    void RemoveItemWithViewsHolder(EraTaskViewHolder& holder);

  protected:
    // Ownership of the new holder passes to the caller. The base class knows holders only as
    // ViewsHolder, so both overrides are written in terms of that type.
    std::unique_ptr<engine::ui::ViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(engine::ui::ViewsHolder& holder) override;

  private:
    engine::di::Container* _container = nullptr;
    std::vector<std::shared_ptr<progression::EraTask>> _eraTasks;
};

class EraTaskContentView final : public core::UiView, public IContentView {
  public:
    EBonusType BonusType() const override { return EBonusType::EraTask; }
    void SetActive(bool isActive) override { GetGameObject().SetActive(isActive); }
    // Dereferences the field directly, so the layout must have assigned eraTaskScrollView before
    // the first call.
    EraTaskScrollView& GetEraTaskScrollView() const { return *eraTaskScrollView; }

    EraTaskScrollView* eraTaskScrollView = nullptr;
};

class IEraTaskTabPanelHandler : public framework::IPanelHandler<EraTaskContentView> {};

class EraTaskTabPanelHandler final : public framework::APanelHandler<EraTaskContentView>,
                                     public IEraTaskTabPanelHandler {
  public:
    using Inject = engine::di::Inject<persistence::IEraTaskState&>;
    using Contracts = engine::di::Contracts<IEraTaskTabPanelHandler>;
    // The parameter list has to agree with the Inject list above; change the two together.
    explicit EraTaskTabPanelHandler(persistence::IEraTaskState& eraTaskState) : _eraTaskState(eraTaskState) {}

    // The qualified call reaches the view kept by APanelHandler. An unqualified View() would
    // dispatch back to this override and recurse without end.
    EraTaskContentView& View() const override { return framework::APanelHandler<EraTaskContentView>::View(); }
    /// The list follows the state's tasks for the scene; the content ends inactive.
    void Initialize(EraTaskContentView& view, framework::EWindowLayer layer) override;

  private:
    persistence::IEraTaskState& _eraTaskState;
    engine::rx::CompositeDisposable _disposables;
};

class IEraTaskBarPanelHandler : public framework::IPanelHandler<EraTaskBarView> {};

/// The bonus window's bar: rebuilt when the shown era changes, at the true count at every change, each
/// marker gone once its reward was received.
class EraTaskBarPanelHandler final : public framework::APanelHandler<EraTaskBarView>, public IEraTaskBarPanelHandler {
  public:
    using Inject = engine::di::Inject<persistence::IEraRewardsState&, const data::IEraTaskDatabase&,
                                      progression::IEraRewardService&>;
    using Contracts = engine::di::Contracts<IEraTaskBarPanelHandler>;
    // The three parameters follow the order and types of the Inject list above, so a new
    // dependency has to be added in both places.
    EraTaskBarPanelHandler(persistence::IEraRewardsState& eraRewardsState, const data::IEraTaskDatabase& eraTaskDatabase,
                           progression::IEraRewardService& eraRewardService)
        : _eraRewardsState(eraRewardsState), _eraTaskDatabase(eraTaskDatabase), _eraRewardService(eraRewardService) {}

    // Qualified for the same reason as in the tab's handler: it must reach the base's version and
    // not itself.
    EraTaskBarView& View() const override { return framework::APanelHandler<EraTaskBarView>::View(); }
    void Initialize(EraTaskBarView& view, framework::EWindowLayer layer) override;

  private:
    persistence::IEraRewardsState& _eraRewardsState;
    const data::IEraTaskDatabase& _eraTaskDatabase;
    progression::IEraRewardService& _eraRewardService;
    // Empty until a bar has been built. An empty optional is unequal to every era, so the first
    // era shown cannot be mistaken for one already built, not even the enum's first value.
    std::optional<data::EEraType> _currentBarEra;
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::ui::screens
