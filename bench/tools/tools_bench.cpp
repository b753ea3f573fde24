// Particles and effect plays: 10,000 particles emitted, moved and expired over 300 frames by the particle
// system, beside a plain loop over a struct array with the same integration; and 10,000 Dust plays with
// 10,000 rect plays through their strategies. Allocations per iteration are counted after a warm-up run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/world/tools/particles/particle_pools.hpp"
#include "game/world/tools/particles/particle_strategies.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

namespace render = terrarch::engine::render;
namespace tools = terrarch::world::tools;
using terrarch::engine::scene::Vector3;

constexpr int kParticles = 10000;
constexpr int kFrames = 300;
// At this step 300 frames make 10 seconds, the longest lifetime handed out.
constexpr float kDelta = 1.0f / 30.0f;
constexpr float kGravity = render::ParticleSystem::kGravity;

// This measures by scope: the constructor notes the global allocation count and the destructor
// stores the difference per iteration. It must be declared after the warm-up and any reserving,
// just before the loop, or the setup would be counted too.
class AllocationCounter {
  public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(terrarch::testing::gAllocations.load()) {}
    ~AllocationCounter() {
        state_.counters["allocs/iter"] =
            static_cast<double>(terrarch::testing::gAllocations.load() - start_) / static_cast<double>(state_.iterations());
    }

  private:
    benchmark::State& state_;
    std::int64_t start_;
};

/// Lifetimes spread over the 300 frames, so particles expire all along the run.
float Lifetime(int i) {
    // Particle 0 lives one frame, particle 299 all 300, and particle 300 starts again at one.
    // About 33 particles run out in each frame.
    return static_cast<float>(i % kFrames + 1) * kDelta;
}

// BM_PlainParticleLoop writes the same positions, velocity and lifetimes by hand, so the two must
// be changed together.
void EmitAll(render::ParticleSystem& system) {
    for (int i = 0; i < kParticles; ++i)
        system.Emit(render::EmitParams::At({static_cast<float>(i % 100), 50.0f, 0.0f}, Lifetime(i),
                                           Vector3{1.0f, 5.0f, 0.0f}));
}

