// The cells of a grid over the world and the buckets their lists share: the renderers' grid and any grid
// that must find the same things near a camera's view work them out alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace terrarch::engine::render {

/// The cell holding world coordinate `v` in cells `cellSize` wide; clamped, so any float gives a valid int.
inline int WorldCellOf(float v, float cellSize) {
    const float c = std::floor(v / cellSize);
    return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

/// The bucket of cell (cx, cy) among `buckets`, a power of two.
inline std::size_t WorldCellBucket(int cx, int cy, std::size_t buckets) {
    std::uint32_t h =
        static_cast<std::uint32_t>(cx) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cy) * 0x85EBCA77u;
    h ^= h >> 15;
    return h & (buckets - 1);
}

}  // namespace terrarch::engine::render
