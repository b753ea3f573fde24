// The tutorial's background, message and text windows, and their layouts.
#include "game/ui/screens/tutorial_windows.hpp"

#include <memory>
#include <string>

#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/render/color.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/framework/ui_behaviours.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Shared by both OnOpen() methods below, so the message and the text window open on the same
// layer.
constexpr framework::EWindowLayer kTutorialLayer = framework::EWindowLayer::Local;
// the icon's attention shake: it starts at these values and fades to nothing
constexpr float kShakeSpeed = 20.0f;
constexpr float kShakeStrength = 4.0f;
constexpr float kShakeFadingSeconds = 1.5f;

// Wraps the single key as a localization pattern, so that the label receives a pattern to be
// resolved and not the bare key as its text.
std::string TutorialPattern(const std::string& key) { return platform::StringUtils::ToLocalizationPattern({key}); }

/// A pop-up frame without a background of its own: the tutorial's background lies beneath it.
GameObject& TutorialFrame(GameObject& root, const char* name, Vector2 at, Vector2 size) {
    // With the root stretched, the frame's anchor {0.5, 0.5} is the centre of the whole area, and
    // the position is an offset from there: -170 puts the message window below the centre, 170
    // puts the text window above it.
    eui::RectTransform::Of(root).Stretch();
    return parts::Panel(root, name, {0.5f, 0.5f}, at, size, Color::Hex(0x263445)).GetGameObject();
}

}  // namespace

void TutorialView::ShakeIcon() {
    // The shake is optional: without the behaviour the icon simply stays still.
    if (shake != nullptr) shake->ShakeIcon();
}

void TutorialBackgroundController::OnHide() {
    engine::app::Log::Info("[TutorialBackgroundController] ");
}

void TutorialController::Initialize() {
    // The callback captures this, so the subscription must not outlive the controller;
    // _disposables holds it until Dispose().
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenTutorialWindow>(
        [this](const core::SignalOpenTutorialWindow& signal) { OnOpen(signal); }));
}

void TutorialController::OnOpen(const core::SignalOpenTutorialWindow& signal) {
    // The text and icon are written before the window is asked to open, so they are in place when
    // OnShow() starts the shake. Nothing is queued: a second request overwrites the first one's
    // content.
    View.messageText->SetText(TutorialPattern(signal.Message));
    View.iconImage->SetSprite(signal.Icon);
    framework::OpenWindow<TutorialWindow>(_signalBus, kTutorialLayer);
}

void TextTutorialController::Initialize() {
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenTextTutorialWindow>(
        [this](const core::SignalOpenTextTutorialWindow& signal) { OnOpen(signal); }));
}

void TextTutorialController::OnOpen(const core::SignalOpenTextTutorialWindow& signal) {
    // As in TutorialController, the content comes before the opening; this request has no icon to
    // set.
    View.messageText->SetText(TutorialPattern(signal.Message));
    framework::OpenWindow<TextTutorialWindow>(_signalBus, kTutorialLayer);
}

// The messages are patterns of one key, shown in the "{0}" of "text.value".
std::vector<platform::LocalizableField> TutorialView::LocalizableFields() const {
    // The message changes with each request and so is dynamic, while the next-step line has one
    // fixed key, the same one that TutorialViewTemplate() gives the label as its first text.
    return {platform::LocalizedDynamic("messageText", messageText, "text.value"),
            platform::Localized("nextStepText", nextStepText, "tutorial.next")};
}

std::vector<platform::LocalizableField> TextTutorialView::LocalizableFields() const {
    return {platform::LocalizedDynamic("messageText", messageText, "text.value")};
}

