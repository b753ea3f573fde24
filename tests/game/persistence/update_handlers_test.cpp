// The app-version update handlers, run by the app-version service as the game scene installs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "engine/di/container.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/states/profile_installers.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/persistence/states/update_handlers.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::persistence {
namespace {

using engine::app::LogLevel;
using testing::ProfileFolder;

class RunningVersion final : public IAppInfo {
  public:
    using Contracts = engine::di::Contracts<IAppInfo>;
    std::string VersionText() const override { return "1.4.2"; }
};

/// A game scene's container as far as the update handlers need it: the app-version service and its
/// handlers from the installer, a Classic balance, the preferences and the game mode.
class UpdateHandlers : public ::testing::Test {
  protected:
    // All 15 slots, 0 to 14, get a world and a preview. Beside them stand names that only resemble
    // a slot's, which a match by prefix would delete as well. The three balance amounts differ, so
    // a change to the wrong one shows.
    void SetUp() override {
        for (int slot = 0; slot < 15; ++slot) {
            files.Write("wdf" + std::to_string(slot), "world");
            files.Write("preview" + std::to_string(slot), "preview");
        }
        files.Write("wdf0.bak", "backup");
        files.Write("wdf15", "not a slot");
        files.Write("preview_sb0", "sandbox preview");
        files.Write("balance", R"({"points":10,"energy":3,"mana":7})");
        prefs.SetString("GameState.Slot.0", "1.2.9");
    }

    /// Starts the container in `mode`; the lines the handlers and the service logged.
    std::vector<std::string> Start(EGameMode mode) {
        // The mode is set before the start because it decides which version key the service uses
        // and whether the handlers change anything.
        mode_.SetGameMode(mode);
        c.SetFrameLoop(files.loop);
        c.InstallSignalBus();
        // Nothing here subscribes to the mana signal, so the signals are declared as able to do
        // without a handler.
        const engine::di::SignalOptions optional{.missingHandler =
                                                     engine::di::SignalMissingHandler::Optional};
        c.DeclareSignal<core::SignalCoinChange>(optional);
        c.DeclareSignal<core::SignalManaChange>(optional);
        // The subscription has to exist before c.Start(), because the handlers run inside it and a
        // coin change sent then would be missed.
        coinSignal_ = c.Resolve<engine::di::SignalBus>().Subscribe<core::SignalCoinChange>(
            [this](const core::SignalCoinChange& s) {
                if (s.EventType == core::ENumeralEventType::Add) coinsAdded.push_back(s.Value);
            });
        c.Bind<PrivateDataFolder>().FromInstance(files.folder);
        c.Bind<ICrashChecker>().FromInstance(static_cast<ICrashChecker&>(files.crashChecker));
        c.Bind<IGameModeService>().FromInstance(static_cast<IGameModeService&>(mode_));
        c.Bind<engine::app::PlayerPrefsStore>().FromInstance(prefs);
        c.BindInterfacesTo<PersistancePlayerPrefsManager>().AsSingle();
        c.BindInterfacesTo<RunningVersion>().AsSingle();
        c.BindInterfacesTo<BalanceStateDao>().AsSingle().WithArguments(std::string("balance"));
        c.BindInterfacesTo<BalanceState>().AsSingle();
        c.Install<AppPatchInstaller>();
        // Capturing begins after the installation, so the lines come from the start itself; error
        // lines are left out of the result.
        testing::LogLines log;
        c.Start();
        std::vector<std::string> lines;
        for (const auto& [level, line] : log.lines)
            if (level != LogLevel::Error) lines.push_back(line);
        return lines;
    }
    IBalanceState& Balance() { return c.Resolve<IBalanceState>(); }

    ProfileFolder files;
    engine::app::PlayerPrefsStore prefs{files.folder.Path};
    std::vector<std::int32_t> coinsAdded;

  private:
    GameModeService mode_;
    engine::app::Connection coinSignal_;

  protected:
    engine::di::Container c;  // last: disposed first
};

// The stored 1.2.9 is older than all four updates, so they run in rising order and the running
// version is stored. The amounts show a single doubling: coins go from 10 to 20 and energy from 3
// to 6, while mana stays at 7.
TEST_F(UpdateHandlers, FromTheOldestVersionClassicRunsTheFourInOrderOnce) {
    prefs.SetString("AppVersion", "1.2.9");
    const std::vector<std::string> lines = Start(EGameMode::Classic);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[AppVersionService] Update to 1.3.0", "[AppVersionService] Update to 1.4.0",
                         "[AppVersionService] Update to 1.4.1", "[AppVersionService] Update to 1.4.2"}));
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_FALSE(files.Has("wdf" + std::to_string(slot))) << slot;
        EXPECT_FALSE(files.Has("preview" + std::to_string(slot))) << slot;
    }
    EXPECT_FALSE(files.Has("auto_wdf"));  // slot 0's world was gone before 1.4.1 ran
    for (const char* kept : {"wdf0.bak", "wdf15", "preview_sb0"})
        EXPECT_TRUE(files.Has(kept)) << kept;
    EXPECT_EQ(prefs.GetString("GameState.Slot.0", ""), "1.2.9");  // version keys stay
    EXPECT_FALSE(prefs.HasKey("GameState.Slot.Auto"));
    EXPECT_EQ(Balance().Coins().Value(), 20);
    EXPECT_EQ(Balance().Energy().Value(), 6);
    EXPECT_EQ(Balance().Mana().Value(), 7);
    // The signal carries the amount added, not the new total.
    EXPECT_EQ(coinsAdded, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(prefs.GetString("AppVersion", ""), "1.4.2");
    files.Frames(2);
    EXPECT_EQ(files.Read("balance"), R"({"points":20,"energy":6,"mana":7})");
}

