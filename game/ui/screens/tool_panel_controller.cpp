// The tool panel's listing, selection, prices and locks.
#include "game/ui/screens/tool_panel_controller.hpp"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/tools_database.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/ui/framework/scroll_pages.hpp"
#include "game/ui/framework/tabs.hpp"
#include "game/ui/screens/mana_price.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"

namespace terrarch::ui::screens {

namespace {
core::SpriteRef IconOf(const ToolPanelServices& s, data::EToolType type) {
    return s.sprites.Find(s.icons.Get(type));
}
}  // namespace

void ToolPanelController::Initialize() {
    _mainInfoPanelHandler.Initialize(*View.mainInfoView, framework::EWindowLayer::Local);
    _brushSize = _services.brushes.CurrentBrushSize().Value();
    _disposables.Add(engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
        const std::int32_t size = _services.brushes.CurrentBrushSize().Value();
        if (size == _brushSize) return;
        _brushSize = size;
        OnBrushSizeChanged();
    }));
    // the tutorial leads through the first page; the rest opens once it is done, from the next scene on
    View.toolScrollPages->scrollRect->horizontal = !_services.tutorial.IsFirstStart();
    _disposables.Add(View.toolScrollPages->ViewportSizeChanged().Subscribe(
        [this](engine::scene::Vector2) { OnViewportSizeChanged(); }));
    _disposables.Add(_services.locks.OnToolUnlocked().Subscribe(
        [this](const world::tools::ToolUnlockingEvent& event) { OnToolUnlocked(event); }));
    for (int i = 0; i <= kInfoTab; ++i)
        SubscribeOnCategory(i);
    RecalculateToolView();
}

void ToolPanelController::SubscribeOnCategory(int elementIndex) {
    const auto& elements = View.horizontalTabs->Elements();
    if (elementIndex < 0 || elementIndex >= static_cast<int>(elements.size()))
        throw std::out_of_range(fmt::format("[ToolPanelController] No tab element {} (the tab bar has {})",
                                            elementIndex, elements.size()));
    auto action = [this, elementIndex](engine::rx::Unit) {
        if (elementIndex == kInfoTab)
            ShowMainInfo();
        else
            ShowToolsFromCategory(kTabCategories[elementIndex]);
    };
    _disposables.Add(elements[static_cast<std::size_t>(elementIndex)]->OnClick().Subscribe(action));
}

void ToolPanelController::Start() { View.horizontalTabs->Initialize(); }

void ToolPanelController::Dispose() {
    _disposables.Dispose();
    _toolsDisposables.Dispose();
    _nextFrame.Dispose();
}

void ToolPanelController::RecalculateToolView() {
    framework::ScrollPages& pages = *View.toolScrollPages;
    engine::ui::GridLayoutGroup& grid = *View.toolGridLayoutGroup;
    _pageContent = framework::PagesUtils::CalculatePages(pages.ViewportSize(), grid.cellSize, View.toolSpacing,
                                                         pages.direction);
    if (pages.direction == framework::EScrollDirection::Horizontal)
        grid.spacing.x = _pageContent.Spacing;
    else
        grid.spacing.y = _pageContent.Spacing;
    pages.spacing = _pageContent.Spacing;
}

void ToolPanelController::ShowToolsFromCategory(data::EToolCategory category) {
    _currentCategory = category;
    ClearToolsPanel();
    View.SetToolPanelActive(true);
    _services.tools.SelectToolCategory(category);
    const auto& tools = _services.toolsDatabase.GetCategory(category).tools;
    const int count = static_cast<int>(tools.size());
    const int perPage = kRows * _pageContent.ElementsOnPage;
    const int pages = perPage > 0 ? (count + perPage - 1) / perPage : 0;
    int index = 0;
    for (int page = 0; page < pages; ++page) {
        for (int cell = 0; cell < perPage; ++cell, ++index) {
            ToolItemView& item = View.toolPooledCollection->Create();
            // every cell by its place, blanks too: a reused blank would otherwise keep the name of the
            // tool it showed in another tab, and two cells would answer to one name
            item.GetGameObject().SetName(ToolItemView::kNamePrefix + std::to_string(index));
            if (index < count) ConfigureToolItemView(category, index, item);
        }
    }
    _nextFrame.Dispose();
    engine::scene::WeakRef<framework::ScrollPages> scrollPages(View.toolScrollPages);
    _nextFrame = engine::rx::NextFrame().Subscribe([scrollPages](engine::rx::Unit) {
        if (framework::ScrollPages* p = scrollPages.Get()) {
            p->UpdateListItemPositions();
            p->ResetScroll();
        }
    });
}

