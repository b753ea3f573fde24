// The content comparison of the garden-bed field.
#include "game/persistence/records/record_properties.hpp"

#include <algorithm>

namespace terrarch::persistence {

bool operator==(const IGardenBedProperty& a, const IGardenBedProperty& b) {
    return std::equal(a.GardenBed.begin(), a.GardenBed.end(), b.GardenBed.begin(), b.GardenBed.end(),
                      [](const auto& x, const auto& y) { return x && y ? *x == *y : x == y; });
}

}  // namespace terrarch::persistence
