// The scenario program: every registered scenario (and every case of one) becomes a gtest test named
// "<group>_<Class>.<Method>[_<case>]", run by the engine's scenario runner on its own virtual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/log.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "game/scenarios/harness/game_test.hpp"

namespace {

using namespace terrarch::engine::scenario;

// The environment variable wins when it is set and not empty; an empty value counts as unset.
// Otherwise the result is the folder of the program itself: "build/scenarios" started from /work
// gives /work/build. The current directory is left for the case where the path cannot be made
// absolute.
std::filesystem::path FailureFolder(const char* argv0) {
    if (const char* dir = std::getenv("TERRARCH_SCENARIO_FAILURES"); dir && *dir) return dir;
    std::error_code ec;
    auto program = std::filesystem::absolute(argv0, ec);
    return ec ? std::filesystem::current_path() : program.parent_path();
}

class ScenarioTest final : public testing::Test {
  public:
    ScenarioTest(const ScenarioInfo* info, std::string name, std::filesystem::path failures)
        : info_(info), name_(std::move(name)), failures_(std::move(failures)) {}
    // RunScenario reports through its result, so a failed one is turned into a gtest failure here;
    // without ADD_FAILURE the test would count as passed.
    void TestBody() override {
        const ScenarioResult r = RunScenario(*info_, RunOptions{name_, failures_});
        if (r.passed) {
            std::printf("[ scenario ] %s passed: %s\n", name_.c_str(), Describe(r).c_str());
            return;
        }
        ADD_FAILURE() << name_ << " failed: " << r.message << "\n  at frame " << r.frames << ", "
                      << r.virtualSeconds << " virtual s, time scale " << r.timeScale << " (" << r.wallMs
                      << " wall ms); picture and log in " << failures_.string();
    }

  private:
    const ScenarioInfo* info_;
    std::string name_;
    std::filesystem::path failures_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // the game's own lines go to the failure log, not to the test's output
    auto quiet =
        terrarch::engine::app::Log::AddSink([](terrarch::engine::app::LogLevel, std::string_view) {});
    const auto failures = FailureFolder(argv[0]);
    std::printf("[ scenario ] seed %u (TERRARCH_SCENARIO_SEED)\n",
                terrarch::scenarios::harness::AGameTest::ScenarioSeed());
    // Registration has to finish before RUN_ALL_TESTS, which runs what is registered by then.
    // Label "ui", class "Menu", method "Opens" and case "dark" are joined as ui_Menu.Opens_dark
    // before any change SanitizeName makes.
    for (const auto& info : ScenarioRegistry::All()) {
        const std::string suite = SanitizeName(info.label + "_" + info.className);
        const std::string test =
            SanitizeName(info.caseName.empty() ? info.methodName : info.methodName + "_" + info.caseName);
        const std::string name = suite + "." + test;
        // gtest calls the factory when the test's turn comes and deletes the object afterwards.
        // The scenario is captured by reference, so the registry's entries must stay where they
        // are until the run ends; the name and folder are copies.
        testing::RegisterTest(
            suite.c_str(), test.c_str(), nullptr, nullptr, __FILE__, __LINE__,
            [&info, name, failures]() -> testing::Test* { return new ScenarioTest(&info, name, failures); });
    }
    return RUN_ALL_TESTS();
}
