// The HUD's bonus panel (Classic only): the buttons to the technology tree and the slot machine, each
// shown only once the game binds its window.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
class Button;
}

namespace terrarch::ui::screens {

class BonusPanelView final : public core::UiView {
  public:
    engine::ui::Button* technologiesButton = nullptr;  // "[MenuView] Button -Technologies"
    engine::ui::Button* slotMachineButton = nullptr;   // "[MenuView] Button - SlotMachine"
};

class BonusPanelController final : public framework::UiController<BonusPanelView>,
                                   public engine::di::IInitializable {
  public:
    // the windows are read at Initialize: the HUD window among them is still making this controller
    using Inject = engine::di::Inject<engine::di::SignalBus&, engine::di::Lazy<std::vector<framework::IWindow*>>,
                                      BonusPanelView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    BonusPanelController(engine::di::SignalBus& signalBus, engine::di::Lazy<std::vector<framework::IWindow*>> windows,
                         BonusPanelView& view);
    void Initialize() override;

  private:
    /// Shows the button only when a window of that name is bound, and makes it open that window.
    void Wire(engine::ui::Button& button, const char* windowName);

    engine::di::SignalBus& _signalBus;
    engine::di::Lazy<std::vector<framework::IWindow*>> _windows;
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::ui::screens
