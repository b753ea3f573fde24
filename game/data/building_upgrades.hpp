// What buildings cost and allow: upgrade items and rules, how many of a type each era allows, and the
// workers, pace and product of resource buildings.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/era_type.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/object_type.hpp"
#include "game/data/rule_vo.hpp"
#include "game/data/text_asset.hpp"

namespace terrarch::data {

struct BuildingUpgradeLevelResourcesVo {
    std::int32_t level = 0;     // the building level whose construction these items pay for
    std::vector<ItemVo> items;  // to be delivered
    TERRARCH_FIELDS(BuildingUpgradeLevelResourcesVo, level, items)
};

struct BuildingUpgradeResourcesVo {
    EObjectType type = EObjectType::None;
    std::vector<BuildingUpgradeLevelResourcesVo> levels;
    TERRARCH_FIELDS(BuildingUpgradeResourcesVo, type, levels)
};

struct BuildingUpgradeLevelRulesVo {
    std::int32_t level = 0;
    std::vector<RuleVo> rules;  // rule trees that must hold
    TERRARCH_FIELDS(BuildingUpgradeLevelRulesVo, level, rules)
};

struct BuildingUpgradeRulesVo {
    EObjectType type = EObjectType::None;
    std::vector<BuildingUpgradeLevelRulesVo> levels;
    TERRARCH_FIELDS(BuildingUpgradeRulesVo, type, levels)
};

class IBuildingUpgradeDatabase {
  public:
    virtual ~IBuildingUpgradeDatabase() = default;
    /// The rules of the first rules row of the type, at its first entry of that level; throws when either
    /// is missing, or when the rules text is malformed.
    virtual const std::vector<RuleVo>& GetRules(EObjectType buildType, int level) const = 0;
    /// The items of the first resources row of the type, at its first entry of that level; throws when
    /// either is missing.
    virtual const std::vector<ItemVo>& GetItems(EObjectType buildType, int level) const = 0;
};

struct BuildingAvailableVo {
    EEraType eraType = EEraType::Prehistoric;
    std::int32_t buildingAvailableCount = 0;  // buildings of the type a settlement may have in the era
    TERRARCH_FIELDS(BuildingAvailableVo, eraType, buildingAvailableCount)
};

struct BuildingsAvailableByEraSettings {
    EObjectType buildingType = EObjectType::None;
    std::vector<BuildingAvailableVo> available;
    TERRARCH_FIELDS(BuildingsAvailableByEraSettings, buildingType, available)
};

class IBuildingsAvailableByEraDatabase {
  public:
    virtual ~IBuildingsAvailableByEraDatabase() = default;
    /// The count of the first entry of the era in any row of the type, in row order; 0 when none.
    virtual std::int32_t GetAvailableBuildingAmount(EObjectType buildingType, EEraType era) const = 0;
    /// The type of every row once per entry of the era (a count of 0 included), in row order.
    virtual std::vector<EObjectType> GetAvailableBuildingsByEra(EEraType era) const = 0;
};

struct WorkersByLevelVo {
    std::int32_t level = 0;
    std::int32_t workers = 0;  // the most workers the building takes at that level
    TERRARCH_FIELDS(WorkersByLevelVo, level, workers)
};

struct ResourceBuildingSettings {
    EObjectType objectType = EObjectType::None;
    std::vector<WorkersByLevelVo> workersByLevel;
    std::int32_t produceSpeed = 0;  // progress per item; each step adds the workers inside
    EItemType resourceItem = EItemType::None;
    TERRARCH_FIELDS(ResourceBuildingSettings, objectType, workersByLevel, produceSpeed, resourceItem)
};

class IResourceBuildingSettingsDatabase {
  public:
    virtual ~IResourceBuildingSettingsDatabase() = default;
    /// The workers of the first entry of that level in the first row of the type that has more entries
    /// than `level`; 1 when no row answers.
    virtual std::int32_t GetWorkersAmount(EObjectType type, int level) const = 0;
    /// The first row's produceSpeed; 10 without a row.
    virtual std::int32_t GetProduceSpeed(EObjectType type) const = 0;
    /// The first row's resourceItem; None without a row.
    virtual EItemType GetResourceItem(EObjectType type) const = 0;
};

namespace Impls {

class BuildingUpgradeDatabase final : public IBuildingUpgradeDatabase {
  public:
    struct Data {
        TextAsset upgradeRules;  // a JSON array of BuildingUpgradeRulesVo
        std::vector<BuildingUpgradeResourcesVo> upgradeResources;
        TERRARCH_FIELDS(Data, upgradeRules, upgradeResources)
    };
    static constexpr std::string_view kTable = "building_upgrades";

    explicit BuildingUpgradeDatabase(Data data) : data_(std::move(data)) {}
    /// The rules text parsed on the first call and kept; a malformed text throws and is parsed again next
    /// time.
    const std::vector<BuildingUpgradeRulesVo>& GetUpgradeRules() const;
    const std::vector<RuleVo>& GetRules(EObjectType buildType, int level) const override;
    const std::vector<ItemVo>& GetItems(EObjectType buildType, int level) const override;
    const Data& GetData() const { return data_; }

    /// Reads a rules text as the rows it holds; strict reading treats unknown keys as faults.
    static std::vector<BuildingUpgradeRulesVo> ParseRules(std::string_view text, bool strict);

  private:
    Data data_;
    mutable std::optional<std::vector<BuildingUpgradeRulesVo>> upgradeRules_;
};

class BuildingsAvailableByEraDatabase final : public IBuildingsAvailableByEraDatabase {
  public:
    struct Data {
        std::vector<BuildingsAvailableByEraSettings> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "buildings_available_by_era";

    explicit BuildingsAvailableByEraDatabase(Data data) : data_(std::move(data)) {}
    std::int32_t GetAvailableBuildingAmount(EObjectType buildingType, EEraType era) const override;
    std::vector<EObjectType> GetAvailableBuildingsByEra(EEraType era) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ResourceBuildingSettingsDatabase final : public IResourceBuildingSettingsDatabase {
  public:
    struct Data {
        std::vector<ResourceBuildingSettings> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "resource_building_settings";
    static constexpr std::int32_t kDefaultWorkers = 1;
    static constexpr std::int32_t kDefaultProduceSpeed = 10;

    explicit ResourceBuildingSettingsDatabase(Data data) : data_(std::move(data)) {}
    std::int32_t GetWorkersAmount(EObjectType type, int level) const override;
    std::int32_t GetProduceSpeed(EObjectType type) const override;
    EItemType GetResourceItem(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    const ResourceBuildingSettings* Find(EObjectType type) const;
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
