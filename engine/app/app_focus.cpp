// The application's focus.
#include "engine/app/app_focus.hpp"

namespace terrarch::engine::app {

namespace {
// Keeps one process-wide focus flag and its listeners in a function-local static, built on first
// use, which the static methods of ApplicationFocus all share.
struct FocusState {
    bool hasFocus = true;
    CallbackList<bool> listeners;
};
FocusState& Focus() {
    static FocusState state;
    return state;
}
}  // namespace

bool ApplicationFocus::HasFocus() { return Focus().hasFocus; }

void ApplicationFocus::Set(bool hasFocus) {
    FocusState& s = Focus();
    if (s.hasFocus == hasFocus) return;
    // Stored first, so a listener asking HasFocus() sees the new value.
    s.hasFocus = hasFocus;
    s.listeners.Invoke(hasFocus);
}

Connection ApplicationFocus::OnFocusChanged(std::function<void(bool)> callback) {
    return Focus().listeners.Add(std::move(callback));
}

}  // namespace terrarch::engine::app
