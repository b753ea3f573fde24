// The holder of the tile handles.
#include "game/world/map/storage/map_entity.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::world::map::Impls {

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
    // a new list (a unit's first sight) takes its room once instead of doubling up to it
    const std::int32_t columns = std::int32_t{rect.xMax()} - rect.x + 1, rows = std::int32_t{rect.yMax()} - rect.y + 1;
    if (columns > 0 && rows > 0)
        list.reserve(list.size() + static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (std::int32_t y = rect.y; y <= rect.yMax(); ++y)
        for (std::int32_t x = rect.x; x <= rect.xMax(); ++x)
            list.push_back(GetEntity(x, y));
}

}  // namespace terrarch::world::map::Impls
