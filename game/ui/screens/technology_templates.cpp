// The layouts of the technology tree window, its era page, nodes and connectors, and the purchase pop-up.
#include <memory>

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/color_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/polyline.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/text.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ui/framework/layout_widgets.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/era_hint.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/technology_tree_views.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Used for the node root, its background and the page's grid cells, so a node fills its cell. The
// two outlines are 8 units larger each way, 92 by 92, so that a rim can show round the background.
constexpr Vector2 kNodeSize{84, 84};
// Routing reads an anchor's world pivot and not its extent, so the size only has to be small.
constexpr Vector2 kAnchorSize{2, 2};

// Takes the colour before the sprite, the reverse of parts::Picture, so that plain coloured shapes
// can leave the sprite out.
eui::Image& Picture(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, Color color,
                    const core::SpriteRef& sprite = nullptr) {
    return parts::Picture(parent, name, anchor, at, size, sprite, color);
}

// Adds a child without a picture and returns its transform. The child belongs to the node's
// object; the view keeps a plain pointer to it.
eui::RectTransform* AnchorPoint(GameObject& node, const char* name, Vector2 anchor, Vector2 at) {
    return &eui::RectTransform::Of(parts::Child(node, name, anchor, at, kAnchorSize));
}

// Callers create the child with zero position and size and leave its real extent to this call.
void Stretch(GameObject& object) { eui::RectTransform::Of(object).Stretch(); }

// Builds one node and fills the pointers that SetData, SetState and SetVisible work through. Those
// methods check just the lock, the completed mark, the flare and the two outlines' visibility for
// null; every other widget, and each anchor that Route reads, has to be set here.
TechnologyItemView& MakeNode(GameObject& grid, const core::PixelSpriteCatalogue& sprites) {
    GameObject& root = parts::Child(grid, "TechnologyItemView", {0, 1}, {0, 0}, kNodeSize);
    TechnologyItemView& view = root.AddComponent<TechnologyItemView>();
    // The node keeps an address and looks its icon up at each SetData, so the catalogue must
    // outlive the node.
    view.sprites = &sprites;
    // Sits on the root so that SetVisible can fade and disable the whole node at once while it
    // remains an active child of the grid.
    view.canvasGroup = &root.AddComponent<eui::CanvasGroup>();
    view.openedOutline = &Picture(root, "OpenedOutline", {0.5f, 0.5f}, {0, 0}, {kNodeSize.x + 8, kNodeSize.y + 8},
                                  Color::Hex(0xf4d35e));
    // Shares the outline's object. SetState rewrites its two colours and then asks the outline to
    // rebuild.
    view.openedOutlineGradient = &view.openedOutline->GetGameObject().AddComponent<eui::UiGradient>();
    view.closedGradient[0] = Color{120, 130, 140, 255};
    view.closedGradient[1] = Color{70, 78, 88, 255};
    view.openedGradient[0] = Color{255, 226, 110, 255};
    view.openedGradient[1] = Color{230, 150, 40, 255};
    view.learnedOutline = &Picture(root, "LearnedOutline", {0.5f, 0.5f}, {0, 0}, {kNodeSize.x + 8, kNodeSize.y + 8},
                                   Color::Hex(0x4fb04a));
    view.backgroundImage = &parts::Panel(root, "Background", {0.5f, 0.5f}, {0, 0}, kNodeSize, Color::Hex(0x3a4d63));
    view.technologyButton = &view.backgroundImage->GetGameObject().AddComponent<eui::Button>();
    // Button and background are one object, so this replaces the name "Background" given just
    // above. SetData renames it again with the technology's type at the end.
    view.technologyButton->GetGameObject().SetName("[TechnologyItemView] Button - Technology");
    view.iconImage = &Picture(root, "Icon", {0.5f, 0.5f}, {0, 4}, {56, 56}, engine::render::colors::White);
    view.iconEffect = &view.iconImage->GetGameObject().AddComponent<eui::UiColorEffect>();
    view.flareImage = &Picture(root, "Flare", {1, 1}, {-10, -10}, {14, 14}, Color{255, 255, 200, 220});
    view.completedImage = &Picture(root, "Completed", {0.5f, 0}, {0, 10}, {22, 12}, Color::Hex(0x4fb04a));
    // The lock's sprite is fixed and looked up once here, unlike the icon, whose sprite arrives
    // with each SetData.
    view.lockImage = &Picture(root, "Lock", {0.5f, 0.5f}, {0, 0}, {30, 30}, engine::render::colors::White,
                              sprites.Find("icon_ui_lock"));
    // The plate hangs from the node's bottom edge, 12 down and 24 tall. BottomOutputOpened, at
    // -26, has to stay below it, so move the two together.
    eui::Image& plate = Picture(root, "CoinPanel", {0.5f, 0}, {0, -12}, {76, 24}, Color{22, 34, 50, 235});
    // The view keeps the plate's whole object, so one SetActive in SetState shows or hides the
    // plate, coin and price together.
    view.coinPanel = &plate.GetGameObject();
    Picture(*view.coinPanel, "Coin", {0, 0.5f}, {12, 0}, {16, 16}, engine::render::colors::White,
            sprites.Find("popup_coin"));
    view.coinText = &parts::Label(*view.coinPanel, "Price", {0.5f, 0.5f}, {8, 0}, {52, 22}, "0", 15);
    // The anchors lie 4 units outside the node's edges, so lines stop just short of it. There is
    // no bottom input because Route enters a child from the top, left or right. The left input and
    // left output share one spot, as do the right pair.
    view.connections.TopInput = AnchorPoint(root, "TopInput", {0.5f, 1}, {0, 4});
    view.connections.LeftInput = AnchorPoint(root, "LeftInput", {0, 0.5f}, {-4, 0});
    view.connections.RightInput = AnchorPoint(root, "RightInput", {1, 0.5f}, {4, 0});
    view.connections.BottomOutput = AnchorPoint(root, "BottomOutput", {0.5f, 0}, {0, -4});
    view.connections.LeftOutput = AnchorPoint(root, "LeftOutput", {0, 0.5f}, {-4, 0});
    view.connections.RightOutput = AnchorPoint(root, "RightOutput", {1, 0.5f}, {4, 0});
    view.connections.BottomOutputOpened = AnchorPoint(root, "BottomOutputOpened", {0.5f, 0}, {0, -26});
    return view;
}

