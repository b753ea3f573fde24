// BuildingZone: the land one building (or garden bed) of a settlement blocks and the land it adds.
#pragma once

#include <string>

#include <fmt/format.h>

#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"

namespace terrarch::world::settlements {

/// A value: a copy of a settlement's grid copies its zones.
struct BuildingZone {
    BuildingZone() = default;
    BuildingZone(core::RectPoints occupied, core::RectPoints settlement, core::Vector2Short anchor = {})
        : OccupiedArea(occupied), SettlementArea(settlement), Position(anchor) {}

    core::RectPoints OccupiedArea;    // cells other buildings keep clear of
    core::RectPoints SettlementArea;  // cells that count as the settlement's land
    core::Vector2Short Position;      // the anchor cell; identifies the zone for removal

    friend bool operator==(const BuildingZone&, const BuildingZone&) = default;
    /// "OccupiedArea: ..., SettlementArea: ...".
    std::string ToString() const {
        return fmt::format("OccupiedArea: {}, SettlementArea: {}", OccupiedArea.ToString(),
                           SettlementArea.ToString());
    }
};

}  // namespace terrarch::world::settlements
