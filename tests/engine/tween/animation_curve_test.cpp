// Keyed Hermite curves: values at and between keys, tangents, and the wrap modes.
#include "engine/tween/animation_curve.hpp"

#include <gtest/gtest.h>

namespace {

using terrarch::engine::tween::AnimationCurve;
using terrarch::engine::tween::Keyframe;
using terrarch::engine::tween::WrapMode;

// Checks curves built from keys of time, value and optional tangents, which are kept sorted by
// time, interpolated between neighbours and continued outside their range by the wrap modes. This
// helper leaves the tangents out, so they are zero and each segment eases in and out of its keys.
AnimationCurve Wave() { return AnimationCurve({{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}); }

TEST(AnimationCurve, FlatTangentsPassThroughTheKeysWithSmoothSteps) {
    const AnimationCurve c = Wave();
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.125f), 1);       // the middle of a smooth step
    EXPECT_FLOAT_EQ(c.Evaluate(0.0625f), 0.3125f);  // 3 s^2 - 2 s^3 at s = 0.25, times 2
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // The first key's out tangent and the second's in tangent are both 1, the slope between the
    // keys, so the cubic becomes a straight line.
    const AnimationCurve line({{0, 0, 0, 1}, {1, 1, 1, 0}});
    for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
}

TEST(AnimationCurve, OnceKeepsTheEndValuesAndLoopRepeats) {
    AnimationCurve c({{0, 1}, {1, 3}});
    c.SetPreWrapMode(WrapMode::Once);
    c.SetPostWrapMode(WrapMode::Once);
    EXPECT_FLOAT_EQ(c.Evaluate(-5), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0001f), 3);
    c.SetPostWrapMode(WrapMode::Loop);
    // The keys span 0 to 1, so time 1.5 wraps to 0.5.
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), c.Evaluate(0.5f));
}

TEST(AnimationCurve, KeysStaySortedAndCopiesAreEqual) {
    AnimationCurve c({{1, 5}, {0, 2}});
    EXPECT_FLOAT_EQ(c[0].value, 2);
    AnimationCurve copy = c;
    EXPECT_EQ(copy, c);
    copy.MoveKey(1, {1, 6});
    EXPECT_NE(copy, c);
    // A curve without keys evaluates to 0, and a lone key gives its value even before its own
    // time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{2, 7}}).Evaluate(0), 7);
}

}  // namespace
