// Sprite packs and the animations that show them: attack and skill passes, idle, walking, frame loops.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/rx/reactive_property.hpp"
#include "engine/scene/quaternion.hpp"
#include "game/core/sprite_animations.hpp"
#include "game/data/unit_enums.hpp"
#include "tests/game/core/animation_fixture.hpp"

namespace terrarch::core {
namespace {

using data::ELookDirection;
using engine::scene::Quaternion;

// Sprite packs are checked first as plain lookups, then through the animations that play them on a
// renderer. The animation tests share a fixture that steps time, two looks and two reactive
// properties; setting a property is how a test changes the look or direction under a running
// animation. Sprite names are built from look, pack and frame, so the name on show tells which
// pack is playing and how far it has come. Attack and skill run once and complete, while walking,
// interacting and frame pack animations loop until stopped.
TEST(SpritePacks, FramesOutsideAPackAreEmpty) {
    auto pack = testing::AnimationFixture::MakePack("f", {0.5f});
    EXPECT_EQ(pack->GetFrame(0).duration, 0.5f);
    // Index 1 is just past the single frame. Players may ask beyond either end and get an empty
    // frame, not an exception.
    for (const int index : {-1, 1, 100}) {
        EXPECT_EQ(pack->GetFrame(index).sprite, nullptr);
        EXPECT_EQ(pack->GetFrame(index).duration, 0.0f);
    }
    EXPECT_EQ(EmptySpritePack::Instance().GetFrame(0).sprite, nullptr);
    EXPECT_EQ(EmptySpritePack::Instance().DefaultSprite(), nullptr);
}

TEST(SpritePacks, MovePacksByDirection) {
    UnitSpritePack look;
    look.upMovePack = testing::AnimationFixture::MakePack("up", {});
    look.rightMovePack = testing::AnimationFixture::MakePack("right", {});
    look.downMovePack = testing::AnimationFixture::MakePack("down", {});
    EXPECT_EQ(look.GetMovePackByDirection(ELookDirection::Down), look.downMovePack.get());
    EXPECT_EQ(look.GetMovePackByDirection(ELookDirection::Up), look.upMovePack.get());
    EXPECT_EQ(look.GetMovePackByDirection(ELookDirection::Right), look.rightMovePack.get());
    // Left has no pack of its own and shares the one for right.
    EXPECT_EQ(look.GetMovePackByDirection(ELookDirection::Left), look.rightMovePack.get());
    // A value that is none of the four directions must throw rather than fall back to some pack.
    try {
        (void)look.GetMovePackByDirection(static_cast<ELookDirection>(4));
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("direction"), std::string::npos);
    }
    // attack and spell fall back to the empty pack
    EXPECT_EQ(&look.AttackPack(), &EmptySpritePack::Instance());
    EXPECT_EQ(&look.SpellPack(), &EmptySpritePack::Instance());
}

// The look starts as null, so an animation played before a test sets one has nothing to show.
// Names read as look, pack, frame: "aattack3" is frame 3 of the attack pack in the first look.
struct SpriteAnimationTest : testing::AnimationFixture {
    engine::rx::ReactiveProperty<const UnitSpritePack*> pack{nullptr};
    engine::rx::ReactiveProperty<ELookDirection> direction{ELookDirection::Down};
    UnitSpritePack first = MakeLook("a");
    UnitSpritePack second = MakeLook("b");

