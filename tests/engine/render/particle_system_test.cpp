// The CPU particle system: emission, gravity and constant velocity, plays and stops, access to live
// particles, drawing through the camera and ticking by the frame loop.
#include "engine/render/particle_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "tests/engine/render/stage.hpp"

namespace terrarch::engine::render {
namespace {

using scene::Vector3;

ParticleSystem& MakeSystem(scene::Scene& scene) {
    return scene.CreateObject("particles").AddComponent<ParticleSystem>();
}

TEST(ParticleSystem, AConstantVerticalVelocityLandsADropExactlyWhenItsLifetimeEnds) {
    scene::Scene scene;
    ParticleSystem& system = MakeSystem(scene);
    system.Main().velocityOverLifetimeEnabled = true;
    system.Main().velocityOverLifetime = {0.0f, 4.0f, 0.0f};
    // drop of 1.1 s aimed at (3, 7): emitted 4.4 below
    system.Emit(EmitParams::At({3.0f, 7.0f - 4.4f, 0.0f}, 1.1f));
    float lastY = 0;
    int frames = 0;
    while (system.ParticleCount() > 0) {
        lastY = system.Particles()[0].position.y;
        system.Simulate(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 33);  // 1.1 s at 30 frames a second (the 34th frame would find it dead)
    EXPECT_NEAR(lastY, 7.0f - 4.0f / 30.0f, 1e-4f);
    EXPECT_FALSE(system.IsPlaying());  // an Emit alone plays nothing
}

TEST(ParticleSystem, FullStrengthGravityCarriesAThrownParticleThroughItsTarget) {
    scene::Scene scene;
    ParticleSystem& system = MakeSystem(scene);
    system.Main().gravityModifier = 1.0f;
    const float t = 0.9f;
    const float g = ParticleSystem::kGravity;
    const Vector3 from{1, 2, 0}, to{6, -1, 0};
    system.Emit(EmitParams::At(from, t, Vector3{(to.x - from.x) / t, (to.y - from.y) / t - g * t / 2, 0}));
    // frames that do not divide the flight: the last step is cut to what is left of the life
    Particle last;
    for (int i = 0; i < 6 && system.ParticleCount() > 0; ++i) {
        system.Simulate(0.2f);
        if (system.ParticleCount() > 0) last = system.Particles()[0];
    }
    system.Simulate(0.2f);
    EXPECT_EQ(system.ParticleCount(), 0u);
    // after 0.8 s, 0.1 s short of the target
    const float at = 0.8f;
    EXPECT_NEAR(last.position.x, from.x + (to.x - from.x) / t * at, 1e-3f);
    EXPECT_NEAR(last.position.y, from.y + ((to.y - from.y) / t - g * t / 2) * at + 0.5f * g * at * at, 1e-3f);
}

TEST(ParticleSystem, PlayEmitsByRateForItsDurationAndStopLetsParticlesLiveOut) {
    scene::Scene scene;
    ParticleSystem& system = MakeSystem(scene);
    system.Main().duration = 0.5f;
    system.Main().rateOverTime = 10.0f;
    system.Main().rateMultiplier = 2.0f;
    system.Main().startLifetime = 1.0f;
    system.Main().maxParticles = 8;
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());
    system.Simulate(0.25f);
    EXPECT_EQ(system.ParticleCount(), 5u);  // 20 a second for 0.25 s
    system.Simulate(0.5f);                  // the duration ends after 0.25 more: 5 more, capped at 8
    EXPECT_EQ(system.ParticleCount(), 8u);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());  // particles alive
    system.Simulate(0.3f);            // the first five die
    EXPECT_EQ(system.ParticleCount(), 3u);
    system.Simulate(1.0f);
    EXPECT_FALSE(system.IsPlaying());

    system.Main().looping = true;
    system.Play();
    system.Simulate(0.1f);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 2u);
    system.Simulate(0.1f);  // stopped: no more emission, the two live on
    EXPECT_EQ(system.ParticleCount(), 2u);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
}

TEST(ParticleSystem, ShapeScaleBoundsEmissionAndLiveParticlesCanBeRewritten) {
    scene::Scene scene;
    ParticleSystem& system = MakeSystem(scene);
    system.GetTransform().SetPosition({10, 20, 0});
    system.Main().shapeScale = {4, 2, 1};
    system.Emit(50);
    for (const Particle& p : system.Particles()) {
        EXPECT_GE(p.position.x, 8.0f);
        EXPECT_LE(p.position.x, 12.0f);
        EXPECT_GE(p.position.y, 19.0f);
        EXPECT_LE(p.position.y, 21.0f);
    }
    std::vector<Particle> copy(100);
    ASSERT_EQ(system.GetParticles(copy), 50u);
    copy[3].rotation = 45.0f;
    system.SetParticles(std::span<const Particle>(copy.data(), 50));
    EXPECT_EQ(system.Particles()[3].rotation, 45.0f);
    system.Particles()[4].rotation = 90.0f;
    EXPECT_EQ(system.Particles()[4].rotation, 90.0f);
}

