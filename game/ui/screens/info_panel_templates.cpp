// The layouts of the two information windows.
#include "game/ui/screens/info_panel_templates.hpp"

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ui/screens/settlement_info_panel.hpp"
#include "game/ui/screens/unit_info_panel.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Builds the two information windows and the item cell in code: each public function returns a
// template, a name paired with a lambda that fills the root object it is given. The lambda adds
// the view component to the root, creates the child widgets and stores their addresses in the
// view's fields, through which the window is later filled. The helpers up front make the
// caption-and-value rows, the close button and the bars. The texts set here are starting values,
// and captions are looked up by key through parts::Pattern. The settlement window also hands the
// item cell's template to its pooled collection.
constexpr Color kInfoCaptionColor{170, 186, 204, 255};
constexpr Color kInfoRowColor{32, 46, 64, 255};
constexpr Color kInfoCloseColor = Color::Hex(0xc0392b);
// This is the step from one row to the next, not the drawn height: InfoRow draws a panel of 26 - 2
// = 24, which leaves a gap of 2 between neighbours.
constexpr float kInfoRowHeight = 26;
constexpr float kInfoCaptionWidth = 150;
// With the caption width this makes a row 250 wide, so columns starting at 20 and 310 end at 270
// and 560, inside the 600-wide windows. Widening either constant eats into the 40 left between the
// columns.
constexpr float kInfoValueWidth = 100;

/// A row of a column: its caption on the left and its value (returned) on the right, `at` its top-left.
eui::Text& InfoRow(GameObject& parent, const char* name, Vector2 at, const char* key, eui::Text** caption,
                   const char* value = "0") {
    // The panel is placed by its centre, so half the width is added and half the row height taken
    // off: a row at {20, -70} is centred on {145, -83}. The y values are negative because they
    // count down from the parent's top edge.
    constexpr float width = kInfoCaptionWidth + kInfoValueWidth;
    // `at` is the row's top-left corner from the parent's top-left
    eui::Image& row = parts::Panel(parent, name, {0, 1}, {at.x + width / 2, at.y - kInfoRowHeight / 2},
                                   {width, kInfoRowHeight - 2}, kInfoRowColor);
    // The row and both its texts only display something, so none of them may take pointer hits.
    row.SetRaycastTarget(false);
    GameObject& o = row.GetGameObject();
    // Each text is 8 narrower than its share of the row: the caption covers 4 to 146 and the value
    // 154 to 246, so long texts in the two halves stay apart.
    eui::Text& label =
        parts::Label(o, "Caption", {0, 0.5f}, {kInfoCaptionWidth / 2, 0},
                     {kInfoCaptionWidth - 8, kInfoRowHeight}, parts::Pattern(key), 14, kInfoCaptionColor);
    label.SetRaycastTarget(false);
    // The return value is already taken by the value text, so the caption goes out through a
    // pointer; a caller that has no use for it may pass null.
    if (caption != nullptr) *caption = &label;
    eui::Text& text = parts::Label(o, "Value", {1, 0.5f}, {-kInfoValueWidth / 2, 0},
                                   {kInfoValueWidth - 8, kInfoRowHeight}, value, 15);
    text.SetRaycastTarget(false);
    return text;
}

/// The close button in the top-right corner of a window.
eui::Button& InfoCloseButton(GameObject& window, const char* name) {
    // The centre lies 26 in from both edges and the button is 36 wide, which leaves a margin of 26
    // - 18 = 8 to the corner.
    return parts::ButtonWithText(window, name, {1, 1}, {-26, -26}, {36, 36}, kInfoCloseColor, "X", 20);
}

/// A filled bar over its dark track; returns the fill.
eui::Image& InfoBar(GameObject& parent, const char* name, Vector2 at, Vector2 size, Color color) {
    eui::Image& track = parts::Panel(parent, name, {0, 1}, at, size, Color{16, 24, 34, 255});
    track.SetRaycastTarget(false);
    // The fill is a child of the track, centred on it and of the same size, so a full bar covers
    // the track exactly and a partial one lets the dark colour show.
    eui::Image& fill = parts::Panel(track.GetGameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, size, color);
    fill.SetType(eui::Image::Type::Filled);
    fill.SetRaycastTarget(false);
    return fill;
}

}  // namespace

