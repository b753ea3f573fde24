// The game scene's HUD window: its controllers in drawing order, some only in Classic mode.
#pragma once

#include <string>

#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/brush_handlers.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/era_progress.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/tool_panel_controller.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/shell/window_catalogue.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::ui::framework {

// Lists the controllers that make up the window named GameHud. AddControllers holds all of its own
// logic: each call registers one controller type, and the order of the calls is the drawing order,
// so moving a line changes what covers what. Calls given EGameMode::Classic are limited to that
// mode; those without a mode are not.
class GameHudWindow final : public AGameModeWindowBase {
  public:
    std::string Name() const override { return "GameHud"; }

  protected:
    void AddControllers() override {
        using persistence::EGameMode;
        namespace screens = ui::screens;
        AddController<SettingButtonController>();
        // The game screens add theirs here as they land, in this order:
        AddController<screens::FingersHintController>(EGameMode::Classic);
        AddController<screens::CoinIndicatorController>(EGameMode::Classic);
        AddController<screens::BonusPanelController>(EGameMode::Classic);
        AddController<screens::ManaIndicatorController>(EGameMode::Classic);
        // Registered without a mode, as are the settings button, the brush, the tool panel and the
        // draw controller, so these remain when the Classic ones are left out.
        AddController<screens::PopUpValueTextController>();
        AddController<screens::BrushButtonController>();
        AddController<screens::ToolPanelController>();
        AddController<screens::EraProgressController>(EGameMode::Classic);
        AddController<screens::RestoreEnergyButtonPanelController>(EGameMode::Classic);
        AddController<world::map::DrawController>();
    }
};

}  // namespace terrarch::ui::framework