// Builds a connector whose root and line both stretch over the connection panel. Route turns world
// positions into offsets from the line's pivot, and PlaceAt into offsets from the root's lower
// left corner, so neither depends on where the nodes sit in the hierarchy.
TechnologyConnectionItemView& MakeConnection(GameObject& panel) {
    GameObject& root = parts::Child(panel, "TechnologyConnectionItemView", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Stretch(root);
    TechnologyConnectionItemView& view = root.AddComponent<TechnologyConnectionItemView>();
    GameObject& line = parts::Child(root, "Line", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Stretch(line);
    view.lineRenderer = &line.AddComponent<eui::UiLineRenderer>();
    view.lineRenderer->SetThickness(4);
    // Route sets the gradient's direction, and UpdateConnectionState switches it off for a closed
    // child so that the flat colour shows.
    view.lineGradient = &line.AddComponent<eui::UiGradient>();
    view.lineGradient->color1 = Color{255, 255, 255, 255};
    view.lineGradient->color2 = Color{200, 160, 70, 255};
    // The tail keeps this colour for good: UpdateConnectionState hides it for a closed child but
    // never recolours it, while the arrow changes colour. The zero positions hold until the first
    // routing.
    view.tailImage = &Picture(root, "Tail", {0, 0}, {0, 0}, {10, 10}, view.openColor);
    view.arrowImage = &Picture(root, "Arrow", {0, 0}, {0, 0}, {12, 12}, view.arrowDefaultColor);
    return view;
}

}  // namespace

// The builder and the makeItem function inside it both hold the catalogue by reference, so it must
// outlive the template and any page made from it.
engine::scene::Template TechnologyTreePageTemplate(SpriteSource sprites) {
    return {"TechnologyTreeView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                TechnologyTreeView& view = root.AddComponent<TechnologyTreeView>();
                GameObject& grid = parts::Child(root, "Grid", {0.5f, 0.5f}, {0, 0}, {0, 0});
                Stretch(grid);
                view.gridLayoutGroup = &grid.AddComponent<eui::GridLayoutGroup>();
                view.gridLayoutGroup->cellSize = kNodeSize;
                // The starting grid is 6 by 3, or 18 nodes. Construct replaces both numbers, here
                // and in the spacing layout, with those of the tree table if it runs before Build.
                view.gridLayoutGroup->columnCount = TechnologyTreeView::kColumns;
                view.gridLayoutGroup->paddingLeft = 30;
                view.gridLayoutGroup->paddingTop = 24;
                view.rowsCount = TechnologyTreeView::kRows;
                // Holds its own copy of the column and row counts, which must agree with the
                // grid's. Build listens to its spacing changes to route the connectors again.
                view.adaptiveGridSpacingLayout = &grid.AddComponent<framework::AdaptiveGridSpacingLayout>();
                view.adaptiveGridSpacingLayout->gridLayoutGroup = view.gridLayoutGroup;
                view.adaptiveGridSpacingLayout->columnCount = TechnologyTreeView::kColumns;
                view.adaptiveGridSpacingLayout->rowsCount = TechnologyTreeView::kRows;
                view.adaptiveGridSpacingLayout->horizontal = true;
                view.adaptiveGridSpacingLayout->vertical = true;
                view.connectionPanel = &parts::Child(root, "Connections", {0.5f, 0.5f}, {0, 0}, {0, 0});
                Stretch(*view.connectionPanel);
                // These two functions are stored, not called: Build makes the nodes later, when
                // the final grid size is known, and connectors are made when the pool runs out.
                view.makeItem = [&sprites](GameObject& g) -> TechnologyItemView& { return MakeNode(g, sprites); };
                view.makeConnection = [](GameObject& p) -> TechnologyConnectionItemView& { return MakeConnection(p); };
            }};
}

