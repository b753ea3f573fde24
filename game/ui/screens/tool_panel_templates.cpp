// The tool panel's layout: tabs, the paged grid and its cells, the information block.
#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ui/framework/hud_tab_element.hpp"
#include "game/ui/framework/scroll_pages.hpp"
#include "game/ui/framework/tabs.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/screens/world_info_panel.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

constexpr Vector2 kPanelSize{780, 184};
constexpr Vector2 kCell{60, 60};
constexpr float kCellSpacing = 8;  // the least gap between cells, and the gap between the rows
constexpr float kTabsHeight = 40;
constexpr Color kPanelColor{22, 34, 50, 230};
constexpr Color kCellColor{40, 54, 74, 255};
constexpr Color kCellInnerColor{84, 112, 148, 255};
constexpr Color kTabColor{44, 62, 86, 0};  // the tabs show only their icons over the selection box

/// A picture of the sheets in a child image; no sprite draws the plain colour.
eui::Image& Picture(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, SpriteSource sprites,
                    const char* sprite, Color color = engine::render::colors::White) {
    return parts::Picture(parent, name, anchor, at, size, sprites.Find(sprite), color);
}

struct TabLook {
    const char* name;    // the object's, which the scenarios press
    const char* sprite;  // its icon
};

// In the tab bar's order: Landscape, Unit, natural phenomena, Destroy, Info.
constexpr TabLook kTabs[] = {{"[ToolPanelView] Button - LandscapeTabItemView", "icon_tool_up"},
                             {"[ToolPanelView] Button - UnitTabItemView", "icon_tool_human"},
                             {"[ToolPanelView] Button - NaturePhenomenaTabItemView", "icon_tool_rain"},
                             {"[ToolPanelView] Button - DestroyTabItemView", "icon_tool_mega_bomb"},
                             {"[ToolPanelView] Button - InfoTabItemView", "icon_ui_info"}};

framework::HudTabElement& Tab(GameObject& content, const TabLook& look, SpriteSource sprites) {
    GameObject& o = parts::Panel(content, look.name, {0.5f, 0.5f}, {0, 0}, {120, kTabsHeight}, kTabColor).GetGameObject();
    eui::RectTransform::Of(o).SetPivot({0.5f, 1.0f});
    auto& tab = o.AddComponent<framework::HudTabElement>();
    tab.button = &o.AddComponent<eui::Button>();
    eui::Image& icon = Picture(o, "Icon", {0.5f, 0.5f}, {0, 0}, {32, 32}, sprites, look.sprite, Color{150, 160, 175, 255});
    GameObject& lit = Picture(o, "IconHighlighted", {0.5f, 0.5f}, {0, 0}, {32, 32}, sprites, look.sprite).GetGameObject();
    tab.icon = &icon.GetRectTransform();
    tab.iconHighlighted = &eui::RectTransform::Of(lit);
    tab.iconHighlightedGroup = &lit.AddComponent<eui::CanvasGroup>();
    tab.iconHighlightedGroup->SetAlpha(0);
    tab.iconSelectedPosition = 3;
    tab.changeSizeDuration = 0.2f;
    return tab;
}

/// Six statistics in three columns of two rows, each a caption over its value.
WorldInfoPanelView& WorldInfo(GameObject& parent) {
    GameObject& o = parts::Child(parent, "WorldInfoPanelView", {0.5f, 0.5f}, {-110, 0}, {520, 128});
    WorldInfoPanelView& view = o.AddComponent<WorldInfoPanelView>();
    view.titleText = &parts::Label(o, "Title", {0.5f, 1}, {0, -10}, {500, 20}, parts::Pattern("world_info.title"), 15,
                                   Color::Hex(0xf2d16b));
    struct Stat {
        eui::Text** label;
        eui::Text** value;
        const char* key;
    };
    const Stat stats[] = {{&view.worldAgeLabel, &view.worldAgeText, "world_info.age"},
                          {&view.worldPopulationLabel, &view.worldPopulationText, "world_info.population"},
                          {&view.animalsCountLabel, &view.animalsCountText, "world_info.animals"},
                          {&view.infectedCountLabel, &view.infectedCountText, "world_info.infected"},
                          {&view.totalDeathsLabel, &view.totalDeathsText, "world_info.deaths"},
                          {&view.buildingsCountLabel, &view.buildingsCountText, "world_info.buildings"}};
    for (int i = 0; i < 6; ++i) {
        const float x = -170.0f + 170.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? 14.0f : -38.0f;
        *stats[i].label = &parts::Label(o, "Label", {0.5f, 0.5f}, {x, y}, {160, 18}, parts::Pattern(stats[i].key), 13,
                                        Color{170, 186, 204, 255});
        *stats[i].value = &parts::Label(o, "Value", {0.5f, 0.5f}, {x, y - 20}, {160, 22}, "0", 18);
    }
    return view;
}

