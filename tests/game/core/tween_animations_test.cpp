// Tween-based animations on the virtual clock: durations, end states, Stop and the landing dust.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/quaternion.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/tween_animations.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "tests/game/core/animation_fixture.hpp"

namespace terrarch::core {
namespace {

using engine::scene::Quaternion;
using engine::scene::Vector2;
using engine::scene::Vector3;

/// Remembers every effect asked for.
class RecordingParticles final : public world::tools::IParticleEffectService {
  public:
    // One call to Play, kept in call order.
    struct Played {
        data::EParticleEffectType type;
        Vector2 position;
    };
    // Hands out the same completion for every call; it belongs to the recorder, so the recorder
    // must outlive whoever holds the reference.
    Completable& Play(data::EParticleEffectType type, Vector2 position) override {
        played.push_back({type, position});
        return completion;
    }
    void Stop(data::EParticleEffectType, Vector2) override {}

    std::vector<Played> played;
    Completable completion;
};

struct TweenAnimationTest : testing::AnimationFixture {
    RecordingParticles particles;
    int completions = 0;

    // Adds one to completions for every signal, across all runs of the animation. The handler
    // captures the fixture, so it must not fire after the test has ended.
    void Count(IAnimation& animation) {
        animation.OnComplete().Subscribe([this] { ++completions; });
    }
};

// For unit quaternions the dot product is the cosine of half the angle between them: equal turns
// give 1 or -1, and turns 90 degrees apart give about 0.71.
bool SameRotation(Quaternion a, Vector3 euler) {
    const Quaternion b = Quaternion::Euler(euler);
    // q and -q are the same turn
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1.0f) < 1e-4f;  // within about 1.6 degrees
}

struct TweenCase {
    const char* name;
    // Builds the animation on the fixture's own transform when called, so the table can be written
    // before any pose is reset.
    std::function<std::unique_ptr<ATweenAnimation>(TweenAnimationTest&)> make;
    double seconds;
    Vector3 endEuler;  // local rotation at the end
};

TEST_F(TweenAnimationTest, EachTweenEndsInItsTimeAtItsEndState) {
    const TweenCase cases[] = {
        {"appear",
         [](auto& t) { return std::make_unique<AnimalAppearAnimation>(t.transform, t.particles); },
         0.2,
         {0, 0, 0}},
        {"death",
         [](auto& t) { return std::make_unique<AnimalDeathAnimation>(t.transform); },
         1.0,
         {0, 0, 180}},
        {"destroy", [](auto& t) { return std::make_unique<DestroyAnimation>(t.transform); }, 2.0, {90, 0, 0}},
        {"plant appear",
         [](auto& t) { return std::make_unique<PlantAppearAnimation>(t.transform); },
         1.25,
         {0, 0, 0}},
        {"plant interact",
         [](auto& t) { return std::make_unique<PlantInteractAnimation>(t.transform); },
         0.95,
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one transform, and the death and destroy rows leave it turned by 180 and
        // 90 degrees.
        transform.SetLocalRotation(Quaternion::Identity());
        transform.SetLocalPosition({0, 0, 0});
        completions = 0;
        auto animation = c.make(*this);
        Count(*animation);
        // An animation that has not been played yet counts as complete.
        EXPECT_TRUE(animation->IsComplete());
        animation->Play();
        EXPECT_FALSE(animation->IsComplete());
        // Stops one frame short of the stated duration; the two frames below then cross it. A
        // tween that ends a frame too early or too late fails on one side or the other.
        RunFor(c.seconds - kFrame);
        EXPECT_FALSE(animation->IsComplete());
        EXPECT_EQ(completions, 0);
        RunFrames(2);
        EXPECT_TRUE(animation->IsComplete());
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(SameRotation(transform.LocalRotation(), c.endEuler));
        EXPECT_TRUE(engine::scene::ApproxEqual(transform.LocalPosition(), {0, 0, 0}));
    }
}

TEST_F(TweenAnimationTest, AppearFallsFromAboveAndRaisesDustOnceWhereItLands) {
    auto& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetPosition({3, 5, 0});
    // With false the local position is kept, so the object moves along with its new parent.
    transform.SetParent(&parent.GetTransform(), false);
    transform.SetLocalPosition({1, 1, 0});  // the animation puts it back at its place
    AnimalAppearAnimation appear(transform, particles);
    appear.Play();
    // The start height is set by Play itself, before any frame has run.
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, AnimalAppearAnimation::SPAWN_HEIGHT);
    EXPECT_TRUE(particles.played.empty());
    // Longer than the 0.2 s fall, so a second puff of dust would also have been recorded.
    RunFor(0.3);
    ASSERT_EQ(particles.played.size(), 1u);
    EXPECT_EQ(particles.played[0].type, data::EParticleEffectType::Dust);
    // The landing spot is in world space: local (0, 0) under a parent at (3, 5). The local (1, 1)
    // set above would have given (4, 6).
    EXPECT_FLOAT_EQ(particles.played[0].position.x, 3.0f);
    EXPECT_FLOAT_EQ(particles.played[0].position.y, 5.0f);
    EXPECT_EQ(transform.LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweenAnimationTest, StoppingAppearHalfWayLandsAtOnceAndSignalsOnce) {
    AnimalAppearAnimation appear(transform, particles);
    Count(appear);
    appear.Play();
    // Half of the 0.2 s fall, so the object is still in the air when it is stopped.
    RunFor(0.1);
    EXPECT_GT(transform.LocalPosition().y, 0.5f);
    // Stopping jumps to the end pose instead of freezing the fall, and it counts as completion.
    appear.Stop();
    EXPECT_EQ(transform.LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(appear.IsComplete());
    // Neither a second Stop nor the time at which the fall would have ended may signal again.
    appear.Stop();
    RunFor(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, DeactivatingTheAnimatorEndsAShakeAtOnce) {
    TweenAnimator animator;
    // The animator takes ownership; the reference returned by Play below points into it.
    animator.AddState("PlantInteract", std::make_unique<PlantInteractAnimation>(transform));
    animator.SetActive(true);
    IAnimation& shake = animator.Play("PlantInteract");
    Count(shake);
    // About the middle of the 0.95 s shake, when the plant is tilted.
    RunFor(0.5);
    EXPECT_FALSE(SameRotation(transform.LocalRotation(), {0, 0, 0}));
    // Has the effect of a Stop: the rotation goes back to upright and completion is signalled
    // without another frame.
    animator.SetActive(false);
    EXPECT_TRUE(SameRotation(transform.LocalRotation(), {0, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, PlantAppearStartsLyingFlat) {
    PlantAppearAnimation appear(transform);
    appear.Play();
    // Read before any frame has run, so Play must set the lying pose itself.
    EXPECT_TRUE(SameRotation(transform.Rotation(), {90, 0, 0}));
    RunUntil(0.5);
    EXPECT_TRUE(SameRotation(transform.Rotation(), {0, 0, 0}));
    RunUntil(0.63);  // the end of the first swing is at 0.65
    // Slightly before the end of the swing the angle is already within the tolerance of
    // SameRotation.
    EXPECT_TRUE(SameRotation(transform.Rotation(), {0, 0, -20}));
}

TEST_F(TweenAnimationTest, ARestartReportsOnlyTheNewRun) {
    AnimalDeathAnimation death(transform);
    Count(death);
    death.Play();
    RunFor(0.5);
    death.Play();
    // 1.4 s after the first Play but 0.9 s after the second. The first run of 1.0 s would have
    // signalled by now if the restart had not dropped it.
    RunFor(0.9);
    EXPECT_EQ(completions, 0);
    // Brings the second run to 1.1 s, past its end.
    RunFor(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, DestroyingTheObjectEndsTheRunQuietly) {
    DestroyAnimation destroy(transform);
    Count(destroy);
    destroy.Play();
    RunFor(0.5);
    // Takes the transform away a quarter of the way into the 2 s animation.
    scene.DestroyImmediate(object);
    RunFrames(1);
    // The run is over, yet no completion is signalled, so code waiting for the signal alone does
    // not hear of the destruction.
    EXPECT_TRUE(destroy.IsComplete());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace terrarch::core
