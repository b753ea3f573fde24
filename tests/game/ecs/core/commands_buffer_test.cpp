// The commands buffer: pools per command type, views that survive growth, clears, and the executing
// system base that runs every request once, in the frame it was written or the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using ::terrarch::core::Vector2Short;

data::EObjectType Object(int v) {
    return static_cast<data::EObjectType>(v);  // the tests only count and compare kinds
}

// The pools are static, one per command type, and so outlive any buffer object. They are cleared
// both before and after each test, otherwise requests left by one test would be read by the next.
class CommandsBuffer : public ::testing::Test {
  protected:
    void SetUp() override { CommandsPoolUtils::ClearAll(); }
    void TearDown() override { CommandsPoolUtils::ClearAll(); }
    Impls::CommandsesBuffer buffer;

    // Only the type is read back by PlantTypes, so each test uses it as the label that tells one
    // request from another.
    void Plant(int type, int x) {
        buffer.New<PlacePlant>().Build(Object(type), Vector2Short(x, 0), true, false);
    }
    // Copies the types out before disposing the holder, because its array reads as empty
    // afterwards.
    std::vector<int> PlantTypes() {
        std::vector<int> out;
        auto holder = buffer.GetCommands<PlacePlant>();
        for (const PlacePlant& p : holder.Array())
            out.push_back(static_cast<int>(p.PlantType));
        holder.Dispose();
        return out;
    }
};

TEST_F(CommandsBuffer, The33rdCommandDoublesTheArrayAndAllReadBackInOrder) {
    std::vector<int> written;
    // The pool starts with room for 32, so the last pass of this loop is the one that forces it to
    // grow: 32 * 2 = 64. Reading back 1 to 33 shows that the old entries were moved in order and
    // the new one was placed after them.
    for (int i = 1; i <= 33; ++i) {
        Plant(i, i);
        written.push_back(i);
    }
    EXPECT_EQ(CommandsPool<PlacePlant>::Capacity(), 64);
    EXPECT_EQ(PlantTypes(), written);
}