framework::SocialButtonView& SocialButton(GameObject& parent, const char* name, float y, Color color,
                                          const char* caption, const char* url, const char* key) {
    eui::Button& button = parts::ButtonWithText(parent, name, {0.5f, 0.5f}, {0, y}, {150, 36}, color, caption, 15);
    auto& view = button.GetGameObject().AddComponent<framework::SocialButtonView>();
    view.button = &button;
    view.url = url;
    view.socialKey = key;
    return view;
}

framework::MainInfoView& MainInfo(GameObject& parent) {
    GameObject& o = parts::Child(parent, "MainInfoView", {0.5f, 0}, {0, 72}, {760, 136});
    auto& view = o.AddComponent<framework::MainInfoView>();
    view.worldInfoPanelView = &WorldInfo(o);
    GameObject& social = parts::Child(o, "SocialPanelView", {0.5f, 0.5f}, {270, 0}, {180, 120});
    view.socialPanelView = &social.AddComponent<framework::SocialPanelView>();
    view.socialPanelView->discordButton = &SocialButton(social, "Discord_Button", 22, Color::Hex(0x5865f2), "Discord",
                                                        framework::SocialPanelMainMenuController::DISCORD_URL, "discord");
    view.socialPanelView->twitterButton = &SocialButton(social, "Twitter_Button", -22, Color::Hex(0x1d9bf0), "Twitter",
                                                        framework::SocialPanelMainMenuController::TWITTER_URL, "twitter");
    o.SetActive(false);  // the grid shows first
    return view;
}

}  // namespace

engine::scene::Template ToolItemViewTemplate(SpriteSource sprites) {
    return {"ToolItemView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Place({0, 1}, {0, 0}, kCell, {0, 1});
                eui::Image& background = root.AddComponent<eui::Image>();
                background.SetColor(kCellColor);
                ToolItemView& view = root.AddComponent<ToolItemView>();
                // the selection frame shows round the inner square, which the toggle tints while hovered
                view.selectImage = &parts::Panel(root, "Selection", {0.5f, 0.5f}, {0, 0}, kCell, Color::Hex(0xf2d16b));
                view.selectImage->SetRaycastTarget(false);
                eui::Image& inner =
                    parts::Panel(root, "Inner", {0.5f, 0.5f}, {0, 0}, kCell - Vector2{6, 6}, kCellInnerColor);
                inner.SetRaycastTarget(false);
                view.icon = &Picture(root, "Icon", {0.5f, 0.5f}, {0, 4}, {40, 40}, sprites, "");
                view.manaPriceText = &parts::Label(root, "Price", {0.5f, 0}, {0, 8}, {56, 14}, "", 12, Color::Hex(0x9fd3ff));
                view.manaPriceText->SetRaycastTarget(false);
                view.toggle = &root.AddComponent<eui::Toggle>();
                view.toggle->SetTargetGraphic(&inner);
                view.toggle->SetGraphic(view.selectImage);
                eui::Image& cover = parts::Panel(root, "UnlockButton", {0.5f, 0.5f}, {0, 0}, kCell, Color{10, 14, 22, 150});
                view.unlockButton = &cover.GetGameObject().AddComponent<eui::Button>();
                Picture(cover.GetGameObject(), "Lock", {1, 1}, {-12, -12}, {18, 18}, sprites, "icon_ui_lock");
                view.technologyIcon =
                    &Picture(cover.GetGameObject(), "Technology", {0, 1}, {12, -12}, {18, 18}, sprites, "icon_ui_technology");
                view.toggle->SetInteractable(false);
                view.icon->SetEnabled(false);
                view.selectImage->SetEnabled(false);
                cover.GetGameObject().SetActive(false);
            }};
}

