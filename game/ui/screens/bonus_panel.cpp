// The HUD's bonus panel.
#include "game/ui/screens/bonus_panel.hpp"

#include <algorithm>
#include <string>

#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::screens {

// Pairs each caption widget with its text key. The pointers are read at the time of the call, so
// the view's fields must be filled by then.
std::vector<platform::LocalizableField> BonusPanelView::LocalizableFields() const {
    return {platform::Localized("technologiesText", technologiesText, "hud.technologies"),
            platform::Localized("slotMachineText", slotMachineText, "hud.slot_machine"),
            platform::Localized("bonusText", bonusText, "bonus.button.open")};
}

BonusPanelController::BonusPanelController(engine::di::SignalBus& signalBus,
                                           engine::di::Lazy<std::vector<framework::IWindow*>> windows,
                                           progression::IBonusRewardIndicationService& bonusRewardIndicationService,
                                           BonusPanelView& view)
    : framework::UiController<BonusPanelView>(view),
      _signalBus(signalBus),
      _windows(std::move(windows)),
      _bonusRewardIndicationService(bonusRewardIndicationService) {}

void BonusPanelController::Initialize() {
    Wire(*View.technologiesButton, "Technologies");
    Wire(*View.slotMachineButton, "SlotMachine");
    // the bonus window opens without a tab chosen: its own rule picks one
    Wire(View.bonusButtonView->Button(), "Bonus");
    // The badge is connected one frame after Initialize, so the indication service is not asked
    // for its flag during start-up.
    _nextFrame = engine::rx::NextFrame().Subscribe([this](engine::rx::Unit) {
        // The subscription has done its single job, so it is let go before the lasting one is
        // made.
        _nextFrame.Release();
        // Alpha hides the badge while its object stays active, so a later change of the flag needs
        // nothing but the new alpha.
        _disposables.Add(_bonusRewardIndicationService.IsRewardAvailable().Subscribe(
            [this](bool available) { View.bonusButtonView->Icon().SetAlpha(available ? 1.0f : 0.0f); }));
    });
    // _nextFrame is not part of _disposables and needs its own Dispose: if the view is destroyed
    // before the next frame, the pending callback would otherwise still use it.
    _disposables.Add(View.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) {
        _disposables.Dispose();
        _nextFrame.Dispose();
    }));
}

void BonusPanelController::Wire(engine::ui::Button& button, const char* windowName) {
    const std::vector<framework::IWindow*>& windows = _windows.Value();
    // An empty window list gives false, which hides the button. With only "Bonus" bound, the
    // technologies and slot machine buttons go and the bonus button stays.
    const bool bound = std::any_of(windows.begin(), windows.end(),
                                   [&](const framework::IWindow* w) { return w->Name() == windowName; });
    button.GetGameObject().SetActive(bound);
    if (!bound) return;
    // The name is copied into the callback, which runs long after this call, so it does not depend
    // on the caller's pointer.
    _disposables.Add(button.OnClickAsObservable().Subscribe([this, name = std::string(windowName)](engine::rx::Unit) {
        framework::OpenWindow(_signalBus, name, framework::EWindowLayer::Local);
    }));
}

}  // namespace terrarch::ui::screens
