// The scheduler buffer: due tasks run once, in swap-removal order; tasks appended while a pass runs wait
// for a later pass; clears drop everything pending.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/ecs/core/scheduler_buffer.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

class Scheduler : public ::testing::Test {
  protected:
    void SetUp() override { SchedulerTaskUtils::ClearAll(); }
    void TearDown() override { SchedulerTaskUtils::ClearAll(); }

    test::ManualTime time;
    SchedulerActionSystem system{time};
    std::vector<std::string> ran;

    void Schedule(std::string name, float due) {
        SchedulerTask<ScheduledAction>::New().Set(due, [this, name] { ran.push_back(name); });
    }
    /// One update of the scheduler system at game time `now`; returns what ran in it.
    std::vector<std::string> UpdateAt(float now) {
        time.time = now;
        ran.clear();
        system.Update();
        return ran;
    }
    static std::int32_t Pending() { return SchedulerTask<ScheduledAction>::AllocatedIndex(); }
};

using Names = std::vector<std::string>;

TEST_F(Scheduler, AnEmptyBufferDoesNotReadTheClock) {
    system.Update();
    EXPECT_EQ(time.timeReads, 0);
    Schedule("a", 1.0f);
    system.Update();
    EXPECT_EQ(time.timeReads, 1);
}

TEST_F(Scheduler, ATaskIsDueOnceTheClockReachesItsTime) {
    Schedule("equal", 2.0f);
    Schedule("above", std::nextafter(2.0f, 3.0f));
    EXPECT_EQ(UpdateAt(2.0f), Names{"equal"});
    EXPECT_EQ(UpdateAt(2.5f), Names{"above"});
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Scheduler, DueTasksRunInSwapRemovalOrder) {
    Schedule("A", 1.0f);
    Schedule("B", 1.0f);
    Schedule("C", 1.0f);
    EXPECT_EQ(UpdateAt(1.0f), (Names{"A", "C", "B"}));
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Scheduler, TasksNotYetDueStayForALaterUpdate) {
    Schedule("five", 5.0f);
    Schedule("ten", 10.0f);
    EXPECT_EQ(UpdateAt(7.0f), Names{"five"});
    EXPECT_EQ(UpdateAt(9.9f), Names{});
    EXPECT_EQ(UpdateAt(10.0f), Names{"ten"});
}

TEST_F(Scheduler, The33rdTaskDoublesTheArrayAndAllRun) {
    for (int i = 0; i < 33; ++i)
        Schedule(std::to_string(i), 1.0f);
    EXPECT_EQ(SchedulerTask<ScheduledAction>::Capacity(), 64);
    EXPECT_EQ(UpdateAt(1.0f).size(), 33u);
    EXPECT_EQ(Pending(), 0);
}

// Tasks an action appends, even due ones and even enough to grow the array, wait for the next pass and
// are neither lost nor run twice; the kept tasks stay too.
TEST_F(Scheduler, TasksAppendedDuringAPassRunInALaterPass) {
    Schedule("keep1", 9.0f);
    SchedulerTask<ScheduledAction>::New().Set(1.0f, [this] {
        ran.push_back("spawner");
        for (int i = 0; i < 40; ++i)
            Schedule("new" + std::to_string(i), i % 2 == 0 ? 0.0f : 9.0f);
    });
    Schedule("keep2", 9.0f);
    Schedule("due", 1.0f);
    EXPECT_EQ(UpdateAt(1.0f), (Names{"spawner", "due"}));
    EXPECT_EQ(Pending(), 42);
    const Names second = UpdateAt(1.0f);
    EXPECT_EQ(second.size(), 20u);
    for (const std::string& name : second)
        EXPECT_EQ(std::stoi(name.substr(3)) % 2, 0) << name;
    EXPECT_EQ(Pending(), 22);
    const Names last = UpdateAt(9.0f);
    EXPECT_EQ(last.size(), 22u);
    EXPECT_EQ(std::count(last.begin(), last.end(), "keep1"), 1);
    EXPECT_EQ(std::count(last.begin(), last.end(), "keep2"), 1);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Scheduler, AResetDropsPendingTasksWithoutRunningThem) {
    SchedulersService service;
    Schedule("a", 1.0f);
    Schedule("b", 2.0f);
    service.Reset();
    EXPECT_EQ(UpdateAt(5.0f), Names{});
    Schedule("c", 1.0f);
    service.Dispose();
    EXPECT_EQ(UpdateAt(5.0f), Names{});

    // a clear from inside an action ends the pass: nothing after it runs
    Schedule("clearer", 1.0f);
    Schedule("second", 1.0f);
    SchedulerTask<ScheduledAction>::New().Set(1.0f, [this, &service] {
        ran.push_back("resetter");
        service.Reset();
    });
    EXPECT_EQ(UpdateAt(1.0f), (Names{"clearer", "resetter"}));
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Scheduler, ATaskWithoutAnActionIsRemovedAndDoesNothing) {
    SchedulerTask<ScheduledAction>::New().Set(0.0f, nullptr);
    EXPECT_EQ(UpdateAt(1.0f), Names{});
    EXPECT_EQ(Pending(), 0);
}

}  // namespace
}  // namespace terrarch::ecs::core
