// The holder of the tile handles.
#include "game/world/map/storage/map_entity.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/vector_room.hpp"

namespace terrarch::world::map::Impls {

// Builds and reads a flat array of tile handles in which tile (x, y) sits at x + width * y.
// Initialize lays the handles down in that order and the lookups compute the same index, so the
// order of its loops must stay. Its arguments must be the sides of the map already built, because
// the row stride comes from map_.RectPoints() and not from them. Bad sides throw before the old
// handles are dropped.
void MapEntityHolder::Initialize(std::int32_t width, std::int32_t height) {
    if (width % 2 != 0 || height % 2 != 0 || width <= 0 || height <= 0) {
        throw std::invalid_argument(fmt::format("[{0}] Map width:{1} and height:{2} must be divisible by two",
                                                "MapEntityHolder", width, height));
    }
    objects_.clear();
    objects_.reserve(static_cast<std::size_t>(width) * height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            objects_.emplace_back(core::Vector2Short(x, y), map_);
    mapRect_ = map_.RectPoints();
}

MapEntity MapEntityHolder::GetEntityOrEmpty(core::Vector2Short p) const {
    return mapRect_.Contains(p) ? GetEntity(p) : MapEntity::Empty;
}

void MapEntityHolder::GetEntitiesByRect(core::RectPoints rect, std::vector<MapEntity>& list) const {
    // A negative side cast to size_t below would turn into a huge count.
    if (rect.width <= 0 || rect.height <= 0) return;
    engine::app::ReserveDoubling(list, list.size() + static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    // the rows lie a map's width apart, each in lines of its own: asked for together first
    if (rect.x >= 0 && rect.y >= 0 && rect.xMax() < mapRect_.width &&
        static_cast<std::size_t>(rect.xMax()) + static_cast<std::size_t>(mapRect_.width) * rect.yMax() <
            objects_.size()) {
        // The test above comes first because forming a pointer outside the array is undefined even
        // if it is never read.
        for (std::int32_t y = rect.y; y <= rect.yMax(); ++y) {
            const MapEntity* row = objects_.data() + rect.x + static_cast<std::ptrdiff_t>(mapRect_.width) * y;
            __builtin_prefetch(row);
            __builtin_prefetch(row + rect.width - 1);
        }
    }
    // the handles lie row by row: each row of the rectangle is one run of them, copied whole
    for (std::int32_t y = rect.y; y <= rect.yMax(); ++y) {
        TERRARCH_ASSERT(rect.x >= 0 && rect.xMax() < mapRect_.width && y >= 0 &&
                            static_cast<std::size_t>(rect.xMax()) + static_cast<std::size_t>(mapRect_.width) * y <
                                objects_.size(),
                        fmt::format("[MapEntityHolder] Row {} from {} to {} lies off the {} handles of a map {} wide", y,
                                    rect.x, rect.xMax(), objects_.size(), mapRect_.width));
        // On a map 8 wide, a 3 by 2 rectangle at (2, 1) copies handles 10 to 12, then 18 to 20.
        const auto first = objects_.begin() + (static_cast<std::ptrdiff_t>(rect.x) +
                                               static_cast<std::ptrdiff_t>(mapRect_.width) * y);
        list.insert(list.end(), first, first + rect.width);
    }
}

}  // namespace terrarch::world::map::Impls
