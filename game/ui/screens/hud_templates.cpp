// The layouts of the HUD's other views: the brush control, the counters, the floating texts, the fingers
// and the two tool-unlock pop-ups.
#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ecs/core/pop_up_value_text.hpp"
#include "game/ui/framework/ui_behaviours.hpp"
#include "game/ui/screens/brush_views.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/screens/unlock_windows.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Builds the object trees of the HUD views and fills in the pointers those views work through.
// Each public function returns a template: a name and a function that, given an empty root, adds
// the view component, creates the children and stores their addresses in the view's fields. The
// helpers above them make the pieces used more than once, such as counter boxes, fingers and frame
// bars. Behaviour lives in the views and controllers; here only the layout and the starting state
// are set, so a field left unassigned here stays as its view declared it.
constexpr Color kBoxColor{22, 34, 50, 230};
// Together with the gap, one item takes 40 units each way; the panel, row and cell sizes below are
// all computed from these constants.
constexpr Vector2 kBrushItem{36, 36};
constexpr float kBrushGap = 4;
constexpr int kBrushColumns = 5;  // the sizes of one shape
constexpr int kBrushRows = 4;     // the shapes

// Looks the sprite up by name while the layout is being built, so a renamed sprite has to be
// renamed in the calls below too.
eui::Image& Icon(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, SpriteSource sprites,
                 const char* sprite) {
    return parts::Picture(parent, name, anchor, at, size, sprites.Find(sprite));
}

// Returns the same text it was given, so it can wrap a Label call in place. With raycasts off, the
// text does not catch presses meant for what lies behind it.
eui::Text& Quiet(eui::Text& text) {
    text.SetRaycastTarget(false);
    return text;
}

/// A counter's box: the currency's picture and the number, which counts along a short curve.
struct CounterParts {
    eui::Text* number;
    framework::TextAnimationCurveChanger* counting;
};
// Anchored to the top right corner, so x is negative and counts leftwards from the right edge. The
// root itself becomes the box; the caller has already put its view component on it.
CounterParts Counter(GameObject& root, SpriteSource sprites, const char* sprite, float x) {
    eui::RectTransform::Of(root).Place({1, 1}, {x, -30}, {168, 40});
    root.AddComponent<eui::Image>().SetColor(kBoxColor);
    Icon(root, "Icon", {0, 0.5f}, {22, 0}, {26, 26}, sprites, sprite);
    eui::Text& number = Quiet(parts::Label(root, "Amount", {0, 0.5f}, {100, 0}, {116, 30}, "0", 20));
    auto& counting = root.AddComponent<framework::TextAnimationCurveChanger>();
    // The changer writes its running value into this text, so the label must exist first. The
    // label starts at \"0\" until a first amount arrives.
    counting.text = &number;
    // a small change counts over a fifth of a second, a change to or from nothing over a second
    counting.animationCurve.keys = {{0.0f, 0.2f}, {1.0f, 1.0f}};
    return {&number, &counting};
}

/// A finger: the faded group, and its picture (the tip at the followed point) that the animator moves.
template <typename TFinger>
TFinger& Finger(GameObject& parent, const char* name, SpriteSource sprites) {
    // The finger component sits on the outer object, which is moved to the followed point; the
    // picture is a child of it.
    GameObject& o = parts::Child(parent, name, {0, 0}, {0, 0}, {48, 48});
    TFinger& finger = o.AddComponent<TFinger>();
    finger.canvasGroup = &o.AddComponent<eui::CanvasGroup>();
    // The finger lies over the very element it points at, so it must let presses through to that
    // element.
    finger.canvasGroup->SetBlocksRaycasts(false);
    eui::Image& picture = Icon(o, "Picture", {0.5f, 0.5f}, {0, -24}, {48, 48}, sprites, "icon_ui_finger");
    finger.animator = &o.AddComponent<FingerAnimator>();
    // The animator gets the picture and not the finger's own object. Otherwise the tapping and the
    // following would overwrite each other's position every frame.
    finger.animator->target = &picture.GetTransform();
    return finger;
}

