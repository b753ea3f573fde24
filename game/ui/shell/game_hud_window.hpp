// The game scene's HUD window: its controllers in drawing order, some only in Classic mode.
#pragma once

#include <string>

#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/shell/window_catalogue.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::ui::framework {

class GameHudWindow final : public AGameModeWindowBase {
  public:
    std::string Name() const override { return "GameHud"; }

  protected:
    void AddControllers() override {
        using persistence::EGameMode;
        AddController<SettingButtonController>();
        // The game screens add theirs here as they land, in this order:
        // AddController<FingersHintController>(EGameMode::Classic);
        // AddController<CoinIndicatorController>(EGameMode::Classic);
        // AddController<BonusPanelController>(EGameMode::Classic);
        // AddController<ManaIndicatorController>(EGameMode::Classic);
        // AddController<PopUpValueTextController>();
        // AddController<BrushButtonController>();
        // AddController<ToolPanelController>();
        // AddController<EraProgressController>(EGameMode::Classic);
        AddController<world::map::DrawController>();
    }
};

}  // namespace terrarch::ui::framework
