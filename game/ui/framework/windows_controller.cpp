// The open and back rules of a layer's window stack.
#include "game/ui/framework/windows_controller.hpp"

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {

namespace {
// Runs one layer's windows as a stack driven by signals that carry the layer's id. An open request
// finds a window, lowers the state of whatever it covers, pushes it and announces it as shown,
// active and focused. A back request pops the top, announces the close and gives activity and
// focus to what lies beneath. A full window and the pop-ups stacked above it form a group, and
// both directions work on that group. The last full window made active is remembered between
// calls, which is how closing a pop-up is told apart from closing a full window.
bool IsPopUp(IWindow& window) { return dynamic_cast<IPopUp*>(&window) != nullptr; }
bool IsNoneHidden(IWindow& window) { return dynamic_cast<INoneHidden*>(&window) != nullptr; }
}  // namespace

WindowsController::WindowsController(engine::di::Container& container, engine::di::SignalBus& signalBus,
                                     std::vector<IWindow*> windows, WindowState& windowState,
                                     EWindowLayer windowLayer)
    : container_(&container),
      signalBus_(&signalBus),
      windows_(std::move(windows)),
      windowState_(&windowState),
      windowLayer_(windowLayer) {}

void WindowsController::Initialize() {
    disposables_.Add(signalBus_->SubscribeId<SignalOpenWindow>(
        windowLayer_, [this](const SignalOpenWindow& signal) { OnOpen(signal); }));
    disposables_.Add(signalBus_->SubscribeId<SignalBackWindow>(windowLayer_, [this] { OnBack(); }));
    disposables_.Add(signalBus_->SubscribeId<SignalOpenRootWindow>(windowLayer_, [this] { OnOpenRootWindow(); }));
}

void WindowsController::Dispose() { disposables_.Clear(); }

std::vector<IWindow*> WindowsController::Windows() const {
    return std::vector<IWindow*>(windowsStack_.rbegin(), windowsStack_.rend());
}

void WindowsController::Reset() {
    // Going through OnBack gives each window its Back() call and close signal, and each window
    // uncovered on the way is activated in turn. OnBack leaves the last closed full window in
    // window_, hence the reset afterwards.
    while (!windowsStack_.empty())
        OnBack();
    window_ = nullptr;
}

void WindowsController::OnOpen(const SignalOpenWindow& signal) {
    IWindow* window = nullptr;
    // A type takes precedence over a name and is resolved through the container; a name is looked
    // up only in windows_, where the first match wins.
    if (signal.Type) {
        window = &container_->ResolveType<IWindow>(*signal.Type);
    } else {
        const std::string name = signal.Name.value_or("");
        for (IWindow* candidate : windows_) {
            if (candidate->Name() == name) {
                window = candidate;
                break;
            }
        }
        // a wrong name is one window the player does not see, not the end of the game
        if (window == nullptr) {
            engine::app::Log::Error("[WindowsController] No window named \"{}\": nothing opened", name);
            return;
        }
    }
    Open(*window);
}

void WindowsController::Open(IWindow& window) {
    const bool popUp = IsPopUp(window);
    if (!windowsStack_.empty()) {
        IWindow& top = *windowsStack_.back();
        const bool topPopUp = IsPopUp(top);
        if (!topPopUp && !popUp) {
            // Full over full: the covered window stays active without focus only if it is
            // INoneHidden.
            if (window_ != nullptr)
                window_->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus
                                                    : UiWindowState::NotActiveNotFocus);
        } else if (!topPopUp && popUp) {
            if (window_ != nullptr) window_->SetState(UiWindowState::IsActiveNotFocus);
        } else if (topPopUp && popUp) {
            // Only the covered pop-up changes here, since the full window lost its focus when the
            // first pop-up opened over it.
            top.SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus : UiWindowState::NotActiveNotFocus);
        } else {
            // Full over pop-ups: with Main, A, B stacked and A INoneHidden, the group is B, A,
            // Main, and all three are deactivated. Were A not INoneHidden, it would be left out,
            // as B's opening had already deactivated it.
            const std::vector<IWindow*> group = GetPreviouslyOpenedWindows();
            group.back()->SetState(UiWindowState::NotActiveNotFocus);
            for (IWindow* shown : GetPopupsOpened(group))
                shown->SetState(UiWindowState::NotActiveNotFocus);
        }
    }
    windowsStack_.push_back(&window);
    windowState_->SetCurrentWindowName(window.Name());
    window.SetState(UiWindowState::IsActiveAndFocus);
    signalBus_->FireId(windowLayer_, SignalShowWindow{&window});
    ActiveAndFocus(window, popUp);
}

