// Who belongs to which race, and which buildings produce which units.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/era_type.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::data {

struct RaceBuildings {
    std::vector<EObjectType> buildings;  // the building types of the race
    TERRARCH_FIELDS(RaceBuildings, buildings)
};

class IBuildingRaceDatabase {
  public:
    virtual ~IBuildingRaceDatabase() = default;
    /// The lowest race whose buildings include the type; None when no race lists it.
    virtual ERaceType GetRace(EObjectType objectType) const = 0;
    virtual const std::vector<EObjectType>& GetRaceBuildings(ERaceType raceType) const = 0;
};

struct UnitRace {
    ERaceType raceType = ERaceType::None;
    EObjectType type = EObjectType::None;  // a unit type
    TERRARCH_FIELDS(UnitRace, raceType, type)
};

class IUnitRaceDatabase {
  public:
    virtual ~IUnitRaceDatabase() = default;
    /// The race of the first row of the unit type; None without a row.
    virtual ERaceType GetRace(EObjectType unitType) const = 0;
};

struct ProducingUnit {
    EObjectType objectType = EObjectType::None;  // the unit produced
    std::int32_t level = 0;                      // its level index
    friend constexpr bool operator==(const ProducingUnit&, const ProducingUnit&) = default;
    TERRARCH_FIELDS(ProducingUnit, objectType, level)
};

struct ProducingBuildingLevel {
    std::vector<ProducingUnit> units;
    TERRARCH_FIELDS(ProducingBuildingLevel, units)
};

struct ProducingBuilding {
    EObjectType buildingType = EObjectType::None;
    std::vector<ProducingBuildingLevel> levels;  // by building level index
    // by era: what the race's people tool places then; apart from `levels`, since the eras outnumber the
    // building's levels and no building level trains these units
    std::vector<ProducingBuildingLevel> eras;
    TERRARCH_FIELDS(ProducingBuilding, buildingType, levels, eras)
};

/// The building that produces a unit, and at which of its level indices (-1 when none does).
struct UnitProducingBuilding {
    EObjectType BuildingType = EObjectType::None;
    std::int32_t Level = -1;
    friend constexpr bool operator==(const UnitProducingBuilding&, const UnitProducingBuilding&) = default;
};

/// A building type with its race; no table holds it.
struct BuildingData {
    EObjectType objectType = EObjectType::None;
    ERaceType raceType = ERaceType::None;
};

class IUnitProducingBuildingDatabase {
  public:
    virtual ~IUnitProducingBuildingDatabase() = default;
    /// The units of element `level` of the first row of the building type; an empty list without a row.
    virtual const std::vector<ProducingUnit>& GetBuilding(EObjectType buildingType, int level) const = 0;
    /// The first building (rows, then level indices, then units, in order) producing that unit level.
    virtual UnitProducingBuilding FindBuilding(EObjectType unitType, int level) const = 0;
    /// The units of element `era` of the first row's eras of the building type; an empty list without a
    /// row. Throws std::out_of_range for an era the row lacks.
    virtual const std::vector<ProducingUnit>& GetUnitsByEra(EObjectType buildingType, EEraType era) const = 0;
};

namespace Impls {

class BuildingRaceDatabase final : public IBuildingRaceDatabase {
  public:
    struct Data {
        std::vector<RaceBuildings> raceBuildings;  // by race, None first
        TERRARCH_FIELDS(Data, raceBuildings)
    };
    static constexpr std::string_view kTable = "building_races";

    explicit BuildingRaceDatabase(Data data) : data_(std::move(data)) {}
    ERaceType GetRace(EObjectType objectType) const override;
    const std::vector<EObjectType>& GetRaceBuildings(ERaceType raceType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class UnitRaceDatabase final : public IUnitRaceDatabase {
  public:
    struct Data {
        std::vector<UnitRace> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "unit_races";

    explicit UnitRaceDatabase(Data data) : data_(std::move(data)) {}
    ERaceType GetRace(EObjectType unitType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class UnitProducingBuildingDatabase final : public IUnitProducingBuildingDatabase {
  public:
    struct Data {
        std::vector<ProducingBuilding> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "unit_producing_buildings";

    explicit UnitProducingBuildingDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<ProducingUnit>& GetBuilding(EObjectType buildingType, int level) const override;
    UnitProducingBuilding FindBuilding(EObjectType unitType, int level) const override;
    const std::vector<ProducingUnit>& GetUnitsByEra(EObjectType buildingType, EEraType era) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
