// Test doubles of the tables the settlement services read: building parameters and grid margins by type.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "game/data/building_parameters.hpp"
#include "game/data/settlement_tables.hpp"

namespace terrarch::world::settlements::test {

/// Rows by type; a type without a row throws as the table does.
class FakeBuildingParameters final : public data::IBuildingParametersDatabase {
  public:
    std::map<data::EObjectType, data::BuildingParametersVo> rows;

    data::BuildingParametersVo& Row(data::EObjectType type, core::RectPoints area = {0, 0, 1, 1}) {
        data::BuildingParametersVo& row = rows[type];
        row.type = type;
        row.placementArea = area;
        return row;
    }
    std::int32_t GetBuildingLayerMask(data::EObjectType type) const override { return Get(type).buildingLayerMask; }
    const data::BuildingParametersLevelVo& GetBuildingLevel(data::EObjectType type, int level) const override {
        return Get(type).levels.at(static_cast<std::size_t>(level));
    }
    core::RectPoints GetPlacementArea(data::EObjectType type) const override { return Get(type).placementArea; }
    bool HasLevel(data::EObjectType type, int level) const override {
        return level >= 0 && static_cast<std::size_t>(level) < Get(type).levels.size();
    }
    const data::BuildingParametersVo& Get(data::EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end()) throw std::out_of_range("[FakeBuildingParameters] no row " + data::EnumToString(type));
        return it->second;
    }
};

class FakeGridSettings final : public data::ISettlementGridSettingsDatabase {
  public:
    std::map<data::EObjectType, data::GridSettingsVo> rows;
    const data::GridSettingsVo& Get(data::EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end())
            throw std::out_of_range("GridSettingsVo for " + data::EnumToString(type) + " is not found");
        return it->second;
    }
};

}  // namespace terrarch::world::settlements::test
