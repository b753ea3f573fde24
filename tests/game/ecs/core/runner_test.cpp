// The system runner: phase lists in binding order, the shared phase loop, pause, reset and disposal.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/feature.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using test::Journal;
using Lines = std::vector<std::string>;

// Tests the Bootstrap runner, which sorts systems into a list per phase and runs a list when its
// phase is called. The systems are doubles that write each call to a Journal, so most checks
// compare whole sequences of lines and catch missing, extra and misplaced calls alike. Simple
// cases call the phases directly. Where a reset has to initialize the world again in a later
// frame, a DrivenRunner supplies the loop whose frames carry it there.
template <typename T>
std::vector<const void*> Addresses(const std::vector<T*>& list) {
    std::vector<const void*> out;
    // The lists hold pointers to different interfaces of the same object, whose addresses can
    // differ. A dynamic_cast to void gives the address of the whole object, so entries from all
    // lists can be compared.
    for (T* p : list)
        out.push_back(dynamic_cast<const void*>(p));
    return out;
}

TEST(Runner, SortsEachSystemIntoEveryListOfItsKindsInBindingOrder) {
    Journal j;
    test::EveryKind a(j, "A"), c(j, "C");
    test::UpdateAndCleanup b(j, "B");
    test::LateOnly d(j, "D");
    Bootstrap runner({}, {&a, &b, &c, &d}, {}, {});
    // The expected order is that of the list given to the runner, not of declaration: c is
    // declared beside a but bound after b.
    const std::vector<const void*> ac{&a, &c}, abc{&a, &b, &c}, acd{&a, &c, &d};
    EXPECT_EQ(Addresses(runner.InitializeSystems()), ac);
    EXPECT_EQ(Addresses(runner.UpdateSystems()), abc);
    EXPECT_EQ(Addresses(runner.CleanupSystems()), abc);
    EXPECT_EQ(Addresses(runner.LateSystems()), acd);
    for (const auto& list : {Addresses(runner.FixedSystems()), Addresses(runner.LateFixedSystems()),
                             Addresses(runner.GuiSystems()), Addresses(runner.GizmoSystems()),
                             Addresses(runner.EndOfFrameSystems()), Addresses(runner.DisposeSystems())})
        EXPECT_EQ(list, ac);
}

TEST(Runner, EachOperationRunsItsListAndAnUpdateAndCleanupSystemRunsTwiceAFrame) {
    Journal j;
    test::EveryKind a(j, "A");
    test::UpdateAndCleanup b(j, "B");
    Bootstrap runner({}, {&a, &b}, {}, {});
    runner.Initialize();
    runner.Tick();
    // One LateTick runs the late list and then the cleanup list; that is where both Cleanup lines
    // after A.Late come from.
    runner.LateTick();
    runner.FixedTick();
    runner.LateFixed();
    runner.GuiRender();
    runner.GizmoRender();
    runner.EndOfFrame();
    EXPECT_EQ(j.Take(), (Lines{"A.Initialize", "A.Update", "B.Update", "A.Late", "A.Cleanup", "B.Cleanup",
                               "A.Fixed", "A.LateFixed", "A.Gui", "A.Gizmo", "A.EndOfFrame"}));
}

