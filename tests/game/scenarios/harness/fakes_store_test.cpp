// The scenarios' build reports the GooglePlay store: its store installers still bind the desktop's local
// and emulated services, so a headless scenario reaches nothing off this machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "game/core/platform_shims.hpp"
#include "game/platform/ad_emulator.hpp"
#include "game/platform/analytic_wrappers.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/app_review_service.hpp"
#include "game/platform/remote_log.hpp"
#include "game/platform/shell_services.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/private_folder.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;

// Starts a game inside a scenario, notes which services its container bound, and judges them once
// the run is over. The body is handed to the runner as a member pointer, so its findings come back
// through the global record. The log sink is in place before the run, because the log line is the
// only trace that the attempt to open a page leaves for the test.
struct StoreSeen {
    // Every default except otherAnalytics's fails the test's checks, so a body that recorded
    // nothing cannot pass.
    core::EStoreType store = core::EStoreType::Editor;
    bool emulatedAds = false;
    bool remoteLog = true;
    std::vector<std::filesystem::path> analyticsFiles;
    int otherAnalytics = 0;  // neither the local file nor the editor's log
    bool emptyReview = false;
};
StoreSeen gStore;

class GooglePlayGame final : public AGameTest {
  public:
    Routine Body() {
        co_yield TestUtils::RunGame();
        auto& c = TestUtils::Container();
        gStore.store = c.Resolve<core::IBuildSetting>().StoreType();
        // A pointer cast gives null for another factory type, which turns the bound type into a
        // plain yes or no.
        gStore.emulatedAds = dynamic_cast<platform::EmulatorManagersFactory*>(
                                 &c.Resolve<platform::IAdManagerFactory>()) != nullptr;
        gStore.remoteLog = c.TryResolve<platform::IGelfLogger>() != nullptr;
        // Wrappers fall into three groups: one local and one editor wrapper, for example, give one
        // file and leave otherAnalytics at 0.
        for (platform::IAnalyticWrapper* wrapper : c.ResolveAll<platform::IAnalyticWrapper>()) {
            if (auto* local = dynamic_cast<platform::Impls::LocalAnalyticWrapper*>(wrapper))
                gStore.analyticsFiles.push_back(local->File());
            else if (!dynamic_cast<platform::Impls::EditorAnalyticWrapper*>(wrapper))
                ++gStore.otherAnalytics;
        }
        gStore.emptyReview = dynamic_cast<platform::EmptyAppReviewWrapper*>(
                                 &c.Resolve<platform::IAppReviewPlatformWrapper>()) != nullptr;
        c.Resolve<platform::IUrlOpener>().OpenUrl("https://example.org/terrarch-social");
    }
};

TEST(FakesStore, AGooglePlayGameHeadlessBindsOnlyLocalAndEmulatedServices) {
    std::vector<std::string> lines;
    // The sink writes into lines by reference, so lines is declared first and destroyed last; each
    // view is copied into a string of its own.
    auto sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The record is global, so a repeated run in one process would otherwise add a second
    // analytics path.
    gStore = {};
    auto r = testing::RunOne(&GooglePlayGame::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gStore.store, core::EStoreType::GooglePlay);
    EXPECT_TRUE(gStore.emulatedAds);
    EXPECT_FALSE(gStore.remoteLog);
    // Stops the test here on a wrong count, since the next line indexes the first path.
    ASSERT_EQ(gStore.analyticsFiles.size(), 1U);
    EXPECT_EQ(gStore.analyticsFiles[0].parent_path(), ScenarioPrivateFolder::Path());
    EXPECT_EQ(gStore.otherAnalytics, 0);
    EXPECT_TRUE(gStore.emptyReview);
    bool onlyLogged = false;
    for (const auto& line : lines)
        if (line.find("Headless: not opening https://example.org/terrarch-social") != std::string::npos)
            onlyLogged = true;
    EXPECT_TRUE(onlyLogged);
}

}  // namespace
}  // namespace terrarch::scenarios::harness
