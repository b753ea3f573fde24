// The brush panel, its animation and the HUD's brush control.
#include "game/ui/screens/brush_handlers.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/rx_extensions.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/enum_traits.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/platform/localization.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"

namespace terrarch::ui::screens {

namespace tw = engine::tween;

// Builds the brush panel, passes the picked brush to the brush service and folds the panel in and
// out. BrushButtonController sets up the other two handlers on one view, shows the brush control
// for tools that use a brush, and turns button clicks into SetEnable. BrushSelectHandler calls
// SetEnable(false) when a brush is picked, so choosing also closes the panel. The animation runs
// in two halves: what is visible fades out and the objects are swapped, then a frame later the
// background is resized and the other side fades in. Show and Hide can interrupt each other, so
// both begin by stopping what is pending.
BrushSelectHandler::BrushSelectHandler(world::tools::IBrushService& brushService,
                                       world::tools::IToolService& toolService,
                                       const data::IBrushDatabase& brushDatabase,
                                       const data::IBrushSettings& brushSettings,
                                       IBrushPanelAnimationHandler& panelAnimation)
    : _brushService(brushService),
      _toolService(toolService),
      _brushDatabase(brushDatabase),
      _brushSettings(brushSettings.BrushSettings()),
      _panelAnimation(panelAnimation),
      _icons(brushDatabase) {}

// Makes one toggle for each size of the needed brushes. It has to run before Start, which looks
// for the default brush among the items collected here.
void BrushSelectHandler::Initialize(BrushSelectView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<BrushSelectView>::Initialize(view, layer);
    HideToolText();
    _disposables.Add(_toolService.OnToolChange().Subscribe(
        [this](std::optional<data::EToolType> tool) { OnToolChanged(tool); }));
    for (const data::BrushVo& brush : _brushDatabase.Brushes()) {
        // A brush that is not in NeededBrushes gets neither a group nor items, and so cannot serve
        // as the default brush.
        if (std::find(NeededBrushes.begin(), NeededBrushes.end(), brush.name) == NeededBrushes.end()) continue;
        BrushGroupItemView& group = view.groupPooledCollection->Create();
        for (const data::BrushSizeVo& size : brush.brushSizeVo) {
            BrushItemView& item = view.brushPooledCollection->Create();
            item.brushName = brush.name;
            item.brushSize = size.size;
            item.SetBrush(_icons.Get(brush.name, size.size), _brushDatabase.GetSprite(brush.name, size.size).Scale);
            item.GetGameObject().SetName(BrushItemView::ObjectName(brush.name, size.size));
            group.AddBrush(item);
            item.toggle->SetGroup(view.toggleGroup);
            _items.push_back(&item);
            // Copied so that the listener owns its name and size and does not depend on the loop's
            // references.
            const std::string name = brush.name;
            const std::int32_t value = size.size;
            SetCurrentBrush(item.toggle->IsOn(), name, value);  // its state now, then its changes
            _disposables.Add(item.toggle->OnValueChangedAsObservable().Subscribe(
                [this, name, value](bool isOn) { SetCurrentBrush(isOn, name, value); }));
            // a tap on the brush that is on already changes nothing but still closes the panel; the click
            // is told before the toggle acts, so closing on any other would make the toggle refuse it
            engine::ui::Toggle* toggle = item.toggle;
            _disposables.Add(toggle->OnPointerClickAsObservable().Subscribe([this, toggle](engine::rx::Unit) {
                if (toggle->IsOn()) _panelAnimation.SetEnable(false);
            }));
        }
    }
}

void BrushSelectHandler::Start() {
    // Asks all toggles to go off first, so that the default is switched on from a common state,
    // whatever was on in the scene.
    for (BrushItemView* item : _items)
        item->toggle->SetIsOn(false);
    for (BrushItemView* item : _items) {
        // Both name and size must match. Switching the toggle on reaches SetCurrentBrush through
        // its listener, which sets the icon and the service.
        if (item->brushName == _brushSettings.defaultBrushName && item->brushSize == _brushSettings.defaultBrushSize) {
            item->toggle->SetIsOn(true);
            return;
        }
    }
    // A default brush left out of NeededBrushes, or a size its entry does not list, ends here.
    throw std::logic_error(fmt::format("[BrushSelectHandler] The brush panel has no default brush {} of size {}",
                                       _brushSettings.defaultBrushName, _brushSettings.defaultBrushSize));
}

void BrushSelectHandler::Dispose() {
    _disposables.Dispose();
    // The text's tween is not part of _disposables and must be ended on its own, or it could go on
    // using the text.
    _toolTextAnimation.Kill();
}

void BrushSelectHandler::SetCurrentBrush(bool active, const std::string& name, std::int32_t size) {
    // Stands before the check, so a toggle going off and a brush that is current already fold the
    // panel too. The animation gets its view after this handler, so calls made during Initialize
    // rely on SetEnable returning early for an unchanged value.
    _panelAnimation.SetEnable(false);
    // When one brush replaces another, the toggle going off stops here and the one going on
    // carries the change. The selected icon is thus written together with the service's brush.
    if (!active || _brushService.IsCurrentBrush(name, size)) return;
    View().SetSelectedBrush(_icons.Get(name, size), _brushDatabase.GetSprite(name, size).Scale);
    _brushService.ReplaceBrush(name, size);
}

void BrushSelectHandler::OnToolChanged(std::optional<data::EToolType> tool) {
    if (!tool) {
        HideToolText();
        return;
    }
    // One enumerator name builds both keys: a tool named X needs "tool.name.X" and
    // "tool.description.X".
    const std::string type(data::EnumName(*tool));
    View().toolNameText->SetText(
        platform::StringUtils::ToLocalizationPattern({"tool.name." + type, "tool.description." + type}));
    ShowToolText();
}

void BrushSelectHandler::ShowToolText() {
    engine::ui::Text& text = *View().toolNameText;
    // Ends the previous tool's sequence, whose fade-out would otherwise work against the new
    // fade-in.
    _toolTextAnimation.Kill();
    text.SetEnabled(true);
    _toolTextAnimation = tw::Sequence::Create();
    // Starts from the alpha the text has now, so changing tools quickly does not make it blink.
    _toolTextAnimation.Append(tw::Fade(text, 1.0f, kTextFadeIn));
    _toolTextAnimation.AppendInterval(kTextHold);
    _toolTextAnimation.Append(tw::Fade(text, 0.0f, kTextFadeOut));
}

void BrushSelectHandler::HideToolText() {
    _toolTextAnimation.Kill();
    View().toolNameText->SetEnabled(false);
}

// ---- the panel's animation

void BrushButtonsPanelAnimation::Initialize(BrushSelectView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<BrushSelectView>::Initialize(view, layer);
    // Losing the selection closes the panel. The check keeps a deselection that comes after
    // closing from starting Hide again.
    _disposables.Add(core::OnDeselectObjectAsObservable(view.brushPanelRect).Subscribe([this](engine::rx::Unit) {
        if (!_enable) return;
        _enable = false;
        Hide();
    }));
    // A disabled panel cannot finish its animation in view, so the folded state is set at once and
    // the next showing starts from it.
    _disposables.Add(view.brushPanelRectEvents->OnDisableAsObservable().Subscribe(
        [this](engine::rx::Unit) { SetDefaultState(); }));
}

void BrushButtonsPanelAnimation::SetEnable(bool enable) {
    // An unchanged value returns here, so repeated calls do not restart a running animation.
    if (enable == _enable) return;
    _enable = enable;
    if (enable)
        Show();
    else
        Hide();
}

void BrushButtonsPanelAnimation::Stop() {
    // Both must go. After the swap the sequence may be over while OpenStep or CloseStep still
    // waits for its frame; killing the sequence alone would let that step run against the new
    // direction.
    _nextFrame.Dispose();
    _sequence.Kill();
}

void BrushButtonsPanelAnimation::Show() {
    BrushSelectView& v = View();
    Stop();
    _showActionTime = _time.Time();
    _sequence = tw::Sequence::Create();
    // The time shrinks with what is left to fade: at alpha 0.25 and a fadeDuration of 0.2 it takes
    // 0.05, so an interrupted fade keeps its speed.
    _sequence.Append(tw::Fade(*v.selectedBrushIconGroup, 0.0f, v.selectedBrushIconGroup->Alpha() * v.fadeDuration));
    _sequence.AppendCallback([this] {
        BrushSelectView& view = View();
        view.selectedBrushButton->GetGameObject().SetActive(false);
        view.brushPanel->SetActive(true);
        // The step waits a frame after the panel is activated, since it reads the size of
        // brushPanelRect. The handle is kept so that Stop can cancel it.
        _nextFrame = engine::rx::NextFrame().Subscribe([this](engine::rx::Unit) { OpenStep(); });
    });
    // a tap anywhere else takes the selection from the panel, which closes it
    if (auto* events = engine::ui::EventSystem::Current()) events->SetSelectedGameObject(&v.brushPanelRect->GetGameObject());
}

// The second half shared by opening and closing. It must run after the objects are swapped,
// because the target is the size brushPanelRect has at that moment.
void BrushButtonsPanelAnimation::ResizeThenFadeIn(float oppositeStepTime, engine::ui::CanvasGroup& group) {
    BrushSelectView& v = View();
    // Turning back takes no longer than the opposite move had run. With a resizeDuration of 0.3, a
    // move begun 0.1 ago is undone in 0.1; one begun 5 ago gets the full 0.3.
    const float duration = std::min(_time.Time() - oppositeStepTime, v.resizeDuration);
    engine::ui::RectTransform& background = *v.brushPanelBackground;
    const engine::scene::Vector2 target = v.brushPanelRect->Size();
    _sequence = tw::Sequence::Create();
    _sequence.Append(tw::To([&background] { return background.SizeDelta(); },
                            [&background](engine::scene::Vector2 s) { background.SetSizeDelta(s); }, target, duration));
    // Scaled by the missing alpha: from 0.4 it takes 0.6 of fadeDuration.
    _sequence.Append(tw::Fade(group, 1.0f, (1.0f - group.Alpha()) * v.fadeDuration));
}

void BrushButtonsPanelAnimation::OpenStep() {
    ResizeThenFadeIn(_hideActionTime, *View().brushPanelGroup);
    // Appended to the sequence ResizeThenFadeIn has just made, so the panel takes input once it is
    // fully shown.
    _sequence.AppendCallback([this] {
        View().brushPanelGroup->SetInteractable(true);
        View().brushPanelGroup->SetBlocksRaycasts(true);
    });
    // Replaces the time Show noted with the start of the resize, which is what CloseStep measures
    // from. It is set after the call above, which needs _hideActionTime.
    _showActionTime = _time.Time();
}

void BrushButtonsPanelAnimation::Hide() {
    BrushSelectView& v = View();
    Stop();
    _hideActionTime = _time.Time();
    // Input is cut before the fade, so no brush can be tapped in a panel that is closing.
    v.brushPanelGroup->SetInteractable(false);
    v.brushPanelGroup->SetBlocksRaycasts(false);
    _sequence = tw::Sequence::Create();
    _sequence.Append(tw::Fade(*v.brushPanelGroup, 0.0f, v.brushPanelGroup->Alpha() * v.fadeDuration));
    // The swap waits for the fade to end, so the panel is invisible when its object goes and the
    // button takes its place.
    _sequence.AppendCallback([this] {
        BrushSelectView& view = View();
        view.brushPanel->SetActive(false);
        view.selectedBrushButton->GetGameObject().SetActive(true);
        _nextFrame = engine::rx::NextFrame().Subscribe([this](engine::rx::Unit) { CloseStep(); });
    });
}

// Mirrors OpenStep with the selected icon as the group to show. There is no input step here:
// activating the button's object in Hide is enough.
void BrushButtonsPanelAnimation::CloseStep() {
    ResizeThenFadeIn(_showActionTime, *View().selectedBrushIconGroup);
    _hideActionTime = _time.Time();
}

// Writes the folded state directly, without tweens. Stop comes before the values, so that no
// running tween or waiting step overwrites them.
void BrushButtonsPanelAnimation::SetDefaultState() {
    BrushSelectView& v = View();
    _enable = false;
    Stop();
    v.brushPanelGroup->SetAlpha(0.0f);
    v.brushPanelGroup->SetInteractable(false);
    v.brushPanelGroup->SetBlocksRaycasts(false);
    v.brushPanel->SetActive(false);
    v.selectedBrushButton->GetGameObject().SetActive(true);
    v.selectedBrushIconGroup->SetAlpha(1.0f);
    // The background takes the button's size, so the next opening grows from there.
    v.brushPanelBackground->SetSizeDelta(v.selectedBrushButton->GetRectTransform().Size());
}

void BrushButtonsPanelAnimation::Dispose() {
    // Cancels the pending step and the tween, which _disposables does not hold.
    Stop();
    _disposables.Dispose();
}

// ---- the HUD controller

void BrushButtonController::Initialize() {
    _brushSelectHandler.Initialize(*View.brushSelectView, framework::EWindowLayer::Local);
    _panelAnimation.Initialize(*View.brushSelectView, framework::EWindowLayer::Local);
    _brushService.IsDrawModeActive(View.brushToggle->IsOn());  // its state now, then its changes
    _disposables.Add(View.brushToggle->OnValueChangedAsObservable().Subscribe(
        [this](bool isOn) { _brushService.IsDrawModeActive(isOn); }));
    // The click asks for the opposite of the current wish, even in mid-animation; Show or Hide
    // then turns back from where things stand.
    _disposables.Add(View.brushButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { _panelAnimation.SetEnable(!_panelAnimation.Enable()); }));
    _disposables.Add(View.brushSelectView->disableDrawModeButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { _brushService.IsDrawModeActive(false); }));
    _disposables.Add(_toolService.OnToolChange().Subscribe(
        [this](std::optional<data::EToolType> tool) { OnToolChanged(tool); }));
    // Starts with no tool, so the brush control stays hidden until a tool that uses a brush is
    // chosen.
    OnToolChanged(std::nullopt);
}

void BrushButtonController::OnToolChanged(std::optional<data::EToolType> tool) {
    // The has_value check comes first, so an empty tool is not dereferenced and counts as not
    // needing a brush.
    const bool needed = tool.has_value() && _toolService.IsToolUseBrush(*tool);
    View.brushToggle->GetGameObject().SetActive(needed);
    View.brushSelectView->brushPanelRect->GetGameObject().SetActive(needed);
}

}  // namespace terrarch::ui::screens
