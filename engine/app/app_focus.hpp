// Whether the application has the focus (its window is the one the desktop sends keys to), and the stream
// of its changes. A window reports them from its events; a headless run keeps the focus throughout.
#pragma once

#include <functional>

#include "engine/app/connection.hpp"

namespace terrarch::engine::app {

class ApplicationFocus {
  public:
    /// True from the start until a window reports the focus lost.
    static bool HasFocus();
    /// Stores `hasFocus` and tells every listener, in subscription order, when it differs from the last.
    static void Set(bool hasFocus);
    /// Hears every change of the focus (not the current value).
    [[nodiscard]] static Connection OnFocusChanged(std::function<void(bool)> callback);
};

}  // namespace terrarch::engine::app
