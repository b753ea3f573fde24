// The walks along the landscape ladder.
#include "game/world/map/storage/tile_layers_service.hpp"

namespace terrarch::world::map::Impls {

// The walks compare by value and count listed entries, so the ladder must ascend; a type that is not
// listed (a snow or grass type) steps to the next listed value.
bool TileLayersService::TryGetUpperLayer(data::ETileType& type, int step) const {
    const data::ETileType start = type;
    int s = step;
    for (const data::ETileType e : layersDatabase_.TileLayers()) {
        if (e <= start) continue;
        type = e;
        if (--s == 0) return true;
    }
    return s != step;
}

bool TileLayersService::TryGetBottomLayer(data::ETileType& type, int step) const {
    const data::ETileType start = type;
    int s = step;
    const auto& layers = layersDatabase_.TileLayers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (*it >= start) continue;
        type = *it;
        if (--s == 0) return true;
    }
    return s != step;
}

std::vector<data::EObjectType> TileLayersService::CanPlacedOnTile(
    const std::vector<data::EObjectType>& objectTypes, data::ETileType tileType) const {
    std::vector<data::EObjectType> result;
    for (const data::EObjectType type : objectTypes)
        if (CanPlace(type, tileType)) result.push_back(type);
    return result;
}

}  // namespace terrarch::world::map::Impls
