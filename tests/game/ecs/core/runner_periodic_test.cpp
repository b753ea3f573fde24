// Periodic system bases: whole intervals of scaled or unscaled time with catch-up, and systems that step
// only from the frame after their initialization.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/core/interval_systems.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using test::ManualTime;

/// Counts its steps; `TBase` is the periodic base under test.
template <typename TBase>
class Counting : public TBase {
  public:
    int steps = 0;

  protected:
    using TBase::TBase;
    void UpdateInterval() override { ++steps; }
};

// Named after a game system, because the error names the concrete class.
class GrowSystem final : public Counting<IntervalExecuteSystem> {
  public:
    GrowSystem(const ITimeProvider& time, float interval) : Counting(time, interval, "GrowSystem") {}
};

class UnscaledCounter final : public Counting<UnscaledIntervalExecuteSystem> {
  public:
    UnscaledCounter(const ITimeProvider& time, float interval)
        : Counting(time, interval, "UnscaledCounter") {}
};

TEST(IntervalSystem, StepsOncePerWholeIntervalAndCarriesTheRest) {
    struct Case {
        float interval;
        std::vector<float> deltas;
        std::vector<int> steps;  // per frame
    };
    const std::vector<Case> cases = {
        {0.5f, {1.2f, 0.3f}, {2, 1}},   // 0.2 carried: the next 0.3 completes an interval
        {0.5f, {1.2f, 0.29f}, {2, 0}},  // ... and 0.29 does not
        {1.0f, {0.5f, 0.5f, 0.5f}, {0, 1, 0}}, {0.25f, {1.0f}, {4}},  // no cap on catching up
        {0.5f, {0.0f, 0.0f}, {0, 0}},
    };
    for (const Case& c : cases) {
        ManualTime time;
        GrowSystem system(time, c.interval);
        system.Initialize();
        std::vector<int> steps;
        for (float d : c.deltas) {
            time.delta = d;
            const int before = system.steps;
            system.Update();
            steps.push_back(system.steps - before);
        }
        EXPECT_EQ(steps, c.steps) << "interval " << c.interval;
    }
}

TEST(IntervalSystem, TheFirstStepComesAWholeIntervalAfterInitialization) {
    ManualTime time;
    GrowSystem system(time, 0.5f);
    system.Update();  // never initialized: a whole interval is already counted
    EXPECT_EQ(system.steps, 1);
    time.delta = 0.4f;
    system.Initialize();
    system.Update();
    EXPECT_EQ(system.steps, 1);
}

TEST(IntervalSystem, AnIntervalOfZeroOrLessFailsNamingTheClass) {
    ManualTime time;
    for (float bad : {0.0f, -1.0f}) {
        try {
            GrowSystem system(time, bad);
            FAIL() << "interval " << bad << " must fail";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "[GrowSystem] Interval must be greater then zero");
        }
    }
    GrowSystem system(time, 2.0f);
    EXPECT_THROW(system.Interval(0.0f), std::invalid_argument);
    EXPECT_EQ(system.Interval(), 2.0f);
    system.Interval(0.25f);
    EXPECT_EQ(system.Interval(), 0.25f);
}

TEST(IntervalSystem, TimeScaleZeroStopsScaledIntervalsOnly) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    loop.SetVirtualFrameSeconds(0.25);
    loop.GetClock().SetTimeScale(0.0f);
    Impls::MirelTimeProvider time(loop.GetClock());
    GrowSystem scaled(time, 0.5f);
    UnscaledCounter unscaled(time, 0.5f);
    scaled.Initialize();
    unscaled.Initialize();
    for (int frame = 0; frame < 8; ++frame) {
        loop.RunFrame();
        scaled.Update();
        unscaled.Update();
    }
    EXPECT_EQ(scaled.steps, 0);
    EXPECT_EQ(unscaled.steps, 4);
}

class AfterFrame final : public AActiveAfterFrameExecuteSystem {
  public:
    std::vector<std::int64_t> frames;  // frames in which a step ran

  protected:
    void ActiveUpdate() override {
        frames.push_back(engine::app::FrameLoop::Current()->GetClock().FrameCount());
    }
};

TEST(AfterFrameSystem, StepsFromTheFrameAfterEachInitialization) {
    test::Journal j;
    AfterFrame system;
    test::UpdateAndCleanup resetter(j,
                                    "R");  // after the system, so the system steps in the frame of the reset
    Bootstrap runner({}, {&system, &resetter}, {}, {});
    test::DrivenRunner driven(runner);
    resetter.onCall = [&](const std::string& call) {
        if (call == "Update" && driven.Frame() == 3) runner.Reset();
    };
    runner.Initialize();
    driven.Run(7);
    // reset in frame 3 (which disposes the system), initialized again at the end of frame 4, active from 6
    EXPECT_EQ(system.frames, (std::vector<std::int64_t>{2, 3, 6, 7}));

    system.Dispose();
    driven.Run(2);
    EXPECT_EQ(system.frames.size(), 4u);
    EXPECT_FALSE(system.IsActive());
}

}  // namespace
}  // namespace terrarch::ecs::core
