// The parts of the views' layouts.
#include "game/ui/shell/template_parts.hpp"

#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/localization.hpp"

namespace terrarch::ui::framework::parts {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;

// Builds the small UI pieces that layouts are assembled from. Child makes an object in its
// parent's scene and places its rect; Panel and Label each add one component to such a child,
// while Picture, ButtonWithText, Slider and PopUp build on Panel. A parent must therefore exist
// before its parts, and callers go on adjusting the pieces through the references they get back.
std::string Pattern(std::string_view key) {
    return platform::StringUtils::ToLocalizationPattern({key});
}

GameObject& Child(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject& o = eui::CreateUiObject(parent.GetScene(), name, &parent.GetTransform());
    eui::RectTransform::Of(o).Place(anchor, at, size);
    return o;
}

eui::Image& Panel(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                  Color color) {
    eui::Image& image = Child(parent, name, anchor, at, size).AddComponent<eui::Image>();
    image.SetColor(color);
    return image;
}

eui::Image& Picture(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                    std::shared_ptr<const engine::render::Sprite> sprite, Color color) {
    eui::Image& image = Panel(parent, name, anchor, at, size, color);
    image.SetSprite(std::move(sprite));
    // Panel leaves this setting alone because ButtonWithText and PopUp put a Button on the panel's
    // own object; a picture is decoration and must not take the tap.
    image.SetRaycastTarget(false);
    return image;
}

eui::Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                 const std::string& text, float fontSize, Color color) {
    eui::Text& label = Child(parent, name, anchor, at, size).AddComponent<eui::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(eui::Text::Alignment::Center);
    return label;
}

eui::Button& ButtonWithText(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                            Color color, const std::string& caption, float fontSize, eui::Text** text) {
    eui::Image& image = Panel(parent, name, anchor, at, size, color);
    eui::Button& button = image.GetGameObject().AddComponent<eui::Button>();
    // The caption box is as large as the button and centred on it, so the text is centred in the
    // button too.
    eui::Text& label = Label(image.GetGameObject(), "Text", {0.5f, 0.5f}, {0, 0}, size, caption, fontSize);
    if (text) *text = &label;
    return button;
}

eui::Slider& Slider(GameObject& parent, const char* name, Vector2 at, Vector2 size) {
    GameObject& o = Panel(parent, name, {0.5f, 0.5f}, at, size, Color::Hex(0x2b2f3a)).GetGameObject();
    GameObject& fill = Panel(o, "Fill", {0, 0}, {0, 0}, {0, 0}, Color::Hex(0x4fb04a)).GetGameObject();
    eui::RectTransform::Of(fill).SetSizeDelta({0, 0});
    GameObject& handle =
        Panel(o, "Handle", {0, 0}, {0, 0}, {16, 24}, engine::render::colors::White).GetGameObject();
    // This replaces the 24 given to Panel, so the handle ends with a size delta of 16 by 10.
    eui::RectTransform::Of(handle).SetSizeDelta({16, 10});
    eui::Slider& slider = o.AddComponent<eui::Slider>();
    // Fill and handle must exist before this point, since the slider is handed the addresses of
    // their rects.
    slider.SetFillRect(&eui::RectTransform::Of(fill));
    slider.SetHandleRect(&eui::RectTransform::Of(handle));
    return slider;
}

// `background` is written without a null check, unlike the optional `text` of ButtonWithText, so
// callers must pass a real pointer. The background is added before the window so that the window
// lies over it.
GameObject& PopUp(GameObject& root, eui::Button** background, Vector2 size) {
    eui::RectTransform::Of(root).Stretch();
    eui::Image& dim = Panel(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color{0, 0, 0, 150});
    eui::RectTransform::Of(dim.GetGameObject()).Stretch();
    *background = &dim.GetGameObject().AddComponent<eui::Button>();
    return Panel(root, "Window", {0.5f, 0.5f}, {0, 0}, size, Color::Hex(0x263445)).GetGameObject();
}

}  // namespace terrarch::ui::framework::parts
