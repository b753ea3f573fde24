// The window catalogue: its rows, the three names that differ, and the built windows against their rows.
#include "game/ui/shell/window_catalogue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/screens/era_progress.hpp"
#include "game/ui/screens/game_hud_window.hpp"
#include "game/ui/screens/unlock_windows.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/settings_panels.hpp"

namespace terrarch::ui::framework {
namespace {

// Checks the window catalogue from two sides. The first test walks the rows for unique names,
// layers and class names, then looks names up by scene; the second constructs windows and compares
// each with the row found under its scene and Name().
TEST(WindowCatalogue, RowsAndTheNamesThatDiffer) {
    EXPECT_EQ(kWindowCatalogue.size(), 33u);
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const auto& row : kWindowCatalogue) {
        // Uniqueness is per scene and name together, so RequiredInternet may stand in both Menu
        // and Game.
        EXPECT_TRUE(seen.insert({row.scene, row.name}).second) << row.name << " twice in " << row.scene;
        // Holds both ways: a Project layer outside the Project scene fails, and so does another
        // layer inside it.
        EXPECT_EQ(row.layer == EWindowLayer::Project, row.scene == "Project") << row.name;
        // Cuts six characters without checking what they are: "SaveLoadWindow" gives "SaveLoad",
        // which differs from its row name "SaveLoadWorld".
        const std::string base(row.windowClass.substr(0, row.windowClass.size() - std::string_view("Window").size()));
        const bool differs = base != row.name;
        // An equality, so a fourth differing name fails, and so does one of these three once it
        // matches its class.
        EXPECT_EQ(differs, row.windowClass == "SaveLoadWindow" || row.windowClass == "EraRewardWindow" ||
                               row.windowClass == "UnlockToolByTechnologyWindow")
            << row.windowClass;
    }
    EXPECT_EQ(FindWindowByName("Game", "SaveLoadWorld")->windowClass, "SaveLoadWindow");
    EXPECT_EQ(FindWindowByName("Game", "QuestbarReward")->windowClass, "EraRewardWindow");
    EXPECT_EQ(FindWindowByName("Game", "UnlockToolBytechnology")->windowClass, "UnlockToolByTechnologyWindow");
    // Lookup goes by row name, so a class name without its suffix finds nothing.
    EXPECT_FALSE(FindWindowByName("Game", "SaveLoad"));
    EXPECT_FALSE(FindWindowByName("Game", "EraReward"));
    EXPECT_FALSE(FindWindowByName("Game", "InviteToDiscord"));  // the menu's only
    EXPECT_TRUE(FindWindowByName("Menu", "RequiredInternet"));
    EXPECT_TRUE(FindWindowByName("Game", "RequiredInternet"));
}

// The scene is kept beside the window because the lookup needs both.
struct Built {
    std::string_view scene;
    std::unique_ptr<IWindow> window;
};

TEST(WindowCatalogue, EveryBuiltWindowHasItsRowsNameAndMarkers) {
    std::vector<Built> built;
    built.push_back({"Project", std::make_unique<LoadingWindow>()});
    built.push_back({"Project", std::make_unique<ErrorWindow>()});
    built.push_back({"Project", std::make_unique<RateUsWindow>()});
    built.push_back({"Menu", std::make_unique<MainMenuWindow>()});
    built.push_back({"Menu", std::make_unique<InviteToDiscordWindow>()});
    built.push_back({"Menu", std::make_unique<RequiredInternetWindow>()});
    // The same class again, since each scene has its own row for it.
    built.push_back({"Game", std::make_unique<RequiredInternetWindow>()});
    built.push_back({"Game", std::make_unique<GameHudWindow>()});
    built.push_back({"Game", std::make_unique<SettingWindow>()});
    built.push_back({"Game", std::make_unique<ConfirmationWindow>()});
    built.push_back({"Game", std::make_unique<WaitingWindow>()});
    built.push_back({"Game", std::make_unique<screens::UnlockToolByTechnologyWindow>()});
    built.push_back({"Game", std::make_unique<screens::UnlockToolByManaWindow>()});
    built.push_back({"Game", std::make_unique<screens::EraRewardWindow>()});
    for (const Built& b : built) {
        const auto row = FindWindowByName(b.scene, b.window->Name());
        // Stops the test before a missing row is dereferenced below.
        ASSERT_TRUE(row) << b.window->Name();
        // The cast yields null when the window lacks the interface, so a marker missing from
        // either the class or the row fails.
        EXPECT_EQ(dynamic_cast<IPopUp*>(b.window.get()) != nullptr, row->popUp) << row->name;
        EXPECT_EQ(dynamic_cast<INoneHidden*>(b.window.get()) != nullptr, row->noneHidden) << row->name;
    }
}

}  // namespace
}  // namespace terrarch::ui::framework
