// The building tables read by object-type range.
#include "game/data/building_parameters.hpp"

#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

// Finds building rows by position: BuildingRangeOf turns an object type into an array and an
// index, and CheckedAt fetches the element. The other methods of the parameters class go through
// GetParameter and so share its ranges and its exception for an index outside the array. The type
// stored in a row is not compared with the one asked for, so row order must follow the enum
// values.
const BuildingParametersVo& BuildingParametersDatabase::GetParameter(EObjectType type) const {
    constexpr std::string_view kClass = "BuildingParametersDatabase";
    const BuildingRangeSlot slot = BuildingRangeOf(type);
    switch (slot.range) {
        case EBuildingRange::Environment:
            return CheckedAt(data_.parametersEnvironment, slot.index, kClass);
        case EBuildingRange::Floor:
            return CheckedAt(data_.parametersFloor, slot.index, kClass);
        case EBuildingRange::Wall:
            return CheckedAt(data_.parametersWall, slot.index, kClass);
        case EBuildingRange::Building:
            break;
    }
    // Type 405 reads element 5 here. Values outside the special ranges arrive here too, so 1199
    // asks for element 799.
    return CheckedAt(data_.parametersBuilding, slot.index, kClass);
}

std::int32_t BuildingParametersDatabase::GetBuildingLayerMask(EObjectType buildingType) const {
    return GetParameter(buildingType).buildingLayerMask;
}

const BuildingParametersLevelVo& BuildingParametersDatabase::GetBuildingLevel(EObjectType buildingType,
                                                                              int level) const {
    return CheckedAt(GetParameter(buildingType).levels, level, "BuildingParametersDatabase");
}

core::RectPoints BuildingParametersDatabase::GetPlacementArea(EObjectType buildingType) const {
    return GetParameter(buildingType).placementArea;
}

bool BuildingParametersDatabase::HasLevel(EObjectType buildingType, int level) const {
    // Only the level is answered with false; a type without a row still throws from GetParameter.
    // With three levels, 0 to 2 give true.
    return level >= 0 && static_cast<std::size_t>(level) < GetParameter(buildingType).levels.size();
}

const BuildingParametersVo& BuildingParametersDatabase::Get(EObjectType buildingType) const {
    return GetParameter(buildingType);
}

EBuildingGroup BuildingGroupDatabase::Get(EObjectType buildingType) const {
    // No split into ranges here: type 403 reads element 3, and a floor type such as 800 would ask
    // for element 400.
    return CheckedAt(data_.settings, static_cast<long long>(buildingType) - 400, "BuildingGroupDatabase")
        .objectGroup;
}

const BuildingBehaviourVo& BuildingBehaviourParametersDatabase::GetBehaviour(EObjectType buildingType) const {
    constexpr std::string_view kClass = "BuildingBehaviourParametersDatabase";
    // With false, types 600 to 799 count as buildings, so 650 reads element 250 of the building
    // array.
    const BuildingRangeSlot slot = BuildingRangeOf(buildingType, false);
    switch (slot.range) {
        case EBuildingRange::Floor:
            return CheckedAt(data_.parametersFloor, slot.index, kClass).behaviour;
        case EBuildingRange::Wall:
            return CheckedAt(data_.parametersWall, slot.index, kClass).behaviour;
        // Takes the Building range; Environment cannot occur with the flag above.
        default:
            return CheckedAt(data_.parametersBuilding, slot.index, kClass).behaviour;
    }
}

}  // namespace terrarch::data::Impls
