// The brain system's frame staggering and what it skips.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/ai/brain_system.hpp"
#include "tests/game/world/units/ai_fixture.hpp"

namespace terrarch::world::units {
namespace {

using testing::TestAction;

// Each call of Thinking adds one unit with one brain, so units and actions share their indices,
// and those indices decide the frame in which a brain runs.
struct SystemFixture : testing::WorldFixture {
    BrainSystem system{utils};
    std::vector<std::unique_ptr<TestAction>> actions;
    std::vector<GameEntity*> units;

    // A unit whose one work counts the frames in which its brain ran.
    TestAction& Thinking() {
        GameEntity& unit = NewUnit();
        units.push_back(&unit);
        auto brain = std::make_shared<Impls::Brain>(unit, time);
        // Held by pointer, so the references handed out earlier stay valid when the vector grows.
        actions.push_back(std::make_unique<TestAction>(data::EActionType::SettlementWandering, 10.0f));
        // Continue keeps the work in process, so one run of the brain is one more execution.
        actions.back()->result = ETaskStatus::Continue;
        brain->AddWork(*actions.back());
        unit.AddBrain(brain);
        return *actions.back();
    }
};

TEST_F(SystemFixture, EachBrainRunsEveryFourthFrameAndNeighboursRunInDifferentFrames) {
    TestAction& first = Thinking();
    TestAction& second = Thinking();
    std::vector<int> firstRuns, secondRuns;
    for (int frame = 0; frame < 8; ++frame) {
        // The counters are compared around a single update to learn in which frame each brain ran;
        // eight frames cover two full rounds of four.
        const int a = first.executed, b = second.executed;
        system.Update();
        if (first.executed > a) firstRuns.push_back(frame);
        if (second.executed > b) secondRuns.push_back(frame);
    }
    EXPECT_EQ(firstRuns, (std::vector<int>{0, 4}));  // (0 + seed) & 3 == 0 at seeds 0
    EXPECT_EQ(secondRuns, (std::vector<int>{3, 7}));  // (1 + seed) & 3 == 0 at seeds 3
}

TEST_F(SystemFixture, StoppedBrainsAndDestroyedEntitiesAreSkipped) {
    TestAction& stopped = Thinking();
    Thinking();
    Thinking();
    Thinking();
    TestAction& destroyed = Thinking();  // index 4: runs with seed 0 like index 0
    units[0]->Brain().Value->SetStop(true);
    units[4]->IsDestroyed(true);
    // One update is enough: indices 0 and 4 are both due at seed 0, so without the stop and the
    // destroyed flag both would have run here.
    system.Update();
    EXPECT_EQ(stopped.executed, 0);
    EXPECT_EQ(destroyed.executed, 0);
}

TEST_F(SystemFixture, AThrowingBrainPassesItsErrorOnAndTheListGoesBack) {
    TestAction& action = Thinking();
    action.onExecute = [](GameEntity&) { throw std::runtime_error("broken"); };
    EXPECT_THROW(system.Update(), std::runtime_error);
    action.onExecute = nullptr;
    // Four more frames pass through each seed once, so the brain runs exactly once more. With the
    // run that threw, which counts as an execution, that makes two; a unit lost from the list
    // after the error would leave it at one.
    for (int frame = 0; frame < 4; ++frame)
        system.Update();
    EXPECT_EQ(action.executed, 2);
}

}  // namespace
}  // namespace terrarch::world::units
