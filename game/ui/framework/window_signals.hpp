// The window signals of a layer (requests and notifications) and the operations that send and declare them.
#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::ui::framework {

class IWindow;

/// Request: open the window of Type, else the window called Name.
struct SignalOpenWindow {
    explicit SignalOpenWindow(std::type_index type) : Type(type) {}
    explicit SignalOpenWindow(std::string name) : Name(std::move(name)) {}
    std::optional<std::type_index> Type;
    std::optional<std::string> Name;
};
/// Request: close the top window.
struct SignalBackWindow {};
/// Request: close windows until one is left.
struct SignalOpenRootWindow {};
/// The window was just opened.
struct SignalShowWindow {
    IWindow* Window;
};
/// The window is now the layer's active window.
struct SignalActiveWindow {
    IWindow* Window;
};
/// The window now has the focus.
struct SignalFocusWindow {
    IWindow* Window;
};
/// The window was just taken off the stack.
struct SignalCloseWindow {
    IWindow* Window;
};

/// Opens the window bound as TWindow on `layer`; done when this returns.
template <typename TWindow>
void OpenWindow(engine::di::SignalBus& bus, EWindowLayer layer) {
    bus.FireId(layer, SignalOpenWindow(std::type_index(typeid(TWindow))));
}
/// Opens the window bound under `type` on `layer`.
void OpenWindow(engine::di::SignalBus& bus, std::type_index type, EWindowLayer layer);
/// Opens the window called `name` on `layer`.
void OpenWindow(engine::di::SignalBus& bus, const std::string& name, EWindowLayer layer);
/// Closes the top window of `layer`.
void BackWindow(engine::di::SignalBus& bus, EWindowLayer layer);

/// Declares the layer's three requests (default handling), then its four notifications (optional).
void BindUiSignals(engine::di::Container& container, EWindowLayer layer);

}  // namespace terrarch::ui::framework