engine::scene::Template TechnologiesViewTemplate(SpriteSource sprites) {
    return {"TechnologiesView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                TechnologiesView& view = root.AddComponent<TechnologiesView>();
                parts::Panel(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color{0, 0, 0, 150});
                // Child 0 is the background because it was the first child added to the root.
                // Anything added before it would be stretched in its place.
                eui::RectTransform::Of(root.GetTransform().GetChild(0).GetGameObject()).Stretch();
                GameObject& window =
                    parts::Panel(root, "Window", {0.5f, 0.5f}, {0, -34}, {920, 560}, Color::Hex(0x263445)).GetGameObject();  // below the counters
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -26}, {600, 36}, "", 26);
                view.close = &parts::ButtonWithText(window, "[TechnologiesView] Button - Close", {1, 1}, {-26, -26},
                                                    {36, 36}, Color::Hex(0xc0392b), "X", 20);
                eui::Image& viewport = parts::Panel(window, "Viewport", {0.5f, 0.5f}, {0, 8}, {880, 420},
                                                    Color{16, 24, 36, 255});
                // Clips the pages to the viewport, so a neighbouring page does not show over the
                // title or the era button while scrolling.
                viewport.GetGameObject().AddComponent<eui::RectMask2D>();
                view.technologiesScrollView = &viewport.GetGameObject().AddComponent<TechnologiesScrollView>();
                view.technologiesScrollView->paged = true;
                // Equals the viewport's height of 420 set above; change both together.
                view.technologiesScrollView->defaultItemSize = 420;
                view.technologiesScrollView->pageTemplate = TechnologyTreePageTemplate(sprites);
                GameObject& hint = parts::Child(window, "EraHintPopUpView", {0.5f, 0}, {0, 36}, {880, 56});
                EraHintPopUpView& era = hint.AddComponent<EraHintPopUpView>();
                view.eraHintPopUpView = &era;
                // Needs the scroll view made above; assigned any earlier, this pointer would still
                // be null.
                era.technologiesScroll = view.technologiesScrollView;
                era.activeSprite = nullptr;
                era.inactiveSprite = nullptr;
                // The last argument receives the label made inside the button, so that the era
                // view can change the text, which starts empty.
                era.eraButton = &parts::ButtonWithText(hint, "[TechnologiesView] Button - Era", {0.5f, 0.5f}, {0, 0},
                                                       {240, 48}, Color::Hex(0x4fb04a), "", 19, &era.eraButtonText);
                // The picture is the one on the button's own object, fetched and not added, so a
                // tint or sprite set through it changes the button itself.
                era.eraButtonImage = era.eraButton->GetGameObject().GetComponent<eui::Image>();
                era.uiShiny = &era.eraButton->GetGameObject().AddComponent<eui::ShineEffect>();
                // Shares the button's centre, so the two overlap whenever both are active.
                era.comingSoonText = &parts::Label(hint, "ComingSoon", {0.5f, 0.5f}, {0, 0}, {400, 40},
                                                   parts::Pattern("era.coming_soon"), 20);
                // With central pivots, the button covers 320 to 560 of the strip's 880 units and
                // this panel 590 to 870, which leaves 30 between them and 10 at the right edge.
                GameObject& panel = parts::Panel(hint, "HintPanel", {1, 0.5f}, {-150, 0}, {280, 52},
                                                 Color{22, 34, 50, 240}).GetGameObject();
                era.hintPanel = &panel.AddComponent<HintPanel>();
                era.hintPanel->canvasGroup = &panel.AddComponent<eui::CanvasGroup>();
                era.hintPanel->hintText = &parts::Label(panel, "HintText", {0.5f, 0.5f}, {0, 0}, {270, 48},
                                                        parts::Pattern("era.hint"), 14);
            }};
}

