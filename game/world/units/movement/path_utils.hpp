// PathUtils: the one rule that says whether a unit of a move type may enter a tile; the path search, the
// wander points and the walkability queries all ask it.
#pragma once

#include <cstdint>

#include "game/data/tile_type.hpp"

namespace terrarch::world::units {

struct PathUtils {
    /// A tile type forbidden by `notAllowedTileType` (its bit, taken modulo 64) may be entered only under a
    /// building whose layers meet `allowException` (a bridge over water); any other tile may be entered
    /// unless its building's layers meet `denyException` (a wall). It takes the forbidden mask itself
    /// (`MovingLayersVo::notAllowedForMove`), not its complement `MovingLayersVo::AllowForMove()`, which
    /// the wander jobs carry instead.
    static constexpr bool AllowForMove(data::ETileType tileType, std::int64_t notAllowedTileType,
                                       std::int64_t allowException, std::int64_t denyException,
                                       std::int64_t buildingLayerMask) {
        const auto bit = static_cast<std::uint32_t>(tileType) & 63u;
        const bool forbidden = ((static_cast<std::uint64_t>(notAllowedTileType) >> bit) & 1u) != 0;
        return forbidden ? (allowException & buildingLayerMask) != 0 : (denyException & buildingLayerMask) == 0;
    }
};

}  // namespace terrarch::world::units