TEST(ParticleSystem, DrawnAsSquaresThroughTheCamera) {
    testing::Stage stage(8, 8, 1.0f);
    ParticleSystem& system = MakeSystem(stage.scene);
    system.Main().startColor = Color::Rgb(255, 0, 0);
    system.Main().startSize = 2.0f;
    system.Emit(EmitParams::At({1, 1, 0}));
    const std::string picture = stage.Picture({{'r', Color::Rgb(255, 0, 0)}});
    EXPECT_EQ(picture,
              "........\n"
              "........\n"
              "....rr..\n"  // world y 2 down to 0: the world origin is at frame row 4
              "....rr..\n"
              "........\n"
              "........\n"
              "........\n"
              "........\n");
}

// Particles live in world space: those of a system whose object is far from the view are drawn where they
// are, also after the system was drawn idle, cleared or emptied by the end of their lifetimes.
TEST(ParticleSystem, ParticlesOfAFarSystemAreDrawnInView) {
    testing::Stage stage(8, 8, 1.0f);
    ParticleSystem& system = MakeSystem(stage.scene);
    system.GetTransform().SetPosition({500, -9000, 0});
    system.Main().startColor = Color::Rgb(255, 0, 0);
    const std::map<char, Color> palette = {{'r', Color::Rgb(255, 0, 0)}};
    const auto lit = [&] {
        const std::string p = stage.Picture(palette);
        return std::count(p.begin(), p.end(), 'r');
    };
    EXPECT_EQ(lit(), 0);
    system.Emit(EmitParams::At({1, 1, 0}, 0.5f));
    EXPECT_EQ(lit(), 1);
    system.Clear();
    EXPECT_EQ(lit(), 0);
    system.Emit(EmitParams::At({-1, -1, 0}, 0.5f));
    EXPECT_EQ(lit(), 1);
    system.Simulate(1.0f);  // its one particle ends
    EXPECT_EQ(lit(), 0);
    system.Emit(EmitParams::At({2, -2, 0}, 0.5f));
    EXPECT_EQ(lit(), 1);
}

TEST(ParticleSystem, ATurnedParticleIsDrawnAsItsTurnedSquare) {
    testing::Stage stage(8, 8, 1.0f);
    ParticleSystem& system = MakeSystem(stage.scene);
    system.Main().startColor = Color::Rgb(255, 0, 0);
    system.Main().startSize = 4.0f;
    system.Emit(EmitParams::At({0, 0, 0}));
    system.Particles()[0].rotation = 45.0f;  // a diamond: pixel centres with |x| + |y| ≤ 2.83
    const std::string picture = stage.Picture({{'r', Color::Rgb(255, 0, 0)}});
    EXPECT_EQ(picture,
              "........\n"
              "........\n"
              "...rr...\n"
              "..rrrr..\n"
              "..rrrr..\n"
              "...rr...\n"
              "........\n"
              "........\n");
    system.Particles()[0].rotation = 360.0f;  // a whole turn draws the plain square
    EXPECT_EQ(stage.Picture({{'r', Color::Rgb(255, 0, 0)}}),
              "........\n"
              "........\n"
              "..rrrr..\n"
              "..rrrr..\n"
              "..rrrr..\n"
              "..rrrr..\n"
              "........\n"
              "........\n");
}

TEST(ParticleSystem, TheFrameLoopMovesItsParticlesEveryLateUpdate) {
    app::FrameLoop loop(app::ClockMode::Virtual);
    scene::Scene scene("particles", &loop);
    ParticleSystem& system = MakeSystem(scene);
    system.Emit(EmitParams::At({0, 0, 0}, 0.5f, Vector3{3, 0, 0}));
    for (int i = 0; i < 15; ++i)
        loop.RunFrame();
    EXPECT_EQ(system.ParticleCount(), 0u);
    system.Emit(EmitParams::At({0, 0, 0}, 1.0f, Vector3{3, 0, 0}));
    loop.RunFrame();
    ASSERT_EQ(system.ParticleCount(), 1u);
    EXPECT_NEAR(system.Particles()[0].position.x, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace terrarch::engine::render
