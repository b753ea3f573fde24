// The HUD of the running game scene on seed 42, as a player uses it: in Sandbox the tool panel lists the
// units under the highlighted Unit tab without prices or counters, and pressing its first cell then tapping
// land puts a human there; in Classic a tool the mana does not pay for opens "UnlockToolByMana"; Escape on
// the HUD asks before quitting and a second Escape cancels, while on a pop-up it only closes the pop-up; in
// Classic with 100 coins the technologies button, Architecture1's node and the buy button leave 40 coins
// and let the settlements build their main hut; the select tools on a human and on its settlement open their information windows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/ui/framework/tabs.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/ui/screens/game_hud_window.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slot_reels.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/energy_tables.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/settlement_info_panel.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/screens/unit_info_panel.hpp"
#include "game/ui/screens/world_info_panel.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "tests/game/app/hud_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/world/tools/tool_scene.hpp"

namespace terrarch::app {
namespace {

using data::EToolType;

using testing::HudScene;

TEST(HudScene, InSandboxTheFirstUnitCellAndATapOnLandPutAHumanThere) {
    HudScene hud(true);
    // the Unit tab highlighted and listed, without prices; no counters in Sandbox
    auto& panel = hud.Container().Resolve<ui::screens::ToolPanelView>();
    EXPECT_EQ(panel.horizontalTabs->SelectedIndex(), 1);
    for (ui::screens::ToolItemView* item : *panel.toolPooledCollection)
        EXPECT_EQ(item->manaPriceText->GetText(), "");
    for (ui::framework::IUiController* c : hud.Container().Resolve<ui::framework::GameHudWindow>().Controllers()) {
        EXPECT_EQ(dynamic_cast<ui::screens::CoinIndicatorController*>(c), nullptr);
        EXPECT_EQ(dynamic_cast<ui::screens::ManaIndicatorController*>(c), nullptr);
    }
    EXPECT_FALSE(hud.Container().Resolve<ui::screens::CoinIndicatorView>().IsShow());
    EXPECT_FALSE(hud.Container().Resolve<ui::screens::ManaIndicatorView>().IsShow());

    hud.Press("[ToolPanelView] Button - ToolItemView0");
    ASSERT_EQ(hud.Container().Resolve<world::tools::IToolService>().CurrentTool(), EToolType::Human);
    const auto land = world::tools::test::LandNear(hud.Container().Resolve<world::map::IMapEntityHolder>(),
                                                   hud.scene.Camera().Position(), {}, 0, 1);
    ASSERT_TRUE(land.has_value()) << "the seed-42 world has land near the camera";
    const int humans = hud.Humans();
    hud.Tap(*land);
    hud.Frames(60);
    EXPECT_EQ(hud.Humans(), humans + 1);
}

TEST(HudScene, InClassicAToolTheManaDoesNotPayForOpensTheNotEnoughManaPopUp) {
    HudScene hud(false);
    ASSERT_EQ(hud.Container().Resolve<persistence::IBalanceState>().Mana().Value(), 0);
    hud.Press("[ToolPanelView] Button - ToolItemView0");
    const auto land = world::tools::test::LandNear(hud.Container().Resolve<world::map::IMapEntityHolder>(),
                                                   hud.scene.Camera().Position(), {}, 0, 1);
    ASSERT_TRUE(land.has_value());
    hud.Tap(*land);
    hud.Frames(2);
    EXPECT_EQ(hud.Windows(), (std::vector<std::string>{"UnlockToolByMana", "GameHud"}));
    // Escape closes the pop-up and asks nothing
    hud.PressEscape();
    hud.Frames(1);
    EXPECT_EQ(hud.Windows(), std::vector<std::string>{"GameHud"});
    // a new world: the panel's world shows its age
    auto& world = *hud.Container().Resolve<ui::screens::ToolPanelView>().mainInfoView->worldInfoPanelView;
    EXPECT_EQ(world.WorldAgeText().GetText(), "0:y, 0:m");
}

TEST(HudScene, EscapeOnTheHudAsksBeforeQuittingAndASecondEscapeCancels) {
    HudScene hud(true);
    hud.PressEscape();
    EXPECT_EQ(hud.Windows(), (std::vector<std::string>{"Confirmation", "GameHud"}));
    auto& confirmation = hud.Container().Resolve<ui::framework::ConfirmationView>();
    EXPECT_EQ(confirmation.titleText->GetText(), "Exit");
    EXPECT_NE(hud.Find("[ConfirmationView] Button - Ok"), nullptr);
    hud.PressEscape();
    EXPECT_EQ(hud.Windows(), std::vector<std::string>{"GameHud"});
    EXPECT_FALSE(hud.loop.QuitRequested());
    hud.Frames(2);
    EXPECT_EQ(hud.Windows(), std::vector<std::string>{"GameHud"});  // the cancel's Escape asked nothing more
}

TEST(HudScene, InClassicTheTreeButtonArchitecturesNodeAndBuySpendItsCoinsAndUnlockTheMainHut) {
    HudScene game(false);
    auto& c = game.Container();
    c.Resolve<persistence::IBalanceState>().Coins().Set(100);
    auto& buildings = c.Resolve<world::settlements::IAvailableBuildingManager>();
    EXPECT_FALSE(buildings.IsUpgradeAvailable(data::EObjectType::HumanMainHut, 0));
    game.Press("[MenuView] Button -Technologies");
    game.Frames(3);  // the pages are made, resized at the end of the next frame, their lines routed
    auto& view = c.Resolve<ui::screens::TechnologiesView>();
    ASSERT_TRUE(view.IsShow());
    EXPECT_EQ(view.titleText->GetText(), "Prehistoric");  // the current era's name, localized
    game.Press("[TechnologyItemView] Button - TechnologyTechnologyId #101");
    ASSERT_NE(game.Find("[BuyTechnologyView] Button - Buy"), nullptr);
    game.Press("[BuyTechnologyView] Button - Buy");
    EXPECT_EQ(c.Resolve<persistence::IBalanceState>().Coins().Value(), 40);
    EXPECT_TRUE(c.Resolve<persistence::ITechnologiesState>().IsLearned(data::TechnologyId(101)));
    EXPECT_TRUE(buildings.IsUpgradeAvailable(data::EObjectType::HumanMainHut, 0));
    EXPECT_EQ(game.Find("[BuyTechnologyView] Button - Buy"), nullptr);  // the pop-up closed over the tree
    EXPECT_TRUE(view.IsShow());
}


TEST(HudScene, TheSelectToolsOnAHumanAndItsSettlementOpenTheirInformationWindows) {
    HudScene hud(true);
    hud.Press("[ToolPanelView] Button - ToolItemView0");  // the human
    const auto land = world::tools::test::LandNear(hud.Container().Resolve<world::map::IMapEntityHolder>(),
                                                   hud.scene.Camera().Position(), {}, 0, 1);
    ASSERT_TRUE(land.has_value());
    hud.Tap(*land);
    hud.Frames(30);
    ecs::generated::GameEntity* human = nullptr;
    auto units = hud.Container().Resolve<ecs::core::IGameUtils>().UnitsOnMapGroup();
    for (ecs::generated::GameEntity* unit : units.List())
        if (unit->ObjectType().Value == data::EObjectType::Human) human = unit;
    ASSERT_NE(human, nullptr);

    // the select-unit tool, as its cell on the Unit tab chooses it, then a tap where the human stands
    ASSERT_TRUE(hud.Container().Resolve<world::tools::IToolService>().SetTool(EToolType::SelectHuman));
    hud.Tap(human->MapPosition().Value);
    hud.Frames(1);
    ASSERT_EQ(hud.Windows(), (std::vector<std::string>{"UnitInformation", "GameHud"}));
    auto& view = hud.Container().Resolve<ui::screens::UnitInformationView>();
    EXPECT_TRUE(view.IsShow());
    ASSERT_TRUE(human->HasName());
    EXPECT_EQ(view.UnitName().GetText(), human->Name().Value);
    EXPECT_EQ(view.HealthText().GetText(),
              std::to_string(human->Health().Value) + "/" + std::to_string(human->MaxHealth().Value));
    EXPECT_NE(view.UnitIcon().GetSprite(), nullptr) << "the human's picture";

    hud.Press("[UnitInformationView] Button - Close");
    EXPECT_EQ(hud.Windows(), std::vector<std::string>{"GameHud"});
    EXPECT_FALSE(view.IsShow());

    // the human founds a settlement; the select-settlement tool on its tile opens the settlement's window
    auto& settlements = hud.Container().Resolve<world::settlements::ISettlementService>();
    ecs::generated::SettlementEntity& village = settlements.Create(human->Uid().Value);
    settlements.ConfigureSettlement(village);
    human->ReplaceInSettlement(village.Uid().Value);
    ASSERT_TRUE(hud.Container().Resolve<world::tools::IToolService>().SetTool(EToolType::SelectSettlement));
    hud.Tap(human->MapPosition().Value);
    hud.Frames(1);
    ASSERT_EQ(hud.Windows(), (std::vector<std::string>{"SettlementInformation", "GameHud"}));
    auto& panel = hud.Container().Resolve<ui::screens::SettlementInformationView>();
    EXPECT_EQ(panel.SettlementName().GetText(), village.Name().Value);
    EXPECT_EQ(panel.LeaderText().GetText(), human->Name().Value);
    hud.Press("[SettlementInformationView] Button - Close");
    EXPECT_EQ(hud.Windows(), std::vector<std::string>{"GameHud"});
}

TEST(HudScene, InClassicTheSlotMachineButtonOpensTheMachineAndASpinSpendsOneBetAndShowsTheResult) {
    HudScene game(false);
    auto& c = game.Container();
    auto& balance = c.Resolve<persistence::IBalanceState>();
    const auto era = c.Resolve<persistence::ITechnologiesState>().Era().Value();
    const std::int32_t limit = c.Resolve<data::IDailyEnergyDatabase>().Get(era).limit;
    balance.Energy().Set(limit);
    auto& machine = c.Resolve<progression::ISlotMachineService>();
    const std::int32_t bet = machine.Bet().Value();
    int completed = 0;
    data::SymbolsCombination result;
    auto done = c.Signals()->Subscribe<core::SignalSpinAnimationCompleted>(
        [&](const core::SignalSpinAnimationCompleted& s) {
            ++completed;
            result = s.SpinResult->SymbolsCombination();
        });
    game.Press("[MenuView] Button - SlotMachine");
    game.Frames(1);
    ASSERT_EQ(game.Windows().front(), "SlotMachine");
    auto& view = c.Resolve<ui::screens::SlotsView>();
    EXPECT_EQ(view.slotsEnergyView->spinCountSliderText->GetText(),
              std::to_string(limit) + "/" + std::to_string(limit));
    game.Press("[SlotsView] Button - Spin");
    EXPECT_EQ(balance.Energy().Value(), limit - bet);
    EXPECT_EQ(game.Find("[SlotsView] Button - Close"), nullptr) << "no closing while the reels turn";
    for (int frame = 0; frame < 200 && completed == 0; ++frame)
        game.Frames(1);
    ASSERT_EQ(completed, 1);
    game.Frames(1);
    EXPECT_NE(game.Find("[SlotsView] Button - Close"), nullptr);
    EXPECT_EQ(view.slotsEnergyView->spinCountSliderText->GetText(),
              std::to_string(limit - bet) + "/" + std::to_string(limit));
    // the reels rest on the machine's result
    const auto& reels = view.reelSpinnerViews;
    ASSERT_EQ(reels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(reels[static_cast<std::size_t>(i)]->IsSpinning());
        EXPECT_EQ(reels[static_cast<std::size_t>(i)]->CurrentSymbolIndex(), result[i]) << i;
    }
}

}  // namespace
}  // namespace terrarch::app