void BM_ParticleSystem300Frames(benchmark::State& state) {
    terrarch::engine::scene::Scene scene;
    auto& system = scene.CreateObject("particles").AddComponent<render::ParticleSystem>();
    system.Main().maxParticles = kParticles;
    system.Main().gravityModifier = 1.0f;
    system.Main().velocityOverLifetimeEnabled = true;
    // The constant drift of -1 on y appears in the plain loop as p.vy - 1.0f.
    system.Main().velocityOverLifetime = {0.0f, -1.0f, 0.0f};
    EmitAll(system);  // warm-up: the particle storage grows once
    // Emptying the system lets the first measured iteration start with room for all 10,000
    // particles under the limit set above.
    system.Clear();
    AllocationCounter counter(state);
    for (auto _ : state) {
        EmitAll(system);
        for (int f = 0; f < kFrames; ++f)
            system.Simulate(kDelta);
        benchmark::DoNotOptimize(system.ParticleCount());
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}

struct PlainParticle {
    float x, y, z, vx, vy, vz, remaining;
};

void BM_PlainParticleLoop(benchmark::State& state) {
    std::vector<PlainParticle> particles;
    particles.reserve(kParticles);
    AllocationCounter counter(state);
    for (auto _ : state) {
        for (int i = 0; i < kParticles; ++i)
            particles.push_back({static_cast<float>(i % 100), 50.0f, 0.0f, 1.0f, 5.0f, 0.0f, Lifetime(i)});
        for (int f = 0; f < kFrames; ++f) {
            const float g = kGravity;
            for (PlainParticle& p : particles) {
                // In its last frame a particle moves only for the time it has left.
                const float step = std::min(kDelta, p.remaining);
                p.x += p.vx * step;
                // The position uses the velocity from the start of the step plus half of g times
                // the step squared, so vy must be updated after this line. The drift of -1 is
                // applied here and never added to vy, or it would build up from frame to frame.
                p.y += (p.vy - 1.0f) * step + 0.5f * g * step * step;
                p.z += p.vz * step;
                p.vy += g * step;
                p.remaining -= kDelta;
            }
            // Subtracting 1/30 again and again leaves rounding errors, so a tiny remainder counts
            // as expired instead of costing another frame.
            std::erase_if(particles, [](const PlainParticle& p) { return p.remaining <= 1e-5f; });
        }
        benchmark::DoNotOptimize(particles.size());
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}

template <typename TView>
terrarch::engine::scene::Template ViewTemplate(float duration) {
    // The duration is captured by value, because the callback runs after this function has
    // returned.
    return {"view", [duration](terrarch::engine::scene::GameObject& root) {
                auto& system = root.AddComponent<render::ParticleSystem>();
                system.Main().duration = duration;
                system.Main().maxParticles = kParticles;
                root.AddComponent<TView>(system);
            }};
}

void BM_DustAndRectPlays(benchmark::State& state) {
    terrarch::engine::app::FrameLoop loop(terrarch::engine::app::ClockMode::Virtual);
    terrarch::engine::scene::Scene scene("bench", &loop);
    terrarch::engine::di::Container container;
    tools::MultipleParticleFactory dust(terrarch::data::EParticleEffectType::Dust,
                                        ViewTemplate<tools::MultipleParticleView>(0.0f), scene, container);
    dust.Initialize();
    // The template has a name of its own because the grenade factory is given its address, so it
    // must outlive that factory.
    const auto rectView = ViewTemplate<tools::RectParticleView>(1.0f);
    tools::SingleParticleFactory grenade(terrarch::data::EParticleEffectType::GrenadeExplosion, &rectView, scene,
                                         container);
    tools::DustParticleStrategy dustStrategy({&dust});
    tools::GrenadeExplosionRectParticleStrategy rectStrategy({&grenade});
    // The cast is to a reference, so a view of another type throws std::bad_cast here instead of
    // failing during the run. The system is fetched once so that each run can empty it.
    auto& rectSystem = dynamic_cast<tools::RectParticleView&>(grenade.Create()).ParticleSystem();
    // Warm-up and measured iterations share this one body, so whatever the warm-up makes ready is
    // exactly what the measured plays need.
    auto run = [&] {
        for (int i = 0; i < kParticles; ++i) {
            // The plays cover a grid of 100 by 100: play 250 is at (50, 2).
            const terrarch::engine::scene::Vector2 at{static_cast<float>(i % 100), static_cast<float>(i / 100)};
            dustStrategy.Play(at);
            rectStrategy.Play(at);
        }
        loop.RunFrame();  // every Dust run (of no duration) ends and goes back
        // Emptying the rect system by hand lets every run begin with no rect particles, so they
        // cannot pile up to the limit of 10,000.
        rectSystem.Clear();
    };
    run();  // warm-up: the Dust pool grows to 10,000 views
    AllocationCounter counter(state);
    for (auto _ : state)
        run();
    // A value above 10,000 would show that views had not returned to the pool before the next run
    // asked for them.
    state.counters["dust views"] = static_cast<double>(dust.ViewCount());
    // Each pass makes two plays, one Dust and one rect, hence the factor of 2.
    state.SetItemsProcessed(state.iterations() * kParticles * 2);
}

void BM_PlainPlays(benchmark::State& state) {
    std::vector<PlainParticle> rect;
    rect.reserve(kParticles);
    std::vector<Vector3> dust(kParticles);
    // A char per play gives each flag its own byte, where std::vector<bool> would pack them into
    // bits.
    std::vector<char> playing(kParticles);
    AllocationCounter counter(state);
    for (auto _ : state) {
        for (int i = 0; i < kParticles; ++i) {
            const float x = static_cast<float>(i % 100), y = static_cast<float>(i / 100);
            dust[static_cast<std::size_t>(i)] = {x, y, 0.0f};
            playing[static_cast<std::size_t>(i)] = 1;
            rect.push_back({x, y, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f});
        }
        // Clearing all flags at once plays the part of the frame in which every Dust run ends.
        std::fill(playing.begin(), playing.end(), 0);
        benchmark::DoNotOptimize(rect.data());
        rect.clear();
    }
    state.SetItemsProcessed(state.iterations() * kParticles * 2);
}

BENCHMARK(BM_ParticleSystem300Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParticleLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DustAndRectPlays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPlays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry gives a label, the measured benchmark and its plain partner, spelled as
    // registered above.
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"Particles300Frames", "BM_ParticleSystem300Frames", "BM_PlainParticleLoop"},
                                           {"DustAndRectPlays", "BM_DustAndRectPlays", "BM_PlainPlays"}});
}
