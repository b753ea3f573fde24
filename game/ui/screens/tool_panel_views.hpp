// The tool panel's views: one grid cell per tool (icon, price, lock cover), the pool of cells, and the
// panel with its category tabs, paged grid and information block.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/color.hpp"
#include "game/core/sprite_packs.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/tool_type.hpp"
#include "game/ui/framework/ui_collection.hpp"

namespace terrarch::engine::ui {
class Button;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace terrarch::engine::ui
namespace terrarch::ui::framework {
class HorizontalTabs;
class MainInfoView;
class ScrollPages;
}  // namespace terrarch::ui::framework

namespace terrarch::ui::screens {

/// One cell of the grid: a tool, or a blank (no tool type) that only keeps the page's shape.
class ToolItemView final : public core::UiView {
  public:
    /// The first part of every configured cell's object name; the tool's index in its category follows.
    static constexpr const char* kNamePrefix = "[ToolPanelView] Button - ToolItemView";

    // Editor data.
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Image* selectImage = nullptr;  // the toggle's graphic: shown while the tool is chosen
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* manaPriceText = nullptr;
    engine::ui::Button* unlockButton = nullptr;  // covers a locked tool
    engine::ui::Image* technologyIcon = nullptr;
    engine::render::Color unlockedColor = engine::render::colors::White;
    engine::render::Color lockedColor{110, 110, 110, 255};

    std::optional<data::EToolType> ToolType;  // empty for a blank cell

    /// Shows the icon and lets the toggle take taps.
    void SetIcon(const core::SpriteRef& sprite);
    /// None: selectable, priced; any lock: the cover over it, no price, no selection, the icon dimmed, and
    /// the technology mark for a technology lock.
    void SetLocked(data::ELockType lockType);
    /// An empty text below a price of 1, else the price in decimal digits.
    void SetManaPrice(std::int32_t price);
    /// Back to a blank cell: no icon, toggle off and not interactable, no price, no cover, no tool.
    void Clear();
};

/// The grid's cells in display order: every cell it hands out goes to the end of its siblings, and every
/// cell it takes back is cleared.
class UiToolPooledCollection final : public framework::UiPooledCollection<ToolItemView> {
  protected:
    void OnCreated(ToolItemView& view) override;
    void OnDespawn(ToolItemView& view) override;
};

class ToolPanelView final : public core::UiView {
  public:
    // Editor data.
    UiToolPooledCollection* toolPooledCollection = nullptr;
    engine::ui::ToggleGroup* toolToggleGroup = nullptr;
    framework::HorizontalTabs* horizontalTabs = nullptr;  // five tabs: Landscape, Unit, nature, Destroy, Info
    engine::ui::RectTransform* tabsContainer = nullptr;
    engine::scene::GameObject* toolsContainer = nullptr;
    framework::MainInfoView* mainInfoView = nullptr;
    framework::ScrollPages* toolScrollPages = nullptr;
    engine::ui::GridLayoutGroup* toolGridLayoutGroup = nullptr;  // two rows; its cell size is the item's
    float toolSpacing = 0;  // the least spacing between cells along the scroll axis

    /// The grid while active, else the information block.
    void SetToolPanelActive(bool isActive);
};

}  // namespace terrarch::ui::screens
