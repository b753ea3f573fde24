// 10,000 Rain drops queued, emitted and landed by the drop strategy, beside a plain loop over a struct
// array that draws the same fall times, computes the same start points and lands the same records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"
#include "game/world/tools/particles/particle_pools.hpp"

namespace {

using namespace terrarch;
using data::EParticleEffectType;

// This is also the particle limit of the rain view, so one iteration's drops fit in it together.
constexpr int kDrops = 10'000;

class SetTime final : public ecs::core::ITimeProvider {
  public:
    // The benchmark moves this by hand between updates. The frame deltas stay 0, so only code that
    // reads the absolute time sees a change.
    float time = 0.0f;
    float Time() const override { return time; }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
};

/// A seeded generator behind the random contract: the same draws on every run.
class SeededRandom final : public ecs::core::IRandomProvider {
  public:
    float Value() const override { return unit_(engine_); }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override {
        // The upper bound is exclusive: Range(3, 7) adds a remainder of 0 to 3 and gives 3 to 6.
        // An empty or reversed range returns min without using up a draw, which also keeps the
        // divisor from being 0.
        return max <= min ? min : min + static_cast<std::int32_t>(engine_() % static_cast<std::uint32_t>(max - min));
    }
    std::int32_t Range(std::int32_t max) const override { return Range(0, max); }
    // The int argument 0 selects the 32-bit overload. Its result is below max, or 0 when max is
    // not positive, so narrowing it back loses nothing.
    std::int16_t Range(std::int16_t max) const override { return static_cast<std::int16_t>(Range(0, max)); }
    float Range(float min, float max) const override { return min + Value() * (max - min); }
    float Range(float max) const override { return Value() * max; }
    engine::scene::Vector2 GetVector2() const override { return {}; }

  private:
    // The interface's draw methods are const although each draw advances the engine, hence
    // mutable.
    mutable std::mt19937 engine_{42};
    mutable std::uniform_real_distribution<float> unit_{0.0f, 1.0f};
};

void BM_RainDrops(benchmark::State& state) {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Game", &loop};
    engine::di::Container container;
    // The pool is given the address of view, and the strategy the address of the pool. Declaring
    // them in this order means each is destroyed before what it points to.
    const engine::scene::Template view{"particle_rain", [](engine::scene::GameObject& root) {
                                           auto& system = root.AddComponent<engine::render::ParticleSystem>();
                                           system.Main().maxParticles = kDrops;
                                           root.AddComponent<world::tools::DropParticleView>(system);
                                       }};
    world::tools::SingleParticleFactory pool{EParticleEffectType::Rain, &view, scene, container};
    // BM_PlainDrops writes the same 0.5, 1.5 and 6 into its loop, so a change here needs the same
    // change there.
    const data::Impls::DropParticlesSettingsDatabase settings{{{{EParticleEffectType::Rain, 0.5f, 1.5f, -6.0f}}}};
    SetTime time;
    SeededRandom random;
    world::tools::RainDropParticleStrategySystem rain{{&pool}, time, settings, random};
    rain.Initialize();
    std::int64_t landed = 0;
    for (auto _ : state) {
        // Drops fill rows of 256: drop 300 goes to (44, 1), and the last one lies in row 39.
        for (int i = 0; i < kDrops; ++i)
            rain.Play({float(i % 256), float(i / 256)}).Subscribe([&landed] { ++landed; });
        rain.Update();
        // The longest fall is 1.5, so a step of 2 puts every drop past its landing time and the
        // second Update can land them all.
        time.time += 2.0f;
        rain.Update();
        // The reset has no counterpart in the fall itself, so it is kept out of the measured time.
        state.PauseTiming();
        rain.Reset();  // the drawn drops, not the records: every one has landed
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(landed);
    state.SetItemsProcessed(state.iterations() * kDrops);
}

void BM_PlainDrops(benchmark::State& state) {
    struct Drop {
        float x, y, completeTime;
        bool emitted;
    };
    struct Emitted {
        float x, y, lifetime;
    };
    std::vector<Drop> waiting;
    std::vector<Drop> falling;
    std::vector<Emitted> particles;
    // Reserving here, before the loop, keeps reallocation out of the timing, as no list holds more
    // than kDrops entries.
    waiting.reserve(kDrops);
    falling.reserve(kDrops);
    particles.reserve(kDrops);
    SeededRandom random;
    float time = 0.0f;
    std::int64_t landed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kDrops; ++i)
            waiting.push_back({float(i % 256), float(i / 256), 0.0f, false});
        for (Drop& d : waiting) {
            const float lifetime = random.Range(0.5f, 1.5f);
            d.completeTime = time + lifetime;
            // A drop starts as far above its target as it falls in its lifetime: with a lifetime
            // of 1.0 it starts 6 above d.y, with 0.5 only 3 above.
            particles.push_back({d.x, d.y + 6.0f * lifetime, lifetime});
        }
        falling.insert(falling.end(), waiting.begin(), waiting.end());
        waiting.clear();
        time += 2.0f;
        for (std::size_t i = 0; i < falling.size();) {
            // A drop still in the air is stepped over. After a landing i stays where it is,
            // because the last drop has been moved into that slot and must be tested too. As time
            // has moved on by 2, every drop lands.
            if (time < falling[i].completeTime) {
                ++i;
                continue;
            }
            ++landed;
            falling[i] = falling.back();
            falling.pop_back();
        }
        particles.clear();
    }
    benchmark::DoNotOptimize(landed);
    state.SetItemsProcessed(state.iterations() * kDrops);
}

BENCHMARK(BM_RainDrops)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDrops)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The two names must match the registered functions above, since they are passed as plain
    // strings.
    return terrarch::bench::RunWithRatios(argc, argv, {{"RainDrops", "BM_RainDrops", "BM_PlainDrops"}});
}