void WindowsController::ActiveAndFocus(IWindow& window, bool isPopUp) {
    // A pop-up leaves window_ on the full window below it, which the next open or back compares
    // against.
    if (!isPopUp) window_ = &window;
    signalBus_->FireId(windowLayer_, SignalActiveWindow{&window});
    signalBus_->FireId(windowLayer_, SignalFocusWindow{&window});
}

void WindowsController::OnBack() {
    if (windowsStack_.empty()) return;
    IWindow& closed = *windowsStack_.back();
    windowsStack_.pop_back();
    closed.Back();
    signalBus_->FireId(windowLayer_, SignalCloseWindow{&closed});
    if (windowsStack_.empty()) return;
    OpenPreviousWindows();
}

// Restores only what the closed window had lowered. Closing pop-up B over Main and A leaves first
// equal to window_, so just A gets Back(). Closing full window Shop over Main and A finds window_
// still on Shop, so Main gets Back() first, then A, and A takes the focus.
void WindowsController::OpenPreviousWindows() {
    const std::vector<IWindow*> group = GetPreviouslyOpenedWindows();
    const std::vector<IWindow*> popUps = GetPopupsOpened(group);
    IWindow* first = GetFirstWindow();
    IWindow* previous = window_;
    if (popUps.empty() || first != previous) {
        group.back()->Back();
        window_ = group.back();
    }
    IWindow* target = group.back();
    if (!popUps.empty()) {
        target = popUps.back();
        target->Back();
        if (first != previous) {
            for (std::size_t i = 0; i + 1 < popUps.size(); ++i)
                popUps[i]->Back();
        }
    }
    windowState_->SetCurrentWindowName(target->Name());
    ActiveAndFocus(*target, IsPopUp(*target));
}

void WindowsController::OnOpenRootWindow() {
    // The bottom window stays open whatever its kind, and an empty stack is left alone.
    while (windowsStack_.size() >= 2)
        OnBack();
}

std::vector<IWindow*> WindowsController::GetPreviouslyOpenedWindows() const {
    std::vector<IWindow*> group;
    for (auto it = windowsStack_.rbegin(); it != windowsStack_.rend(); ++it) {
        group.push_back(*it);
        // The nearest full window ends the group and is its last element. Callers use
        // group.back(), so the stack must not be empty.
        if (!IsPopUp(**it)) break;
    }
    return group;
}

std::vector<IWindow*> WindowsController::GetPopupsOpened(const std::vector<IWindow*>& group) const {
    // Walked from the top and stacked, so handed back deepest first with the topmost last.
    std::vector<IWindow*> popUps;
    for (std::size_t i = 0; i < group.size(); ++i) {
        IWindow& member = *group[i];
        if (!IsPopUp(member)) break;
        // The topmost pop-up counts in any case; a deeper one counts only if it is INoneHidden,
        // because others were deactivated when covered.
        if (i == 0 || IsNoneHidden(member)) popUps.insert(popUps.begin(), &member);
    }
    return popUps;
}

IWindow* WindowsController::GetFirstWindow() const {
    for (auto it = windowsStack_.rbegin(); it != windowsStack_.rend(); ++it)
        if (!IsPopUp(**it)) return *it;
    return nullptr;
}

}  // namespace terrarch::ui::framework
