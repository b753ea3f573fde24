// Sending and declaring the window signals of a layer.
#include "game/ui/framework/window_signals.hpp"

#include "engine/di/container.hpp"

namespace terrarch::ui::framework {

// Sends window requests over the signal bus and declares the signals they rely on. The layer
// serves as the signal id throughout, so a request reaches only handlers subscribed under the same
// layer, and BindUiSignals has to be called for each layer in use.
void OpenWindow(engine::di::SignalBus& bus, std::type_index type, EWindowLayer layer) {
    bus.FireId(layer, SignalOpenWindow(type));
}

void OpenWindow(engine::di::SignalBus& bus, const std::string& name, EWindowLayer layer) {
    bus.FireId(layer, SignalOpenWindow(name));
}

void BackWindow(engine::di::SignalBus& bus, EWindowLayer layer) { bus.FireId(layer, SignalBackWindow{}); }

void BindUiSignals(engine::di::Container& container, EWindowLayer layer) {
    using engine::di::SignalMissingHandler;
    // Requests expect a handler: firing one that nobody handles gives a warning.
    container.DeclareSignal<SignalOpenWindow>({.id = layer, .missingHandler = SignalMissingHandler::Warn});
    container.DeclareSignal<SignalOpenRootWindow>({.id = layer, .missingHandler = SignalMissingHandler::Warn});
    container.DeclareSignal<SignalBackWindow>({.id = layer, .missingHandler = SignalMissingHandler::Warn});
    // Notifications may go unheard, so firing SignalActiveWindow without a listener such as
    // UiMapperManager is accepted.
    container.DeclareSignal<SignalShowWindow>({.id = layer, .missingHandler = SignalMissingHandler::Optional});
    container.DeclareSignal<SignalActiveWindow>({.id = layer, .missingHandler = SignalMissingHandler::Optional});
    container.DeclareSignal<SignalFocusWindow>({.id = layer, .missingHandler = SignalMissingHandler::Optional});
    container.DeclareSignal<SignalCloseWindow>({.id = layer, .missingHandler = SignalMissingHandler::Optional});
}

}  // namespace terrarch::ui::framework
