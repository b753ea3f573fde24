// Four frames of the brain system over 2,000 brains of 36 works each (every work re-scored, the heap
// sort, one tree tick of the best work), beside a plain loop that sorts the same weights in a flat float
// array with std::sort and calls the same leaf directly. The brain benchmark reports the plain loop's
// time and the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/ai/brain_system.hpp"

namespace {

using namespace terrarch;
using world::units::ETaskStatus;
using world::units::GameEntity;

// The plain loop visits every fourth brain in a frame, 500 of the 2,000, so a pass of four frames
// reaches each brain once.
constexpr int kBrains = 2000;
constexpr int kWorks = 36;
constexpr int kFrames = 4;

// A clock moved by hand: World::Frames advances it by the same 1/30 s that DeltaTime reports, so
// the simulated time does not depend on how fast the benchmark runs.
class FrameTime final : public ecs::core::ITimeProvider {
  public:
    float time = 0.0f;
    float Time() const override { return time; }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return 1.0f / 30.0f; }
    float UnscaledDeltaTime() const override { return 1.0f / 30.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
};

// A weight that changes with every scoring, so that every run sorts a new order.
float Weight(std::uint32_t unit, std::uint32_t type, std::uint32_t tick) {
    // The unsigned products wrap modulo 2^32, which is well defined. The 1 added to type keeps
    // type 0 from dropping out of the mix.
    std::uint32_t h = unit * 2654435761u ^ (type + 1u) * 40503u ^ tick * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // Whole numbers from 0 to 999, so a weight is never negative and two works of one brain can
    // tie.
    return static_cast<float>(h % 1000u);
}

// Does next to nothing, so that the timing shows the cost of reaching the leaf. The count gives
// both loops a result the compiler has to keep.
class CountingLeaf final : public world::units::AActionTask {
  public:
    std::string_view Name() const override { return "count"; }
    ETaskStatus OnUpdate(GameEntity&) override {
        ++count;
        return ETaskStatus::Success;
    }
    std::int64_t count = 0;
};

// The works of a brain differ only in their type, which feeds the weight. The tree and the tick
// are references into World, so raising World::tick gives every action new weights at once, and
// World must outlive its actions.
class BenchAction final : public world::units::IAction {
  public:
    BenchAction(data::EActionType type, world::units::IBehaviourTree& tree, const std::uint32_t& tick)
        : type_(type), tree_(tree), tick_(tick) {}
    data::EActionType Type() const override { return type_; }
    float Cooldown() const override { return 0.0f; }  // due at every run: the worst case
    float GetWeight(GameEntity& entity) override {
        return Weight(static_cast<std::uint32_t>(static_cast<std::int32_t>(entity.Uid().Value)),
                      static_cast<std::uint32_t>(type_), tick_);
    }
    bool Begin(GameEntity&) override { return true; }
    // One tree serves all units, and each update receives the memory vector of the unit at hand.
    // The pointer is dereferenced unchecked, so a unit needs AddMemory before its first run.
    ETaskStatus Execute(GameEntity& entity, const world::units::ExecuteState& state) override {
        return tree_.Update(*entity.Memory().Value, entity, state);
    }
    bool End(GameEntity&) override { return true; }

  private:
    data::EActionType type_;
    world::units::IBehaviourTree& tree_;
    const std::uint32_t& tick_;
};

// Members are initialized in the order they are declared, and later ones use earlier ones: utils
// needs contexts, the tree needs the leaf, the system needs utils. Keep that order when adding a
// member.
struct World {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils utils{contexts.Game()};
    FrameTime time;
    std::uint32_t tick = 0;
    CountingLeaf leaf;
    std::unique_ptr<world::units::BehaviourTree> tree =
        world::units::BehaviourTree::Builder().Sequence().AddTask(leaf).End().Build();
    std::vector<std::unique_ptr<BenchAction>> actions;
    world::units::BrainSystem system{utils};
    std::vector<std::uint32_t> uids;

