// The technology tree window: one page per era on a virtualised vertical scroll, the title naming the
// current era, and taps on nodes turned into requests to open the purchase pop-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/virtual_scroll.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/platform/localization.hpp"
#include "game/progression/services/era_service.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::di {
class Container;
class SignalBus;
}  // namespace terrarch::engine::di
namespace terrarch::engine::ui {
class Button;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::data {
class ITechnologyTreeDatabase;
}
namespace terrarch::persistence {
class IProfileState;
class ITechnologiesState;
}  // namespace terrarch::persistence

namespace terrarch::ui::screens {

class TechnologyTreeView;
class EraHintPopUpView;
class IEraHintPopUpHandler;

/// The player tapped this technology on this era's page.
struct LearnTechnologyEvent {
    data::EEraType Era = data::EEraType::Prehistoric;
    data::TechnologyId TechnologyType;
};

class TechnologiesItemViewHolder final : public engine::ui::ViewsHolder {
  public:
    TechnologyTreeView* View = nullptr;
};

/// The era pages. Page index and era are one number: page i shows the data of era i.
class TechnologiesScrollView final : public engine::ui::VirtualScrollView {
  public:
    using InjectMethod = engine::di::Inject<engine::di::Container&>;
    void Construct(engine::di::Container& container) { _container = &container; }

    engine::scene::Template pageTemplate;  // the object cloned for each page

    engine::rx::Observable<LearnTechnologyEvent> TechnologyClick() const {
        return _technologyClickCommand.AsObservable();
    }
    /// The era of the page in view; a subscriber hears the current one first.
    engine::rx::IReadOnlyReactiveProperty<data::EEraType>& VisibleEraObservable() { return _visibleEraProperty; }
    /// Keeps the list (shared, never copied) as the source of every page binding.
    void UpdatePreviewData(std::shared_ptr<std::vector<std::vector<progression::PreviewData>>> previewData);
    /// Replaces the era's entry and redraws its page when it is on screen; nothing before a list is given.
    /// An era past the list throws std::out_of_range.
    void UpdateEraPreviewData(data::EEraType era, std::vector<progression::PreviewData> data);
    /// Scrolls to the era's page (smoothly for 0.5 s when animated) and makes it the visible era.
    void SetEraVisible(data::EEraType era, bool isAnimated);
    /// Pages made since the last deferred resize ran (tests read it).
    int PendingResizes() const { return _pendingResizes; }
    int ResizeCount() const { return _resizeCount; }

  protected:
    std::unique_ptr<engine::ui::ViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(engine::ui::ViewsHolder& holder) override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnUpdateCanvas(const engine::ui::Rect& rect);
    void OnPageChanged();

    engine::di::Container* _container = nullptr;
    engine::rx::ReactiveCommand<LearnTechnologyEvent> _technologyClickCommand;
    engine::rx::ReactiveProperty<data::EEraType> _visibleEraProperty{data::EEraType::Prehistoric};
    std::shared_ptr<std::vector<std::vector<progression::PreviewData>>> _previewData;
    engine::rx::Disposable _updateViewHolderDisposable;
    engine::rx::CompositeDisposable _disposables;
    int _pendingResizes = 0;
    int _resizeCount = 0;
};

class TechnologiesView final : public core::UiView,
                               public framework::IClosableView,
                               public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *close; }
    TechnologiesScrollView& GetTechnologiesScrollView() const { return *technologiesScrollView; }
    EraHintPopUpView& GetEraHintPopUpView() const { return *eraHintPopUpView; }

    engine::ui::Text* titleText = nullptr;
    TechnologiesScrollView* technologiesScrollView = nullptr;
    EraHintPopUpView* eraHintPopUpView = nullptr;
    engine::ui::Button* close = nullptr;  // "[TechnologiesView] Button - Close"
};

class TechnologiesController final : public framework::UiController<TechnologiesView>,
                                     public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<progression::IEraService&, framework::IClosableHandler&, IEraHintPopUpHandler&,
                                      persistence::IProfileState&, const data::ITechnologyTreeDatabase&,
                                      persistence::ITechnologiesState&, engine::di::SignalBus&, TechnologiesView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    TechnologiesController(progression::IEraService& eraService, framework::IClosableHandler& closableHandler,
                           IEraHintPopUpHandler& eraHintPopUpHandler, persistence::IProfileState& profile,
                           const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                           persistence::ITechnologiesState& technologiesState, engine::di::SignalBus& signalBus,
                           TechnologiesView& view);
    void Initialize() override;
    void OnShow() override;

  private:
    void InitializeScroll();
    void ResizeScroll();
    void OnVisibleEraChange(data::EEraType era);
    void OnTechnologyClick(const LearnTechnologyEvent& e);
    void OnTechnologyLearned(data::TechnologyId id);
    void UpdateEraView(data::EEraType era);

    progression::IEraService& _eraService;
    framework::IClosableHandler& _closableHandler;
    IEraHintPopUpHandler& _eraHintPopUpHandler;
    persistence::IProfileState& _profile;
    const data::ITechnologyTreeDatabase& _technologyTreeDatabase;
    persistence::ITechnologiesState& _technologiesState;
    engine::di::SignalBus& _signalBus;
    std::shared_ptr<std::vector<std::vector<progression::PreviewData>>> _previewData =
        std::make_shared<std::vector<std::vector<progression::PreviewData>>>();
    std::vector<data::EEraType> _eras;
    engine::rx::CompositeDisposable _disposables;  // end with the view
    engine::rx::Disposable _initialized;
};

class TechnologiesWindow final : public framework::WindowBase, public framework::IPopUp, public framework::INoneHidden {
  public:
    static constexpr const char* kName = "Technologies";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override;
};

}  // namespace terrarch::ui::screens