    // Brings an angle above 180 to its negative equal, so 345 reads as -15 and tilts to either
    // side can be compared by size.
    float SignedZ() const {
        const float z = transform.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static UnitSpritePack MakeLook(const std::string& prefix) {
        UnitSpritePack look;
        look.idleSprite = MakeSprite(prefix + "idle");
        look.upMovePack = MakePack(prefix + "up", {0.1f, 0.1f});
        look.rightMovePack = MakePack(prefix + "right", {0.1f, 0.1f});
        look.downMovePack = MakePack(prefix + "down", {0.1f, 0.1f});
        // The uneven durations add up to 0.7 seconds and put the frame changes at 0.1, 0.3 and
        // 0.4, which the times in the tests below rely on.
        look.attackPack = MakePack(prefix + "attack", {0.1f, 0.2f, 0.1f, 0.3f});
        look.spellPack = MakePack(prefix + "spell", {0.1f, 0.2f, 0.1f, 0.3f});
        return look;
    }
};

TEST_F(SpriteAnimationTest, AttackAndSkillPassesTakeTheirFramesTime) {
    pack.Set(&first);
    AnimalAttackAnimation attack(transform, renderer, pack);
    AnimalSkillAnimation skill(transform, renderer, pack);
    for (IAnimation* animation : {static_cast<IAnimation*>(&attack), static_cast<IAnimation*>(&skill)}) {
        // An animation that has not been played yet counts as complete.
        EXPECT_TRUE(animation->IsComplete());
        animation->Play();
        EXPECT_FALSE(animation->IsComplete());
        // Stops one frame short of the full 0.7 seconds; the two frames after it step clearly past
        // the end, so the check does not hang on rounding at the exact edge.
        RunFor(0.7 - kFrame);
        EXPECT_FALSE(animation->IsComplete());
        RunFrames(2);
        EXPECT_TRUE(animation->IsComplete());
    }
    EXPECT_EQ(Shown(), "aspell3");
}

TEST_F(SpriteAnimationTest, AttackShowsEachFrameInTurnAndStandsUpAtTheEnd) {
    pack.Set(&first);
    transform.SetLocalEulerAngles({0, 0, 30});
    AnimalAttackAnimation attack(transform, renderer, pack);
    attack.Play();
    // Each sample time lies between two frame changes. A frame's sprite appears at the start of
    // its duration here, unlike in the walking loop further down.
    RunUntil(0.05);
    EXPECT_EQ(Shown(), "aattack0");
    RunUntil(0.15);
    EXPECT_EQ(Shown(), "aattack1");
    RunUntil(0.35);
    EXPECT_EQ(Shown(), "aattack2");
    RunUntil(0.45);
    EXPECT_EQ(Shown(), "aattack3");
    EXPECT_FALSE(attack.IsComplete());
    RunUntil(0.75);
    EXPECT_TRUE(attack.IsComplete());
    // The 30 degree turn set before Play is cleared by the end of the pass.
    EXPECT_EQ(transform.LocalRotation(), Quaternion::Identity());
    // the pass is over: a new look does not play it again
    pack.Set(&second);
    RunFor(0.2);
    EXPECT_TRUE(attack.IsComplete());
    EXPECT_EQ(Shown(), "aattack3");
}

TEST_F(SpriteAnimationTest, ANewLookRestartsTheAttackWithItsFrames) {
    pack.Set(&first);
    AnimalAttackAnimation attack(transform, renderer, pack);
    attack.Play();
    RunFor(0.5);
    // Half a second in, the first look is on its last frame. The change starts the pass over with
    // the new look's frame 0 and a full 0.7 seconds to run.
    pack.Set(&second);
    RunFrames(1);
    EXPECT_EQ(Shown(), "battack0");
    RunFor(0.6);
    EXPECT_FALSE(attack.IsComplete());
    RunFor(0.1 + kFrame);
    EXPECT_TRUE(attack.IsComplete());
}

TEST_F(SpriteAnimationTest, StopEndsAttackWithItsEndStepAndSkillWithout) {
    pack.Set(&first);
    AnimalAttackAnimation attack(transform, renderer, pack);
    transform.SetLocalEulerAngles({0, 0, 30});
    attack.Play();
    RunFor(0.15);
    // Stopped at 0.15, during frame 1, the attack still jumps to its last sprite and stands
    // upright.
    attack.Stop();
    EXPECT_TRUE(attack.IsComplete());
    EXPECT_EQ(Shown(), "aattack3");
    EXPECT_EQ(transform.LocalRotation(), Quaternion::Identity());

    AnimalSkillAnimation skill(transform, renderer, pack);
    transform.SetLocalEulerAngles({0, 0, 30});
    skill.Play();
    RunFor(0.15);
    skill.Stop();
    EXPECT_TRUE(skill.IsComplete());
    // The skill stays where it was stopped, on frame 1 and still turned.
    EXPECT_EQ(Shown(), "aspell1");
    EXPECT_NE(transform.LocalRotation(), Quaternion::Identity());
    pack.Set(&second);  // no longer followed
    RunFor(0.2);
    EXPECT_EQ(Shown(), "aspell1");
}

TEST_F(SpriteAnimationTest, ALookWithoutAnAttackPackEndsAtOnceShowingNothing) {
    UnitSpritePack bare = MakeLook("c");
    bare.attackPack = nullptr;
    pack.Set(&bare);
    // Something must be on show beforehand, or the clearing of the sprite by the empty pack could
    // not be noticed.
    renderer.SetSprite(MakeSprite("before"));
    AnimalAttackAnimation attack(transform, renderer, pack);
    attack.Play();
    RunFrames(1);
    EXPECT_TRUE(attack.IsComplete());
    EXPECT_EQ(Shown(), "none");
}

TEST_F(SpriteAnimationTest, IdleShowsTheIdleSpriteOfEachLook) {
    // Play has to bring the object back to its local origin, even while there is no look to show.
    transform.SetLocalPosition({0, 2, 0});
    ChangeSpriteAnimation idle(transform, renderer, pack);
    idle.Play();
    EXPECT_EQ(Shown(), "none");  // no look yet
    EXPECT_EQ(transform.LocalPosition(), (engine::scene::Vector3{0, 0, 0}));
    pack.Set(&first);
    EXPECT_EQ(Shown(), "aidle");
    // Ends the subscription to the look, so the second look set next leaves the sprite as it is.
    idle.Stop();
    pack.Set(&second);
    EXPECT_EQ(Shown(), "aidle");
}

TEST_F(SpriteAnimationTest, WalkingFollowsTheLookAndTheDirection) {
    pack.Set(&first);
    MovingAnimation moving(renderer, pack, direction);
    moving.Play();
    EXPECT_EQ(Shown(), "adowndefault");
    // a frame's sprite shows once its duration has passed
    RunFrames(1);
    EXPECT_EQ(Shown(), "adowndefault");
    RunFor(0.1);
    EXPECT_EQ(Shown(), "adown0");
    RunFor(0.1);
    EXPECT_EQ(Shown(), "adown1");
    RunFor(0.1);
    EXPECT_EQ(Shown(), "adown0");  // looped

    pack.Set(&second);
    // A change of look or direction shows the new pack's default sprite at once, with no frame run
    // in between, and the loop begins again from there.
    EXPECT_EQ(Shown(), "bdowndefault");
    direction.Set(ELookDirection::Left);
    EXPECT_EQ(Shown(), "brightdefault");
    pack.Set(&first);
    EXPECT_EQ(Shown(), "arightdefault");
    RunFor(0.15);
    EXPECT_EQ(Shown(), "aright0");

    moving.Stop();
    pack.Set(&second);
    direction.Set(ELookDirection::Up);
    // Long enough for several frame changes, so an unchanged sprite shows that the loop has ended
    // as well as both subscriptions.
    RunFor(0.3);
    EXPECT_EQ(Shown(), "aright0");
}

TEST_F(SpriteAnimationTest, AttackAfterWalkingStopsTheWalk) {
    TweenAnimator animator;
    animator.AddState("Moving", std::make_unique<MovingAnimation>(renderer, pack, direction))
        .AddState("Attack", std::make_unique<AnimalAttackAnimation>(transform, renderer, pack));
    animator.SetActive(true);
    pack.Set(&first);
    animator.Play("Moving");
    RunFor(0.25);
    animator.Play("Attack");
    // The attack needs 0.7 seconds. A walk still running would change the sprite every 0.1 seconds
    // and replace the attack's last one.
    RunFor(1.0);
    EXPECT_EQ(Shown(), "aattack3");
}

TEST_F(SpriteAnimationTest, InteractingLoopsTheFixedDirectionWithoutTheDefaultSprite) {
    pack.Set(&first);
    renderer.SetSprite(MakeSprite("before"));
    UnitFramePackAnimation interacting(renderer, pack, ELookDirection::Right);
    interacting.Play();
    // With no default sprite, the previous one stays until the first frame's 0.1 seconds have
    // passed.
    EXPECT_EQ(Shown(), "before");
    RunFor(0.15);
    EXPECT_EQ(Shown(), "aright0");
    // The new look is taken up in the same fixed direction, and its frame 0 shows after another
    // 0.1 seconds.
    pack.Set(&second);
    RunFor(0.15);
    EXPECT_EQ(Shown(), "bright0");
    interacting.Stop();
    RunFor(0.3);
    EXPECT_EQ(Shown(), "bright0");
}

TEST_F(SpriteAnimationTest, FramePackLoopKeepsTheLastSpriteAfterStop) {
    // Each sprite waits for its own duration: f0 comes at 0.2, f1 at 0.6, and f0 again at 0.8 once
    // the loop has waited another 0.2.
    auto frames = MakePack("f", {0.2f, 0.4f});
    FramePackAnimation loopAnimation(renderer, *frames);
    loopAnimation.Play();
    RunUntil(0.1);
    EXPECT_EQ(Shown(), "none");
    RunUntil(0.3);
    EXPECT_EQ(Shown(), "f0");
    RunUntil(0.65);
    EXPECT_EQ(Shown(), "f1");
    // with the loop the last sprite stays through the first frame's wait
    RunUntil(0.75);
    EXPECT_EQ(Shown(), "f1");
    RunUntil(0.85);
    EXPECT_EQ(Shown(), "f0");
    loopAnimation.Stop();
    RunFor(0.5);
    EXPECT_EQ(Shown(), "f0");
    // Stopping a loop does not make it complete, so IsComplete cannot be used to tell that it was
    // stopped.
    EXPECT_FALSE(loopAnimation.IsComplete());
}

TEST_F(SpriteAnimationTest, BuildingTiltsTowardsTheWork) {
    auto frames = MakePack("w", {0.1f, 0.3f, 0.3f});
    // Two frames are too few for the build animation, and it refuses such a pack on construction
    // rather than in the middle of playing.
    EXPECT_THROW(HumanBuildAnimation(transform, renderer, *MakePack("short", {0.1f, 0.1f})),
                 std::invalid_argument);
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        renderer.SetFlipX(flipped);
        // The clock runs on from the first pass into the second, so the times below are counted
        // from this start.
        const double start = loop.GetClock().Time();
        HumanBuildAnimation build(transform, renderer, *frames);
        build.Play();
        RunUntil(start + 0.1);
        EXPECT_EQ(Shown(), "w0");
        RunUntil(start + 0.55);  // the wait of frame 1, then most of the tilt over frame 1's duration
        EXPECT_EQ(Shown(), "w1");
        // An unflipped sprite tilts to negative z and a flipped one to positive z. Folding the
        // sign lets both passes check the same range, close to but not beyond 15 degrees.
        EXPECT_GT(flipped ? SignedZ() : -SignedZ(), 12.0f);
        EXPECT_LE(flipped ? SignedZ() : -SignedZ(), 15.0f);
        RunUntil(start + 0.88);  // back upright
        EXPECT_LT(std::fabs(SignedZ()), 1.0f);
        build.Stop();
        // The running animation is merely close to upright at this point; Stop sets the rotation
        // to exactly none.
        EXPECT_EQ(transform.LocalRotation(), Quaternion::Identity());
    }
}

TEST_F(SpriteAnimationTest, DeathIdleLiesOnItsSide) {
    AnimalDeathIdleAnimation lying(transform);
    lying.Play();
    // The size of the angle is compared because 180 and -180 describe the same turn.
    EXPECT_NEAR(std::fabs(transform.LocalEulerAngles().z), 180.0f, 1e-3f);
    lying.Stop();
    EXPECT_FALSE(lying.IsComplete());
}

}  // namespace
}  // namespace terrarch::core