// The two modes have separate version keys. Sandbox starts from its own 1.2.9 and its key moves to
// 1.4.2 although the handlers change nothing, while the Classic key keeps 1.0.0, so a later
// Classic start still has its updates ahead.
TEST_F(UpdateHandlers, SandboxChangesNothingAndLeavesTheClassicKey) {
    prefs.SetString("AppVersion", "1.0.0");
    prefs.SetString("AppVersion.Sandbox", "1.2.9");
    const std::vector<std::string> lines = Start(EGameMode::Sandbox);
    EXPECT_EQ(lines.size(), 4u);  // each handler is called, and does nothing
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_TRUE(files.Has("wdf" + std::to_string(slot))) << slot;
    EXPECT_EQ(Balance().Coins().Value(), 10);
    EXPECT_EQ(Balance().Energy().Value(), 3);
    EXPECT_EQ(prefs.GetString("AppVersion", ""), "1.0.0");
    EXPECT_EQ(prefs.GetString("AppVersion.Sandbox", ""), "1.4.2");
}

TEST_F(UpdateHandlers, DoublingHoldsTheBalanceAtTheLargestValue) {
    // This replaces the balance from SetUp before Start loads it. Twice 2,000,000,000 and twice
    // 1,500,000,000 both exceed the 32-bit limit of 2,147,483,647 and are held there.
    files.Write("balance", R"({"points":2000000000,"energy":1500000000,"mana":0})");
    prefs.SetString("AppVersion", "1.4.1");
    Start(EGameMode::Classic);
    EXPECT_EQ(Balance().Coins().Value(), 2147483647);
    EXPECT_EQ(Balance().Energy().Value(), 2147483647);
    // The amount reported is what still fitted: 2,147,483,647 less 2,000,000,000.
    EXPECT_EQ(coinsAdded, (std::vector<std::int32_t>{147483647}));
    EXPECT_TRUE(files.Has("wdf0"));  // only 1.4.2 ran
}

// The handler is called directly here, since in the full chain from 1.2.9 the slot worlds are gone
// before it runs. The members are declared in the order in which they need one another.
class Update_1_4_1 : public ::testing::Test {
  protected:
    ProfileFolder files;
    engine::app::PlayerPrefsStore store{files.folder.Path};
    PersistancePlayerPrefsManager prefs{store};
    UpdateHandlerTo_1_4_1 handler{files.folder, prefs};
};

// The world moves to the autosave name and the slot's version key is copied with it, so the
// autosave is still known as a 1.3.0 world. The preview of slot 0 is removed.
TEST_F(Update_1_4_1, SlotZeroBecomesTheAutosaveWithItsVersionKey) {
    files.Write("wdf0", "world 0");
    files.Write("preview0", "preview 0");
    prefs.SetString("GameState.Slot.0", "1.3.0");
    handler.Handle(EGameMode::Classic);
    EXPECT_FALSE(files.Has("wdf0"));
    EXPECT_FALSE(files.Has("preview0"));
    EXPECT_EQ(files.Read("auto_wdf"), "world 0");
    EXPECT_EQ(prefs.GetString("GameState.Slot.Auto"), "1.3.0");
}

// An existing autosave wins: its file and key stay as they were and slot 0 keeps its world, so
// neither is lost. The single warning is the trace of the skipped move.
TEST_F(Update_1_4_1, AnExistingAutosaveIsNeverReplaced) {
    files.Write("wdf0", "world 0");
    files.Write("auto_wdf", "autosave");
    prefs.SetString("GameState.Slot.0", "1.3.0");
    prefs.SetString("GameState.Slot.Auto", "1.4.0");
    testing::LogLines log;
    handler.Handle(EGameMode::Classic);
    EXPECT_EQ(files.Read("wdf0"), "world 0");
    EXPECT_EQ(files.Read("auto_wdf"), "autosave");
    EXPECT_EQ(prefs.GetString("GameState.Slot.Auto"), "1.4.0");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
}

TEST_F(Update_1_4_1, WithoutASlotKeyTheAutosaveGetsNoEmptyKey) {
    files.Write("wdf0", "world 0");
    handler.Handle(EGameMode::Classic);
    EXPECT_TRUE(files.Has("auto_wdf"));
    // HasKey is needed because reading the text could not tell a missing key from an empty one.
    EXPECT_FALSE(prefs.HasKey("GameState.Slot.Auto"));
}

// The files that Classic would move and delete stay in place here.
TEST_F(Update_1_4_1, SandboxLeavesSlotZero) {
    files.Write("wdf0", "world 0");
    files.Write("preview0", "preview 0");
    handler.Handle(EGameMode::Sandbox);
    EXPECT_TRUE(files.Has("wdf0"));
    EXPECT_TRUE(files.Has("preview0"));
}

}  // namespace
}  // namespace terrarch::persistence
