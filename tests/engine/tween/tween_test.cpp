// Single tweens: timing on the frame clock, completion, killing, delays, unscaled time and dead targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"

namespace terrarch::engine::tween {
namespace {

// Checks single tweens from creation to their end: a tween function registers the tween with the
// live manager and returns a handle, Tick moves the target, and the tween ends by running out, by
// Complete, by Kill, or with its target or manager. Most tests step the manager by hand, so a
// duration of 0.25 seconds is four ticks; one hands it to a FrameLoop to check timing within a
// frame. Where no ease is set, the checks look at end values or loose bounds and not at exact
// midpoints.
constexpr float kTweenStep = 0.0625f;  // exact in binary, so tick counts are exact

struct Fixture : ::testing::Test {
    TweenManager manager;
    scene::Scene scene;
    // Initialised from scene, so it must stay declared below it. manager comes first and is
    // therefore destroyed after the scene.
    scene::Transform& t = scene.CreateObject("t").GetTransform();
    void Ticks(int n, float dt = kTweenStep) {
        for (int i = 0; i < n; ++i)
            manager.Tick(dt, dt);
    }
};

using TweenTest = Fixture;

TEST_F(TweenTest, MovesFromWhereItStartsToItsEnd) {
    t.SetLocalPosition({1, 2, 3});
    int completed = 0;
    // From replaces the current y of 2 as the start value, so the move runs from 4 down to 0.
    Tween move = LocalMoveY(t, 0, 0.5f).From(4).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 4);  // From applies at once
    Ticks(4);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 2);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);  // one axis only
    EXPECT_TRUE(move.IsActive());
    Ticks(4);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    Ticks(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTest, EasesAndKindsOfValue) {
    struct Case {
        Ease ease;
        float atHalf;  // progress at half time
    };
    // The values follow from the ease formulas at 0.5: InQuad gives 0.5 * 0.5 = 0.25, and InExpo
    // gives 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125.
    for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                          Case{Ease::InOutQuad, 0.5f}, Case{Ease::InExpo, 0.03125f}}) {
        // A tween starts from the current value and the round before left x at 3, so without this
        // reset the expected 1 + 2 * atHalf, such as 1.5 for InQuad, would not hold.
        t.SetLocalScale({1, 1, 1});
        ScaleTo(t, {3, 1, 1}, 0.5f).SetEase(c.ease);
        Ticks(4);
        EXPECT_FLOAT_EQ(t.LocalScale().x, 1 + 2 * c.atHalf);
        Ticks(4);
        EXPECT_FLOAT_EQ(t.LocalScale().x, 3);
    }

    scene::Transform& child = scene.CreateObject("child", &t).GetTransform();
    t.SetLocalEulerAngles({0, 0, 90});
    // The child begins at world 90, taken from its parent, so halfway to 180 it is at 135, and its
    // local angle is 135 - 90 = 45.
    Rotate(child, {0, 0, 180}, 0.5f).SetEase(Ease::Linear);  // world rotation, whatever the parent
    Ticks(4);
    EXPECT_NEAR(child.EulerAngles().z, 135, 0.01f);
    EXPECT_NEAR(child.LocalEulerAngles().z, 45, 0.01f);
    Ticks(4);
    EXPECT_NEAR(child.EulerAngles().z, 180, 0.01f);
    LocalRotate(t, {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Ticks(4);
    EXPECT_NEAR(t.LocalEulerAngles().z, 45, 0.01f);

    float value = 10;
    To([&] { return value; }, [&](float v) { value = v; }, 20, 0.25f).SetEase(Ease::Linear);
    Ticks(2);
    EXPECT_FLOAT_EQ(value, 15);
}

TEST_F(TweenTest, CompleteRunsCallbacksAndKillDoesNot) {
    std::vector<std::string> log;
    Tween a =
        MoveX(t, 8, 1).OnStart([&] { log.push_back("a start"); }).OnComplete([&] { log.push_back("a end"); });
    Tween b = MoveZ(t, 5, 1).OnComplete([&] { log.push_back("b end"); });
    Ticks(2);
    a.Complete();
    b.Kill();
    EXPECT_FLOAT_EQ(t.Position().x, 8);
    // Kill leaves z where the two ticks had brought it, neither back at 0 nor on at 5.
    EXPECT_LT(t.Position().z, 5);
    EXPECT_GT(t.Position().z, 0);
    a.Complete();  // ended: nothing more
    b.Complete();
    Ticks(20);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end"}));

    // completing before the first tick starts it and ends it in one go
    Tween c = LocalMoveX(t, -1, 1).OnStart([&] { log.push_back("c start"); });
    // No tick has run yet, so Complete itself must fire OnStart before it writes the end value.
    c.Complete();
    EXPECT_FLOAT_EQ(t.LocalPosition().x, -1);
    EXPECT_EQ(log.back(), "c start");
}

TEST_F(TweenTest, DelaysLoopsAndUnscaledTime) {
    LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetDelay(0.5f);
    // Eight ticks use up the 0.5 second delay exactly and leave nothing for the move; the next two
    // cover half of its 0.25 seconds.
    Ticks(8);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0);
    Ticks(2);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);

    int passes = 0;
    Tween loop = LocalMoveY(t, 1, 0.25f).SetLoops(3).OnComplete([&] { ++passes; });
    // Three passes of four ticks make 12, so after 11 the tween must still be running.
    Ticks(11);
    EXPECT_TRUE(loop.IsActive());
    Ticks(1);
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(passes, 1);  // OnComplete once, after the last loop

    // with the game paused only unscaled tweens move
    t.SetLocalPosition({0, 0, 0});
    LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear);
    LocalMoveY(t, 1, 0.25f).SetEase(Ease::Linear).SetUnscaled();
    // The first argument is scaled time, zero as in a pause, and the second is unscaled time. Two
    // ticks are half of the 0.25 seconds, so y reaches 0.5.
    manager.Tick(0, kTweenStep);
    manager.Tick(0, kTweenStep);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.5f);
}

