// The HUD's bonus panel (Classic only): the buttons to the technology tree, the slot machine and the
// bonus window, each shown only once the game binds its window, and the badge that a bonus reward waits.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::progression {
class IBonusRewardIndicationService;
}

namespace terrarch::ui::screens {

class BonusButtonView final : public core::UiView {
  public:
    engine::ui::Button* bonusButton = nullptr;  // "[MenuView] Button - Bonus"
    engine::ui::CanvasGroup* icon = nullptr;    // the badge
    engine::ui::Button& Button() const { return *bonusButton; }
    engine::ui::CanvasGroup& Icon() const { return *icon; }
};

class BonusPanelView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    engine::ui::Button* technologiesButton = nullptr;  // "[MenuView] Button -Technologies"
    engine::ui::Button* slotMachineButton = nullptr;   // "[MenuView] Button - SlotMachine"
    BonusButtonView* bonusButtonView = nullptr;
    // the buttons' captions
    engine::ui::Text* technologiesText = nullptr;
    engine::ui::Text* slotMachineText = nullptr;
    engine::ui::Text* bonusText = nullptr;
};

class IBonusButtonPanelHandler : public framework::IPanelHandler<BonusButtonView> {};

/// Keeps the bonus button's view; the panel's controller gives the button its behaviour.
class BonusButtonPanelHandler final : public framework::APanelHandler<BonusButtonView>,
                                      public IBonusButtonPanelHandler {
  public:
    using Contracts = engine::di::Contracts<IBonusButtonPanelHandler>;
    BonusButtonView& View() const override { return framework::APanelHandler<BonusButtonView>::View(); }
    void Initialize(BonusButtonView& view, framework::EWindowLayer layer) override {
        framework::APanelHandler<BonusButtonView>::Initialize(view, layer);
    }
};

class BonusPanelController final : public framework::UiController<BonusPanelView>,
                                   public engine::di::IInitializable {
  public:
    // the windows are read at Initialize: the HUD window among them is still making this controller
    using Inject = engine::di::Inject<engine::di::SignalBus&, engine::di::Lazy<std::vector<framework::IWindow*>>,
                                      progression::IBonusRewardIndicationService&, BonusPanelView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    BonusPanelController(engine::di::SignalBus& signalBus, engine::di::Lazy<std::vector<framework::IWindow*>> windows,
                         progression::IBonusRewardIndicationService& bonusRewardIndicationService,
                         BonusPanelView& view);
    void Initialize() override;

  private:
    /// Shows the button only when a window of that name is bound, and makes it open that window.
    void Wire(engine::ui::Button& button, const char* windowName);

    engine::di::SignalBus& _signalBus;
    engine::di::Lazy<std::vector<framework::IWindow*>> _windows;
    progression::IBonusRewardIndicationService& _bonusRewardIndicationService;
    engine::rx::CompositeDisposable _disposables;
    engine::rx::Disposable _nextFrame;
};

}  // namespace terrarch::ui::screens
