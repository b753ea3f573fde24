// Turning 10,000 live arrows along their flight, as the projectile viewer does once a frame (copy out of
// the particle system, turn, write back), beside a plain loop that turns the same velocities in a struct
// array.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scene.hpp"
#include "game/world/tools/particles/projectile_viewer.hpp"

namespace {

using namespace terrarch;
using engine::render::Particle;

constexpr int kArrows = 10000;

// Directions turn by 0.618 radians per arrow, so they spread around the circle. Arrow 0 gets (6,
// 2, 0). The upward 2 is smaller than the 6, so the speed stays between 4 and 8 and is never zero.
engine::scene::Vector3 Velocity(int i) {
    const float a = static_cast<float>(i) * 0.618f;
    return {std::cos(a) * 6.0f, std::sin(a) * 6.0f + 2.0f, 0.0f};
}

void BM_RotateLiveArrows(benchmark::State& state) {
    engine::scene::Scene scene("Bench");
    auto& particles = scene.CreateObject("Arrows").AddComponent<engine::render::ParticleSystem>();
    particles.Main().maxParticles = kArrows;
    // Nothing in this benchmark advances the system, so no arrow ages and all 10,000 stay live.
    for (int i = 0; i < kArrows; ++i)
        particles.Emit(engine::render::EmitParams::At({0, 0, 0}, 100.0f, Velocity(i)));
    std::vector<Particle> copy;
    for (auto _ : state) {
        // The vector needs its full size first, because GetParticles writes into existing
        // elements; n then limits the turn and the write-back to what was filled. The clear below
        // keeps the capacity, so later rounds do not allocate here.
        copy.resize(particles.ParticleCount());
        const std::size_t n = particles.GetParticles(copy);
        world::tools::SingleParticleProjectileViewerSystem::RotateParticles(std::span<Particle>(copy.data(), n),
                                                                           0.0f, 45.0f);
        particles.SetParticles(std::span<const Particle>(copy.data(), n));
        copy.clear();
        benchmark::DoNotOptimize(particles.Particles().data());
    }
}

struct Arrow {
    float vx, vy, rotation;
};

void BM_PlainArrowLoop(benchmark::State& state) {
    std::vector<Arrow> arrows(kArrows);
    for (int i = 0; i < kArrows; ++i) {
        const auto v = Velocity(i);
        arrows[static_cast<std::size_t>(i)] = {v.x, v.y, 0.0f};
    }
    for (auto _ : state) {
        for (Arrow& a : arrows) {
            const float length = std::sqrt(a.vx * a.vx + a.vy * a.vy);
            // Dividing by length relies on the nonzero speed from Velocity. For (6, 2) the length
            // is 6.32 and ny 14.2, so the rotation is -14.2; for (-6, 2) it is 194.2.
            const float ny = a.vy / length * 45.0f;
            a.rotation = a.vx < 0.0f ? ny + 180.0f : -ny;
        }
        benchmark::DoNotOptimize(arrows.data());
    }
}

}  // namespace

BENCHMARK(BM_RotateLiveArrows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainArrowLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The strings must match the names of the registered functions.
    return terrarch::bench::RunWithRatios(argc, argv, {{"RotateLiveArrows", "BM_RotateLiveArrows", "BM_PlainArrowLoop"}});
}
