// RectPoints: the tile indexer, intersections, clamping and normalized positions.
#include "game/core/rect_points.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace terrarch::core {

using tile_math::InverseLerp;

// Works on inclusive tile corners in 32-bit or float arithmetic; RectPoints results then wrap to
// 16 bits. FloatRow serves the indexer's unusual inputs, flooring so that index -1 at width 4
// lands in row -1, column 3.
std::int32_t RectPoints::FloatRow(std::int32_t index) const {
    return tile_math::TruncateToInt32(std::floor(static_cast<float>(index) / static_cast<float>(width)));
}

RectPoints RectPoints::IntersectUnsafe(const RectPoints& a, const RectPoints& b) {
    const std::int32_t ix = std::max<std::int32_t>(a.xMin(), b.xMin());
    const std::int32_t iy = std::max<std::int32_t>(a.yMin(), b.yMin());
    // Inclusive maxima need the + 1: columns 0–4 and 3–9 share 4 - 3 + 1 = 2. A gap goes negative
    // and becomes 0.
    const std::int32_t w = std::max<std::int32_t>(std::min<std::int32_t>(a.xMax(), b.xMax()) - ix + 1, 0);
    const std::int32_t h = std::max<std::int32_t>(std::min<std::int32_t>(a.yMax(), b.yMax()) - iy + 1, 0);
    return {ix, iy, w, h};
}

Vector2Short RectPoints::Clamp(const RectPoints& r, Vector2Short v) {
    // The minimum is applied last, so it wins when width 0 puts xMax below xMin.
    return {std::max<std::int32_t>(r.xMin(), std::min<std::int32_t>(v.x, r.xMax())),
            std::max<std::int32_t>(r.yMin(), std::min<std::int32_t>(v.y, r.yMax()))};
}

RectPoints RectPoints::ExpandBorders(const RectPoints& rect, Vector2Short expandSize) {
    // Doubled because the origin also moves back: x 5, width 3 grown by 2 covers 3 to 9.
    return {rect.x - expandSize.x, rect.y - expandSize.y, rect.width + 2 * expandSize.x,
            rect.height + 2 * expandSize.y};
}

Vector2 RectPoints::NormalizedToPoint(const RectPoints& r, Vector2 n) {
    const float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    // `n` is not limited here, so values outside [0, 1] extrapolate.
    return {x0 + (x1 - x0) * n.x, y0 + (y1 - y0) * n.y};
}

Vector2 RectPoints::PointToNormalized(const RectPoints& r, Vector2 p) {
    return {InverseLerp(r.xMin(), r.xMax(), p.x), InverseLerp(r.yMin(), r.yMax(), p.y)};
}

Vector2 RectPoints::IntersectionPoint(const RectPoints& r, Vector2Short position) {
    // The limiting happens in normalized space: on columns 2–6, x 9 becomes 1, then 6.
    return NormalizedToPoint(r, PointToNormalized(r, position));
}

std::string RectPoints::ToString() const {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", x, y, width, height);
}

}  // namespace terrarch::core
