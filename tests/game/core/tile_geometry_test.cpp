// Tile coordinates, rectangles of tiles and ellipses: wrap-around, rounding, hashing, order and overlap.
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

#include "game/core/ellipse.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"

namespace terrarch::core {
namespace {

using V = Vector2Short;

// Pins down the exact numeric behaviour of Vector2Short, RectPoints and Ellipse at the edges of
// their ranges. Tile coordinates are 16-bit and wrap around instead of saturating, and RectPoints
// derives its corners and indices from them, so the wrap shows up there as well. The tests are
// independent of one another, and many run a table of inputs with hand-worked results. Hashes are
// compared with fixed values or a recomputed formula, so changing the hash breaks them even if
// equality still holds.
TEST(Vector2Short, ArithmeticWrapsAtSixteenBits) {
    struct Case {
        V got, expected;
    };
    // Results are reduced modulo 65536 into the signed range: 300 * 300 = 90000 becomes 24464, and
    // 3 * 40000 = 120000 becomes -11072. Negating -32768 gives 32768, which wraps back to -32768.
    const Case cases[] = {
        {V(32767, 0) + V(1, 0), V(-32768, 0)},
        {-V(-32768, 5), V(-32768, -5)},
        {V(-32768, 0) - V(1, 0), V(32767, 0)},
        {V(300, -2) * V(300, 3), V(static_cast<std::int16_t>(90000 & 0xFFFF), -6)},
        {V(2, 3) * 40000,
         V(static_cast<std::int16_t>(80000 & 0xFFFF), static_cast<std::int16_t>(120000 & 0xFFFF))},
        {V(70000, -70000), V(4464, -4464)},
        {V(Int2{65537, -1}), V(1, -1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.got.ToString();
}

TEST(Vector2Short, MixedArithmeticKeepsOrWrapsByKind) {
    // With a Vector2Int on either side the result is 32-bit, so 70000 survives.
    EXPECT_EQ((Vector2Int{40000, 1}) + V(30000, 1), (Vector2Int{70000, 2}));
    EXPECT_EQ(V(30000, 0) + (Vector2Int{30000, 0}), (Vector2Int{60000, 0}));
    EXPECT_EQ(V(1, 2) - (Vector2Int{3, 3}), (Vector2Int{-2, -1}));
    // With an Int2 the result is a Vector2Short again: 70000 wraps to 4464.
    EXPECT_EQ((Int2{40000, 1}) + V(30000, 1), V(70000 - 65536, 2));
    EXPECT_EQ(V(30000, 0) + (Int2{30000, 0}), V(60000 - 65536, 0));
    EXPECT_EQ(V(5, 5) - (Int2{7, 1}), V(-2, 4));
    EXPECT_EQ(V(3, 4) * (Int2{2, 3}), V(6, 12));
}

TEST(Vector2Short, MinMaxAndClamp) {
    // Each axis is compared on its own, so the result can mix both inputs.
    EXPECT_EQ(V::Min(V(1, 9), V(4, -2)), V(1, -2));
    EXPECT_EQ(V::Max(V(1, 9), V(4, -2)), V(4, 9));
    V v(10, -10);
    v.Clamp(V(0, 0), V(5, 5));
    EXPECT_EQ(v, V(5, 0));
    V inverted(3, 3);
    // The value 3 is below the minimum 8 and above the maximum 2; the result 2 fixes which bound
    // is applied last.
    inverted.Clamp(V(8, 8), V(2, 2));  // min above max: max wins
    EXPECT_EQ(inverted, V(2, 2));
    V scaled(2, -3);
    scaled.Scale(V(4, 5));
    EXPECT_EQ(scaled, V(8, -15));
}

TEST(Vector2Short, LengthsAndDistanceUseTheWrappedDifference) {
    EXPECT_EQ(V(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(V(3, 4).magnitude(), 5.0f);
    // The difference -32768 - 32767 = -65535 wraps to 1 before the length is taken, so opposite
    // ends of the range count as neighbours.
    EXPECT_FLOAT_EQ(V::Distance(V(-32768, 0), V(32767, 0)), 1.0f);
    // Each square is 2^30; their sum 2^31 does not fit a signed 32-bit integer and wraps to its
    // minimum.
    EXPECT_EQ(V(-32768, -32768).sqrMagnitude(), INT32_MIN);
    // A zero vector has no direction and yields zero instead of dividing by its length.
    EXPECT_EQ(V(0, 0).normalized(), (Vector2{0.0f, 0.0f}));
    const Vector2 n = V(3, -4).normalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, -0.8f);
}

TEST(Vector2Short, RoundingRules) {
    struct Case {
        Vector2 in;
        // Expected results for the default mode, for AwayFromZero, for floor and for ceil, in that
        // order.
        V even, away, floor, ceil;
    };
    const Case cases[] = {
        {{2.5f, -2.5f}, V(2, -2), V(3, -3), V(2, -3), V(3, -2)},
        {{1.5f, -1.5f}, V(2, -2), V(2, -2), V(1, -2), V(2, -1)},
        {{0.5f, -0.5f}, V(0, 0), V(1, -1), V(0, -1), V(1, 0)},
        {{254.5f, 3.49f}, V(254, 3), V(255, 3), V(254, 3), V(255, 4)},
        {{32768.0f, 65536.4f}, V(-32768, 0), V(-32768, 0), V(-32768, 0), V(-32768, 1)},
    };
    for (const auto& c : cases) {
        // Without a mode argument, halves go to the even neighbour: 2.5 gives 2 but 1.5 also gives
        // 2.
        EXPECT_EQ(V::RoundToInt(c.in), c.even) << c.in.x;
        EXPECT_EQ(V::RoundToInt(c.in, MidpointRounding::AwayFromZero), c.away) << c.in.x;
        EXPECT_EQ(V::FloorToInt(c.in), c.floor) << c.in.x;
        // Rounding comes first and the wrap second: 65536.4 rises to 65537 and then wraps to 1.
        EXPECT_EQ(V::CeilToInt(c.in), c.ceil) << c.in.x;
    }
    // Values beyond 32 bits (and NaN) take the processor's conversion result instead of undefined behaviour.
    EXPECT_EQ(V::RoundToInt({NAN, 1e20f}), V(0, 0));
}

TEST(Vector2Short, HashEqualityAndText) {
    // Both values fit x times 33 combined with y: 33 and 2 give 35, -33 and 0 give -33.
    EXPECT_EQ(V(1, 2).GetHashCode(), 35);
    EXPECT_EQ(V(-1, 0).GetHashCode(), -33);
    EXPECT_EQ(V::Comparer.GetHashCode(V(1, 2)), 35);
    EXPECT_TRUE(V::Comparer.Equals(V(7, 7), V(7, 7)));
    EXPECT_EQ(V(3, -2).ToString(), "(3, -2)");
    // The repeated (1, 2) is dropped, while the swapped (2, 1) counts as a different tile.
    std::unordered_set<V> set{V(1, 2), V(2, 1), V(1, 2)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(static_cast<Vector3>(V(4, -5)), (Vector3{4.0f, -5.0f, 0.0f}));
    EXPECT_EQ(static_cast<Vector3Int>(V(4, -5)), (Vector3Int{4, -5, 0}));
}

TEST(RectPoints, DerivedValuesWrap) {
    const RectPoints r(2, 3, 4, 5);
    // The maximum is the last tile inside, not the one after it: 2 + 4 - 1 = 5.
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMax(), 7);
    EXPECT_EQ(r.max(), V(5, 7));
    // The centre is measured over the full size, 2 + 4 / 2 = 4, so it may fall between tiles.
    EXPECT_EQ(r.center(), (Vector2{4.0f, 5.5f}));
    EXPECT_EQ(r.Points(), 20);
    const RectPoints edge(32767, 0, 2, 1);
    // 32767 + 2 - 1 = 32768 wraps below the minimum, so no x lies between the two bounds and even
    // the rectangle's own corner is outside.
    EXPECT_EQ(edge.xMax(), -32768);
    for (const V p : {V(32767, 0), V(-32768, 0), V(0, 0)})
        EXPECT_FALSE(edge.Contains(p)) << p.ToString();
}

TEST(RectPoints, IndexerRunsRowByRowFromTheBottom) {
    const RectPoints r(0, 0, 3, 2);
    const std::vector<V> expected{V(0, 0), V(1, 0), V(2, 0), V(0, 1), V(1, 1), V(2, 1)};
    for (int i = 0; i < r.Points(); ++i)
        EXPECT_EQ(r[i], expected[static_cast<std::size_t>(i)]) << i;
    const RectPoints offset(-5, 10, 2, 2);
    // Index 3 at width 2 is column 1 of row 1, added to the corner (-5, 10).
    EXPECT_EQ(offset[3], V(-4, 11));
    EXPECT_EQ(offset[-1], V(-4, 9));  // floor division: index −1 is the last tile of the row below
    const RectPoints huge(0, 0, 32767, 32767);
    // 16777215 = 512 * 32767 + 511, hence column 511 of row 512. From 2^24 upward a float can no
    // longer hold every integer, so the two sides of that limit are checked separately.
    EXPECT_EQ(huge[(1 << 24) - 1], V(511, 512));    // integer division
    EXPECT_EQ(huge[1 << 24], V(512, 512));          // float quotient from here on
    EXPECT_EQ(RectPoints(3, 3, 0, 2)[0], V(3, 3));  // zero width: the quotient is NaN, still defined
}

TEST(RectPoints, ContainmentOverlapAndEmptiness) {
    const RectPoints a(0, 0, 3, 3);
    EXPECT_TRUE(a.Overlaps(RectPoints(2, 0, 3, 3)));
    // The first rectangle ends at column 2, so one starting at column 3 touches it without sharing
    // a tile.
    EXPECT_FALSE(a.Overlaps(RectPoints(3, 0, 3, 3)));
    EXPECT_TRUE(RectPoints::One.Overlaps(RectPoints::One));
    EXPECT_TRUE(a.Contains(V(2, 2)));
    EXPECT_FALSE(a.Contains(V(3, 0)));
    EXPECT_TRUE(a.Contains(Vector2Int{0, 2}));
    EXPECT_FALSE(a.Contains(Int2{-1, 0}));
    EXPECT_TRUE(a.Contains(RectPoints(1, 1, 2, 2)));
    EXPECT_TRUE(RectPoints(1, 1, 2, 2).IsInside(a));
    // This one covers tiles 1 to 2 and shares the outer rectangle's last row and column, which the
    // strict form refuses. A single tile at (1, 1) keeps clear of every edge.
    EXPECT_FALSE(RectPoints(1, 1, 2, 2).IsInsideStrict(a));
    EXPECT_TRUE(RectPoints(1, 1, 1, 1).IsInsideStrict(a));

    const RectPoints negative(0, 0, -1, 5);
    // A negative width is not reported as empty, although no tile is inside: xMax is 0 - 1 - 1 =
    // -2, below x.
    EXPECT_FALSE(negative.IsEmpty());
    EXPECT_FALSE(negative.Contains(V(0, 0)));
    EXPECT_FALSE(negative.Contains(V(-1, 0)));
    EXPECT_TRUE(RectPoints(4, 4, 0, 3).IsEmpty());
}

TEST(RectPoints, IntersectClampMoveExpand) {
    // Rectangles that do not meet give a zero size at the larger corner, not a negative size.
    EXPECT_EQ(RectPoints::IntersectUnsafe({0, 0, 3, 3}, {5, 5, 2, 2}), RectPoints(5, 5, 0, 0));
    EXPECT_EQ(RectPoints::IntersectUnsafe({0, 0, 4, 4}, {2, 1, 5, 2}), RectPoints(2, 1, 2, 2));
    // With no tile to clamp to, the result is the rectangle's own corner.
    EXPECT_EQ(RectPoints::Clamp({4, 4, 0, 0}, V(9, 9)), V(4, 4));
    // The upper limit is the last tile inside, so 9 becomes 2 and not 3.
    EXPECT_EQ(RectPoints::Clamp({0, 0, 3, 3}, V(-4, 9)), V(0, 2));
    EXPECT_EQ(RectPoints::Moved({1, 1, 2, 3}, V(32767, -1)), RectPoints(-32768, 0, 2, 3));
    // The border is added on both sides: x goes from 2 to 1 and the width from 4 to 6. A negative
    // border shrinks in the same way.
    EXPECT_EQ(RectPoints::ExpandBorders({2, 3, 4, 5}, V(1, 2)), RectPoints(1, 1, 6, 9));
    RectPoints shrink(0, 0, 6, 6);
    shrink.ExpandBorders(V(-1, -1));
    EXPECT_EQ(shrink, RectPoints(1, 1, 4, 4));
}

TEST(RectPoints, NormalizedPositions) {
    const RectPoints r(2, 4, 5, 1);
    EXPECT_EQ(RectPoints::NormalizedToPoint(r, {0.0f, 0.0f}), (Vector2{2.0f, 4.0f}));
    // The value 1 maps to the last tile, 2 + 5 - 1 = 6, not to the outer edge at 7.
    EXPECT_EQ(RectPoints::NormalizedToPoint(r, {1.0f, 1.0f}), (Vector2{6.0f, 4.0f}));
    // x is (4 - 2) / (6 - 2) = 0.5.
    EXPECT_EQ(RectPoints::PointToNormalized(r, {4.0f, 100.0f}), (Vector2{0.5f, 0.0f}));  // one tile high: 0
    EXPECT_EQ(RectPoints::PointToNormalized(r, {-10.0f, 4.0f}), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(RectPoints::IntersectionPoint(r, V(20, -3)), (Vector2{6.0f, 4.0f}));
}

TEST(RectPoints, HashAndText) {
    EXPECT_EQ(RectPoints(1, 2, 3, 4).ToString(), "(x:1, y:2, width:3, height:4)");
    // Repeats the low 16 bits in both halves, so -2 becomes 0xFFFEFFFE. Unsigned arithmetic keeps
    // the overflow in the steps below well defined.
    auto h = [](std::uint32_t v) { return (v & 0xFFFFu) | ((v & 0xFFFFu) << 16); };
    std::uint32_t expected = h(1);
    expected = expected * 397u ^ h(static_cast<std::uint32_t>(-2));
    expected = expected * 397u ^ h(3);
    expected = expected * 397u ^ h(4);
    // The fields enter in the order x, y, width, height; swapping two of them would change the
    // hash.
    EXPECT_EQ(RectPoints::Comparer.GetHashCode({1, -2, 3, 4}), static_cast<std::int32_t>(expected));
    std::unordered_set<RectPoints> set{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 2}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Ellipse, ContainmentAreaCircumference) {
    // The last two arguments are full width and height, so the half axes are 2 and 1.
    const Ellipse e(0.0f, 0.0f, 4.0f, 2.0f);
    EXPECT_TRUE(e.Contains(2.0f, 0.0f));  // border included
    EXPECT_TRUE(e.Contains({0.0f, -1.0f}));
    // Inside the bounding box but outside the curve: 1.5² / 4 + 0.8² = 1.2025, above 1.
    EXPECT_FALSE(e.Contains(1.5f, 0.8f));
    // With zero width not even the centre is inside.
    EXPECT_FALSE(Ellipse(0.0f, 0.0f, 0.0f, 2.0f).Contains(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(e.Area(), 4.0f * 2.0f * 3.1415927f * 0.25f);
    EXPECT_NEAR(Ellipse(0.0f, 0.0f, 2.0f, 2.0f).Circumference(), 2.0f * 3.1415927f, 1e-5f);
    EXPECT_NEAR(e.Circumference(), 9.6884f, 1e-3f);
}

TEST(Ellipse, EqualityTreatsNaNAsEqualAndHashesZerosAlike) {
    // Plain float comparison would call NaN unequal to itself, so an ellipse holding one would not
    // equal its own copy.
    EXPECT_TRUE(Ellipse(NAN, 1, 2, 3).Equals(Ellipse(NAN, 1, 2, 3)));
    EXPECT_FALSE(Ellipse(0, 1, 2, 3) == Ellipse(0, 1, 2, 4));
    // 0 and -0 compare equal but differ in their bits, so hashing the raw bits would give equal
    // ellipses different hashes.
    EXPECT_EQ(Ellipse(0.0f, 1, 2, 3).GetHashCode(), Ellipse(-0.0f, 1, 2, 3).GetHashCode());
    Ellipse moved;
    moved.Set({1.0f, 2.0f}, {3.0f, 4.0f});
    // Moves the ellipse and keeps the size from Set, 3 by 4.
    moved.SetPosition(5.0f, 6.0f);
    EXPECT_TRUE(moved.Equals(Ellipse(5.0f, 6.0f, 3.0f, 4.0f)));
}

}  // namespace
}  // namespace terrarch::core
