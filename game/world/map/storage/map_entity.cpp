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
    width_ = static_cast<std::size_t>(width);
    count_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    mapRect_ = map_.RectPoints();
}

MapEntity MapEntityHolder::GetEntityOrEmpty(core::Vector2Short p) const {
    return mapRect_.Contains(p) ? GetEntity(p) : MapEntity::Empty;
}

void MapEntityHolder::GetEntitiesByRect(core::RectPoints rect, std::vector<MapEntity>& list) const {
    if (rect.width <= 0 || rect.height <= 0) return;
    list.reserve(list.size() + static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (std::int32_t y = rect.y; y <= rect.yMax(); ++y) {
        TERRARCH_ASSERT(rect.x >= 0 && rect.xMax() < mapRect_.width && y >= 0 &&
                            static_cast<std::size_t>(rect.xMax()) + static_cast<std::size_t>(mapRect_.width) * y <
                                count_,
                        fmt::format("[MapEntityHolder] Row {} from {} to {} lies off the {} handles of a map {} wide", y,
                                    rect.x, rect.xMax(), count_, mapRect_.width));
        for (std::int32_t x = rect.x; x <= rect.xMax(); ++x)
            list.emplace_back(core::Vector2Short(x, y), map_);
    }
}

}  // namespace terrarch::world::map::Impls
