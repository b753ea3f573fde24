// The building tables read by object-type range: parameters and levels, groups, and the personality
// weights the settlement bot steers by.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/rect_points.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/object_type.hpp"
#include "game/data/spatial_json.hpp"

namespace terrarch::data {

/// The editor arrays of a table keyed by a building's object type.
enum class EBuildingRange { Building, Environment, Floor, Wall };

/// Which array holds an object type and at which element (the value minus the range's first value).
struct BuildingRangeSlot {
    EBuildingRange range;
    long long index;  // may lie outside the array; readers check it
};

/// 600-799 world features, 800-999 floors, 1000-1198 walls, tested in this order; every other value
/// is read from the building array at value - 400. Without `withEnvironment` the features count as
/// buildings too (the personality table has no feature array).
constexpr BuildingRangeSlot BuildingRangeOf(EObjectType type, bool withEnvironment = true) {
    const long long t = static_cast<long long>(type);
    if (withEnvironment && t >= 600 && t <= 799) return {EBuildingRange::Environment, t - 600};
    if (t >= 800 && t <= 999) return {EBuildingRange::Floor, t - 800};
    if (t >= 1000 && t <= 1198) return {EBuildingRange::Wall, t - 1000};
    return {EBuildingRange::Building, t - 400};
}

/// A floor or wall layer mask as the 64-bit per-cell mask path finding reads. The 32 bits are taken as
/// they are: widening with the sign would turn a mask that uses bit 31 into one that also claims the 32
/// upper building layers.
constexpr std::int64_t WidenBuildingLayerMask(std::int32_t mask) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(mask));
}

// clang-format off
#define TERRARCH_BUILDING_GROUPS(X) X(Static, 0) X(UnitProduce, 1) X(ResourceProduce, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EBuildingGroup, std::int32_t, TERRARCH_BUILDING_GROUPS)
#undef TERRARCH_BUILDING_GROUPS

struct BuildingParametersLevelVo {
    std::int32_t health = 0;  // maximum health at this level
    std::int32_t level = 0;
    EEffectType effectType = EEffectType::None;  // held while this level stands completed
    std::int32_t buildingConstructionWork = 0;   // work a building of this level starts with
    TERRARCH_FIELDS(BuildingParametersLevelVo, health, level, effectType, buildingConstructionWork)
};

struct BuildingParametersVo {
    EObjectType type = EObjectType::None;
    std::int32_t buildingLayerMask = 0;  // floor and wall pieces: the building layers of their cells
    core::RectPoints placementArea;      // x, y: offset from the building's tile; width, height in tiles
    bool isTileCover = false;            // covers the tiles under it
    bool hasBrain = false;               // gets the default brain when initialised
    std::vector<BuildingParametersLevelVo> levels;  // by level index
    TERRARCH_FIELDS(BuildingParametersVo, type, buildingLayerMask, placementArea, isTileCover, hasBrain,
                    levels)
};

class IBuildingParametersDatabase {
  public:
    virtual ~IBuildingParametersDatabase() = default;
    virtual std::int32_t GetBuildingLayerMask(EObjectType buildingType) const = 0;
    /// Element `level` of the row's levels (the position, not the level field).
    virtual const BuildingParametersLevelVo& GetBuildingLevel(EObjectType buildingType, int level) const = 0;
    virtual core::RectPoints GetPlacementArea(EObjectType buildingType) const = 0;
    /// 0 <= level < the row's level count.
    virtual bool HasLevel(EObjectType buildingType, int level) const = 0;
    virtual const BuildingParametersVo& Get(EObjectType buildingType) const = 0;
};

struct BuildingGroupVo {
    EObjectType objectType = EObjectType::None;
    EBuildingGroup objectGroup = EBuildingGroup::Static;
    EObjectType EnumValue() const { return objectType; }
    TERRARCH_FIELDS(BuildingGroupVo, objectType, objectGroup)
};

class IBuildingGroupDatabase {
  public:
    virtual ~IBuildingGroupDatabase() = default;
    /// The group of element type - 400 (building types only).
    virtual EBuildingGroup Get(EObjectType buildingType) const = 0;
};

struct BuildingBehaviourVo {
    float countCoeff = 0;  // weight of one building of the type in its settlement's personality
    BehaviourParameters parameters;
    TERRARCH_FIELDS(BuildingBehaviourVo, countCoeff, parameters)
};

struct BuildingBehaviourData {
    EObjectType buildingType = EObjectType::None;  // not consulted by the lookup
    BuildingBehaviourVo behaviour;
    TERRARCH_FIELDS(BuildingBehaviourData, buildingType, behaviour)
};

class IBuildingBehaviourParametersDatabase {
  public:
    virtual ~IBuildingBehaviourParametersDatabase() = default;
    /// By range: floors, walls, else the buildings from 400.
    virtual const BuildingBehaviourVo& GetBehaviour(EObjectType buildingType) const = 0;
};

namespace Impls {

class BuildingParametersDatabase final : public IBuildingParametersDatabase {
  public:
    struct Data {
        std::vector<BuildingParametersVo> parametersBuilding, parametersEnvironment, parametersFloor,
            parametersWall;
        TERRARCH_FIELDS(Data, parametersBuilding, parametersEnvironment, parametersFloor, parametersWall)
    };
    static constexpr std::string_view kTable = "building_parameters";

    explicit BuildingParametersDatabase(Data data) : data_(std::move(data)) {}
    /// The row of the type's range array; std::out_of_range beyond it.
    const BuildingParametersVo& GetParameter(EObjectType type) const;
    std::int32_t GetBuildingLayerMask(EObjectType buildingType) const override;
    const BuildingParametersLevelVo& GetBuildingLevel(EObjectType buildingType, int level) const override;
    core::RectPoints GetPlacementArea(EObjectType buildingType) const override;
    bool HasLevel(EObjectType buildingType, int level) const override;
    const BuildingParametersVo& Get(EObjectType buildingType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class BuildingGroupDatabase final : public IBuildingGroupDatabase {
  public:
    struct Data {
        std::vector<BuildingGroupVo> settings;  // one per building type from 400, in order
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "building_groups";

    explicit BuildingGroupDatabase(Data data) : data_(std::move(data)) {}
    EBuildingGroup Get(EObjectType buildingType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class BuildingBehaviourParametersDatabase final : public IBuildingBehaviourParametersDatabase {
  public:
    struct Data {
        std::vector<BuildingBehaviourData> parametersBuilding, parametersFloor, parametersWall;
        TERRARCH_FIELDS(Data, parametersBuilding, parametersFloor, parametersWall)
    };
    static constexpr std::string_view kTable = "building_behaviour_parameters";

    explicit BuildingBehaviourParametersDatabase(Data data) : data_(std::move(data)) {}
    const BuildingBehaviourVo& GetBehaviour(EObjectType buildingType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