/// The open form of the brush panel: a title over one row of toggles per shape.
void BrushPanel(GameObject& rect, BrushSelectView& view) {
    // With items of 36 and gaps of 4 this gives 5 * 40 + 8 = 208 wide and 4 * 40 + 34 = 194 high.
    // The extra 34 leaves room for the title above the rows.
    const Vector2 size{kBrushColumns * (kBrushItem.x + kBrushGap) + 8, kBrushRows * (kBrushItem.y + kBrushGap) + 34};
    GameObject& panel = parts::Child(rect, "BrushPanel", {0, 0}, {0, 0}, size);
    // A lower left pivot at position zero puts the panel's corner on the container's corner, so
    // the open form extends up and to the right from where the collapsed button sits.
    eui::RectTransform::Of(panel).SetPivot({0, 0});
    eui::RectTransform::Of(panel).SetAnchoredPosition({0, 0});
    view.brushPanel = &panel;
    view.brushPanelGroup = &panel.AddComponent<eui::CanvasGroup>();
    view.titleText = &Quiet(parts::Label(panel, "Title", {0.5f, 1}, {0, -14}, {size.x, 20}, parts::Pattern("brush.title"), 14));
    view.toggleGroup = &panel.AddComponent<eui::ToggleGroup>();
    // The rows get 208 - 8 = 200 by 194 - 34 = 160. Four rows of 36 with three gaps of 4 need 156,
    // so they fit.
    GameObject& rows = parts::Child(panel, "Rows", {0, 1}, {6, -30}, {size.x - 8, size.y - 34});
    // The top left pivot hangs the rows from a point 30 below the panel's top, clear of the title.
    eui::RectTransform::Of(rows).SetPivot({0, 1});
    eui::RectTransform::Of(rows).SetAnchoredPosition({6, -30});
    auto& rowLayout = rows.AddComponent<eui::GridLayoutGroup>();
    rowLayout.cellSize = {kBrushColumns * (kBrushItem.x + kBrushGap), kBrushItem.y};
    rowLayout.spacing = {0, kBrushGap};
    // A single column stacks the groups, one shape to a line.
    rowLayout.columnCount = 1;

    auto& groups = panel.AddComponent<UiBrushGroupPooledCollection>();
    // The function in the template runs when an item is made, possibly long after this one has
    // returned. It captures nothing and uses only the constants, so it depends on no local here.
    groups.SetItemTemplate({"BrushGroupItemView", [](GameObject& group) {
                                eui::RectTransform::Of(group).SetSizeDelta(
                                    {kBrushColumns * (kBrushItem.x + kBrushGap), kBrushItem.y});
                                group.AddComponent<BrushGroupItemView>();
                                auto& row = group.AddComponent<eui::GridLayoutGroup>();
                                row.cellSize = kBrushItem;
                                row.spacing = {kBrushGap, 0};
                                // A single row makes the brushes run sideways. Five items of 36
                                // with four gaps of 4 take 196 of the row's 200.
                                row.rowCount = 1;
                            }});
    groups.SetCollectionRoot(&rows.GetTransform());
    view.groupPooledCollection = &groups;
    auto& items = panel.AddComponent<UiBrushPooledCollection>();
    items.SetItemTemplate({"BrushItemView", [](GameObject& item) {
                               eui::RectTransform::Of(item).SetSizeDelta(kBrushItem);
                               eui::Image& frame = item.AddComponent<eui::Image>();
                               frame.SetColor(Color::Hex(0x2f4360));
                               BrushItemView& brush = item.AddComponent<BrushItemView>();
                               brush.toggle = &item.AddComponent<eui::Toggle>();
                               // The frame is the graphic the toggle acts on, while the icon above
                               // it takes no raycasts, so a press on the icon still reaches the
                               // frame.
                               brush.toggle->SetTargetGraphic(&frame);
                               brush.brushIcon = &parts::Panel(item, "Icon", {0.5f, 0.5f}, {0, 0}, {28, 28},
                                                               engine::render::colors::White);
                               brush.brushIcon->SetRaycastTarget(false);
                           }});
    // No row exists at this point, only the template for one, so the brushes' collection is given
    // the same root as the groups' collection.
    items.SetCollectionRoot(&rows.GetTransform());
    view.brushPooledCollection = &items;
    // The panel starts closed twice over: its group is transparent and deaf to input, and its
    // object is inactive. Opening it has to undo all four settings, since activating the object
    // alone would show nothing.
    view.brushPanelGroup->SetAlpha(0);
    view.brushPanelGroup->SetInteractable(false);
    view.brushPanelGroup->SetBlocksRaycasts(false);
    panel.SetActive(false);
}

