// The technology tree window and its era pages.
#include "game/ui/screens/technologies_window.hpp"

#include <stdexcept>
#include <utility>

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/ui/screens/era_hint.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/technology_tree_views.hpp"

namespace terrarch::ui::screens {

namespace {
// Both the closing handler and the era hint handler are initialised with this layer, so changing
// it moves both together.
constexpr framework::EWindowLayer kLayer = framework::EWindowLayer::Local;
}

// ---- scroll

void TechnologiesScrollView::UpdatePreviewData(
    std::shared_ptr<std::vector<std::vector<progression::PreviewData>>> previewData) {
    // Only the pointer changes hands. The controller keeps the same vector, so its later in-place
    // edits are seen here too. No page is redrawn; a page reads the list when it is next bound.
    _previewData = std::move(previewData);
}

// The controller can call this before OnShow has handed over a list, because it subscribes to the
// era in Initialize. The early return covers that case.
void TechnologiesScrollView::UpdateEraPreviewData(data::EEraType era, std::vector<progression::PreviewData> data) {
    if (!_previewData) return;
    const auto index = static_cast<std::size_t>(era);
    // With three entries, era 2 is accepted and era 3 throws. The check comes before the write, so
    // the list is left untouched on failure.
    if (index >= _previewData->size())
        throw std::out_of_range("[TechnologiesScrollView] No page for era " + std::to_string(static_cast<int>(era)));
    (*_previewData)[index] = std::move(data);
    // An off-screen page has no holder here and needs no redraw, since UpdateViewsHolder reads the
    // stored entry when the page is bound. The tree is drawn from the stored entry because data
    // has already been moved from.
    if (auto* holder = static_cast<TechnologiesItemViewHolder*>(GetItemViewsHolderIfVisible(static_cast<int>(era))))
        holder->View->ShowTree((*_previewData)[index]);
}

void TechnologiesScrollView::SetEraVisible(data::EEraType era, bool isAnimated) {
    if (isAnimated)
        SmoothScrollTo(static_cast<int>(era));
    else
        ScrollTo(static_cast<int>(era));
    // Set at once, without waiting for a smooth scroll to reach the page.
    _visibleEraProperty.Set(era);
}

// Clones the template, prepares the page and hands the holder to the caller through the
// unique_ptr. The page's data is not set here; UpdateViewsHolder does that.
std::unique_ptr<engine::ui::ViewsHolder> TechnologiesScrollView::CreateViewsHolder(int itemIndex) {
    auto holder = std::make_unique<TechnologiesItemViewHolder>();
    // Without a content object the page is parented to the scroll view's own rectangle.
    engine::scene::GameObject& page = GetGameObject().GetScene().Instantiate(pageTemplate, &(content ? *content : GetRectTransform()).GetTransform());
    holder->View = page.GetComponent<TechnologyTreeView>();
    if (holder->View == nullptr)
        throw std::logic_error("[TechnologiesScrollView] The page template holds no TechnologyTreeView");
    // Injection comes before activation and Build, so both run with the page's dependencies in
    // place.
    if (_container) _container->Inject(*holder->View);
    page.SetActive(true);
    holder->View->Build();
    holder->root = &engine::ui::RectTransform::Of(page);
    holder->ItemIndex = itemIndex;
    // several pages made in one frame get one resize, at the end of the next frame
    _updateViewHolderDisposable.Dispose();
    // Three pages made in one frame raise the count to 3, while each new request cancels the one
    // before. The single surviving callback sets the count back to 0.
    ++_pendingResizes;
    _updateViewHolderDisposable = engine::rx::NextFrame(engine::rx::FrameCountType::EndOfFrame).Subscribe([this](engine::rx::Unit) {
        _pendingResizes = 0;
        // The viewport is measured when the callback runs, not when the page was made, so a size
        // change in between is picked up.
        OnUpdateCanvas(ViewportRect());
    });
    return holder;
}

void TechnologiesScrollView::UpdateViewsHolder(engine::ui::ViewsHolder& holder) {
    auto& page = static_cast<TechnologiesItemViewHolder&>(holder);
    const auto index = static_cast<std::size_t>(holder.ItemIndex);
    // a page bound without data shows an empty tree
    static const std::vector<progression::PreviewData> kNone;
    // With two entries, index 1 shows its data and index 2 shows the empty tree. The empty list is
    // static, so the reference passed on stays valid after this call.
    page.View->ShowTree(_previewData && index < _previewData->size() ? (*_previewData)[index] : kNone);
    // The holder is captured by reference and its index is read at tap time, so the event names
    // the era the holder shows at that moment. The holder must outlive this callback.
    page.View->Subscribe([this, &holder](data::TechnologyId id) {
        _technologyClickCommand.Execute(LearnTechnologyEvent{static_cast<data::EEraType>(holder.ItemIndex), id});
    });
}

void TechnologiesScrollView::Start() {
    VirtualScrollView::Start();
    _disposables.Add(ViewportRectChanged().Subscribe([this](const engine::ui::Rect& rect) { OnUpdateCanvas(rect); }));
    _disposables.Add(ScrollPositionChanged().Subscribe([this](float) { OnPageChanged(); }));
}

// Gives each visible page the full viewport height: at a height of 800, every visible page is
// requested at 800. The holders are gathered before the loop because a size request may change the
// layout.
void TechnologiesScrollView::OnUpdateCanvas(const engine::ui::Rect& rect) {
    ++_resizeCount;
    const std::vector<engine::ui::ViewsHolder*> visible = VisibleHolders();
    for (engine::ui::ViewsHolder* holder : visible) RequestChangeItemSizeAndUpdateLayout(holder->ItemIndex, rect.height);
    defaultItemSize = rect.height;
}

// The page nearest the viewport's centre decides the visible era. When there is no such page, the
// last era stays.
void TechnologiesScrollView::OnPageChanged() {
    if (engine::ui::ViewsHolder* holder = GetViewsHolderClosestToViewportPoint(0.5f, 0.5f))
        _visibleEraProperty.Set(static_cast<data::EEraType>(holder->ItemIndex));
}

// Subscriptions end before the base class tears down, because their callbacks capture this and use
// the scroll view's holders.
void TechnologiesScrollView::OnDestroy() {
    _disposables.Dispose();
    _updateViewHolderDisposable.Dispose();
    VirtualScrollView::OnDestroy();
}

// ---- view, controller, window

std::vector<platform::LocalizableField> TechnologiesView::LocalizableFields() const {
    // Registered as dynamic because the title's text is set at run time by OnVisibleEraChange.
    return {platform::LocalizedDynamic("titleText", titleText, "text.value")};
}

TechnologiesController::TechnologiesController(progression::IEraService& eraService,
                                               framework::IClosableHandler& closableHandler,
                                               IEraHintPopUpHandler& eraHintPopUpHandler,
                                               persistence::IProfileState& profile,
                                               const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                                               persistence::ITechnologiesState& technologiesState,
                                               engine::di::SignalBus& signalBus, TechnologiesView& view)
    : framework::UiController<TechnologiesView>(view),
      _eraService(eraService),
      _closableHandler(closableHandler),
      _eraHintPopUpHandler(eraHintPopUpHandler),
      _profile(profile),
      _technologyTreeDatabase(technologyTreeDatabase),
      _technologiesState(technologiesState),
      _signalBus(signalBus) {}

void TechnologiesController::Initialize() {
    // The eras must be loaded before InitializeScroll, which may call ResizeScroll at once and use
    // their count.
    _eras = _technologyTreeDatabase.EraToLearn();
    _previewData->reserve(_eras.size());
    _closableHandler.Initialize(View, kLayer);
    _eraHintPopUpHandler.Initialize(View.GetEraHintPopUpView(), kLayer);
    _disposables.Add(_profile.Technologies().Era().Subscribe([this](data::EEraType era) { UpdateEraView(era); }));
    InitializeScroll();
    // The controller has no Dispose of its own, so the view's destruction is what ends these
    // subscriptions.
    _disposables.Add(View.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
}

void TechnologiesController::InitializeScroll() {
    TechnologiesScrollView& scroll = View.GetTechnologiesScrollView();
    // If the scroll is already initialised, waiting for its event could mean waiting for something
    // that has passed, so the resize runs directly.
    if (scroll.IsInitialized())
        ResizeScroll();
    else
        _initialized = scroll.Initialized().Subscribe([this](engine::rx::Unit) { ResizeScroll(); });
    _disposables.Add(_technologiesState.Era().Subscribe([this](data::EEraType era) { OnVisibleEraChange(era); }));
    _disposables.Add(scroll.TechnologyClick().Subscribe([this](const LearnTechnologyEvent& e) { OnTechnologyClick(e); }));
    _disposables.Add(
        _profile.Technologies().LearnedObservable().Subscribe([this](data::TechnologyId id) { OnTechnologyLearned(id); }));
}

void TechnologiesController::ResizeScroll() {
    // Makes the wait one-shot. The items must then be reset before scrolling, since the target
    // page has to exist first.
    _initialized.Dispose();
    TechnologiesScrollView& scroll = View.GetTechnologiesScrollView();
    scroll.ResetItems(static_cast<int>(_eras.size()));
    scroll.SetEraVisible(_profile.Technologies().Era().Value(), false);
}

// Refills the shared vector in place. Entries are added in the order of _eras but later looked up
// by era number, so _eras must run 0, 1, 2 and so on without gaps.
void TechnologiesController::OnShow() {
    _previewData->clear();
    for (data::EEraType era : _eras) _previewData->push_back(_eraService.GetData(era));
    View.GetTechnologiesScrollView().UpdatePreviewData(_previewData);
}

void TechnologiesController::OnVisibleEraChange(data::EEraType era) {
    View.titleText->SetText(platform::StringUtils::ToLocalizationPattern({"era.name." + std::string(data::EnumName(era))}));
}

void TechnologiesController::UpdateEraView(data::EEraType era) {
    View.GetTechnologiesScrollView().UpdateEraPreviewData(era, _eraService.GetData(era));
}

// The id is not used. Learning a technology refreshes the whole page of the profile's current era
// with new data from the era service.
void TechnologiesController::OnTechnologyLearned(data::TechnologyId) {
    UpdateEraView(_profile.Technologies().Era().Value());
}

// Nothing is bought here; the signal only asks for the purchase window, passing the era and the
// id's raw value.
void TechnologiesController::OnTechnologyClick(const LearnTechnologyEvent& e) {
    _signalBus.Fire(core::SignalOpenBuyTechnologyWindow{e.Era, e.TechnologyType.value});
}

// Only types are named here. TechnologiesController lists its constructor arguments in its Inject
// alias, so a new dependency is added there and not in this method.
void TechnologiesWindow::AddControllers() {
    AddController<FingersHintController>();
    AddController<CoinIndicatorController>();
    AddController<ManaIndicatorController>();
    AddController<TechnologiesController>();
}

}  // namespace terrarch::ui::screens