engine::scene::Template ToolPanelViewTemplate(SpriteSource sprites) {
    return {"ToolPanelView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Place({0.5f, 0}, {0, 4 + kPanelSize.y / 2}, kPanelSize);
                root.AddComponent<eui::Image>().SetColor(kPanelColor);
                ToolPanelView& view = root.AddComponent<ToolPanelView>();
                view.toolSpacing = kCellSpacing;

                // the tabs hang from the top edge of their content, the selection box behind the chosen one
                GameObject& tabs = parts::Child(root, "Tabs", {0.5f, 1}, {0, -6 - kTabsHeight}, {760, kTabsHeight});
                eui::RectTransform::Of(tabs).SetPivot({0.5f, 0});
                view.tabsContainer = &eui::RectTransform::Of(tabs);
                auto& bar = tabs.AddComponent<framework::HorizontalTabs>();
                bar.content = view.tabsContainer;
                eui::Image& selection = parts::Panel(tabs, "Selection", {0.5f, 0}, {0, 0}, {120, kTabsHeight},
                                                     Color::Hex(0x3f7fd0));
                selection.GetRectTransform().SetPivot({0.5f, 0});
                selection.SetRaycastTarget(false);
                bar.selectionImage = &selection.GetRectTransform();
                bar.selectButtonScale = 1.6f;
                bar.startSelectButton = 2;  // Unit: the tutorial's first tool is the human
                for (const TabLook& look : kTabs)
                    bar.elements.push_back(&Tab(tabs, look, sprites));
                view.horizontalTabs = &bar;

                // the grid: a masked viewport paged by whole pages of two rows
                GameObject& container = parts::Child(root, "Tools", {0.5f, 0}, {0, 72}, {760, 2 * kCell.y + kCellSpacing});
                view.toolsContainer = &container;
                GameObject& viewport = parts::Child(container, "Viewport", {0.5f, 0.5f}, {0, 0}, {760, 2 * kCell.y + kCellSpacing});
                viewport.AddComponent<eui::Image>().SetColor(Color{0, 0, 0, 0});  // takes drags between cells
                viewport.AddComponent<eui::RectMask2D>();
                GameObject& content = parts::Child(viewport, "Content", {0, 1}, {0, 0}, {0, 2 * kCell.y + kCellSpacing});
                eui::RectTransform::Of(content).SetPivot({0, 1});
                eui::RectTransform::Of(content).SetAnchoredPosition({0, 0});
                auto& grid = content.AddComponent<eui::GridLayoutGroup>();
                grid.cellSize = kCell;
                grid.spacing = {kCellSpacing, kCellSpacing};
                grid.rowCount = 2;
                view.toolGridLayoutGroup = &grid;
                auto& fitter = content.AddComponent<eui::ContentSizeFitter>();
                fitter.fitWidth = true;
                fitter.fitHeight = false;
                auto& scroll = viewport.AddComponent<eui::ScrollRect>();
                scroll.content = &eui::RectTransform::Of(content);
                scroll.viewport = &eui::RectTransform::Of(viewport);
                scroll.vertical = false;
                auto& pages = viewport.AddComponent<framework::ScrollPages>();
                pages.scrollRect = &scroll;
                pages.direction = framework::EScrollDirection::Horizontal;
                view.toolScrollPages = &pages;
                view.toolToggleGroup = &root.AddComponent<eui::ToggleGroup>();
                view.toolToggleGroup->SetAllowSwitchOff(true);  // a tap on the chosen tool puts it down
                auto& cells = content.AddComponent<UiToolPooledCollection>();
                cells.SetItemTemplate(ToolItemViewTemplate(sprites));
                cells.SetCollectionRoot(&content.GetTransform());
                view.toolPooledCollection = &cells;

                view.mainInfoView = &MainInfo(root);
            }};
}

}  // namespace terrarch::ui::screens