// A pause or reset from inside a system ends that phase once the system returns; from a late system it
// also skips that frame's cleanup.
TEST(Runner, APauseOrResetFromInsideAPhaseEndsIt) {
    struct Case {
        const char* name;
        const char* phase;  // the call of the first system that stops the world
        bool reset;
        Lines expected;
    };
    // S1 stops the world, so a missing S2 line shows that the phase ended. A reset still disposes
    // every system on the spot, including S2, which had not yet run in that phase.
    const std::vector<Case> cases = {
        {"pause in update", "Update", false, {"S1.Update"}},
        {"reset in update", "Update", true, {"S1.Update", "S1.Dispose", "S2.Dispose"}},
        {"pause in late", "Late", false, {"S1.Update", "S2.Update", "S1.Late"}},
        {"reset in late", "Late", true, {"S1.Update", "S2.Update", "S1.Late", "S1.Dispose", "S2.Dispose"}},
    };
    for (const Case& c : cases) {
        Journal j;
        test::EveryKind s1(j, "S1"), s2(j, "S2");
        Bootstrap runner({}, {&s1, &s2}, {}, {});
        test::DrivenRunner driven(runner);  // a reset arms its notification on this loop
        s1.onCall = [&](const std::string& call) {
            // Also keeps the Dispose note written during the reset from starting another reset.
            if (call != c.phase) return;
            if (c.reset) {
                runner.Reset();
            } else {
                runner.Pause(true);
            }
        };
        runner.Tick();
        runner.LateTick();
        EXPECT_EQ(j.Take(), c.expected) << c.name;
    }
}

TEST(Runner, AFailingSystemLeavesThePhaseAndTheNextCallStartsAgain) {
    Journal j;
    test::EveryKind s1(j, "S1"), s2(j, "S2"), s3(j, "S3");
    bool fail = true;
    s2.onCall = [&](const std::string& call) {
        // The call is noted before this throws, so S2.Update appears in the journal for the failed
        // tick as well.
        if (call == "Update" && fail) throw std::runtime_error("boom");
    };
    Bootstrap runner({}, {&s1, &s2, &s3}, {}, {});
    EXPECT_THROW(runner.Tick(), std::runtime_error);
    fail = false;
    // Starts from S1 again rather than going on at S3, where the failed tick broke off.
    runner.Tick();
    EXPECT_EQ(j.Take(), (Lines{"S1.Update", "S2.Update", "S1.Update", "S2.Update", "S3.Update"}));
}

TEST(Runner, InitializingTwiceFails) {
    Journal j;
    test::Hook hook(j, "H");
    Bootstrap runner({}, {}, {&hook}, {});
    runner.Initialize();
    try {
        runner.Initialize();
        FAIL() << "a second Initialize must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[MainBootstrap] Bootstrap already is initialized");
    }
    // The failed second call must not start the hook again.
    EXPECT_EQ(j.Take(), (Lines{"H.Start"}));
}

TEST(Runner, PausedPhasesReturnAtOnceButInitializeStillRuns) {
    Journal j;
    test::EveryKind s(j, "S");
    Bootstrap runner({}, {&s}, {}, {});
    runner.Pause(true);
    runner.Initialize();
    runner.Tick();
    runner.LateTick();
    runner.EndOfFrame();
    EXPECT_EQ(j.Take(), (Lines{"S.Initialize"}));
    runner.Pause(false);
    runner.Tick();
    // The ticks missed during the pause are not made up: one tick gives one update.
    EXPECT_EQ(j.Take(), (Lines{"S.Update"}));
}

class RunnerReset : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the driving loop goes before the runner it calls,
    // and the journal outlives the doubles that write to it.
    Journal j;
    test::EveryKind system{j, "S"};
    test::Reactive reactive{j, "R"};
    test::Hook hook{j, "H"};
    test::PlainContext context;
    engine::ecs::Feature feature;
    std::unique_ptr<Bootstrap> runner;
    std::unique_ptr<test::DrivenRunner> driven;

    void SetUp() override {
        feature.Add(reactive);  // a system group passes deactivation on to its reactive members
        // The same hook is bound as startable and as resetable, so its Start and Reset lines show
        // where each falls among the system calls.
        runner =
            std::make_unique<Bootstrap>(std::vector<engine::ecs::ContextBase*>{&context},
                                        std::vector<engine::ecs::ISystem*>{&system, &feature},
                                        std::vector<IStartable*>{&hook}, std::vector<IResetable*>{&hook});
        driven = std::make_unique<test::DrivenRunner>(*runner);
        runner->Initialize();
        // Throws away the lines of the first initialization; each test begins with an empty
        // journal.
        j.Take();
    }
    /// Frames run, each noted as "frame N" before its calls.
    Lines Frames(int count) {
        Lines out;
        for (int i = 0; i < count; ++i) {
            driven->Run(1);
            out.push_back("frame " + std::to_string(driven->Frame()));
            for (auto& line : j.Take())
                if (line != "R.Update") out.push_back(line);
        }
        return out;
    }
};

