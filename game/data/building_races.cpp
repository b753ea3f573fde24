// Who belongs to which race, and which buildings produce which units.
#include "game/data/building_races.hpp"

#include <algorithm>

#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

// Answers race and production lookups by scanning the loaded tables from the front, so the first
// matching row wins. The building table stores no race number: a row's position is its race, and
// GetRace and GetRaceBuildings both depend on that order. The lookups that return references point
// into data_ or at a static empty list, so they stay valid as long as the database does.
ERaceType BuildingRaceDatabase::GetRace(EObjectType objectType) const {
    for (std::size_t i = 0; i < data_.raceBuildings.size(); ++i) {
        const auto& buildings = data_.raceBuildings[i].buildings;
        // A type listed in rows 1 and 3 gives race 1, because the scan stops at the lower index.
        if (std::find(buildings.begin(), buildings.end(), objectType) != buildings.end())
            return EnumFromNumber<ERaceType>(static_cast<long long>(i));
    }
    return ERaceType::None;
}

const std::vector<EObjectType>& BuildingRaceDatabase::GetRaceBuildings(ERaceType raceType) const {
    return CheckedAt(data_.raceBuildings, ToUnderlying(raceType), "BuildingRaceDatabase").buildings;
}

ERaceType UnitRaceDatabase::GetRace(EObjectType unitType) const {
    for (const auto& row : data_.settings)
        if (row.type == unitType) return row.raceType;
    return ERaceType::None;
}

const std::vector<ProducingUnit>& UnitProducingBuildingDatabase::GetBuilding(EObjectType buildingType,
                                                                             int level) const {
    static const std::vector<ProducingUnit> kNone;
    // An unknown building gives the empty list, but a known one is settled by its first row: a
    // level beyond that row goes to CheckedAt and no later row is tried.
    for (const auto& row : data_.settings)
        if (row.buildingType == buildingType)
            return CheckedAt(row.levels, level, "UnitProducingBuildingDatabase").units;
    return kNone;
}

const std::vector<ProducingUnit>& UnitProducingBuildingDatabase::GetUnitsByEra(EObjectType buildingType,
                                                                              EEraType era) const {
    static const std::vector<ProducingUnit> kNone;
    for (const auto& row : data_.settings)
        if (row.buildingType == buildingType)
            return CheckedAt(row.eras, ToUnderlying(era), "UnitProducingBuildingDatabase").units;
    return kNone;
}

// Searches in reverse, from unit to building. The argument is the unit's level, while the returned
// Level is the building's: a level 2 unit listed under levels[0] gives Level 0. Units listed only
// under eras are not found.
UnitProducingBuilding UnitProducingBuildingDatabase::FindBuilding(EObjectType unitType, int level) const {
    for (const auto& row : data_.settings)
        for (std::size_t j = 0; j < row.levels.size(); ++j)
            for (const auto& unit : row.levels[j].units)
                if (unit.objectType == unitType && unit.level == level)
                    return {row.buildingType, static_cast<std::int32_t>(j)};
    return {};
}

}  // namespace terrarch::data::Impls