engine::scene::Template TutorialBackgroundViewTemplate() {
    return {"TutorialBackgroundView", [](GameObject& root) {
                TutorialBackgroundView& view = root.AddComponent<TutorialBackgroundView>();
                eui::RectTransform::Of(root).Stretch();
                // The zero size is only a starting value, since Stretch() below makes the panel
                // fill the root. Alpha 120 of 255 lets about 53% of the picture beneath through
                // (135/255).
                eui::Image& dim = parts::Panel(root, "[TutorialBackgroundView] Button - Background", {0.5f, 0.5f},
                                               {0, 0}, {0, 0}, Color{0, 0, 0, 120});
                eui::RectTransform::Of(dim.GetGameObject()).Stretch();
                // The button sits on the stretched panel itself, so its tap area is the whole
                // background.
                view.backgroundButton = &dim.GetGameObject().AddComponent<eui::Button>();
                // the highlight and its outline; the tutorial's steps place and show them
                eui::Image& mask = parts::Panel(root, "MaskImage", {0.5f, 0.5f}, {0, 0}, {120, 120},
                                                Color{255, 255, 255, 40});
                // The mask is a later sibling and lies over the background button; as a raycast
                // target it would take the taps meant for that button.
                mask.SetRaycastTarget(false);
                view.maskImageRect = &eui::RectTransform::Of(mask.GetGameObject());
                mask.GetGameObject().SetActive(false);
                // With the same centre as the mask and 8 units more in each direction, the outline
                // shows a rim of 4 units on every side.
                eui::Image& outline = parts::Panel(root, "OutlineImage", {0.5f, 0.5f}, {0, 0}, {128, 128},
                                                   Color{255, 214, 90, 160});
                outline.SetRaycastTarget(false);
                view.outlineImageRect = &eui::RectTransform::Of(outline.GetGameObject());
                outline.GetGameObject().SetActive(false);
            }};
}

engine::scene::Template TutorialViewTemplate() {
    return {"TutorialView", [](GameObject& root) {
                TutorialView& view = root.AddComponent<TutorialView>();
                GameObject& window = TutorialFrame(root, "Window", {0, -170}, {620, 150});
                // Taking positions as centres, the icon spans 22 to 118 from the frame's left
                // edge. The message, centred at 310 + 60 = 370, spans 140 to 600, so the two do
                // not overlap.
                view.iconImage = &parts::Picture(window, "Icon", {0, 0.5f}, {70, 0}, {96, 96}, nullptr);
                // A new material is made on every build, so this icon does not share it with
                // another image.
                view.iconImage->SetMaterial(std::make_shared<engine::render::Material>("TutorialIconShake"));
                view.shake = &view.iconImage->GetGameObject().AddComponent<framework::SpriteShakeBehaviour>();
                view.shake->iconImage = view.iconImage;
                view.shake->startShakeSpeed = kShakeSpeed;
                view.shake->startShakeStrength = kShakeStrength;
                view.shake->SetShakeFadingTime(kShakeFadingSeconds);
                view.messageText = &parts::Label(window, "Message", {0.5f, 0.5f}, {60, 14}, {460, 80}, "", 18);
                view.messageText->SetRaycastTarget(false);
                // Anchored to the bottom edge, this line spans heights 9 to 35. The message above
                // it is centred at 75 + 14 = 89 and starts at 49, which leaves a gap of 14.
                view.nextStepText = &parts::Label(window, "NextStep", {0.5f, 0}, {60, 22}, {460, 26},
                                                  parts::Pattern("tutorial.next"), 14, Color{170, 186, 204, 255});
                view.nextStepText->SetRaycastTarget(false);
            }};
}

engine::scene::Template TextTutorialViewTemplate() {
    return {"TextTutorialView", [](GameObject& root) {
                TextTutorialView& view = root.AddComponent<TextTutorialView>();
                GameObject& window = TutorialFrame(root, "Window", {0, 170}, {560, 90});
                // There is no icon or next-step line to make room for, so the message is centred,
                // with margins of 20 at the sides and 10 above and below.
                view.messageText = &parts::Label(window, "Message", {0.5f, 0.5f}, {0, 0}, {520, 70}, "", 18);
                view.messageText->SetRaycastTarget(false);
            }};
}

}  // namespace terrarch::ui::screens