engine::scene::Template ItemInformationViewTemplate() {
    return {"ItemInformationView", [](GameObject& root) {
                // The size must agree with the grid's cellSize in
                // SettlementInformationViewTemplate, since these cells are what that grid lays
                // out.
                eui::RectTransform::Of(root).SetSizeDelta({56, 56});
                ItemInformationView& view = root.AddComponent<ItemInformationView>();
                parts::Panel(root, "Frame", {0.5f, 0.5f}, {0, 0}, {56, 56}, kInfoRowColor)
                    .SetRaycastTarget(false);
                // No sprite yet: ItemInformationView::OnItemTypeAdded sets it once the item is
                // known. Raised by 6, the icon covers 18 to 50 of the cell's height, just above
                // the amount, which covers 1 to 17.
                view.image = &parts::Picture(root, "Icon", {0.5f, 0.5f}, {0, 6}, {32, 32}, nullptr);
                view.itemCountText = &parts::Label(root, "Amount", {0.5f, 0}, {0, 9}, {54, 16}, "0", 12);
                view.itemCountText->SetRaycastTarget(false);
            }};
}

engine::scene::Template SettlementInformationViewTemplate() {
    return {
        "SettlementInformationView", [](GameObject& root) {
            SettlementInformationView& view = root.AddComponent<SettlementInformationView>();
            // PopUp returns the window to build in and writes the background through its second
            // argument. The view sits on the root, while everything below is parented to the
            // window.
            GameObject& window = parts::PopUp(root, &view.closableBackground, {600, 420});
            view.settlementName = &parts::Label(window, "Name", {0.5f, 1}, {0, -30}, {400, 36}, "", 26);
            // Measured from the window's middle, the button covers 212 to 248. That keeps it clear
            // of the name, which ends at 200, and of the close button, which starts at 256.
            view.renameSettlement =
                &parts::ButtonWithText(window, "[SettlementInformationView] Button - Rename", {0.5f, 1},
                                       {230, -30}, {36, 36}, kInfoRowColor, "...", 16);
            view.closeButton = &InfoCloseButton(window, "[SettlementInformationView] Button - Close");
            // the counts on the left, the settlement's life on the right
            const float top = -70;
            // Five rows of 26 starting at -70 end at -200. The items block reaches 180 up from the
            // bottom of the 420-high window, so 40 stays free between them; a sixth row would
            // still fit, a seventh would not.
            const float left = 20;
            const float right = 310;
            // The starting value has the same "population/maximum" shape that SetPopulation writes
            // later.
            view.populationCountText = &InfoRow(window, "Population", {left, top},
                                                "settlement_info.population", &view.populationLabel, "0/0");
            view.buildingsText = &InfoRow(window, "Buildings", {left, top - kInfoRowHeight},
                                          "settlement_info.buildings", &view.buildingsLabel);
            view.areaText = &InfoRow(window, "Area", {left, top - 2 * kInfoRowHeight}, "settlement_info.area",
                                     &view.areaLabel);
            view.infectedText = &InfoRow(window, "Infected", {left, top - 3 * kInfoRowHeight},
                                         "settlement_info.infected", &view.infectedLabel);
            view.kingdomText = &InfoRow(window, "Kingdom", {left, top - 4 * kInfoRowHeight},
                                        "settlement_info.kingdom", &view.kingdomLabel, "-");
            view.bornText = &InfoRow(window, "Born", {right, top}, "settlement_info.born", &view.bornLabel);
            view.deathsText = &InfoRow(window, "Deaths", {right, top - kInfoRowHeight},
                                       "settlement_info.deaths", &view.deathsLabel);
            // The caption of the age row is kept in villageLabel, the field that LocalizableFields
            // pairs with this same key.
            view.villageAgeText = &InfoRow(window, "Age", {right, top - 2 * kInfoRowHeight},
                                           "settlement_info.age", &view.villageLabel, "0:y, 0:m");
            view.leaderText = &InfoRow(window, "Leader", {right, top - 3 * kInfoRowHeight},
                                       "settlement_info.leader", &view.leaderLabel, "");
            view.kingText = &InfoRow(window, "King", {right, top - 4 * kInfoRowHeight},
                                     "settlement_info.king", &view.kingLabel, "-");
            // the items block: a grid of the owned items, or the no-items label
            GameObject& block =
                parts::Child(window, "ResourcesInformationView", {0.5f, 0}, {0, 100}, {560, 160});
            block.AddComponent<eui::Image>().SetColor(Color{20, 30, 44, 255});
            ResourcesInformationView& resources = block.AddComponent<ResourcesInformationView>();
            // ConfigureResourcesView picks between the two vertical paddings: the small one when
            // there are items, the large one when the block is empty.
            resources.minVerticalPadding = 8;
            resources.maxVerticalPadding = 60;
            resources.horizontalPadding = 12;
            // The label is a child of the block and not of the grid, so the grid does not lay it
            // out as a cell and it can be switched on and off by itself.
            resources.resourcesLabel =
                &parts::Label(block, "NoItems", {0.5f, 0.5f}, {0, 0}, {520, 30},
                              parts::Pattern("settlement_info.no_items"), 16, kInfoCaptionColor);
            GameObject& grid = parts::Child(block, "ResourcesGroup", {0.5f, 0.5f}, {0, 0}, {560, 160});
            resources.resourcesGroup = &grid.AddComponent<eui::GridLayoutGroup>();
            // Inside the horizontal padding of 12 the grid has 560 - 24 = 536, room for eight
            // cells (8 * 56 + 7 * 6 = 490) but not nine (552). The height of 160 less 2 * 8 takes
            // two rows (118), so sixteen items fit the block.
            resources.resourcesGroup->cellSize = {56, 56};
            resources.resourcesGroup->spacing = {6, 6};
            auto& collection = block.AddComponent<UiResourceInformationPooledCollection>();
            // The collection needs both the cell template and its root before the window is first
            // shown, because AResourceInformationHandler::OnShow creates views from it. The root
            // is the grid, so that new cells become its children.
            collection.SetItemTemplate(ItemInformationViewTemplate());
            collection.SetCollectionRoot(&grid.GetTransform());
            resources.resourcesInformationCollection = &collection;
            // This has to be set before the captions are localized: LocalizableFields reads
            // resourcesLabel through this pointer without a check.
            view.resourcesInformationView = &resources;
        }};
}

