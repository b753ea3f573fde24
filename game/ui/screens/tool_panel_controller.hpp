// The tool panel's controller: lists the tools of the chosen category in pages of two rows, prices them at
// the current brush size, shows their locks, and makes the tapped one the tool service's current tool.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ui/framework/pages_utils.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/shell/settings_panels.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::data {
class IToolIconsDatabase;
class IToolsDatabase;
}  // namespace terrarch::data
namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::progression {
class ITutorialService;
}
namespace terrarch::world::tools {
class IBrushService;
class IToolLockService;
class IToolService;
struct ToolUnlockingEvent;
}  // namespace terrarch::world::tools

namespace terrarch::ui::screens {

class IGetManaPriceStrategy;

/// Marks the controllers of the game HUD window.
class IGameHudController {
  public:
    virtual ~IGameHudController() = default;
};

/// Everything the panel reads and drives besides its view.
struct ToolPanelServices {
    world::tools::IToolService& tools;
    world::tools::IBrushService& brushes;
    world::tools::IToolLockService& locks;
    const data::IToolsDatabase& toolsDatabase;
    const data::IToolIconsDatabase& icons;
    const core::PixelSpriteCatalogue& sprites;
    IGetManaPriceStrategy& prices;
    progression::ITutorialService& tutorial;
};

/// Also a start hook (the start tab is listed at every world start) and a reset hook (a new or loaded
/// world leaves no tool current) of the system runner.
class ToolPanelController final : public framework::UiController<ToolPanelView>,
                                  public IGameHudController,
                                  public engine::di::IInitializable,
                                  public engine::di::IDisposable,
                                  public ecs::core::IStartable,
                                  public ecs::core::IResetable {
  public:
    /// The tab elements' actions, by their place in the tab bar.
    static constexpr data::EToolCategory kTabCategories[] = {data::EToolCategory::Landscape, data::EToolCategory::Unit,
                                                             data::EToolCategory::NaturePhenomena,
                                                             data::EToolCategory::Destroy};
    static constexpr int kInfoTab = 4;
    static constexpr int kRows = 2;  // a page holds two rows of cells

    using Inject = engine::di::Inject<world::tools::IToolService&, world::tools::IBrushService&,
                                      world::tools::IToolLockService&, const data::IToolsDatabase&,
                                      const data::IToolIconsDatabase&, const core::PixelSpriteCatalogue&,
                                      IGetManaPriceStrategy&, progression::ITutorialService&,
                                      framework::IMainInfoPanelHandler&, engine::di::SignalBus&, ToolPanelView&>;
    using Contracts = engine::di::Contracts<framework::IUiController, IGameHudController, ecs::core::IStartable,
                                            ecs::core::IResetable>;
    ToolPanelController(world::tools::IToolService& tools, world::tools::IBrushService& brushes,
                        world::tools::IToolLockService& locks, const data::IToolsDatabase& toolsDatabase,
                        const data::IToolIconsDatabase& icons, const core::PixelSpriteCatalogue& sprites,
                        IGetManaPriceStrategy& prices, progression::ITutorialService& tutorial,
                        framework::IMainInfoPanelHandler& mainInfoPanelHandler, engine::di::SignalBus& signalBus,
                        ToolPanelView& view)
        : framework::UiController<ToolPanelView>(view),
          _services{tools, brushes, locks, toolsDatabase, icons, sprites, prices, tutorial},
          _mainInfoPanelHandler(mainInfoPanelHandler),
          _signalBus(signalBus) {}

    /// Binds the information block, watches the brush size, the viewport and the unlocks, and wires the
    /// tabs (an element missing from the tab bar throws std::out_of_range); lists nothing yet.
    void Initialize() override;
    /// The tab bar selects its start tab, whose button lists its category.
    void Start() override;
    /// No tool current, no cells.
    void Reset() override { ClearToolsPanel(); }
    void Dispose() override;

    std::optional<data::EToolCategory> CurrentCategory() const { return _currentCategory; }
    framework::PageContent CurrentPageContent() const { return _pageContent; }
    /// Clears, shows the grid, selects the category and fills whole pages of cells with its tools.
    void ShowToolsFromCategory(data::EToolCategory category);
    /// Clears and shows the information block in place of the grid.
    void ShowMainInfo();

  private:
    void SubscribeOnCategory(int elementIndex);
    void RecalculateToolView();
    void ConfigureToolItemView(data::EToolCategory category, int index, ToolItemView& item);
    void UpdateManaPriceText(ToolItemView& item);
    void OnToolChange(ToolItemView& item, bool active);
    void OnUnlockToolClick(data::EToolType type);
    void OnToolUnlocked(const world::tools::ToolUnlockingEvent& event);
    void OnBrushSizeChanged();
    void OnViewportSizeChanged();
    void ClearToolsPanel();
    ToolItemView* FindItem(data::EToolType type) const;

    ToolPanelServices _services;
    framework::IMainInfoPanelHandler& _mainInfoPanelHandler;
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;         // for the view's life
    engine::rx::CompositeDisposable _toolsDisposables;    // of the current listing's cells
    engine::rx::Disposable _nextFrame;                    // the listing's scroll back to its first page
    std::optional<data::EToolCategory> _currentCategory;  // the category last listed
    ToolItemView* _selectedItem = nullptr;
    framework::PageContent _pageContent;
    std::int32_t _brushSize = 0;  // as last seen
};

}  // namespace terrarch::ui::screens