/// A thin bar of the draw-mode frame round the screen.
void Bar(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    // Created with plain corner anchors and then given its real ones. Along the edge the anchors
    // lie apart and the size is 0, so the bar spans the whole side; across it the size of 4 is the
    // thickness.
    eui::Image& bar = parts::Panel(parent, name, {0, 0}, {0, 0}, size, Color::Hex(0xf2d16b));
    bar.GetRectTransform().SetAnchors(anchorMin, anchorMax);
    // Using the lower anchor as the pivot keeps each bar inside the screen. The right bar has
    // anchor x 1 and so pivot x 1, which makes its 4 units extend to the left; the top bar
    // likewise extends downwards.
    bar.GetRectTransform().SetPivot({anchorMin.x, anchorMin.y});
    bar.GetRectTransform().SetAnchoredPosition({0, 0});
    bar.SetRaycastTarget(false);
}

}  // namespace

// Two views share this tree: BrushButtonView on the root and BrushSelectView on a stretched child.
// The draw-mode toggle belongs to the first, and the forms, the frame and the captions to the
// second.
engine::scene::Template BrushButtonViewTemplate(SpriteSource sprites) {
    return {"BrushButtonView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                BrushButtonView& view = root.AddComponent<BrushButtonView>();
                GameObject& selectObject = parts::Child(root, "BrushSelectView", {0.5f, 0.5f}, {0, 0}, {0, 0});
                eui::RectTransform::Of(selectObject).Stretch();
                BrushSelectView& select = selectObject.AddComponent<BrushSelectView>();
                view.brushSelectView = &select;

                // draw mode: a frame round the screen, its caption and the button that leaves it
                GameObject& outline = parts::Child(selectObject, "Outline", {0.5f, 0.5f}, {0, 0}, {0, 0});
                eui::RectTransform::Of(outline).Stretch();
                select.outlineImage = &outline.AddComponent<eui::Image>();
                // This image is fully transparent and ignores presses; what the player sees of the
                // frame is the four bars below it.
                select.outlineImage->SetColor(Color{0, 0, 0, 0});
                select.outlineImage->SetRaycastTarget(false);
                Bar(outline, "Top", {0, 1}, {1, 1}, {0, 4});
                Bar(outline, "Bottom", {0, 0}, {1, 0}, {0, 4});
                Bar(outline, "Left", {0, 0}, {0, 1}, {4, 0});
                Bar(outline, "Right", {1, 0}, {1, 1}, {4, 0});
                select.drawModeText = &Quiet(parts::Label(selectObject, "DrawModeText", {0.5f, 1}, {0, -24}, {300, 24},
                                                          parts::Pattern("brush.draw_mode"), 18, Color::Hex(0xf2d16b)));
                select.disableDrawModeButton = &parts::ButtonWithText(
                    selectObject, "[BrushSelectView] Button - DisableDrawMode", {0.5f, 1}, {0, -58}, {200, 32},
                    Color::Hex(0xc0392b), parts::Pattern("brush.leave_draw_mode"), 14);
                // The caption and the leave button are siblings of the outline, not its children,
                // so each of the three has to be switched off here, and later on, by itself.
                outline.SetActive(false);
                select.drawModeText->GetGameObject().SetActive(false);
                select.disableDrawModeButton->GetGameObject().SetActive(false);
                // Stays active unlike the draw-mode parts, but shows nothing while its text is
                // empty.
                select.toolNameText = &Quiet(parts::Label(selectObject, "ToolText", {0.5f, 0}, {0, 204}, {720, 24}, "", 16));

                // the draw-mode toggle beside the brush control, above the tool panel's left end
                GameObject& toggleObject = parts::Panel(root, "[BrushButtonView] Toggle - DrawMode", {0, 0}, {116, 220},
                                                        {44, 44}, Color::Hex(0x2f4360))
                                               .GetGameObject();
                view.brushToggle = &toggleObject.AddComponent<eui::Toggle>();
                // As large as the toggle itself, so when on it covers the whole background and
                // reads as a change of colour. The brush icon is created after it and therefore
                // stays visible on top.
                eui::Image& check = parts::Panel(toggleObject, "On", {0.5f, 0.5f}, {0, 0}, {44, 44}, Color::Hex(0x3f7fd0));
                check.SetRaycastTarget(false);
                // The toggle shows this graphic while it is on and hides it while it is off.
                view.brushToggle->SetGraphic(&check);
                Icon(toggleObject, "Icon", {0.5f, 0.5f}, {0, 0}, {30, 30}, sprites, "icon_ui_brush");

                // the forms' container, sized as the form shown, with the background the forms resize
                GameObject& rect = parts::Child(root, "BrushPanelRect", {0, 0}, {0, 0}, {44, 44});
                eui::RectTransform::Of(rect).SetPivot({0, 0});
                // Lines the container up with the toggle. That one is 44 wide and centred on (116,
                // 220), so it ends at x 138 and its lower edge is at y 198; the container starts 6
                // further right at the same height.
                eui::RectTransform::Of(rect).SetAnchoredPosition({144, 198});
                select.brushPanelRect = &eui::RectTransform::Of(rect);
                select.brushPanelRectEvents = &rect.AddComponent<UiLifeEvents>();
                // The collapsed button and the brush panel are both direct children of this
                // object, which is where the fitter looks for the form being shown.
                rect.AddComponent<ActiveChildSizeFitter>();
                // Created before the two forms so that it lies behind them. It starts at the
                // collapsed form's 44 by 44.
                GameObject& background =
                    parts::Panel(rect, "BrushPanelBackground", {0, 0}, {0, 0}, {44, 44}, kBoxColor).GetGameObject();
                eui::RectTransform::Of(background).SetPivot({0, 0});
                eui::RectTransform::Of(background).SetAnchoredPosition({0, 0});
                background.AddComponent<eui::LayoutElement>().ignoreLayout = true;  // not a form: the fitter skips it
                select.brushPanelBackground = &eui::RectTransform::Of(background);

                eui::Image& collapsed =
                    parts::Panel(rect, "[BrushButtonView] Button - Brush", {0, 0}, {0, 0}, {44, 44}, Color::Hex(0x2f4360));
                collapsed.GetRectTransform().SetPivot({0, 0});
                collapsed.GetRectTransform().SetAnchoredPosition({0, 0});
                select.selectedBrushButton = &collapsed.GetGameObject().AddComponent<eui::Button>();
                // Both views hold the same button, so a listener added through either one hears
                // the same press, and disabling it through one affects the other.
                view.brushButton = select.selectedBrushButton;
                // The group sits on the button's object rather than on the icon, so its alpha
                // covers the button's face and the icon together.
                select.selectedBrushIconGroup = &collapsed.GetGameObject().AddComponent<eui::CanvasGroup>();
                select.selectedBrushIcon = &parts::Panel(collapsed.GetGameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {30, 30},
                                                         Color::Hex(0xffd65c));
                select.selectedBrushIcon->SetRaycastTarget(false);
                // Comes last and leaves the panel inactive, so the collapsed button is the form
                // shown at the start.
                BrushPanel(rect, select);
            }};
}