void ToolPanelController::ConfigureToolItemView(data::EToolCategory category, int index, ToolItemView& item) {
    const data::EToolType type = _services.toolsDatabase.GetCategory(category).tools[static_cast<std::size_t>(index)].Type();
    item.ToolType = type;
    item.SetIcon(IconOf(_services, type));
    UpdateManaPriceText(item);
    item.SetLocked(_services.locks.GetLockType(type));
    item.toggle->SetGroup(View.toolToggleGroup);
    if (_services.tools.CurrentTool() == type) item.toggle->SetIsOn(true);
    ToolItemView* cell = &item;
    OnToolChange(item, item.toggle->IsOn());  // the toggle's state now, then its changes
    _toolsDisposables.Add(
        item.toggle->OnValueChangedAsObservable().Subscribe([this, cell](bool isOn) { OnToolChange(*cell, isOn); }));
    _toolsDisposables.Add(
        item.unlockButton->OnClickAsObservable().Subscribe([this, type](engine::rx::Unit) { OnUnlockToolClick(type); }));
}

void ToolPanelController::UpdateManaPriceText(ToolItemView& item) {
    if (item.ToolType) item.SetManaPrice(_services.prices.Get(*item.ToolType, _services.brushes.CurrentBrushSize().Value()));
}

void ToolPanelController::OnToolChange(ToolItemView& item, bool active) {
    _services.brushes.IsDrawModeActive(false);
    if (!item.ToolType) return;
    if (active) {
        _selectedItem = &item;
        _services.tools.SetTool(*item.ToolType);
    } else {
        _services.tools.RemoveTool(*item.ToolType);
        if (_selectedItem == &item) _selectedItem = nullptr;
    }
}

void ToolPanelController::OnUnlockToolClick(data::EToolType type) {
    const data::ELockType lock = _services.locks.GetLockType(type);
    if (lock != data::ELockType::Technology) return;
    _signalBus.Fire(core::SignalOpenUnlockToolByTechnologyWindow{type, IconOf(_services, type)});
}

ToolItemView* ToolPanelController::FindItem(data::EToolType type) const {
    for (ToolItemView* item : *View.toolPooledCollection)
        if (item->ToolType == type) return item;
    return nullptr;
}

void ToolPanelController::OnToolUnlocked(const world::tools::ToolUnlockingEvent& event) {
    if (ToolItemView* item = FindItem(event.ToolType)) item->SetLocked(data::ELockType::None);
}

void ToolPanelController::OnBrushSizeChanged() {
    if (!_currentCategory) return;
    for (const data::ToolVo& tool : _services.toolsDatabase.GetCategory(*_currentCategory).tools)
        if (ToolItemView* item = FindItem(tool.Type())) UpdateManaPriceText(*item);
}

void ToolPanelController::OnViewportSizeChanged() {
    RecalculateToolView();
    if (_currentCategory) ShowToolsFromCategory(*_currentCategory);
}

void ToolPanelController::ShowMainInfo() {
    ClearToolsPanel();
    View.SetToolPanelActive(false);
}

void ToolPanelController::ClearToolsPanel() {
    _services.brushes.IsDrawModeActive(false);
    _selectedItem = nullptr;
    _services.tools.RemoveCurrentTool();
    // the cells' subscriptions go first, so that switching their toggles off reports nothing
    _toolsDisposables.Clear();
    View.toolPooledCollection->Clear();
}

}  // namespace terrarch::ui::screens
