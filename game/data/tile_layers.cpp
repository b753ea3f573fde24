// Named sets of tile types.
#include "game/data/tile_layers.hpp"
#include "game/data/json_fields.hpp"

namespace terrarch::data {

// Folds a set of tile types into a cached 32-bit mask and converts the set to and from JSON, where
// only the list is stored.
std::int32_t TileLayers::ComputeFlags() const {
    std::uint32_t mask = 0;
    for (ETileType t : layers)
        mask |= static_cast<std::uint32_t>(TileBit(t));
    _flags = static_cast<std::int32_t>(mask);
    return *_flags;
}

void TileLayers::ReadJson(const nlohmann::json& j, TileLayers& out, JsonReadContext& ctx) {
    ReadJsonValue(j, out.layers, ctx);
    // A mask cached from the previous list would otherwise keep answering Flags and Contains.
    out._flags.reset();
}

nlohmann::json TileLayers::WriteJson(const TileLayers& t) {
    return WriteJsonValue(t.layers);
}

}  // namespace terrarch::data
