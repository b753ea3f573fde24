// The layouts of the world-slot screens: the slot list and its item, the slot window, the new-world window.
#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/screens/world_slots.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Builds the object trees of the world-slot screens. Each template pairs a name with a function
// that adds the view or item component to the root, creates the child objects and stores pointers
// to them in that component's fields. The helpers supply the pieces that several screens share:
// the close cross and the framed preview. The list template creates no slots itself; it gives its
// collection an item template and a parent to put items under. Item, grid and window width are all
// worked out from the cell constants here, so they stay in step when one changes.
constexpr Vector2 kSlotCell{100, 100};
constexpr float kSlotGap = 16;
// The window width follows this value: 6 columns would widen the row from 564 to 680 units. The
// height does not follow the number of slots, because the list box is one cell high.
constexpr int kSlotColumns = 5;
const Color kFrameColor = Color::Hex(0x9fb7cf);

// Anchored to the window's top-right corner and moved 26 units in on both axes, so the cross keeps
// its place whatever size the window has.
eui::Button& CloseCross(GameObject& window, const char* name) {
    return parts::ButtonWithText(window, name, {1, 1}, {-26, -26}, {36, 36}, Color::Hex(0xc0392b), "X", 20);
}

/// A frame with a raw image inside it that shows a world preview (nearest pixels, stretched to fit).
eui::RawImage& PreviewFrame(GameObject& parent, const char* name, Vector2 at, Vector2 size, GameObject** frame) {
    // The outer border goes out through `frame`, which must not be null, and the inner picture is
    // the return value. A caller can therefore switch the whole frame on or off and still set the
    // picture separately.
    eui::Image& border = parts::Panel(parent, name, {0.5f, 0.5f}, at, size, kFrameColor);
    // Border and picture both ignore raycasts, so a click on the preview reaches the button behind
    // it. A slot depends on this, since the frame covers most of its button.
    border.SetRaycastTarget(false);
    *frame = &border.GetGameObject();
    // Taking 8 off each dimension leaves a 4-unit border on every side: a frame of 88 holds a
    // picture of 80, and one of 176 holds 168. The size must be above 8 for any picture to remain.
    GameObject& picture = parts::Child(border.GetGameObject(), "Preview", {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 8});
    auto& image = picture.AddComponent<eui::RawImage>();
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

engine::scene::Template SelectWorldItemTemplate() {
    return {"SelectWorldItem", [](GameObject& root) {
                SelectWorldItem& item = root.AddComponent<SelectWorldItem>();
                eui::RectTransform::Of(root).Place({0, 1}, {0, 0}, kSlotCell);
                GameObject& buttonObject = parts::Child(root, "Button", {0.5f, 0.5f}, {0, 0}, kSlotCell);
                buttonObject.AddComponent<eui::Image>().SetColor(Color::Hex(0x3f5a78));
                item.button = &buttonObject.AddComponent<eui::Button>();
                // At 88 units in a 100-unit cell, the frame leaves a 6-unit rim of the button's
                // own colour showing.
                item.icon = &PreviewFrame(buttonObject, "WorldImage", {0, 0}, {88, 88}, &item.worldImage);
                // the closed look: a dark cover with a question mark
                eui::Image& cover = parts::Panel(buttonObject, "CloseImage", {0.5f, 0.5f}, {0, 0}, {88, 88},
                                                 Color::Hex(0x1b2633));
                cover.SetRaycastTarget(false);
                // The cover has the same centre and size as the preview frame, so the two are
                // alternative looks of one slot. The template hides neither; the item gets both
                // objects and has to choose between them.
                item.closeImage = &cover.GetGameObject();
                parts::Label(cover.GetGameObject(), "Mark", {0.5f, 0.5f}, {0, 0}, {80, 40}, "?", 30)
                    .SetRaycastTarget(false);
            }};
}

engine::scene::Template SelectWorldViewTemplate() {
    return {"SelectWorldView", [](GameObject& root) {
                SelectWorldView& view = root.AddComponent<SelectWorldView>();
                // There is one gap fewer than there are columns: 5 * 100 + 4 * 16 = 564. The
                // window then adds 80, which leaves 40 units on each side of the row.
                const float width = kSlotColumns * kSlotCell.x + (kSlotColumns - 1) * kSlotGap;
                GameObject& window = parts::PopUp(root, &view.backgroundClose, {width + 80, 260});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {400, 40},
                                               parts::Pattern("select_world.title"), 28);
                view.close = &CloseCross(window, "[SelectWorldView] Button - Close");
                GameObject& list = parts::Child(window, "Slots", {0.5f, 0.5f}, {0, -20}, {width, kSlotCell.y});
                auto& grid = list.AddComponent<eui::GridLayoutGroup>();
                grid.cellSize = kSlotCell;
                grid.spacing = {kSlotGap, kSlotGap};
                grid.columnCount = kSlotColumns;
                view.uiSelectWorldCollection = &list.AddComponent<UiSelectWorldCollection>();
                view.uiSelectWorldCollection->SetItemTemplate(SelectWorldItemTemplate());
                // Items are parented to the object that carries the grid, so the grid can lay them
                // out.
                view.uiSelectWorldCollection->SetCollectionRoot(&list.GetTransform());
            }};
}

