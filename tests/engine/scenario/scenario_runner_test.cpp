// The runner: routines across frames on the virtual clock, nested routines and their errors, the two
// clocks, the limit in virtual time, set-up and tear-down, and the failure files.
#include "engine/scenario/scenario_runner.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"

namespace terrarch::engine::scenario {
namespace {

// Runs small coroutines through RunScenario and checks the verdict, the message, the frame count
// and the order of the fixture's steps. RunProbe wraps a test's coroutine in a ScenarioInfo whose
// make builds a ProbeFixture and whose run starts the coroutine. The Journal links the two: SetUp
// stores the loop there and run reads it, so set-up has to come first. The steps are noted in the
// same Journal, which the test reads after the run. The registry test at the end takes its entries
// from the registration macros instead of RunProbe.
struct Journal {
    std::vector<std::string> lines;
    app::FrameLoop* loop = nullptr;
};

/// A fixture whose steps note themselves; the routine is given by the test.
class ProbeFixture : public ScenarioFixture {
  public:
    Journal* journal = nullptr;
    bool failSetUp = false;
    void SetUp(app::FrameLoop& loop) override {
        // Stored before the possible throw below, and needed by the routine, which gets its loop
        // through this pointer.
        journal->loop = &loop;
        // Noted before the throw, so a failed set-up still leaves its line in the journal.
        journal->lines.push_back("set-up");
        if (failSetUp) throw std::invalid_argument("[ProbeFixture] a second fake for one contract");
    }
    void TearDown() override { journal->lines.push_back("tear-down"); }
    bool SavePicture(const std::filesystem::path& file) override {
        // Only the file name is noted, as the folder differs from run to run. No picture is
        // written; returning true reports success.
        journal->lines.push_back("picture " + file.filename().string());
        return true;
    }
};

ScenarioResult RunProbe(Journal& journal, std::function<Routine(app::FrameLoop&)> body,
                        std::int64_t limitMs = 0, bool failSetUp = false, RunOptions options = {}) {
    ScenarioInfo info;
    info.className = "ProbeFixture";
    info.methodName = "Body";
    // A limit of 0 leaves the optional unset, so the runner's own handling of a missing limit
    // applies.
    if (limitMs > 0) info.limitMs = limitMs;
    info.make = [&journal, failSetUp] {
        auto f = std::make_unique<ProbeFixture>();
        f->journal = &journal;
        f->failSetUp = failSetUp;
        return f;
    };
    // The body is copied into the closure. A coroutine lambda reads its captures through its
    // closure object, so that object must outlive the routine; this copy lives in info until
    // RunProbe returns.
    info.run = [&journal, body](ScenarioFixture&) { return body(*journal.loop); };
    return RunScenario(info, options);
}

// The co_return is what makes this a coroutine; it finishes without asking for a frame.
Routine NoYield() {
    co_return;
}

// Takes exactly n frames, and none when n is 0.
Routine Frames(int n) {
    for (int i = 0; i < n; ++i)
        co_yield NextFrame{};
}

// Fails one frame in, so the error appears when the routine is resumed and not when it is created.
Routine Throws() {
    co_yield NextFrame{};
    throw std::runtime_error("Operation timed out: deep");
}

// Adds one level, so that the error has to cross two nested routines before it reaches the
// scenario body.
Routine Middle() {
    co_yield Throws();
}

TEST(ScenarioRunner, RoutineThatNeverYieldsCostsNoFrame) {
    Journal j;
    auto r = RunProbe(j, [](app::FrameLoop&) -> Routine {
        // Two in a row, so that moving on from one finished routine to the next must be free of
        // frames too.
        co_yield NoYield();
        co_yield NoYield();
    });
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_EQ(r.frames, 0);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"set-up", "tear-down"}));
}

TEST(ScenarioRunner, NestedRoutinesRunToTheirEndFirst) {
    Journal j;
    auto r = RunProbe(j, [&j](app::FrameLoop& loop) -> Routine {
        co_yield Frames(3);
        // The frame count is read right after the nested routine ends: 3 shows that returning to
        // the outer routine costs no extra frame. The plain value then adds one, giving 4.
        j.lines.push_back("after three at " + std::to_string(loop.GetClock().FrameCount()));
        co_yield 42;  // any other value is one frame
        j.lines.push_back("after one more at " + std::to_string(loop.GetClock().FrameCount()));
    });
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_EQ(r.frames, 4);
    EXPECT_EQ(j.lines[1], "after three at 3");
    EXPECT_EQ(j.lines[2], "after one more at 4");
}

