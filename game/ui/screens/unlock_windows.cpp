// The tool-unlock pop-ups.
#include "game/ui/screens/unlock_windows.hpp"

#include <string>

#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::screens {

namespace {
// Fills and opens the technology pop-up on request, and wires the buttons that close both pop-ups.
// A request arrives as a signal, is looked up in the lock table, is written into the view and only
// then opens the window by name. The mana pop-up has fixed texts and needs only its closing wired.
// Opening and going back use this one layer; with different layers OK would act on another layer's
// window.
constexpr framework::EWindowLayer kLayer = framework::EWindowLayer::Local;

// Builds a key such as "tool.name." followed by the enumerator's name, and returns it as a pattern
// to be localized, not as translated words. Both views are copied into strings first because
// std::string_view has no operator+ to join them.
std::string KeyPattern(std::string_view prefix, std::string_view name) {
    const std::string key = std::string(prefix) + std::string(name);
    return platform::StringUtils::ToLocalizationPattern({key});
}
}  // namespace

// Subscribes here and not at showing, since the request must be heard while the window is still
// closed. The lambdas capture this, so Dispose has to drop them before the controller goes away.
void UnlockToolByTechnologyController::Initialize() {
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenUnlockToolByTechnologyWindow>(
        [this](const core::SignalOpenUnlockToolByTechnologyWindow& signal) { OnOpenUnlockTool(signal); }));
    _closableHandler.Initialize(View, kLayer);
    _backgroundClosableHandler.Initialize(View, kLayer);
    _disposables.Add(View.okButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { framework::BackWindow(_signalBus, kLayer); }));
}

void UnlockToolByTechnologyController::OnOpenUnlockTool(const core::SignalOpenUnlockToolByTechnologyWindow& signal) {
    const data::UnlockToolSetting* setting = _lockedToolsDatabase.Get(signal.ToolType);
    // the lock service reports a technology lock only for a tool with a lock row
    if (setting == nullptr) {
        engine::app::Log::Error("[UnlockToolByTechnologyController] No lock row for tool {}: nothing opened",
                                data::EnumToString(signal.ToolType));
        return;
    }
    // Stored only once the row is found, so a failed request leaves the previous tool and texts
    // untouched.
    _toolType = signal.ToolType;
    View.toolIcon->SetSprite(signal.Sprite);
    View.titleText->SetText(KeyPattern("tool.name.", data::EnumName(signal.ToolType)));
    View.unlockMessageText->SetText(KeyPattern("era.name.", data::EnumName(setting->eraType)));
    // Opened last, so that the window never appears with the icon or texts of an earlier tool.
    framework::OpenWindow(_signalBus, std::string(UnlockToolByTechnologyWindow::kName), kLayer);
}

// This view has no separate close button, hence no closable handler here.
void UnlockToolByManaController::Initialize() {
    _backgroundClosableHandler.Initialize(View, kLayer);
    _disposables.Add(View.okButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { framework::BackWindow(_signalBus, kLayer); }));
}

// The title shows the tool's name and the message the era's, each in the "{0}" of their format.
std::vector<platform::LocalizableField> UnlockToolByTechnologyView::LocalizableFields() const {
    // The controller sets only the argument; the key named here supplies the sentence around it.
    // That way the era's name can change with each request while the message stays the same.
    return {platform::LocalizedDynamic("titleText", titleText, "text.value"),
            platform::LocalizedDynamic("unlockMessageText", unlockMessageText, "unlock_tool.technology.message"),
            platform::Localized("unlockButtonText", unlockButtonText, "text.ok")};
}

std::vector<platform::LocalizableField> UnlockToolByManaView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "unlock_tool.mana.title"),
            platform::Localized("buttonText", buttonText, "text.ok"),
            platform::Localized("messageText", messageText, "unlock_tool.mana.message"),
            platform::Localized("tipText", tipText, "unlock_tool.mana.tip")};
}

}  // namespace terrarch::ui::screens