engine::scene::Template SaveLoadViewTemplate() {
    return {"SaveLoadView", [](GameObject& root) {
                SaveLoadView& view = root.AddComponent<SaveLoadView>();
                GameObject& window = parts::PopUp(root, &view.backgroundClose, {460, 360});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 40},
                                               parts::Pattern("save_load_world.title"), 28);
                view.close = &CloseCross(window, "[SaveLoadWorldView] Button - Close");
                view.iconWorld = &PreviewFrame(window, "IconObject", {0, 30}, {176, 176}, &view.iconObject);
                // The buttons sit 140 units apart and are 128 wide, which leaves 12 between
                // neighbours. The row spans 408 of the window's 460 units, so wider captions need
                // a wider window as well.
                const Vector2 button{128, 48};
                // The last argument receives the caption's text object, so the view can reach the
                // text as well as the button.
                view.saveButton = &parts::ButtonWithText(window, "[SaveLoadWorldView] Button - Save", {0.5f, 0},
                                                         {-140, 45}, button, Color::Hex(0x4fb04a),
                                                         parts::Pattern("text.save"), 20, &view.saveText);
                view.loadButton = &parts::ButtonWithText(window, "[SaveLoadWorldView] Button - Load", {0.5f, 0},
                                                         {0, 45}, button, Color::Hex(0x2f80c0),
                                                         parts::Pattern("text.load"), 20, &view.loadText);
                view.deleteButton = &parts::ButtonWithText(window, "[SaveLoadWorldView] Button - Delete", {0.5f, 0},
                                                           {140, 45}, button, Color::Hex(0xc0392b),
                                                           parts::Pattern("text.delete"), 20, &view.deleteText);
            }};
}

engine::scene::Template CreateWorldViewTemplate() {
    return {"CreateWorldView", [](GameObject& root) {
                CreateWorldView& view = root.AddComponent<CreateWorldView>();
                GameObject& window = parts::PopUp(root, &view.backgroundClose, {440, 260});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 40},
                                               parts::Pattern("text.new_world"), 28);
                view.close = &CloseCross(window, "[CreateWorldView] Button - Close");
                view.statusText = &parts::Label(window, "Status", {0.5f, 0.5f}, {0, 10}, {390, 60},
                                                parts::Pattern("create_world.status"), 17);
                view.createWold = &parts::ButtonWithText(window, "[CreateWorldView] Button - Create", {0.5f, 0},
                                                         {0, 45}, {200, 48}, Color::Hex(0x4fb04a),
                                                         parts::Pattern("create_world.create"), 20, &view.createText);
            }};
}

}  // namespace terrarch::ui::screens