TEST(ScenarioRunner, FailureTwoLevelsDownFailsTheScenario) {
    Journal j;
    bool after = false;
    auto r = RunProbe(j, [&after](app::FrameLoop&) -> Routine {
        co_yield Middle();
        // Stays false because the error leaves the co_yield above, which ends this routine there.
        after = true;
    });
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.message, "Operation timed out: deep");
    EXPECT_FALSE(after);
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(j.lines.back(), "tear-down");
}

// One wait and the frames it should take. The virtual clock makes 30 frames a second, as 2 seconds
// in 60 frames shows.
struct ClockCase {
    float scale;
    bool realTime;
    float seconds;
    std::int64_t frames;
};

TEST(ScenarioRunner, GameTimeWaitsShrinkWithTheScaleAndRealTimeWaitsDoNot) {
    // At scale 1, 0.1 s is 3 frames. At scale 5 a frame is worth about 0.17 s of game time, so one
    // frame covers it. A real-time wait of 2 s takes 60 frames at scale 1 and at scale 10 alike. A
    // wait of 0 still costs one frame.
    for (const ClockCase c :
         {ClockCase{10, false, 0.1f, 1}, ClockCase{1, false, 0.1f, 3}, ClockCase{5, false, 0.1f, 1},
          ClockCase{1, false, 2, 60}, ClockCase{1, true, 2, 60}, ClockCase{10, true, 2, 60},
          ClockCase{1, false, 0, 1}}) {
        Journal j;
        auto r = RunProbe(j, [c](app::FrameLoop& loop) -> Routine {
            loop.GetClock().SetTimeScale(c.scale);
            if (c.realTime)
                co_yield WaitForSecondsRealtime{c.seconds};
            else
                co_yield WaitForSeconds{c.seconds};
        });
        EXPECT_TRUE(r.passed) << r.message;
        EXPECT_EQ(r.frames, c.frames)
            << "scale " << c.scale << " seconds " << c.seconds << " real " << c.realTime;
        EXPECT_EQ(r.timeScale, c.scale);
    }
}

TEST(ScenarioRunner, WaitUntilResumesInTheFrameItHolds) {
    Journal j;
    auto r = RunProbe(j, [](app::FrameLoop& loop) -> Routine {
        // The condition first holds in frame 7 and the run ends with 7 frames, so it is tested in
        // each frame and no further frame passes before the routine goes on.
        co_yield WaitUntil{[&loop] { return loop.GetClock().FrameCount() >= 7; }};
    });
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_EQ(r.frames, 7);
}

TEST(ScenarioRunner, LimitCountsVirtualTime) {
    Journal j;
    auto r = RunProbe(
        j,
        [](app::FrameLoop& loop) -> Routine {
            loop.GetClock().SetTimeScale(10);  // the limit does not shrink with the scale
            // Never ends by itself; only the limit can stop it.
            for (;;)
                co_yield NextFrame{};
        },
        60000);
    EXPECT_FALSE(r.passed);
    // 60000 ms at 30 frames a second is 1800 frames. Counted in game time at scale 10 it would be
    // 180.
    EXPECT_EQ(r.frames, 1800);
    EXPECT_NEAR(r.virtualSeconds, 60.0, 1e-3);
    EXPECT_EQ(j.lines.back(), "tear-down");
}

TEST(ScenarioRunner, ExceptionLogLinesFailAndErrorLinesDoNot) {
    Journal j;
    auto quiet = app::Log::AddSink([](app::LogLevel, std::string_view) {});
    auto ok = RunProbe(j, [](app::FrameLoop&) -> Routine {
        app::Log::Error("No audio clip");
        // Gives the run a frame after the error line, and it still passes.
        co_yield NextFrame{};
    });
    EXPECT_TRUE(ok.passed) << ok.message;
    auto bad = RunProbe(j, [](app::FrameLoop& loop) -> Routine {
        // The handle is a local of the coroutine, so it stays alive while Frames(5) is waited for.
        // The hook throws nothing: the logged exception alone fails the run, in frame 1 of the 5.
        auto hook =
            loop.On(app::Phase::Update, [] { app::Log::Exception(std::runtime_error("game error")); });
        co_yield Frames(5);
    });
    EXPECT_FALSE(bad.passed);
    EXPECT_EQ(bad.message, "game error");
    EXPECT_EQ(bad.frames, 1);
}

