// The per-settlement caches and services the settlement buildings and professions work builds: buildings
// by group, units by profession, what a settlement may build, and which building levels it has unlocked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/core/enum_traits.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/settlements/economy/mirel_value_by_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
class SettlementEntity;
}  // namespace terrarch::ecs::generated

namespace terrarch::world::settlements {

// clang-format off
#define TERRARCH_UNIT_PROFESSION_TYPES(X) X(Worker, 0) X(Warrior, 1)
// clang-format on
TERRARCH_DEFINE_ENUM(EUnitProfessionType, std::int32_t, TERRARCH_UNIT_PROFESSION_TYPES)
#undef TERRARCH_UNIT_PROFESSION_TYPES

using GameEntities = std::vector<ecs::generated::GameEntity*>;
/// A settlement's number of units of each unit type.
using UnitCountByType = MirelValueByType<std::int32_t>;

/// Which settlement has the most units of a profession: the settlement, the count, the profession.
struct CountUnitInSettlementByProfession {
    CountUnitInSettlementByProfession(ecs::core::Uid uid, std::int32_t count, EUnitProfessionType professionType)
        : Uid(uid), Count(count), ProfessionType(professionType) {}
    ecs::core::Uid Uid;
    std::int32_t Count;
    EUnitProfessionType ProfessionType;
};

class ISettlementBuildingGroupCache {
  public:
    virtual ~ISettlementBuildingGroupCache() = default;
    virtual void Register(ecs::core::Uid settlementUid, ecs::generated::GameEntity& buildingEntity) = 0;
    /// The settlement's buildings of the group.
    virtual GameEntities GetBuildingsGroup(ecs::core::Uid settlementUid, data::EBuildingGroup buildingGroup) = 0;
    /// Every building of the type's group, not only those of the type.
    virtual GameEntities GetBuildingsGroupByType(ecs::core::Uid settlementUid, data::EObjectType buildingType) = 0;
    /// Every registered building of the settlement, group after group.
    virtual GameEntities GetBuildings(ecs::core::Uid settlementUid) = 0;
    /// The settlement's warehouses, else its first main hut; possibly none.
    virtual GameEntities GetWarehouse(ecs::core::Uid settlementUid) = 0;
};

class ISettlementUnitProfessionCache {
  public:
    virtual ~ISettlementUnitProfessionCache() = default;
    /// The unit must have InSettlement; it is filed under that settlement.
    virtual void AddUnit(ecs::generated::GameEntity& gameEntity, EUnitProfessionType unitProfessionType) = 0;
    virtual void RemoveUnit(ecs::core::Uid settlementUid, ecs::generated::GameEntity& gameEntity,
                            EUnitProfessionType unitProfessionType) = 0;
    virtual GameEntities GetUnitsWithType(ecs::core::Uid settlementUid, EUnitProfessionType unitProfessionType) = 0;
    /// The first unit of GetUnitsWithType's list that `accept` takes, or nullptr; `accept` changes nothing.
    virtual ecs::generated::GameEntity* FindUnitWithType(ecs::core::Uid settlementUid,
                                                         EUnitProfessionType unitProfessionType,
                                                         bool (*accept)(const ecs::generated::GameEntity& unit)) {
        for (ecs::generated::GameEntity* unit : GetUnitsWithType(settlementUid, unitProfessionType))
            if (accept(*unit)) return unit;
        return nullptr;
    }
    /// Whether the unit could take a job now: it has a brain, no action, and is not inside.
    static bool IsIdle(const ecs::generated::GameEntity& unit);
    /// FindUnitWithType with IsIdle.
    virtual ecs::generated::GameEntity* FindIdleUnitWithType(ecs::core::Uid settlementUid,
                                                             EUnitProfessionType unitProfessionType) {
        return FindUnitWithType(settlementUid, unitProfessionType, &IsIdle);
    }
    /// (unit type, count) of the settlement's unit types in increasing type order; none without units.
    virtual std::vector<UnitCountByType::Entry> GetSettlementUnitsCount(ecs::core::Uid settlementUid) = 0;
    virtual std::int32_t GetSettlementUnitsCount(ecs::core::Uid settlementUid,
                                                 EUnitProfessionType unitProfessionType) = 0;
    /// Every unit of the settlement, profession after profession.
    virtual GameEntities GetSettlementUnits(ecs::core::Uid settlementUid) = 0;
    /// The settlement with the most units of the profession (of equals the later); (Empty, 0) when none has any.
    virtual CountUnitInSettlementByProfession GetMaxUnitsOfType(EUnitProfessionType professionType) = 0;
    /// Forgets every unit and lets go of them.
    virtual void Dispose() = 0;
};

class ISettlementBuildingService {
  public:
    /// Hears a building join (true) or leave (false) its settlement's land.
    using BuildingListener = std::function<void(ecs::generated::GameEntity& building, bool added)>;
    using ListenerId = std::uint64_t;

