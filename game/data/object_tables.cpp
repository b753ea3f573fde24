// Lookups of the object and plant tables.
#include <algorithm>

#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

// Scans in table order, so of two rows with the same type the earlier one wins. The result refers
// to a row inside data_ and must not outlive the database.
const ObjectParametersVo& ObjectParametersDatabase::Get(EObjectType type) const {
    for (const auto& row : data_.parameters)
        if (row.type == type) return row;
    throw std::runtime_error(
        fmt::format("[{}] No parameters for type {}.", "ObjectParametersDatabase", EnumToString(type)));
}

// An unknown type already throws in Get, before levelIndex is looked at.
EConsumeFoodStrategy ObjectParametersDatabase::GetObjectComposition(EObjectType type, int levelIndex) const {
    return CheckedAt(Get(type).levelParameters, levelIndex, "ObjectParametersDatabase").compositionType;
}

EObjectSize ObjectParametersDatabase::GetObjectSize(EObjectType type, int levelIndex) const {
    return CheckedAt(Get(type).levelParameters, levelIndex, "ObjectParametersDatabase").objectSize;
}

const PlacementParametersVo& PlacementParametersDatabase::Get(EObjectType type) const {
    for (const auto& row : data_.parameters)
        if (row.type == type) return row;
    throw std::runtime_error(fmt::format("[{}] No parameters for object type {}",
                                         "PlacementParametersDatabase", EnumToString(type)));
}

namespace {
template <typename Row>
void SortByPlantType(std::vector<Row>& rows) {
    // Subtracting 1 on both sides leaves the order unchanged; it mirrors the index used by the Get
    // methods. Stability keeps rows of equal type in table order. A None row gets key -1, sorts
    // first and moves every plant one place up.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return static_cast<int>(a.type) - 1 < static_cast<int>(b.type) - 1;
    });
}
}  // namespace

// Has to run before Get, which finds a plant by position and not by comparing types.
void PlantPrefabsDatabase::Initialize() {
    SortByPlantType(data_.plants);
}

const std::vector<SpriteId>& PlantPrefabsDatabase::Get(EObjectType type, int level) const {
    // Bush (1) reads element 0 and Straw (7) element 6. This holds only with exactly one row per
    // plant kind: a missing or doubled row shifts those after it. The signed arithmetic turns None
    // into -1 instead of a huge index.
    const PlantVo& plant = CheckedAt(data_.plants, static_cast<long long>(type) - 1, "PlantPrefabsDatabase");
    return CheckedAt(plant.sprites, level, "PlantPrefabsDatabase").variants;
}

void PlantsParametersDatabase::Initialize() {
    SortByPlantType(data_.plants);
}

// Needs the sorted rows as well: the row's own type is not compared with the requested one.
const PlantParametersVo& PlantsParametersDatabase::Get(EObjectType type) const {
    return CheckedAt(data_.plants, static_cast<long long>(type) - 1, "PlantsParametersDatabase");
}

// Matches on the row's spreadType, so this table needs no sorting and its rows may come in any
// order.
const PlantSpreadVo& PlantsSpreadDatabase::Get(ESpreadType type) const {
    for (const auto& row : data_.plantSpreads)
        if (row.spreadType == type) return row;
    throw std::runtime_error(
        fmt::format("[{}] No spread setting for {}", "PlantsSpreadDatabase", EnumToString(type)));
}

}  // namespace terrarch::data::Impls