TEST(ScenarioRunner, ErrorLeavingAFramePhaseFails) {
    Journal j;
    auto r = RunProbe(j, [](app::FrameLoop& loop) -> Routine {
        // The error comes out of the loop's own phase and never passes through the routine, yet
        // its text must reach the result unchanged.
        auto hook = loop.On(app::Phase::LateUpdate, [] { throw std::logic_error("[System] broken"); });
        co_yield Frames(3);
    });
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.message, "[System] broken");
    EXPECT_EQ(j.lines.back(), "tear-down");
}

TEST(ScenarioRunner, FailedSetUpSkipsTheRoutineAndStillTearsDown) {
    Journal j;
    bool ran = false;
    auto r = RunProbe(
        j,
        [&ran](app::FrameLoop&) -> Routine {
            ran = true;
            co_return;
        },
        0, true);
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.message, "[ProbeFixture] a second fake for one contract");
    EXPECT_FALSE(ran);
    // These two lines are the whole journal: tear-down runs although set-up threw, and no picture
    // is noted between them.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"set-up", "tear-down"}));
}

TEST(ScenarioRunner, FailureWritesPictureAndLogBeforeTearDown) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("terrarch-runner-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so that an old log cannot
    // satisfy the checks.
    std::filesystem::remove_all(folder);
    Journal j;
    auto quiet = app::Log::AddSink([](app::LogLevel, std::string_view) {});
    auto r = RunProbe(
        j,
        [](app::FrameLoop&) -> Routine {
            app::Log::Info("a line of the run");
            co_yield Middle();
        },
        0, false, RunOptions{"Probe.Body/case 1", folder});
    EXPECT_FALSE(r.passed);
    // An assertion that stops the test, because the next lines index into the journal.
    ASSERT_EQ(j.lines.size(), 3u);
    // The run name "Probe.Body/case 1" becomes the file name: dot, slash and space each turn into
    // an underscore. The picture comes before tear-down, while the fixture still has something to
    // show.
    EXPECT_EQ(j.lines[1], "picture Probe_Body_case_1.png");
    EXPECT_EQ(j.lines[2], "tear-down");
    std::ifstream log(folder / "Probe_Body_case_1.log");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Searched for rather than compared whole, since the log may hold other lines of the run.
    EXPECT_NE(all.find("[Info] a line of the run"), std::string::npos) << all;
    std::filesystem::remove_all(folder);
}

// A global, because the registry entry creates the fixture itself and the test never holds the
// instance.
int gCaseSeen = 0;

class CaseProbe final : public ScenarioFixture {
  public:
    // Each value becomes one registered case and is passed to Body as its argument.
    static std::vector<int> Source() { return {3, 7}; }
    Routine Body(int frames) {
        // The argument shows twice, here and in the number of frames the run takes.
        gCaseSeen = frames;
        co_yield Frames(frames);
    }
    Routine Plain() { co_return; }
};
// Adds two entries, named "3" and "7" after the values of Source. The plain mark below adds one
// more, and its limit of 0 is registered as no limit.
TERRARCH_SCENARIO_CASES("probe", CaseProbe, Body, 60000, Source);
TERRARCH_SCENARIO("probe", CaseProbe, Plain, 0);

TEST(ScenarioRegistry, MarksRegisterEachCaseWithItsName) {
    std::vector<const ScenarioInfo*> probes;
    // The registry is shared by whatever else is registered in this program, so the entries are
    // picked out by class name.
    for (const auto& info : ScenarioRegistry::All())
        if (info.className == "CaseProbe") probes.push_back(&info);
    // The indexes below rely on registration order: the two cases in the order of Source, then
    // Plain.
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0]->caseName, "3");
    EXPECT_EQ(probes[1]->caseName, "7");
    EXPECT_EQ(probes[0]->caseSource, "Source");
    EXPECT_EQ(probes[0]->limitMs, 60000);
    EXPECT_EQ(probes[2]->methodName, "Plain");
    EXPECT_FALSE(probes[2]->limitMs.has_value());
    EXPECT_EQ(probes[2]->label, "probe");
    auto r = RunScenario(*probes[1], {});
    EXPECT_TRUE(r.passed) << r.message;
    EXPECT_EQ(gCaseSeen, 7);
    EXPECT_EQ(r.frames, 7);
}

TEST(ScenarioRunner, NamesAreSanitised) {
    // Characters are replaced one for one and runs are not shortened: the space and the bracket
    // before 1 give two underscores, and so do the closing bracket and the underscore before x.
    EXPECT_EQ(SanitizeName("A.b/c (1, 2)_x"), "A_b_c__1__2__x");
}

}  // namespace
}  // namespace terrarch::engine::scenario