    virtual ~ISettlementBuildingService() = default;
    /// Whether the settlement may have one more building of the type.
    virtual bool CanBuild(ecs::core::Uid settlementUid, data::EObjectType type) = 0;
    /// Appends the settlement's buildings of the type.
    virtual void GetBuildings(ecs::core::Uid settlementUid, data::EObjectType buildingType, GameEntities& entities) = 0;
    /// The settlement's buildings still under construction; a new list.
    virtual GameEntities GetBuildingsForConstruction(ecs::core::Uid settlementUid) = 0;
    /// The anchor cell for a new building of the type, or none.
    virtual std::optional<core::Vector2Short> GetPositionForBuilding(ecs::core::Uid settlementUid,
                                                                     data::EObjectType buildingType,
                                                                     core::Vector2Short builderPosition) = 0;
    /// The settlement's buildings still under construction.
    virtual std::int32_t GetNotCompletedBuildingCount(ecs::core::Uid settlementUid) = 0;
    virtual void AddBuilding(ecs::generated::SettlementEntity& settlement, ecs::generated::GameEntity& building) = 0;
    /// Counts the building out, and takes its zone off the grid when the settlement has one.
    virtual void RemoveBuilding(ecs::generated::SettlementEntity& settlement, ecs::generated::GameEntity& building) = 0;
    /// Appends the settlement's buildings that may be upgraded.
    virtual void GetBuildingsForUpgrade(ecs::core::Uid settlementUid, GameEntities& entities) = 0;
    virtual ListenerId AddBuildingListener(ecs::core::Uid uid, BuildingListener listener) = 0;
    virtual void RemoveBuildingListener(ecs::core::Uid uid, ListenerId listener) = 0;
};

/// A building type a race has unlocked, up to a level.
struct AvailableBuilding {
    AvailableBuilding() = default;
    explicit AvailableBuilding(data::EObjectType type, std::int32_t level = 0) : Type(type), Level(level) {}
    data::EObjectType Type = data::EObjectType::None;
    std::int32_t Level = 0;
};

class IAvailableBuildingManager {
  public:
    virtual ~IAvailableBuildingManager() = default;
    /// Unlocks the type up to `level` for its race; the highest level ever added stays.
    virtual void AddAvailableBuilding(data::EObjectType buildingType, std::int32_t level) = 0;
    /// Whether the type's race has unlocked it up to `level`.
    virtual bool IsUpgradeAvailable(data::EObjectType buildingType, std::int32_t level) const = 0;
    /// The race's unlocked buildings in unlock order, live; empty for a race that has none.
    virtual std::span<const AvailableBuilding> GetAvailableTechnologies(data::ERaceType raceType) const = 0;
};

/// Which unit types, up to which level, technologies have unlocked for the bots (all races share one list).
class IAvailableUnitManager {
  public:
    virtual ~IAvailableUnitManager() = default;
    /// Unlocks the type up to `level`; a lower level than the unlocked one changes nothing.
    virtual void AddAvailableUnit(data::EObjectType objectType, std::int32_t level) = 0;
    /// Whether the type is unlocked up to `level`; false for a type never unlocked.
    virtual bool IsUnitAvailable(data::EObjectType objectType, std::int32_t level) const = 0;
};

}  // namespace terrarch::world::settlements