engine::scene::Template BuyTechnologyViewTemplate(SpriteSource sprites) {
    return {"BuyTechnologyView", [&sprites](GameObject& root) {
                BuyTechnologyView& view = root.AddComponent<BuyTechnologyView>();
                // PopUp writes its background button straight into the view, so the view component
                // has to exist before this call.
                GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {440, 340});
                view.title = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 36}, "", 26);
                view.technologyImage = &Picture(window, "TechnologyIcon", {0.5f, 0.5f}, {0, 50}, {72, 72},
                                                engine::render::colors::White);
                view.description = &parts::Label(window, "Description", {0.5f, 0.5f}, {0, -26}, {400, 60}, "", 16);
                view.closeButton = &parts::ButtonWithText(window, "[BuyTechnologyView] Button - Close", {1, 1},
                                                          {-26, -26}, {36, 36}, Color::Hex(0xc0392b), "X", 20);
                // The holder has the button's own size, 180 by 52, so a change of the button's
                // size belongs in both places.
                view.buyButtonLayout = &parts::Child(window, "BuyButtonLayout", {0.5f, 0}, {0, 44}, {180, 52});
                view.buyButton = &parts::ButtonWithText(*view.buyButtonLayout, "[BuyTechnologyView] Button - Buy",
                                                        {0.5f, 0.5f}, {0, 0}, {180, 52}, Color::Hex(0x4fb04a), "0",
                                                        20, &view.buyButtonText);
                // A child of the button, so the coin moves and hides with it; it sits at the left,
                // clear of the centred price.
                Picture(view.buyButton->GetGameObject(), "Coin", {0, 0.5f}, {22, 0}, {22, 22},
                        engine::render::colors::White, sprites.Find("popup_coin"));
            }};
}

engine::scene::Template BonusPanelViewTemplate() {
    return {"BonusPanelView", [](GameObject& root) {
                // With central pivots, the two 168-wide buttons centred 86 from either end cover 2
                // to 170 and 186 to 354 of the 356 units, which leaves a gap of 16.
                eui::RectTransform::Of(root).Place({1, 1}, {-186, -84}, {356, 44});
                BonusPanelView& view = root.AddComponent<BonusPanelView>();
                // the bonus button sits below the two others, its badge on its corner
                GameObject& bonus = parts::Child(root, "BonusButtonView", {1, 0.5f}, {-86, -46}, {168, 40});
                // The bonus object is centred 46 below the middle of a root just 44 tall, so it
                // lies outside the root's rectangle and would vanish if the root clipped its
                // children.
                view.bonusButtonView = &bonus.AddComponent<BonusButtonView>();
                // The button goes to the bonus view, but its label is stored in the panel view,
                // beside the other two buttons' labels.
                view.bonusButtonView->bonusButton = &parts::ButtonWithText(
                    bonus, "[MenuView] Button - Bonus", {0.5f, 0.5f}, {0, 0}, {168, 40}, Color::Hex(0xd35400),
                    parts::Pattern("bonus.button.open"), 17, &view.bonusText);
                GameObject& badge = Picture(bonus, "Icon", {1, 1}, {-6, -6}, {14, 14}, Color::Hex(0xe74c3c)).GetGameObject();
                view.bonusButtonView->icon = &badge.AddComponent<eui::CanvasGroup>();
                // The badge starts transparent but active, so raising the alpha is enough to show
                // it.
                view.bonusButtonView->icon->SetAlpha(0);
                view.technologiesButton = &parts::ButtonWithText(root, "[MenuView] Button -Technologies", {0, 0.5f},
                                                                 {86, 0}, {168, 40}, Color::Hex(0x3b6ea5),
                                                                 parts::Pattern("hud.technologies"), 17,
                                                                 &view.technologiesText);
                view.slotMachineButton = &parts::ButtonWithText(root, "[MenuView] Button - SlotMachine", {1, 0.5f},
                                                                {-86, 0}, {168, 40}, Color::Hex(0x8e44ad),
                                                                parts::Pattern("hud.slot_machine"), 17,
                                                                &view.slotMachineText);
            }};
}

}  // namespace terrarch::ui::screens
