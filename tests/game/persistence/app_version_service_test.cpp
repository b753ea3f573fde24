/*
 * Runs the version update service against a real preferences store in a temporary folder, with a
 * fixed app version and two recording handlers for 1.4.1 and 1.4.2. A test prepares the stored
 * key, the mode or the version text, then calls the fixture's Initialize, which builds a new
 * service over the shared members and returns the Info lines it logged. The handlers append to one
 * shared list, so its contents show both which handlers ran and in what order. The key left in the
 * preferences decides what a later start in the same test does.
 */
#include "game/persistence/states/app_version_service.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;
using engine::app::Log;
using engine::app::LogLevel;

// The text is a public field so that a test can replace it before a service is built, as with the
// padded " 1.4.2 " or the malformed "x.1".
class FixedAppInfo final : public IAppInfo {
  public:
    std::string text = "1.4.2";
    std::string VersionText() const override { return text; }
};

class RecordingHandler final : public IVersionUpdateHandler {
  public:
    RecordingHandler(Version version, std::vector<std::string>& calls) : version_(version), calls_(calls) {}
    Version GetVersion() const override { return version_; }
    void Handle(EGameMode mode) override {
        // Recorded before the throw, so a failing handler still shows up in the list. Every mode
        // other than Sandbox is written as classic.
        calls_.push_back(version_.ToString() + (mode == EGameMode::Sandbox ? " sandbox" : " classic"));
        if (fail) throw std::runtime_error("handler failed");
    }
    bool fail = false;

  private:
    Version version_;
    std::vector<std::string>& calls_;
};

class AppVersionServiceTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(folder_); }

    AppVersionService Make() {
        // bound out of order: the service sorts them
        return AppVersionService(modes_, prefs_, info_, {&h142_, &h141_});
    }
    std::vector<std::string> Initialize() {
        std::vector<std::string> lines;
        // The sink writes into lines by reference. lines is declared first and so outlives sink;
        // swapping the two declarations would break that.
        auto sink = Log::AddSink([&lines](LogLevel level, std::string_view message) {
            if (level == LogLevel::Info) lines.emplace_back(message);
        });
        AppVersionService service = Make();
        service.Initialize();
        // Reached only when the service's Initialize returns. In the tests that expect an
        // exception, neither this check nor the returned lines take part.
        EXPECT_EQ(service.GetVersion(), Version::FromString(info_.text));
        return lines;
    }

    // The test's name is part of the path, so differently named tests never share a store.
    // Declaration order matters from here on: folder_ must exist before store_ opens it, store_
    // before prefs_, and calls_ before the handlers that keep a reference to it.
    fs::path folder_ = fs::temp_directory_path() /
                       (std::string("terrarch-app-version-") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::app::PlayerPrefsStore store_{folder_};
    PersistancePlayerPrefsManager prefs_{store_};
    GameModeService modes_;
    FixedAppInfo info_;
    std::vector<std::string> calls_;
    RecordingHandler h141_{{1, 4, 1}, calls_};
    RecordingHandler h142_{{1, 4, 2}, calls_};
};

TEST_F(AppVersionServiceTest, AFreshInstallRunsNoHandlerAndStoresTheVersionText) {
    info_.text = " 1.4.2 ";
    Initialize();
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(prefs_.GetString("AppVersion"), " 1.4.2 ");  // the text as given, not reformatted
    EXPECT_EQ(engine::app::PlayerPrefsStore(folder_).GetString("AppVersion"), " 1.4.2 ");  // saved
}

TEST_F(AppVersionServiceTest, RunsTheHandlersAboveTheStoredVersionOldestFirst) {
    prefs_.SetString("AppVersion", "1.4.0");
    const auto lines = Initialize();
    EXPECT_EQ(calls_, (std::vector<std::string>{"1.4.1 classic", "1.4.2 classic"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"[AppVersionService] Update to 1.4.1",
                                               "[AppVersionService] Update to 1.4.2"}));
    EXPECT_EQ(prefs_.GetString("AppVersion"), "1.4.2");
}

TEST_F(AppVersionServiceTest, RunsNothingWhenUpToDateOrDowngraded) {
    // The second round stores 1.5.0 under an app of 1.4.2. No handler runs, yet the key is still
    // rewritten, downwards to 1.4.2.
    for (const char* stored : {"1.4.2", "1.5.0"}) {
        prefs_.SetString("AppVersion", stored);
        Initialize();
        EXPECT_TRUE(calls_.empty()) << stored;
        EXPECT_EQ(prefs_.GetString("AppVersion"), "1.4.2") << stored;
    }
}

// With 1.4.1 failing, 1.4.2 is not tried and the key stays at 1.4.0, so a later start would find
// both updates still due.
TEST_F(AppVersionServiceTest, AThrowingHandlerStopsTheRunAndLeavesTheKey) {
    prefs_.SetString("AppVersion", "1.4.0");
    h141_.fail = true;
    EXPECT_THROW(Initialize(), std::runtime_error);
    EXPECT_EQ(calls_, (std::vector<std::string>{"1.4.1 classic"}));
    EXPECT_EQ(prefs_.GetString("AppVersion"), "1.4.0");
}

TEST_F(AppVersionServiceTest, UnparsableVersionsRaiseAndStoreNothing) {
    prefs_.SetString("AppVersion", "1..0");
    EXPECT_THROW(Initialize(), std::invalid_argument);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(prefs_.GetString("AppVersion"), "1..0");

    // With the key gone, the stored text can no longer be the cause, so the error must come from
    // the app's own version text. The try block is there to compare the message as well as the
    // type.
    prefs_.DeleteKey("AppVersion");
    info_.text = "x.1";
    try {
        Initialize();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "version x.1 has wrong format");
    }
    EXPECT_FALSE(prefs_.HasKey("AppVersion"));
}

TEST_F(AppVersionServiceTest, EachModeHasItsOwnKey) {
    prefs_.SetString("AppVersion", "1.4.0");
    modes_.SetGameMode(EGameMode::Sandbox);
    EXPECT_EQ(Make().GetSaveKey(), "AppVersion.Sandbox");
    Initialize();
    EXPECT_TRUE(calls_.empty());  // the Sandbox key was never stored: a first start of that mode
    EXPECT_EQ(prefs_.GetString("AppVersion.Sandbox"), "1.4.2");
    // Now the mode has a stored version of its own. From 1.4.1 just the 1.4.2 handler is due, and
    // the classic key keeps its 1.4.0 throughout.
    prefs_.SetString("AppVersion.Sandbox", "1.4.1");
    Initialize();
    EXPECT_EQ(calls_, (std::vector<std::string>{"1.4.2 sandbox"}));
    EXPECT_EQ(prefs_.GetString("AppVersion"), "1.4.0");

    // A mode outside the enumeration has no key. It raises instead of falling back to the key of
    // another mode.
    modes_.SetGameMode(static_cast<EGameMode>(7));
    EXPECT_THROW((void)Make().GetSaveKey(), std::out_of_range);
}

TEST_F(AppVersionServiceTest, DeletingTheKeyMakesTheNextStartAFreshInstall) {
    prefs_.SetString("AppVersion", "1.4.0");
    prefs_.DeleteKey("AppVersion");
    Initialize();
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(prefs_.GetString("AppVersion"), "1.4.2");
}

// A lower bound, not an exact match, so raising the build version does not break the test.
TEST(BuildAppInfo, ReportsTheBuildVersionOfAtLeast170) {
    EXPECT_GE(Version::FromString(BuildAppInfo().VersionText()), Version(1, 7, 0));
}

}  // namespace
}  // namespace terrarch::persistence
