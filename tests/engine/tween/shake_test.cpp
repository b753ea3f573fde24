// Shakes and punches: bounded, fading, repeatable per seed, back at rest when they end, left where they are when killed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"

namespace terrarch::engine::tween {
namespace {

using scene::Vector3;

// Steps shakes and punches tick by tick and checks their offsets from the resting pose: bounded by
// the strength, shrinking, and gone at the end. The tween functions take no manager argument, so a
// TweenManager must be alive before they are called, and here it is seeded before the shake is
// made. This helper returns 40 offsets taken 1/64 second apart. The shake lasts 0.5 seconds, or 32
// steps, so path[31] is its end and the entries after that show the rest pose.
std::vector<Vector3> ShakePath(std::uint32_t seed, int vibrato = 10) {
    TweenManager manager;
    manager.SetRandomSeed(seed);
    scene::Scene s;
    scene::Transform& t = s.CreateObject("camera").GetTransform();
    t.SetLocalPosition({1, 2, 3});
    ShakePosition(t, 0.5f, {2, 2, 0}, vibrato);
    std::vector<Vector3> path;
    for (int i = 0; i < 40; ++i) {
        manager.Tick(1 / 64.0f, 1 / 64.0f);
        path.push_back(t.LocalPosition() - Vector3{1, 2, 3});
    }
    return path;
}

TEST(Shake, StaysWithinItsStrengthFadesAndComesToRest) {
    const std::vector<Vector3> path = ShakePath(7);
    float early = 0, late = 0;  // widest offsets in the first and the last quarter
    for (std::size_t i = 0; i < 32; ++i) {
        const Vector3 o = path[i];
        EXPECT_LE(std::fabs(o.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(o.y), 2.0f + 1e-4f);
        // An axis with zero strength must not move at all, hence no tolerance.
        EXPECT_EQ(o.z, 0.0f);
        if (i < 8) early = std::max(early, o.Magnitude());
        if (i >= 24) late = std::max(late, o.Magnitude());
    }
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(late, early);
    for (std::size_t i = 32; i < path.size(); ++i)
        EXPECT_TRUE(ApproxEqual(path[i], {0, 0, 0}, 1e-5f)) << i;
}

TEST(Shake, SameSeedSamePath) {
    // Each call builds a new manager and scene, so equal paths come from the seed and not from
    // shared state.
    EXPECT_EQ(ShakePath(3), ShakePath(3));
    EXPECT_NE(ShakePath(3), ShakePath(4));
    // a single shake just goes back to rest
    for (const Vector3& o : ShakePath(3, 1))
        EXPECT_TRUE(ApproxEqual(o, {0, 0, 0}, 1e-5f));
}

TEST(Shake, RotationShakesAboutItsAxisAndKillLeavesItWhereItIs) {
    TweenManager manager;
    scene::Scene s;
    scene::Transform& t = s.CreateObject("plant").GetTransform();
    t.SetLocalEulerAngles({0, 0, 30});
    int done = 0;
    Tween shake = ShakeRotation(t, 0.75f, {0, 0, 15}, 10, 90).OnComplete([&] { ++done; });
    float widest = 0;
    // 0.75 seconds are 48 steps; the other 12 check that it stays at rest and that OnComplete does
    // not run again.
    for (int i = 0; i < 60; ++i) {
        manager.Tick(1 / 64.0f, 1 / 64.0f);
        const Vector3 e = t.LocalEulerAngles();
        EXPECT_NEAR(e.x, 0, 1e-3f);
        EXPECT_NEAR(e.y, 0, 1e-3f);
        // remainder folds the difference into -180 to 180, so an angle read as 355 counts as 35
        // below 30, not 325 above it.
        const float off = std::remainder(e.z - 30, 360.0f);
        EXPECT_LE(std::fabs(off), 15.0f + 1e-3f);
        widest = std::max(widest, std::fabs(off));
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(scene::Angle(t.LocalRotation(), scene::Quaternion::Euler(0, 0, 30)), 0, 1e-3f);

    scene::Transform& camera = s.CreateObject("camera").GetTransform();
    Tween second = ShakePosition(camera, 1, {1, 1, 0});
    for (int i = 0; i < 5; ++i)
        manager.Tick(1 / 64.0f, 1 / 64.0f);
    // Stopped after 5 of its 64 steps, in the middle of the shake.
    second.Kill();
    const Vector3 where = camera.LocalPosition();
    manager.Tick(1 / 64.0f, 1 / 64.0f);
    EXPECT_EQ(camera.LocalPosition(), where);
    // Being off the origin shows that the camera did not stand still merely because it had
    // returned to rest.
    EXPECT_GT(where.Magnitude(), 0.0f);
}

TEST(Punch, PushesOutSwingsBackByTheElasticityAndEndsAtTheStart) {
    auto path = [](float elasticity) {
        TweenManager manager;
        scene::Scene s;
        scene::Transform& t = s.CreateObject("arrow").GetTransform();
        t.SetLocalPosition({5, 1, 0});
        PunchPosition(t, {10, 0, 0}, 1.0f, 3, elasticity);
        std::vector<float> xs;
        // The punch takes 16 steps, so entries from index 16 on lie after its end.
        for (int i = 0; i < 20; ++i) {
            manager.Tick(1 / 16.0f, 1 / 16.0f);
            xs.push_back(t.LocalPosition().x - 5);
            EXPECT_EQ(t.LocalPosition().y, 1.0f);
        }
        return xs;
    };
    const std::vector<float> full = path(1.0f);
    const std::vector<float> stiff = path(0.0f);
    // four half-waves over one second: out to nearly the punch in the first, back past the start in the second
    const float furthest = *std::max_element(full.begin(), full.end());
    EXPECT_GT(furthest, 6.0f);
    EXPECT_LE(furthest, 10.0f);
    // The first eight samples cover half a second, which holds the way out and the first swing
    // back.
    EXPECT_LT(*std::min_element(full.begin(), full.begin() + 8), -3.0f);
    // without elasticity it never swings past the start
    EXPECT_GE(*std::min_element(stiff.begin(), stiff.end()), 0.0f);
    // At 0.125 seconds both are still in the first push out, where elasticity makes no difference.
    EXPECT_FLOAT_EQ(stiff[1], full[1]);
    // the swings shrink and it rests at the start when done
    EXPECT_LT(*std::max_element(full.begin() + 8, full.begin() + 16), furthest);
    for (std::size_t i = 16; i < full.size(); ++i) EXPECT_EQ(full[i], 0.0f) << i;
}

TEST(Punch, ScaleSwellsByThePunchOnEveryAxisAndRestsAtTheScaleItHadAtStartUp) {
    TweenManager manager;
    scene::Scene s;
    scene::Transform& t = s.CreateObject("symbol").GetTransform();
    t.SetLocalScale({2, 2, 1});
    t.SetLocalPosition({7, 3, 0});
    PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.3f, 1, 1);
    float largest = 0;
    // Starts above the scales this test reaches, so the first sample replaces it.
    float smallest = 10;
    // 0.3 seconds are about nine steps of 1/30, which leaves a few at rest.
    for (int i = 0; i < 12; ++i) {
        manager.Tick(1 / 30.0f, 1 / 30.0f);
        largest = std::max(largest, t.LocalScale().x);
        smallest = std::min(smallest, t.LocalScale().x);
        // The punch is added to the scale, not multiplied into it: an offset of 0.3 takes x from 2
        // to 2.3 and z from 1 to 1.3.
        EXPECT_NEAR(t.LocalScale().x - 2, t.LocalScale().z - 1, 1e-5f) << "every axis by the same wave";
        EXPECT_EQ(t.LocalPosition().x, 7.0f) << "only the scale moves";
    }
    // one vibrato: out to most of the punch, back below the start, then at rest
    EXPECT_GT(largest, 2.15f);
    EXPECT_LE(largest, 2.3f);
    EXPECT_LT(smallest, 2.0f);
    EXPECT_EQ(t.LocalScale().x, 2.0f);
    EXPECT_EQ(t.LocalScale().z, 1.0f);
}

}  // namespace
}  // namespace terrarch::engine::tween