engine::scene::Template UnitInformationViewTemplate(SpriteSource /*sprites*/) {
    return {"UnitInformationView", [](GameObject& root) {
                UnitInformationView& view = root.AddComponent<UnitInformationView>();
                GameObject& window = parts::PopUp(root, &view.backgroundClose, {600, 440});
                view.close = &InfoCloseButton(window, "[UnitInformationView] Button - Close");
                // the picture and name, the bars beside them
                parts::Panel(window, "IconFrame", {0, 1}, {70, -80}, {100, 100}, kInfoRowColor)
                    .SetRaycastTarget(false);
                // The picture is centred on the frame made just before it and is 20 smaller, so a
                // border of 10 shows all round. It starts without a sprite.
                view.unitIcon = &parts::Picture(window, "UnitIcon", {0, 1}, {70, -80}, {80, 80}, nullptr);
                view.unitName = &parts::Label(window, "Name", {0.5f, 1}, {0, -30}, {400, 36}, "", 26);
                view.renameUnit =
                    &parts::ButtonWithText(window, "[UnitInformationView] Button - Rename", {0.5f, 1},
                                           {230, -30}, {36, 36}, kInfoRowColor, "...", 16);
                view.healthLabel = &parts::Label(window, "HealthCaption", {0, 1}, {200, -70}, {90, 20},
                                                 parts::Pattern("unit_info.health"), 14, kInfoCaptionColor);
                view.healthBar = &InfoBar(window, "HealthBar", {250, -70}, {300, 18}, Color::Hex(0xd64541));
                // InfoBar returns the fill, so the "0/0" text becomes a child of the fill and not
                // of the track. It has the full size of the bar and stays centred on it.
                view.healthText = &parts::Label(view.healthBar->GetGameObject(), "Value", {0.5f, 0.5f},
                                                {0, 0}, {300, 18}, "0/0", 13);
                view.hungryLabel = &parts::Label(window, "HungerCaption", {0, 1}, {200, -100}, {90, 20},
                                                 parts::Pattern("unit_info.hunger"), 14, kInfoCaptionColor);
                view.hungryBar = &InfoBar(window, "HungerBar", {250, -100}, {300, 18}, Color::Hex(0xe6a23c));
                view.hungryText = &parts::Label(view.hungryBar->GetGameObject(), "Value", {0.5f, 0.5f},
                                                {0, 0}, {300, 18}, "0/0", 13);
                // the parameters on the left, the combat statistics on the right
                const float top = -150;
                // The columns match those of the settlement window, but start at -150 to pass the
                // icon frame, which ends at -130. Six rows of 26 end at -306, leaving 134 of the
                // 440-high window for the captions at the bottom.
                const float left = 20;
                const float right = 310;
                view.ageValue = &InfoRow(window, "Age", {left, top}, "unit_info.age", &view.ageLabel);
                view.killsValue = &InfoRow(window, "Kills", {left, top - kInfoRowHeight}, "unit_info.kills",
                                           &view.killsLabel);
                view.childrensValue = &InfoRow(window, "Children", {left, top - 2 * kInfoRowHeight},
                                               "unit_info.children", &view.childrensLabel);
                view.homeValue = &InfoRow(window, "Home", {left, top - 3 * kInfoRowHeight}, "unit_info.home",
                                          &view.homeLabel, "-");
                view.experienceValue = &InfoRow(window, "Experience", {left, top - 4 * kInfoRowHeight},
                                                "unit_info.experience", &view.experienceLabel, "0/0");
                view.levelValue = &InfoRow(window, "Level", {left, top - 5 * kInfoRowHeight},
                                           "unit_info.level", &view.levelLabel);
                view.damageLabel =
                    &InfoRow(window, "Damage", {right, top}, "unit_info.damage", &view.damageCaption);
                view.defenceLabel = &InfoRow(window, "Defence", {right, top - kInfoRowHeight},
                                             "unit_info.defence", &view.defenceCaption);
                view.speedLabel = &InfoRow(window, "Speed", {right, top - 2 * kInfoRowHeight},
                                           "unit_info.speed", &view.speedCaption);
                view.dodgeLabel = &InfoRow(window, "Dodge", {right, top - 3 * kInfoRowHeight},
                                           "unit_info.dodge", &view.dodgeCaption, "0%");
                view.accuracyLabel = &InfoRow(window, "Accuracy", {right, top - 4 * kInfoRowHeight},
                                              "unit_info.accuracy", &view.accuracyCaption, "0%");
                view.friendsLabel = &InfoRow(window, "Friends", {right, top - 5 * kInfoRowHeight},
                                             "unit_info.friends", &view.friendsCaption);
                // the traits and inventory rows are the layout's
                view.traitsLabel = &parts::Label(window, "Traits", {0, 0}, {150, 60}, {260, 24},
                                                 parts::Pattern("unit_info.traits"), 15, kInfoCaptionColor);
                // This mirrors the traits caption about the window's middle: anchored to the right
                // edge with a negative offset, it covers 320 to 580 where the traits cover 20 to
                // 280.
                view.inventoryLabel =
                    &parts::Label(window, "Inventory", {1, 0}, {-150, 60}, {260, 24},
                                  parts::Pattern("unit_info.inventory"), 15, kInfoCaptionColor);
            }};
}

}  // namespace terrarch::ui::screens
