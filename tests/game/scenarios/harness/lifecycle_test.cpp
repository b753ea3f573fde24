// The scenario bases' set-up and tear-down: the next scenario's fresh start after a failure, a failing
// set-up that still tears down, the private folder's refusals, the failure files, and repeatable runs.
#include "game/scenarios/harness/game_test.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "game/app/game_host.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/world/map/storage/map_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/private_folder.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;

// Registered by the scenarios below and by no production code, so a substitute found under this
// contract can only be one that a run in this test left behind.
struct IProbeContract {
    virtual ~IProbeContract() = default;
};
struct ProbeFake final : IProbeContract {};

// Carries what a scenario saw out to the test, which never holds the fixture that RunOne builds.
// The first three defaults are the opposite of what the first test expects, so a Next that never
// ran fails the checks instead of passing by accident.
struct LifecycleSeen {
    float scaleAtStart = -1;
    bool hadProject = true;
    bool substituteAtStart = true;
    bool tornDown = false;
};
LifecycleSeen gLifecycle;

class FailingHalfWay final : public AGameTest {
  public:
    // Leaves three traces behind before it fails: a registered substitute, a created project and a
    // time scale of 10. Next looks for the same three.
    Routine Body() {
        core::ResourceSubstitute::AddSubstitute<IProbeContract>(std::make_shared<ProbeFake>());
        TestUtils::Host().Project();
        Loop()->GetClock().SetTimeScale(10);
        // The yield puts the throw two frames into the run, so the failure comes out of a resumed
        // routine and not out of its first step.
        co_yield TestUtils::SkipFrames(2);
        throw std::runtime_error("half-way");
    }
    // Reads the state before doing anything that could change it. The co_return waits for nothing;
    // it is what makes this function a routine.
    Routine Next() {
        gLifecycle.scaleAtStart = Loop()->GetClock().TimeScale();
        gLifecycle.hadProject = TestUtils::Host().HasProject();
        gLifecycle.substituteAtStart =
            core::ResourceSubstitute::GetSubstituteData<IProbeContract>() != nullptr;
        co_return;
    }
};

TEST(Lifecycle, FailureHalfWayLeavesTheNextScenarioAFreshStart) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto failed = testing::RunOne(&FailingHalfWay::Body);
    EXPECT_FALSE(failed.passed);
    EXPECT_EQ(failed.message, "half-way");
    // The result keeps the scale as the failing body left it, 10, although the next scenario
    // starts at 1 again.
    EXPECT_EQ(failed.timeScale, 10);
    // Checked between the two runs, so it is the end of the failed run that must remove the
    // substitute, not the set-up of the next one.
    EXPECT_EQ(core::ResourceSubstitute::GetSubstituteData<IProbeContract>(), nullptr);
    auto next = testing::RunOne(&FailingHalfWay::Next);
    EXPECT_TRUE(next.passed) << next.message;
    EXPECT_EQ(gLifecycle.scaleAtStart, 1);
    EXPECT_FALSE(gLifecycle.hadProject);
    EXPECT_FALSE(gLifecycle.substituteAtStart);
}

// Fails in set-up by registering one contract twice, so its Body must never start.
class DuplicateFake final : public AGameTest {
  public:
    Routine Body() {
        ran = true;
        co_return;
    }
    // The flag is set after the base tear-down, so it also shows that the base returned without
    // throwing.
    void TearDown() override {
        AGameTest::TearDown();
        gLifecycle.tornDown = true;
    }
    bool ran = false;

  protected:
    // The first registration succeeds and the second is the one refused. One fake is therefore in
    // the registry when set-up fails, and the tear-down has something to remove.
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        core::ResourceSubstitute::AddSubstitute<IProbeContract>(std::make_shared<ProbeFake>());
        core::ResourceSubstitute::AddSubstitute<IProbeContract>(std::make_shared<ProbeFake>());
    }
};

TEST(Lifecycle, DuplicateRegistrationFailsSetUpAndTearDownRuns) {
    // gLifecycle is shared by the whole process, so a value left by an earlier run of this test
    // must not count.
    gLifecycle.tornDown = false;
    auto r = testing::RunOne(&DuplicateFake::Body);
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.message.find("IProbeContract"), std::string::npos) << r.message;
    // No frame ran: the failure belongs to set-up, before the body's first step.
    EXPECT_EQ(r.frames, 0);
    EXPECT_TRUE(gLifecycle.tornDown);
    EXPECT_EQ(core::ResourceSubstitute::GetSubstituteData<IProbeContract>(), nullptr);
}

