// Vector roundings and turns, float and integer rectangle operations, rotations and colour texts.
#include <gtest/gtest.h>

#include "game/core/spatial_extensions.hpp"

namespace terrarch::core {
namespace {

using V = Vector2Short;
namespace VE = VectorExtensions;

// Small value tables pin down the rounding, edge and overflow rules of the spatial helpers. Inputs
// sit on purpose on the borderline: halves, shared edges, zero or negative sizes, values too large
// for 16 bits. Similar helpers are checked side by side because they differ in how they treat the
// same input, so swapping one for another changes results. The functions are called directly and
// share no state between tests.
TEST(VectorExtensions, FloatToTileRoundingsDiffer) {
    struct Case {
        Vector2 in;
        V toShort, roundEven, floor;
    };
    // The three columns part at halves. For 2.5 and -2.5 the first rounds away from zero to 3 and
    // -3, the second goes to the even neighbour, 2 and -2, and the third goes down, 2 and -3.
    const Case cases[] = {
        {{2.5f, -2.5f}, V(3, -3), V(2, -2), V(2, -3)},
        {{-0.5f, 0.5f}, V(-1, 1), V(0, 0), V(-1, 0)},
        {{254.5f, 0.49f}, V(255, 0), V(254, 0), V(254, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VE::ToVector2Short(c.in), c.toShort) << c.in.x;
        EXPECT_EQ(VE::RoundVector2Short(c.in), c.roundEven) << c.in.x;
        EXPECT_EQ(VE::FloorToVector2Short(c.in), c.floor) << c.in.x;
    }
    // The three-component overload sends halves to the even neighbour, so 254.5 gives 254 here but
    // 255 in the table above. The z value is dropped.
    EXPECT_EQ(VE::ToVector2Short(Vector3{254.5f, -3.5f, 99.0f}), V(254, -4));
    EXPECT_EQ(VE::ToVector3Int(Vector2{2.5f, 3.5f}), (Vector3Int{2, 4, 0}));
    EXPECT_EQ(VE::ToVector3Int(Vector3{0.5f, 1.5f, -2.5f}), (Vector3Int{0, 2, -2}));
    EXPECT_EQ(VE::FloorToVector2Int({-0.1f, 7.9f}), (Vector2Int{-1, 7}));
    // Values outside 16 bits wrap instead of clamping: 65537 is 65536 + 1 and becomes 1.
    EXPECT_EQ(VE::ToVector2Short(Vector3Int{65537, -65537, 0}), V(1, -1));
}

TEST(VectorExtensions, TurnsRangesAndOrientation) {
    // A right turn maps (x, y) to (y, -x) and a left turn maps it to (-y, x).
    EXPECT_EQ(VE::Right(Vector2Int{1, 0}), (Vector2Int{0, -1}));
    EXPECT_EQ(VE::Left(Vector2Int{1, 0}), (Vector2Int{0, 1}));
    // Negating -32768 gives 32768, which does not fit in a short and wraps back to -32768.
    EXPECT_EQ(VE::Right(V(-32768, 0)), V(0, -32768));
    EXPECT_EQ(VE::Left(V(3, 4)), V(-4, 3));
    // The upper end is excluded for float ranges but included for integer ranges.
    EXPECT_FALSE(VE::ValueInRange(Vector2{1.0f, 3.0f}, 3.0f));
    EXPECT_TRUE(VE::ValueInRange(Vector2Int{1, 3}, 3));
    EXPECT_TRUE(VE::IsLeft({1.0f, 0.0f}, {0.0f, 1.0f}));
    EXPECT_FALSE(VE::IsLeft({1.0f, 0.0f}, {0.0f, -1.0f}));
    // 2 * 3 - 1 * 1 = 5.
    EXPECT_FLOAT_EQ(VE::Determinant({2.0f, 1.0f}, {1.0f, 3.0f}), 5.0f);
}

TEST(RectExtension, ClosestPointOnBorder) {
    const Rect r{0.0f, 0.0f, 4.0f, 2.0f};
    EXPECT_EQ(RectExtension::GetClosestPointOnRectBorder(r, {10.0f, 1.0f}), (Vector2{4.0f, 1.0f}));
    // The point is clamped to the rectangle, so one that is already inside comes back unchanged
    // instead of moving to an edge.
    EXPECT_EQ(RectExtension::GetClosestPointOnRectBorder(r, {2.0f, 1.0f}), (Vector2{2.0f, 1.0f}));
    EXPECT_EQ(RectExtension::GetClosestPointOnRectBorder(r, {2.0f, -50.0f}), (Vector2{2.0f, 0.0f}));
}

TEST(RectExtension, NormalizedPositions) {
    // The height of zero is deliberate: normalizing y must give 0 rather than divide by zero. In
    // x, (9 - 1) / 4 = 2 is clamped to 1.
    const Rect r{1.0f, 2.0f, 4.0f, 0.0f};
    EXPECT_EQ(RectExtension::NormalizedToPoint(r, {0.5f, 2.0f}), (Vector2{3.0f, 2.0f}));
    EXPECT_EQ(RectExtension::PointToNormalized(r, {9.0f, 5.0f}), (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(RectExtension::GetIntersectionPoint(r, V(-3, 7)), (Vector2{1.0f, 2.0f}));
}

TEST(RectIntExtensions, MaximaAreExclusive) {
    const RectInt r{0, 0, 3, 3};
    EXPECT_FALSE(RectIntExtensions::Contains(r, V(3, 0)));
    EXPECT_TRUE(RectIntExtensions::Contains(r, V(2, 2)));
    // A negative width reaches left from x = 5, so the rectangle covers columns 3 and 4.
    const RectInt negative{5, 0, -2, 1};
    EXPECT_EQ(negative.xMin(), 3);
    EXPECT_EQ(negative.xMax(), 5);
    EXPECT_TRUE(RectIntExtensions::Contains(negative, V(4, 0)));
    EXPECT_FALSE(RectIntExtensions::Contains(negative, V(5, 0)));
    EXPECT_TRUE(RectIntExtensions::Overlaps(r, {2, 2, 2, 2}));
    // Rectangles that merely share the edge x = 3 do not overlap.
    EXPECT_FALSE(RectIntExtensions::Overlaps(r, {3, 0, 2, 2}));
}

TEST(RectIntExtensions, RectangleOperations) {
    // Without common ground the result sits at the larger minima, (5, 5), and its size is held at
    // zero; 3 - 5 would otherwise make it -2.
    EXPECT_EQ(RectIntExtensions::IntersectUnsafe({0, 0, 3, 3}, {5, 5, 2, 2}), (RectInt{5, 5, 0, 0}));
    EXPECT_EQ(RectIntExtensions::IntersectUnsafe({0, 0, 4, 4}, {2, 1, 5, 2}), (RectInt{2, 1, 2, 2}));
    EXPECT_EQ(RectIntExtensions::Moved({1, 2, 3, 4}, {10, -10}), (RectInt{11, -8, 3, 4}));
    EXPECT_EQ(RectIntExtensions::GetArea({0, 0, 3, 4}), 12);
    EXPECT_TRUE(RectIntExtensions::Contains(RectInt{0, 0, 4, 4}, RectInt{0, 0, 4, 4}));
    EXPECT_TRUE(RectIntExtensions::IsInside({0, 0, 4, 4}, {0, 0, 4, 4}));
    // The strict form also rejects a rectangle that touches the outer one's edges.
    EXPECT_FALSE(RectIntExtensions::IsInsideStrict({0, 0, 4, 4}, {0, 0, 4, 4}));
    EXPECT_TRUE(RectIntExtensions::IsInsideStrict({1, 1, 2, 2}, {0, 0, 4, 4}));
    EXPECT_EQ(RectIntExtensions::PointToNormalized({0, 0, 4, 2}, {1.0f, 1.0f}), (Vector2{0.25f, 0.5f}));
    // Clamping may land on the maximum edge, x = 4, although Contains counts that column as
    // outside.
    EXPECT_EQ(RectIntExtensions::GetIntersectionPoint({0, 0, 4, 2}, V(9, -9)), (Vector2{4.0f, 0.0f}));
}

TEST(RotationUtil, DirectionsAndDegrees) {
    struct Case {
        V direction;
        ERotation rotation;
    };
    // A horizontal part wins over a vertical one, as (1, 1) shows. Components are expected to be
    // -1, 0 or 1: (2, 0) matches no side and ends up as Down, just like (0, 0).
    const Case cases[] = {{V(1, 1), ERotation::Right},
                          {V(-1, 1), ERotation::Left},
                          {V(0, 1), ERotation::Up},
                          {V(0, 0), ERotation::Down},
                          {V(2, 0), ERotation::Down}};
    for (const auto& c : cases)
        EXPECT_EQ(RotationUtil::GetRotationByNormalized(c.direction), c.rotation);
    EXPECT_EQ(RotationUtil::RotationToDegrees(ERotation::Right), 0);
    EXPECT_EQ(RotationUtil::RotationToDegrees(ERotation::Down), 270);
}

TEST(ColorExtension, BytesAndHexTexts) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // The product is cut, not rounded: 0.5 * 255 = 127.5 gives 127. Values out of range are
    // clamped, and NaN needs its own answer because converting it to an integer is undefined in
    // C++.
    const Case cases[] = {{0.5f, 127}, {1.0f, 255}, {1.5f, 255}, {-1.0f, 0}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ColorExtension::ToByte(c.in), c.out) << c.in;
    EXPECT_EQ(ColorExtension::ToRgbHex({1.0f, 0.5f, 0.0f, 1.0f}), "#FF7F00");
    EXPECT_EQ(ColorExtension::ToRgbaHex({1.0f, 0.5f, 0.0f, 0.5f}), "#FF7F007F");
    // Three components cannot carry alpha, so 0.4 is lost and the colour comes back opaque.
    EXPECT_EQ(ColorExtensions::ToColor(ColorExtensions::ToVector3({0.1f, 0.2f, 0.3f, 0.4f})),
              (Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

}  // namespace
}  // namespace terrarch::core
