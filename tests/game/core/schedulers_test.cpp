// Time and point schedulers: due times, whole-second steps, walk order and registration lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/point_scheduler.hpp"
#include "game/core/time_scheduler.hpp"

namespace terrarch::core {
namespace {

// Both schedulers are tested against a hand-driven clock: the service gets a lambda that reads a
// local variable, so a test sets the time and then calls Tick. Schedule returns a connection whose
// Dispose ends that registration. Time clients write their names into a shared log, which shows
// who was called and in what order. Point clients hold their own points, which the service reads
// and raises by the client's step for each whole second.
struct TimeClient final : ITimeScheduled {
    TimeClient(std::string n, float t, std::vector<std::string>& log)
        : name(std::move(n)), time(t), calls(log) {}
    void OnSchedule() override { calls.push_back(name); }
    float ScheduledTime() const override { return time; }
    std::string name;
    float time;
    std::vector<std::string>& calls;
};

// OnSchedule leaves the points alone, so a client that has reached its requirement stays above it
// and is called again on later steps.
struct PointClient final : IPointScheduled {
    PointClient(std::int32_t step, std::int32_t required) : step(step), required(required) {}
    void OnSchedule() override { ++calls; }
    std::int32_t RequiredPoints() const override { return required; }
    std::int32_t CurrentPoints() const override { return points; }
    void SetCurrentPoints(std::int32_t p) override { points = p; }
    std::int32_t Step() const override { return step; }
    std::int32_t step, required, points = 0;
    int calls = 0;
};

TEST(TimeScheduler, CallsDueClientsEveryTickNewestFirst) {
    float now = 0.0f;
    TimeSchedulerService service([&now] { return now; });
    std::vector<std::string> calls;
    TimeClient early("early", 1.0f, calls), late("late", 3.0f, calls), mid("mid", 1.0f, calls);
    auto a = service.Schedule(early);
    auto b = service.Schedule(late);
    auto c = service.Schedule(mid);
    service.Tick();
    EXPECT_TRUE(calls.empty());
    // Exactly the due time of two clients: a client is due once the clock equals its time, not
    // just after passing it.
    now = 1.0f;
    service.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "early"}));
    calls.clear();
    // A call does not use up a registration, so the two clients already called at 1.0 are called
    // again, with the late one between them by age.
    now = 3.5f;
    service.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "late", "early"}));
    calls.clear();
    // Takes out the middle link of the chain; the newer and the older neighbour must both still be
    // reached.
    b.Dispose();
    service.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "early"}));
}

TEST(TimeScheduler, DisposingTheRootHandsOverAndAnEmptyChainDoesNothing) {
    float now = 10.0f;
    TimeSchedulerService service([&now] { return now; });
    std::vector<std::string> calls;
    TimeClient first("first", 0.0f, calls), second("second", 0.0f, calls);
    auto a = service.Schedule(first);
    auto b = service.Schedule(second);
    // The oldest registration is the root of the chain, so its place must pass to the second
    // client or the walk would lose it.
    a.Dispose();
    service.Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    b.Dispose();
    calls.clear();
    service.Tick();
    EXPECT_TRUE(calls.empty());
    auto again = service.Schedule(first);  // an emptied chain takes a new root
    service.Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(TimeScheduler, ClientMayEndRegistrationsDuringTheWalk) {
    float now = 5.0f;
    TimeSchedulerService service([&now] { return now; });
    std::vector<std::string> calls;
    TimeClient root("root", 0.0f, calls);
    struct Ending final : ITimeScheduled {
        engine::app::Connection* target = nullptr;
        void OnSchedule() override { target->Dispose(); }
        float ScheduledTime() const override { return 0.0f; }
    } ending;
    auto r = service.Schedule(root);
    auto e = service.Schedule(ending);
    // Set after both registrations exist, because the client ends the other one through a pointer
    // to this local connection.
    ending.target = &r;
    service.Tick();  // the newest client ends the root before the walk reaches it
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(r.Connected());
}

TEST(TimeScheduler, RegistrationOutlivingItsServiceIsHarmless) {
    std::vector<std::string> calls;
    TimeClient client("c", 0.0f, calls);
    // Declared outside the block so that it is still there when the service has been destroyed,
    // and Dispose then runs with no service behind it.
    engine::app::Connection registration;
    {
        TimeSchedulerService service([] { return 1.0f; });
        registration = service.Schedule(client);
    }
    registration.Dispose();
    EXPECT_TRUE(calls.empty());
}

TEST(PointScheduler, CountsWholeSecondsAndCarriesTheFraction) {
    struct Step {
        float time;
        std::int32_t points;
        float lastStep;
    };
    float now = 0.0f;
    PointSchedulerService service([&now] { return now; });
    PointClient client(1, 100);
    auto registration = service.Schedule(client);
    // At 2.7 two whole seconds have passed and the mark moves to 2.0, not 2.7. The 0.7 left over
    // is why 3.1 already gives a third point. The jump from 3.9 to 6.0 gives three points in a
    // single tick.
    const Step steps[] = {
        {0.9f, 0, 0.0f}, {2.7f, 2, 2.0f}, {3.1f, 3, 3.0f}, {3.9f, 3, 3.0f}, {6.0f, 6, 6.0f}};
    for (const auto& s : steps) {
        now = s.time;
        service.Tick();
        EXPECT_EQ(client.points, s.points) << s.time;
        EXPECT_FLOAT_EQ(service.LastStepTime(), s.lastStep) << s.time;
    }
}

TEST(PointScheduler, CallsOnceThePointsReachTheRequirementAndOnEveryLaterStep) {
    float now = 0.0f;
    PointSchedulerService service([&now] { return now; });
    PointClient client(5, 10);
    auto registration = service.Schedule(client);
    // The counts are running totals. With a step of 5 the points are 5, 10 and 15 after the first
    // three ticks, so calls start at the second. At 3.5 no whole second has been added, hence no
    // call, and at 4 the points reach 20.
    const int expectedCalls[] = {0, 1, 2, 2, 3};  // after ticks at 1, 2, 3, 3.5 and 4 seconds
    const float times[] = {1.0f, 2.0f, 3.0f, 3.5f, 4.0f};
    for (int i = 0; i < 5; ++i) {
        now = times[i];
        service.Tick();
        EXPECT_EQ(client.calls, expectedCalls[i]) << times[i];
    }
    EXPECT_EQ(client.points, 20);
}

TEST(PointScheduler, SecondsPassWithoutClientsToo) {
    float now = 4.5f;
    PointSchedulerService service([&now] { return now; });
    // This tick moves the mark to 4.0 with nobody registered. Without it the client added below
    // would be credited with five seconds, 10 points instead of 2.
    service.Tick();
    EXPECT_FLOAT_EQ(service.LastStepTime(), 4.0f);
    PointClient client(2, 1);
    auto registration = service.Schedule(client);
    now = 5.0f;
    service.Tick();
    EXPECT_EQ(client.points, 2);  // only the second since the client joined counts
    EXPECT_EQ(client.calls, 1);
}

}  // namespace
}  // namespace terrarch::core