engine::scene::Template CoinIndicatorViewTemplate(SpriteSource sprites) {
    return {"CoinIndicatorView", [&sprites](GameObject& root) {
                CoinIndicatorView& view = root.AddComponent<CoinIndicatorView>();
                // The box is placed by its x alone; the returned pointers are copied into the
                // view, and the small struct is not needed afterwards.
                const CounterParts counter = Counter(root, sprites, "popup_coin", -96);
                view.coinText = counter.number;
                view.textAnimationCurveChanger = counter.counting;
            }};
}

engine::scene::Template ManaIndicatorViewTemplate(SpriteSource sprites) {
    return {"ManaIndicatorView", [&sprites](GameObject& root) {
                ManaIndicatorView& view = root.AddComponent<ManaIndicatorView>();
                // 180 units left of the coin counter. With boxes 168 wide that leaves a gap of 12
                // between the two, so a wider box needs a new offset here.
                const CounterParts counter = Counter(root, sprites, "popup_mana", -276);
                view.manaText = counter.number;
                view.textAnimationCurveChanger = counter.counting;
                // The place is the whole counter box and not just its icon, so anything aimed at
                // it gets the box's rectangle.
                view.manaIndicatorPlace = &eui::RectTransform::Of(root);
            }};
}

engine::scene::Template PopUpValueTextViewTemplate() {
    return {"PopUpValueTextView", [](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                PopUpValueTextView& view = root.AddComponent<PopUpValueTextView>();
                auto& collection = root.AddComponent<PopUpValueTextViewCollection>();
                collection.SetItemTemplate({"PopUpValueTextItemView", [](GameObject& item) {
                                                eui::RectTransform::Of(item).SetSizeDelta({140, 30});
                                                auto& group = item.AddComponent<eui::CanvasGroup>();
                                                // The floating texts appear over the playing field
                                                // and the controls, so neither the group nor the
                                                // text may catch presses.
                                                group.SetBlocksRaycasts(false);
                                                eui::Text& text = item.AddComponent<eui::Text>();
                                                text.SetFontSize(22);
                                                text.SetColor(Color::Hex(0xf2d16b));
                                                text.SetAlignment(eui::Text::Alignment::Center);
                                                text.SetRaycastTarget(false);
                                                // This component takes its parts through the
                                                // constructor instead of public fields, so the group
                                                // and the text must have been added before it.
                                                item.AddComponent<ecs::core::Impls::PopUpValueTextItemView>(group, text);
                                            }});
                // The items hang directly under the root, which is stretched over its parent, so
                // they can be placed anywhere on it.
                collection.SetCollectionRoot(&root.GetTransform());
                view.collection = &collection;
            }};
}

