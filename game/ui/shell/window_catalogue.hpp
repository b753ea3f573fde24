// The window catalogue: every window of the game by class, name, layer, scene and markers; the game-mode
// window base and the game scene's HUD window.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/persistence/states/game_mode_service.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::ui::framework {

struct WindowCatalogueEntry {
    std::string_view windowClass;
    std::string_view name;  // the class name without "Window", but for three
    EWindowLayer layer;
    std::string_view scene;  // "Project" (the whole run), "Menu" or "Game"
    bool popUp;
    bool noneHidden;
};

inline constexpr std::array<WindowCatalogueEntry, 33> kWindowCatalogue{{
    {"LoadingWindow", "Loading", EWindowLayer::Project, "Project", false, false},
    {"ErrorWindow", "Error", EWindowLayer::Project, "Project", true, false},
    {"RateUsWindow", "RateUs", EWindowLayer::Project, "Project", false, false},
    {"MainMenuWindow", "MainMenu", EWindowLayer::Local, "Menu", false, false},
    {"InviteToDiscordWindow", "InviteToDiscord", EWindowLayer::Local, "Menu", true, true},
    {"RequiredInternetWindow", "RequiredInternet", EWindowLayer::Local, "Menu", true, true},
    {"GameHudWindow", "GameHud", EWindowLayer::Local, "Game", false, false},
    {"SettingWindow", "Setting", EWindowLayer::Local, "Game", false, false},
    {"CreateWorldWindow", "CreateWorld", EWindowLayer::Local, "Game", false, false},
    {"SelectWorldWindow", "SelectWorld", EWindowLayer::Local, "Game", false, false},
    {"SaveLoadWindow", "SaveLoadWorld", EWindowLayer::Local, "Game", false, false},
    {"SettlementInformationWindow", "SettlementInformation", EWindowLayer::Local, "Game", false, false},
    {"UnitInformationWindow", "UnitInformation", EWindowLayer::Local, "Game", false, false},
    {"UpgradeEraWindow", "UpgradeEra", EWindowLayer::Local, "Game", false, false},
    {"UnlockWorldSlotByAdsWindow", "UnlockWorldSlotByAds", EWindowLayer::Local, "Game", false, false},
    {"TechnologiesWindow", "Technologies", EWindowLayer::Local, "Game", true, true},
    {"BuyTechnologyWindow", "BuyTechnology", EWindowLayer::Local, "Game", true, true},
    {"SlotMachineWindow", "SlotMachine", EWindowLayer::Local, "Game", true, true},
    {"UnlockToolByAdsWindow", "UnlockToolByAds", EWindowLayer::Local, "Game", true, true},
    {"UnlockToolByManaWindow", "UnlockToolByMana", EWindowLayer::Local, "Game", true, true},
    {"UnlockToolByTechnologyWindow", "UnlockToolBytechnology", EWindowLayer::Local, "Game", true, true},
    {"TutorialWindow", "Tutorial", EWindowLayer::Local, "Game", true, true},
    {"TextTutorialWindow", "TextTutorial", EWindowLayer::Local, "Game", true, true},
    {"TutorialBackgroundWindow", "TutorialBackground", EWindowLayer::Local, "Game", true, true},
    {"RequiredInternetWindow", "RequiredInternet", EWindowLayer::Local, "Game", true, true},
    {"BonusWindow", "Bonus", EWindowLayer::Local, "Game", true, false},
    {"EraRewardWindow", "QuestbarReward", EWindowLayer::Local, "Game", true, false},
    {"AutoSpinEnabledWindow", "AutoSpinEnabled", EWindowLayer::Local, "Game", true, false},
    {"BetMultipliersEnabledWindow", "BetMultipliersEnabled", EWindowLayer::Local, "Game", true, false},
    {"RestoreEnergyWindow", "RestoreEnergy", EWindowLayer::Local, "Game", true, false},
    {"TimeIsNotOverWindow", "TimeIsNotOver", EWindowLayer::Local, "Game", true, false},
    {"ConfirmationWindow", "Confirmation", EWindowLayer::Local, "Game", true, false},
    {"WaitingWindow", "Waiting", EWindowLayer::Local, "Game", true, false},
}};

/// One row per window and scene: the no-connection window sits in both scenes.
/// The entry of the window called `name` in `scene`; nullopt when that scene has no such window.
std::optional<WindowCatalogueEntry> FindWindowByName(std::string_view scene, std::string_view name);

/// A window whose controllers depend on the game mode, read once when the window is built.
class AGameModeWindowBase : public WindowBase {
  protected:
    /// Adds T (as AddController<T>()) only when the game mode is `gameModeForActive`.
    template <typename T>
    void AddController(persistence::EGameMode gameModeForActive) {
        if (!_gameModeService) _gameModeService = &container_->Resolve<persistence::IGameModeService>();
        if (_gameModeService->GameMode() == gameModeForActive) WindowBase::AddController<T>();
    }
    using WindowBase::AddController;

  private:
    persistence::IGameModeService* _gameModeService = nullptr;
};

}  // namespace terrarch::ui::framework
