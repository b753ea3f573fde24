// The window base: states fan out to every controller in window order.
#include "game/ui/framework/window.hpp"

namespace terrarch::ui::framework {

const UiWindowState UiWindowState::IsActiveAndFocus{true, true};
const UiWindowState UiWindowState::IsActiveNotFocus{true, false};
const UiWindowState UiWindowState::NotActiveNotFocus{false, false};

void WindowBase::Construct(engine::di::Container& container) {
    container_ = &container;
    AddControllers();
}

void WindowBase::SetState(const UiWindowState& state) {
    for (std::size_t i = 0; i < controllers_.size(); ++i)
        controllers_[i]->SetState(UiControllerState(state.IsActive(), state.InFocus(), static_cast<int>(i)));
    ProcessState();
}

void WindowBase::Back() {
    for (IUiController* controller : controllers_)
        controller->Back();
    ProcessState();
}

void WindowBase::ProcessState() {
    // Orders first, so every view is in place before any of them shows.
    for (IUiController* controller : controllers_)
        controller->ProcessStateOrder();
    for (IUiController* controller : controllers_)
        controller->ProcessState();
}

std::vector<core::IUiElement*> WindowBase::GetUiElements() {
    std::vector<core::IUiElement*> elements;
    for (IUiController* controller : controllers_) {
        std::vector<core::IUiElement*> own = controller->GetUiElements();
        elements.insert(elements.end(), own.begin(), own.end());
    }
    return elements;
}

}  // namespace terrarch::ui::framework