TEST_F(RunnerReset, StopsTheWorldForTheRestOfTheFrameAndTheNextThenInitializesAgain) {
    // Entities give the reset something to remove, so the count of 0 at the end means something.
    context.CreateEntity();
    context.CreateEntity();
    system.onCall = [&](const std::string& call) {
        // Frame 2 only: the system updates again in frame 4 and must not reset a second time.
        if (call == "Update" && driven->Frame() == 2) runner->Reset();
    };
    const Lines frames = Frames(4);
    EXPECT_EQ(frames, (Lines{"frame 1", "S.Update", "S.Late", "S.Cleanup", "S.EndOfFrame",
                             // the reset: reactive systems stop before anything is disposed
                             "frame 2", "S.Update", "R.Deactivate", "S.Dispose", "H.Reset", "R.Activate",
                             // the next frame stands still; its end initializes again
                             "frame 3", "H.Start", "S.Initialize", "frame 4", "S.Update", "S.Late",
                             "S.Cleanup", "S.EndOfFrame"}));
    EXPECT_EQ(context.Count(), 0u);
    // The index starts over too, so the new world numbers its entities from the beginning.
    EXPECT_EQ(context.CreationIndex(), 0);
    EXPECT_TRUE(runner->IsInitialized());
}

TEST_F(RunnerReset, TwoResetsBeforeTheReinitializationInitializeOnce) {
    // Called before any frame has run, so frame 1 counts as the rest of the reset's frame and
    // frame 2 as the one that stands still, with the initialization at its end.
    runner->Reset();
    runner->Reset();
    j.Take();
    Lines frames;
    // Initialize throws on a runner that is already initialized, so a second pending
    // initialization would not go unnoticed.
    EXPECT_NO_THROW(frames = Frames(3));
    EXPECT_EQ(frames, (Lines{"frame 1", "frame 2", "H.Start", "S.Initialize", "frame 3", "S.Update", "S.Late",
                             "S.Cleanup", "S.EndOfFrame"}));
    EXPECT_TRUE(runner->IsInitialized());
}

TEST_F(RunnerReset, ThePauseOutlivesTheReset) {
    runner->Pause(true);
    runner->Reset();
    j.Take();
    // The initialization happens in frame 2 despite the pause, but frame 3 stays silent because
    // the world is still paused.
    EXPECT_EQ(Frames(3), (Lines{"frame 1", "frame 2", "H.Start", "S.Initialize", "frame 3"}));
    runner->Pause(false);
    EXPECT_EQ(Frames(1), (Lines{"frame 4", "S.Update", "S.Late", "S.Cleanup", "S.EndOfFrame"}));
}

TEST_F(RunnerReset, DisposeCancelsAPendingReinitialization) {
    context.CreateEntity();
    runner->Reset();
    j.Take();
    // Created after the reset, which has already emptied the context, so the count below tests the
    // clearing done by Dispose itself.
    context.CreateEntity();
    runner->Dispose();
    // Here systems are disposed before the reactive ones stop, the reverse of a reset, and neither
    // the reset hook nor a reactivation follows.
    EXPECT_EQ(j.Take(), (Lines{"S.Dispose", "R.Deactivate"}));
    EXPECT_EQ(context.Count(), 0u);
    EXPECT_EQ(context.CreationIndex(), 0);
    // Three frames reach past the end of frame 2, where the cancelled initialization would have
    // come.
    EXPECT_EQ(Frames(3), (Lines{"frame 1", "frame 2", "frame 3"}));
    EXPECT_FALSE(runner->IsInitialized());
}

}  // namespace
}  // namespace terrarch::ecs::core
