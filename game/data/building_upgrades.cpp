// What buildings cost and allow.
#include "game/data/building_upgrades.hpp"
#include "game/data/json_fields.hpp"

#include <stdexcept>

namespace terrarch::data::Impls {

namespace {
// Answers what an upgrade costs and requires, how many buildings an era allows, and how resource
// buildings are staffed and what they yield. Upgrade items come straight from the loaded rows,
// while the rules are JSON text that GetUpgradeRules parses on first use and keeps. Both then go
// through FindLevel, which throws when a type or level is missing. The era and resource lookups
// fall back to a default instead.
constexpr std::string_view kUpgrades = "BuildingUpgradeDatabase";

/// The first row of the type, then its first entry of the level; `what` names the table in messages.
template <typename Rows>
const auto& FindLevel(const Rows& rows, EObjectType type, int level, std::string_view what) {
    for (const auto& row : rows) {
        if (row.type != type) continue;
        // Levels are matched by their stored number, not by position, so entries may be in any
        // order and may leave gaps.
        for (const auto& entry : row.levels)
            if (entry.level == level) return entry;
        // Thrown inside the loop: once the first row of the type lacks the level, a later row of
        // that type is not consulted.
        throw std::runtime_error(
            fmt::format("[{}] No {} for building {} level {}", kUpgrades, what, EnumToString(type), level));
    }
    throw std::runtime_error(fmt::format("[{}] No {} for building {}", kUpgrades, what, EnumToString(type)));
}
}  // namespace

std::vector<BuildingUpgradeRulesVo> BuildingUpgradeDatabase::ParseRules(std::string_view text, bool strict) {
    std::vector<BuildingUpgradeRulesVo> rules;
    // Empty text means no rules. It has to return before the parser, since empty input is not
    // valid JSON.
    if (text.empty()) return rules;
    const nlohmann::json j = ParseJsonText(text, "upgradeRules");
    JsonReadContext ctx(strict ? JsonReadMode::Table : JsonReadMode::Variables, "upgradeRules");
    ReadJsonValue(j, rules, ctx);
    return rules;
}

const std::vector<BuildingUpgradeRulesVo>& BuildingUpgradeDatabase::GetUpgradeRules() const {
    // The optional is set only after ParseRules returns, so a throw leaves it empty. Nothing
    // resets it later, which keeps the references handed out by GetRules valid.
    if (!upgradeRules_) upgradeRules_ = ParseRules(data_.upgradeRules.text, false);
    return *upgradeRules_;
}

const std::vector<RuleVo>& BuildingUpgradeDatabase::GetRules(EObjectType buildType, int level) const {
    return FindLevel(GetUpgradeRules(), buildType, level, "upgrade rules").rules;
}

const std::vector<ItemVo>& BuildingUpgradeDatabase::GetItems(EObjectType buildType, int level) const {
    return FindLevel(data_.upgradeResources, buildType, level, "upgrade resources").items;
}

std::int32_t BuildingsAvailableByEraDatabase::GetAvailableBuildingAmount(EObjectType buildingType,
                                                                         EEraType era) const {
    for (const auto& row : data_.settings) {
        // Rows of one type complement each other here, unlike in FindLevel: an era missing from
        // the first row is looked for in the next.
        if (row.buildingType != buildingType) continue;
        for (const auto& entry : row.available)
            if (entry.eraType == era) return entry.buildingAvailableCount;
    }
    return 0;
}

std::vector<EObjectType> BuildingsAvailableByEraDatabase::GetAvailableBuildingsByEra(EEraType era) const {
    std::vector<EObjectType> types;
    for (const auto& row : data_.settings)
        for (const auto& entry : row.available)
            if (entry.eraType == era) types.push_back(row.buildingType);
    return types;
}

// The pointer leads into data_.settings. Callers must handle nullptr, as GetProduceSpeed and
// GetResourceItem do with their defaults.
const ResourceBuildingSettings* ResourceBuildingSettingsDatabase::Find(EObjectType type) const {
    for (const auto& row : data_.settings)
        if (row.objectType == type) return &row;
    return nullptr;
}

std::int32_t ResourceBuildingSettingsDatabase::GetWorkersAmount(EObjectType type, int level) const {
    for (const auto& row : data_.settings) {
        // For level 2 a row needs at least three entries to be considered. A negative level is
        // tested first, because the cast would turn -1 into a huge size and rule out every row.
        const bool longEnough = level < 0 || row.workersByLevel.size() > static_cast<std::size_t>(level);
        if (row.objectType != type || !longEnough) continue;
        // A long enough row can still lack the level number; the outer loop then goes on to the
        // next row of the type.
        for (const auto& entry : row.workersByLevel)
            if (entry.level == level) return entry.workers;
    }
    return kDefaultWorkers;
}

std::int32_t ResourceBuildingSettingsDatabase::GetProduceSpeed(EObjectType type) const {
    const auto* row = Find(type);
    return row ? row->produceSpeed : kDefaultProduceSpeed;
}

EItemType ResourceBuildingSettingsDatabase::GetResourceItem(EObjectType type) const {
    const auto* row = Find(type);
    return row ? row->resourceItem : EItemType::None;
}

}  // namespace terrarch::data::Impls