    World() {
        for (int t = 0; t < kWorks; ++t)
            actions.push_back(std::make_unique<BenchAction>(static_cast<data::EActionType>(t), *tree, tick));
        for (int i = 0; i < kBrains; ++i) {
            GameEntity& unit = utils.CreateUnit(data::EObjectType::Bear, {0.0f, 0.0f}, 0);
            unit.AddMemory(std::make_shared<std::vector<std::int32_t>>());
            auto brain = std::make_shared<world::units::Impls::Brain>(unit, time);
            // The brains share the same 36 action objects; only the brain and the memory belong to
            // a single unit.
            for (auto& action : actions)
                brain->AddWork(*action);
            unit.AddBrain(brain);
            // Converted just as in BenchAction::GetWeight, so for an equal tick both loops hash
            // the same numbers.
            uids.push_back(static_cast<std::uint32_t>(static_cast<std::int32_t>(unit.Uid().Value)));
        }
    }

    void Frames() {
        for (int f = 0; f < kFrames; ++f) {
            // Raised before the update, so this frame scores with new weights. PlainFrames raises
            // the same counter: in the first combined iteration the brains see ticks 1 to 4 and
            // the plain loop 5 to 8.
            ++tick;
            time.time += 1.0f / 30.0f;
            system.Update();
        }
    }

    // The same work without brains: weights into a flat array, std::sort, the leaf called directly.
    void PlainFrames(std::array<float, kWorks>& weights, GameEntity& any) {
        for (int f = 0; f < kFrames; ++f) {
            ++tick;
            // Frame f takes the units f, f + 4, f + 8 and so on; frame 1 visits 1, 5, 9 up to
            // 1997.
            for (std::size_t i = static_cast<std::size_t>(f); i < uids.size(); i += kFrames) {
                for (int t = 0; t < kWorks; ++t)
                    weights[static_cast<std::size_t>(t)] = Weight(uids[i], static_cast<std::uint32_t>(t), tick);
                // Descending, so the largest weight lands at index 0. Which work it came from is
                // lost, which does not matter here because there is only one leaf to call.
                std::sort(weights.begin(), weights.end(), std::greater<>());
                if (weights[0] >= 0.0f) leaf.OnUpdate(any);
            }
        }
    }
};

void BM_BrainSystemFourFrames(benchmark::State& state) {
    World world;
    std::array<float, kWorks> weights{};
    GameEntity& any = *world.utils.GetEntityWithUid(ecs::core::Uid{static_cast<std::int32_t>(world.uids[0])});
    double brainSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        world.Frames();
        const auto b = std::chrono::steady_clock::now();
        // Run right after the brains in the same iteration, so both loops are timed under similar
        // conditions.
        world.PlainFrames(weights, any);
        const auto c = std::chrono::steady_clock::now();
        const double brain = std::chrono::duration<double>(b - a).count();
        brainSeconds += brain;
        plainSeconds += std::chrono::duration<double>(c - b).count();
        // Only the brain part counts as the iteration's time; this works together with
        // UseManualTime at the registration.
        state.SetIterationTime(brain);
    }
    benchmark::DoNotOptimize(world.leaf.count);
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainSeconds / n * 1e3;
    state.counters["ratio"] = plainSeconds > 0.0 ? brainSeconds / plainSeconds : 0.0;
    state.SetItemsProcessed(state.iterations() * kBrains * kFrames);  // brain-frames
}
BENCHMARK(BM_BrainSystemFourFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainSortAndLeafFourFrames(benchmark::State& state) {
    World world;
    std::array<float, kWorks> weights{};
    GameEntity& any = *world.utils.GetEntityWithUid(ecs::core::Uid{static_cast<std::int32_t>(world.uids[0])});
    for (auto _ : state)
        world.PlainFrames(weights, any);
    benchmark::DoNotOptimize(world.leaf.count);
    // Four frames sort 2,000 times but are credited with 8,000 items, as in the brain benchmark,
    // so the times per item stay comparable. One sort with its leaf call costs four times the
    // figure per item.
    state.SetItemsProcessed(state.iterations() * kBrains * kFrames);  // brain-frames
}
BENCHMARK(BM_PlainSortAndLeafFourFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    // With 8,000 items in an iteration, 300 ns per item comes to 2.4 ms for the four frames.
    return terrarch::bench::RunWithGoals(
        argc, argv, {{"BrainSystemFourFrames", "BM_BrainSystemFourFrames", "BM_PlainSortAndLeafFourFrames"}},
        {Goal::AtMost("a brain-frame", "BM_BrainSystemFourFrames", "ns_per_item", 300, "ns")});
}
