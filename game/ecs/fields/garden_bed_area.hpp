// GardenBedArea: one garden bed of a settlement, the rectangle its units turn into farmland.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "game/core/rect_points.hpp"

namespace terrarch::world::settlements {

/// Settlements hold their beds by reference: a copy of a settlement's list shares the bed objects.
class GardenBedArea {
  public:
    GardenBedArea() = default;
    explicit GardenBedArea(core::RectPoints zone) : Zone(zone) {}

    core::RectPoints Zone;          // the bed's tiles
    bool IsCompleted = false;       // every tile of the zone that can be farmland is
    std::int32_t CurrentIndex = 0;  // next tile to convert, row by row over the zone

    /// Two beds are one when their zones are.
    friend bool operator==(const GardenBedArea& a, const GardenBedArea& b) { return a.Zone == b.Zone; }
    /// "Zone: ..., IsCompleted: False, CurrentIndex: 0".
    std::string ToString() const {
        return fmt::format("{}: {}, {}: {}, {}: {}", "Zone", Zone.ToString(), "IsCompleted",
                           IsCompleted ? "True" : "False", "CurrentIndex", CurrentIndex);
    }
};

}  // namespace terrarch::world::settlements