engine::scene::Template FingersHintViewTemplate(SpriteSource sprites) {
    return {"FingersHintView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                FingersHintView& view = root.AddComponent<FingersHintView>();
                // The type argument picks the finger's behaviour; the layout is the same for both
                // kinds. The object's name does not turn the picture, as both fingers get the same
                // sprite in the same pose.
                view.downFinger = &Finger<FingerHintView>(root, "DownFinger", sprites);
                view.upRightFinger = &Finger<FingerHintView>(root, "UpRightFinger", sprites);
            }};
}

engine::scene::Template FingersViewTemplate(SpriteSource sprites) {
    return {"FingersView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                FingersView& view = root.AddComponent<FingersView>();
                // These are FingerView, the kind that is moved under another view when shown, so
                // this root is only their first parent.
                view.downFinger = &Finger<FingerView>(root, "DownFinger", sprites);
                view.upRightFinger = &Finger<FingerView>(root, "UpRightFinger", sprites);
                view.swipeFinger = &Finger<FingerView>(root, "SwipeFinger", sprites);
            }};
}

// Needs no sprite source, since the icon, the title and the message depend on the unlocked tool.
// They are left blank here and have to be filled in before the window is shown.
engine::scene::Template UnlockToolByTechnologyViewTemplate() {
    return {"UnlockToolByTechnologyView", [](GameObject& root) {
                UnlockToolByTechnologyView& view = root.AddComponent<UnlockToolByTechnologyView>();
                // PopUp does two things: it stores the background's closing control through the
                // pointer and returns the window object, under which everything else is placed.
                GameObject& window = parts::PopUp(root, &view.backgroundClose, {420, 300});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 36}, "", 26);
                view.toolIcon = &parts::Panel(window, "ToolIcon", {0.5f, 0.5f}, {0, 40}, {64, 64},
                                              engine::render::colors::White);
                view.unlockMessageText = &parts::Label(window, "Message", {0.5f, 0.5f}, {0, -30}, {390, 50}, "", 16);
                view.close = &parts::ButtonWithText(window, "[UnlockToolByTechnologyView] Button - Close", {1, 1},
                                                    {-26, -26}, {36, 36}, Color::Hex(0xc0392b), "X", 20);
                // The last argument receives the button's label, so the view can reach the text as
                // well as the button.
                view.okButton = &parts::ButtonWithText(window, "[UnlockToolByTechnologyView] Button - Ok", {0.5f, 0},
                                                       {0, 40}, {160, 48}, Color::Hex(0x4fb04a), parts::Pattern("text.ok"),
                                                       20, &view.unlockButtonText);
            }};
}

// Unlike the technology window, this one has its texts and picture fixed in the layout. It has no
// corner cross: the view is given only the background and the Ok button to close it with.
engine::scene::Template UnlockToolByManaViewTemplate(SpriteSource sprites) {
    return {"UnlockToolByManaView", [&sprites](GameObject& root) {
                UnlockToolByManaView& view = root.AddComponent<UnlockToolByManaView>();
                GameObject& window = parts::PopUp(root, &view.backgroundClose, {420, 300});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 36},
                                               parts::Pattern("unlock_tool.mana.title"), 26);
                // The returned image is not kept, because the view has no need to change this
                // picture.
                Icon(window, "Mana", {0.5f, 0.5f}, {0, 50}, {48, 48}, sprites, "popup_mana");
                view.messageText = &parts::Label(window, "Message", {0.5f, 0.5f}, {0, -2}, {390, 40},
                                                 parts::Pattern("unlock_tool.mana.message"), 17);
                view.tipText = &parts::Label(window, "Tip", {0.5f, 0.5f}, {0, -36}, {390, 30},
                                             parts::Pattern("unlock_tool.mana.tip"), 14, Color{170, 186, 204, 255});
                view.okButton = &parts::ButtonWithText(window, "[UnlockToolByManaView] Button - Ok", {0.5f, 0}, {0, 40},
                                                       {160, 48}, Color::Hex(0x4fb04a), parts::Pattern("text.ok"), 20,
                                                       &view.buttonText);
            }};
}

}  // namespace terrarch::ui::screens