TEST(Lifecycle, ClearPersistenceDeletesOnlyItsOwnFolder) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folders.
    const auto root = std::filesystem::temp_directory_path() / ("terrarch-own-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data" / "nested");
    std::ofstream(root / "data" / "nested" / "auto_wdf") << "world";
    const auto outside =
        std::filesystem::temp_directory_path() / ("terrarch-keep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "kept") << "kept";
    // The link sits inside the folder to be deleted and points outside it. A delete that followed
    // links would take the "kept" file with it.
    std::filesystem::create_directory_symlink(outside, root / "data" / "link");

    // Only a path strictly inside the root may go. The root itself is refused, and so is
    // root/../elsewhere, which begins with the root's text but ends up beside it. HOME is tested
    // for null first because a path cannot be built from a null pointer.
    for (const std::filesystem::path& refused :
         {std::filesystem::path(), std::filesystem::path("/"),
          std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/root"), outside, root,
          root / ".." / "elsewhere", std::filesystem::path("data")})
        EXPECT_THROW(ScenarioPrivateFolder::Delete(refused, root), std::invalid_argument) << refused;
    ScenarioPrivateFolder::Delete(root / "data", root);
    EXPECT_FALSE(std::filesystem::exists(root / "data"));
    EXPECT_TRUE(std::filesystem::exists(outside / "kept"));               // the link went, not what it named
    EXPECT_NO_THROW(ScenarioPrivateFolder::Delete(root / "data", root));  // a missing folder is success
    std::filesystem::remove_all(root);
    std::filesystem::remove_all(outside);

    // From here on the process's real private folder is used. Unlike Delete, Clear must leave the
    // folder itself in place, empty.
    std::ofstream(ScenarioPrivateFolder::Path() / "auto_wdf") << "world";
    ScenarioPrivateFolder::Clear();
    EXPECT_TRUE(std::filesystem::is_directory(ScenarioPrivateFolder::Path()));
    EXPECT_TRUE(std::filesystem::is_empty(ScenarioPrivateFolder::Path()));
}

class TimedOutStub final : public AGameTest {
  public:
    // The wait has a limit of 0 and names an object that the splash is expected not to have, so
    // the scenario times out without a long run.
    Routine Body() {
        TestUtils::Host().LoadSplash();
        co_yield TestUtils::SkipFrames(3);
        co_yield TestUtils::WaitFor(std::make_shared<ObjectAppeared>("Missing_Button"), 0);
    }
};

TEST(Lifecycle, TimedOutStubWritesPictureAndLog) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    const auto folder =
        std::filesystem::temp_directory_path() / ("terrarch-failures-" + std::to_string(::getpid()));
    // Removes what an earlier process with the same id may have left, so files found afterwards
    // come from this run.
    std::filesystem::remove_all(folder);
    // A limit of 0 makes RunOne keep the runner's default, and the empty maker means a
    // default-constructed fixture. The name "Stub.Body" becomes the file name "Stub_Body", with
    // the dot replaced.
    auto r = testing::RunOne<TimedOutStub>(&TimedOutStub::Body, 0, {}, {"Stub.Body", folder});
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.message, "Operation timed out: ObjectAppeared(Missing_Button)");
    // file_size throws when the file is missing, so an absent picture fails the test as well as an
    // empty one.
    EXPECT_GT(std::filesystem::file_size(folder / "Stub_Body.png"), 0u);
    std::ifstream log(folder / "Stub_Body.log");
    // The extra parentheses keep this from being read as a function declaration.
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("[Exception] Operation timed out: ObjectAppeared(Missing_Button)"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// The values by which two runs are compared. The tiles are a copy, so they outlast the world they
// came from.
struct Record {
    std::int64_t frames = 0;
    std::int32_t hash = 0;
    std::size_t plants = 0, units = 0;
    std::vector<data::ETileType> tiles;
};
Record gRecord;

class ShortWorld final : public AGameTest {
  public:
    // Writes gRecord as its last step, so the record is filled only when the game started and all
    // 30 frames ran.
    Routine Body() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::SkipFrames(30);
        auto& state = TestUtils::GetGameState();
        gRecord = {Loop()->GetClock().FrameCount(), state.GetHashCode(), state.Plants.size(),
                   state.Units.size(), state.MapState->TileTypes};
    }
};

TEST(Lifecycle, OneScenarioTwiceGivesEqualRecords) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    auto first = testing::RunOne(&ShortWorld::Body, 60000);
    // Stops here on failure, because gRecord would then hold nothing from this run.
    ASSERT_TRUE(first.passed) << first.message;
    // The second run overwrites gRecord, so the first record has to be copied before it starts.
    const Record a = gRecord;
    auto second = testing::RunOne(&ShortWorld::Body, 60000);
    ASSERT_TRUE(second.passed) << second.message;
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(a.frames, gRecord.frames);
    EXPECT_EQ(a.hash, gRecord.hash);
    EXPECT_EQ(a.plants, gRecord.plants);
    EXPECT_EQ(a.units, gRecord.units);
    EXPECT_EQ(a.tiles, gRecord.tiles);
    // a generated world was there to compare (its generation settings plant nothing)
    EXPECT_FALSE(a.tiles.empty());
    // At least one tile must differ from the first, so two equal but uniform maps do not pass. For
    // tiles A, A, B the count is 2 against a size of 3.
    EXPECT_NE(std::count(a.tiles.begin(), a.tiles.end(), a.tiles.front()), static_cast<long>(a.tiles.size()));
}

}  // namespace
}  // namespace terrarch::scenarios::harness