TEST_F(TweenTest, EndlessTweenCompletesAtTheEndOfItsPass) {
    int done = 0;
    Tween spin = LocalMoveX(t, 2, 0.25f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++done; });
    // With four ticks to a pass, the ninth is a quarter into the third: 0.25 * 2 = 0.5, since each
    // pass starts again from 0.
    Ticks(9);  // into the third pass
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
    // With endless loops there is no last pass to jump to, so Complete goes to the end of the
    // current one and ends the tween.
    spin.Complete();
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
    scene::GameObject& go = scene.CreateObject("doomed");
    auto& renderer = go.AddComponent<render::SpriteRenderer>();
    int done = 0;
    Tween fade = Fade(renderer, 0, 1).OnComplete([&] { ++done; });
    Tween color = ColorTo(renderer, render::Color::Rgb(255, 0, 0), 1).OnComplete([&] { ++done; });
    Tween move = LocalMoveX(go.GetTransform(), 1, 1).OnComplete([&] { ++done; });
    Ticks(2);
    // Values below 255 show that both tweens were writing before their target goes away.
    EXPECT_LT(renderer.GetColor().a, 255);
    EXPECT_LT(renderer.GetColor().g, 255);
    // The renderer reference dangles from here on, so the later checks use only the handles and
    // the counter.
    scene.DestroyImmediate(go);
    color.Complete();  // must not write into the destroyed renderer
    // 2.5 seconds, well past the 1 second durations, so a tween that outlived its target would
    // have completed by now.
    Ticks(40);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(color.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(done, 0);
}

// A stand-in for a canvas group: anything with an alpha can be faded.
struct Group {
    float alpha = 1;
    // Fade reads its start value here and writes through SetAlpha, on a scale of 0 to 1.
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

TEST_F(TweenTest, FadesAnAlphaAndAColourChannel) {
    Group group;
    Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    scene::GameObject& go = scene.CreateObject("sprite");
    auto& renderer = go.AddComponent<render::SpriteRenderer>();
    renderer.SetColor(render::Color{200, 100, 50, 255});
    Fade(renderer, 0.2f, 0.5f);
    // Two tweens write to one renderer, so their alphas are chosen to agree: Fade ends at 0.2 *
    // 255 = 51, and this one carries 51 at both ends.
    ColorTo(renderer, render::Color{0, 100, 250, 51}, 0.5f).From(render::Color{100, 100, 150, 51});
    Ticks(4);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    Ticks(4);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(renderer.GetColor(), (render::Color{0, 100, 250, 51}));
}

TEST(TweenFrameLoop, ATweenMadeDuringAFrameMovesFromTheNext) {
    app::FrameLoop loop;
    TweenManager manager(&loop);
    scene::Scene scene;
    scene::Transform& early = scene.CreateObject("early").GetTransform();
    scene::Transform& late = scene.CreateObject("late").GetTransform();
    const float frame = static_cast<float>(app::FrameLoop::kVirtualFrameSeconds);
    LocalMoveX(early, 1, 10 * frame).SetEase(Ease::Linear);
    auto hook = loop.On(app::Phase::LateUpdate, [&] {
        // The hook runs on later frames too; the check on the count keeps it from making another
        // tween there.
        if (loop.GetClock().FrameCount() == 1) LocalMoveX(late, 1, 10 * frame).SetEase(Ease::Linear);
    });
    loop.RunFrame();
    EXPECT_NEAR(early.LocalPosition().x, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(late.LocalPosition().x, 0);
    loop.RunFrame();
    // One frame of ten, not two: the time of the frame in which the tween was made does not count.
    EXPECT_NEAR(late.LocalPosition().x, 0.1f, 1e-5f);

    loop.GetClock().SetTimeScale(0);
    loop.RunFrame();
    EXPECT_NEAR(late.LocalPosition().x, 0.1f, 1e-5f);
}

TEST(TweenManager, ConstructorsNeedAManager) {
    scene::Scene scene;
    scene::Transform& t = scene.CreateObject("t").GetTransform();
    // A manager still alive from elsewhere would let the next call succeed, so the test stops here
    // if there is one.
    ASSERT_EQ(TweenManager::Current(), nullptr);
    EXPECT_THROW(LocalMoveX(t, 1, 1), std::logic_error);
    // Declared outside the block so that the handle outlives the manager.
    Tween handle;
    {
        TweenManager manager;
        handle = LocalMoveX(t, 1, 1);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());  // gone with its manager
    // A handle whose manager is gone must still accept this call without throwing.
    handle.Complete();
}

}  // namespace
}  // namespace terrarch::engine::tween