TEST_F(CommandsBuffer, AViewKeepsWhatItSawWhenTheArrayGrowsUnderIt) {
    for (int i = 1; i <= CommandsPool<PlacePlant>::POOL_SIZE; ++i)
        Plant(i, i);
    // Taken while the pool is exactly full, so the view covers the array that the next request
    // makes the pool leave behind. That array has to stay intact until the holder is disposed.
    auto holder = buffer.GetCommands<PlacePlant>();
    Plant(100, 0);  // the array is full: this one moves the pool to a new array
    ASSERT_EQ(holder.Array().size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(static_cast<int>(holder.Array()[static_cast<std::size_t>(i)].PlantType), i + 1);
    holder.Dispose();
    EXPECT_TRUE(holder.Array().empty());
    // A view taken now sees all 33 requests, so the one written during the first view was not
    // lost.
    EXPECT_EQ(PlantTypes().size(), 33u);
}

TEST_F(CommandsBuffer, AClearedTypeHandsOutDefaultSlotsAndLeavesOtherTypesAlone) {
    Plant(5, 3);
    buffer.New<ExecuteSkill>().Build(Uid(9));
    buffer.Clear<PlacePlant>();
    EXPECT_FALSE(buffer.HasCommands<PlacePlant>());
    EXPECT_TRUE(buffer.GetCommands<PlacePlant>().Array().empty());
    // This takes the place of the request cleared above, which had type 5 and x = 3. A slot that
    // was not reset would show those old values here, and a caller that fills in only some fields
    // would send them on.
    const PlacePlant& fresh = buffer.New<PlacePlant>();
    EXPECT_EQ(static_cast<int>(fresh.PlantType), 0);
    EXPECT_EQ(fresh.PlacePosition, Vector2Short());
    EXPECT_FALSE(fresh.AnimateAppear);
    ASSERT_TRUE(buffer.HasCommands<ExecuteSkill>());
    EXPECT_EQ(buffer.GetCommands<ExecuteSkill>().Array()[0].SkillUid, Uid(9));
}

// Reserved for the test below, which counts on no pool existing for this type; using it in another
// test would break that count.
struct NeverUsed {
    int value = 0;
};

TEST_F(CommandsBuffer, ClearAllEmptiesEveryPoolMadeAndMakesNoOther) {
    buffer.New<ChangeTile>().Set(Vector2Short(1, 2), data::ETileType::Plain, data::ETileType::Forest,
                                 EReasonType::Player, data::EToolType::Axe);
    buffer.New<CreateBuilding>().Build(data::EObjectType::HumanHut, Vector2Short(4, 4), true, 1, Uid::Empty);
    // Serves as the baseline. Pools made by earlier tests stay registered for the whole process,
    // so the test compares against this number rather than a fixed one.
    const std::size_t pools = CommandsPoolUtils::ClearAllPools().Count();
    buffer.Reset();
    EXPECT_FALSE(buffer.HasCommands<ChangeTile>());
    EXPECT_FALSE(buffer.HasCommands<CreateBuilding>());
    EXPECT_EQ(CommandsPoolUtils::ClearAllPools().Count(), pools);
    // Merely asking whether commands exist is enough to create the pool, hence one more in the
    // next count.
    EXPECT_FALSE(buffer.HasCommands<NeverUsed>());  // its first use makes it, empty
    EXPECT_EQ(CommandsPoolUtils::ClearAllPools().Count(), pools + 1);
    Plant(1, 1);
    buffer.Dispose();  // the end of the scene empties them too
    EXPECT_FALSE(buffer.HasCommands<PlacePlant>());
}

/// Executes plant requests and notes the frame and the plant type of each.
class PlantExecutor final : public ACommandsBufferSystem<PlacePlant> {
  public:
    explicit PlantExecutor(ICommandsBuffer& buffer) : ACommandsBufferSystem(buffer) {}
    std::vector<std::string> executed;

  protected:
    // Recording the frame next to the type lets one comparison show when a request ran, how often,
    // and with what contents.
    void Execute(std::span<PlacePlant> commands) override {
        const auto frame = engine::app::FrameLoop::Current()->GetClock().FrameCount();
        for (const PlacePlant& c : commands)
            executed.push_back(fmt::format("{}:{}", frame, static_cast<int>(c.PlantType)));
    }
};

/// Writes one plant request in the update of frame 1.
class PlantWriter final : public engine::ecs::IUpdateSystem {
  public:
    explicit PlantWriter(ICommandsBuffer& buffer) : buffer_(buffer) {}
    void Update() override {
        // Writing in a single frame means that any second entry in the executor's list can only be
        // a repeated run of the same request.
        if (engine::app::FrameLoop::Current()->GetClock().FrameCount() == 1)
            buffer_.New<PlacePlant>().Build(Object(7), Vector2Short(), false, false);
    }

  private:
    ICommandsBuffer& buffer_;
};

// Type 7 is written in frame 1. With the writer first, the executor meets it later in that frame,
// giving "1:7"; with the executor first, its turn in frame 1 has already passed, so the request
// waits and gives "2:7".
TEST_F(CommandsBuffer, ARequestRunsOnceInTheFrameItWasWrittenOrTheNextWhenItsExecutorHadRun) {
    struct Case {
        bool writerFirst;
        std::vector<std::string> executed;  // "frame:type"
    };
    for (const Case& c : {Case{true, {"1:7"}}, Case{false, {"2:7"}}}) {
        CommandsPoolUtils::ClearAll();
        PlantExecutor executor(buffer);
        PlantWriter writer(buffer);
        std::vector<engine::ecs::ISystem*> systems{&writer, &executor};
        // Systems update in list order, so swapping the two entries is all that distinguishes the
        // cases.
        if (!c.writerFirst) std::swap(systems[0], systems[1]);
        Bootstrap runner({}, systems, {}, {});
        test::DrivenRunner driven(runner);
        runner.Initialize();
        // Three frames leave at least one more after either execution, so a request that was not
        // removed after running would show up again.
        driven.Run(3);
        EXPECT_EQ(executor.executed, c.executed) << (c.writerFirst ? "writer first" : "executor first");
        EXPECT_FALSE(buffer.HasCommands<PlacePlant>());
    }
}

}  // namespace
}  // namespace terrarch::ecs::core
