// Data checker rules of the building tables: parameters by range, groups, personalities, sprites,
// connection tiles, upgrades, era counts, resource buildings, races and unit production.
#include <algorithm>
#include <array>

#include "game/core/general_utils.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/building_views.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/unit_settings.hpp"

namespace terrarch::data::check {

// Walks the members of the enumeration instead of the integers, so unused numbers in the range add
// nothing. Both bounds are inclusive: 800 and 999 themselves count if they have members.
// CheckLooks uses it to find which floor and wall types need connection tiles.
std::vector<EObjectType> ObjectTypesIn(int first, int last) {
    std::vector<EObjectType> types;
    for (const auto& m : kEnumInfo<EObjectType>.members)
        if (static_cast<int>(m.value) >= first && static_cast<int>(m.value) <= last) types.push_back(m.value);
    return types;
}

namespace {

struct Range {
    std::string_view field;
    int first, last;
};

using ParameterArray = std::pair<std::string_view, const std::vector<BuildingParametersVo>*>;

/// The range arrays of the parameter table with their field names, in table order.
std::array<ParameterArray, 4> ParameterArrays(const Impls::BuildingParametersDatabase& db) {
    // The result points into the database's own vectors and copies no rows, so it must not outlive
    // the database.
    const auto& d = db.GetData();
    return {{{"parametersBuilding", &d.parametersBuilding},
             {"parametersEnvironment", &d.parametersEnvironment},
             {"parametersFloor", &d.parametersFloor},
             {"parametersWall", &d.parametersWall}}};
}

/// Every row of the parameter table, any range, with where it stands.
std::vector<std::pair<const BuildingParametersVo*, std::string>> ParameterRows(
    const Impls::BuildingParametersDatabase& db) {
    // The pointers refer to rows inside the database, while the texts are built here and owned by
    // the result. The texts give the array, the index and the type, ready to be passed to
    // FaultSink::At.
    std::vector<std::pair<const BuildingParametersVo*, std::string>> rows;
    for (const auto& [field, array] : ParameterArrays(db))
        for (std::size_t i = 0; i < array->size(); ++i)
            rows.emplace_back(&(*array)[i], Row(field, i, (*array)[i].type));
    return rows;
}

/// Levels of a building type, or 0 when the parameter table has no row for it. Asked once per row of
/// several tables, so it searches the arrays without making the rows' message texts.
std::size_t LevelCount(const StaticDatabases& s, EObjectType type) {
    if (!s.buildingParameters) return 0;
    // The first matching row decides, in the order buildings, environment, floors, walls. A
    // duplicate row further on has no influence on the count.
    for (const auto& array : ParameterArrays(*s.buildingParameters))
        for (const auto& row : *array.second)
            if (row.type == type) return row.levels.size();
    return 0;
}

// Dereferences `buildingParameters` without a test, so the caller must have checked it;
// CheckBuildings does. The object parameter table is optional and is tested where it is used.
void CheckParameters(const StaticDatabases& s, FaultSink& f) {
    const auto& d = s.buildingParameters->GetData();
    const auto key = [](const auto& r) { return r.type; };
    // Each array has its own band of type numbers. The behaviour table in CheckBuildings uses the
    // same bands for buildings, floors and walls, and CheckLooks uses the last two for connection
    // tiles, so a changed band must be changed in all of these places.
    CheckRangeRows(f, "parametersBuilding", d.parametersBuilding, 400, 599, key);
    CheckRangeRows(f, "parametersEnvironment", d.parametersEnvironment, 600, 799, key);
    CheckRangeRows(f, "parametersFloor", d.parametersFloor, 800, 999, key);
    CheckRangeRows(f, "parametersWall", d.parametersWall, 1000, 1198, key);
    // The remaining rules are the same for all four arrays, so they run over one joined list.
    for (const auto& [row, where] : ParameterRows(*s.buildingParameters)) {
        if (row->levels.empty()) f.At(where, "has no level");
        for (std::size_t l = 0; l < row->levels.size(); ++l) {
            const auto& level = row->levels[l];
            const std::string at = where + "." + Row("levels", l);
            // Levels are numbered from 0 and must match their position: the third entry has to say
            // 2. CheckUpgrades relies on this, since it takes the index of an entry as its level
            // number.
            if (level.level != static_cast<int>(l)) f.At(at, "level must be {}", l);
            // Zero health is a fault, while zero construction work just below is accepted.
            if (level.health <= 0) f.At(at, "health must be greater than 0");
            if (level.buildingConstructionWork < 0) f.At(at, "buildingConstructionWork must not be negative");
        }
        if (row->placementArea.width <= 0 || row->placementArea.height <= 0)
            f.At(where, "placementArea must be at least one tile wide and high");
        // The layer mask and the kind of piece must agree both ways: a tile needs at least one bit
        // set, and any other type must leave the mask at 0.
        const bool tile = core::ObjectUtils::IsBuildingTile(row->type);
        if (tile && row->buildingLayerMask == 0) f.At(where, "a floor or wall piece needs a building layer");
        if (!tile && row->buildingLayerMask != 0)
            f.At(where, "only floor and wall pieces set building layers");
        // The two tables describe the same levels, so the counts must be equal; 3 here against 2
        // there is reported. A type with no row in object_parameters is not reported by this loop.
        if (s.objectParameters) {
            for (const auto& o : s.objectParameters->GetData().parameters)
                if (o.type == row->type && o.levelParameters.size() != row->levels.size())
                    f.At(where, "has {} levels but object_parameters has {}", row->levels.size(),
                         o.levelParameters.size());
        }
    }
}

// Takes the plain fault list and not a sink, because it covers two tables and each sink carries
// the name of its own table.
void CheckLooks(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.buildingPrefabs) {
        FaultSink f(out, Impls::BuildingPrefabsDatabase::kTable);
        CheckId(f, "buildingView", s.buildingPrefabs->GetView());
        const auto& rows = s.buildingPrefabs->Get();
        CheckNoDuplicateKeys(f, "buildingSprites", rows, [](const auto& r) { return r.type; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = Row("buildingSprites", i, rows[i].type);
            // Spare sprite levels are allowed, missing ones are not: 2 sprite levels for 3
            // building levels is a fault, 4 for 3 is not. For a type without parameters LevelCount
            // gives 0, so this cannot fire.
            if (rows[i].levels.size() < LevelCount(s, rows[i].type))
                f.At(where, "has {} levels of sprites for {} building levels", rows[i].levels.size(),
                     LevelCount(s, rows[i].type));
            // A level passes with at least one pair and with every weight above 0, which also
            // keeps the sum of its weights above 0.
            for (std::size_t l = 0; l < rows[i].levels.size(); ++l) {
                const std::string at = where + "." + Row("levels", l);
                if (rows[i].levels[l].sprites.empty()) f.At(at, "has no sprite pair");
                for (const auto& pair : rows[i].levels[l].sprites) {
                    if (pair.weight <= 0) f.At(at, "a sprite pair needs a weight above 0");
                    CheckId(f, at + ".construction", pair.construction);
                    CheckId(f, at + ".completed", pair.completed);
                }
            }
        }
        // The loop above checks the sprite rows that exist; this one finds the rows that are
        // absent. It covers environment features too, since ParameterRows joins all four arrays.
        if (s.buildingParameters)
            for (const auto& parameters : ParameterRows(*s.buildingParameters)) {
                const EObjectType type = parameters.first->type;
                if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.type == type; }))
                    f.At("buildingSprites", "has no row for {}", EnumToString(type));
            }
    }
    if (s.buildingTiles) {
        FaultSink f(out, Impls::BuildingTilesDatabase::kTable);
        const auto& d = s.buildingTiles->GetData();
        const std::tuple<std::string_view, const std::vector<BuildingTilesVo>*, int, int> arrays[] = {
            {"buildingBridgeTiles", &d.buildingBridgeTiles, 800, 999},
            {"buildingWallTiles", &d.buildingWallTiles, 1000, 1198}};
        // Bridge tiles are matched to the floor band and wall tiles to the wall band, so both
        // arrays can share one set of rules.
        for (const auto& [field, rows, first, last] : arrays) {
            CheckNoDuplicateKeys(f, field, *rows, [](const auto& r) { return r.objectType; });
            for (std::size_t i = 0; i < rows->size(); ++i) {
                // Taken by value so that Configure works on a copy and the loaded table stays as
                // it was read.
                BuildingTilesVo row = (*rows)[i];
                const std::string where = Row(field, i, row.objectType);
                const int t = static_cast<int>(row.objectType);
                if (t < first || t > last) f.At(where, "must hold a type from {} to {}", first, last);
                // Must run before the loop, which reads the row's Tiles after Configure. A row
                // with a type outside its band is still configured, so its tile ids are checked as
                // well.
                row.Configure();
                for (const auto& tile : row.Tiles)
                    CheckId(f, where, tile);
            }
            // A type in the band needs a tile row only when the parameter table gives it at least
            // one level. Enumeration members without parameters are left alone.
            if (s.buildingParameters)
                for (EObjectType type : ObjectTypesIn(first, last))
                    if (LevelCount(s, type) > 0 &&
                        std::none_of(rows->begin(), rows->end(),
                                     [&](const auto& r) { return r.objectType == type; }))
                        f.At(std::string(field), "has no row for {}", EnumToString(type));
        }
    }
}

// Checks the rule text and the resource rows on their own first, and then compares both with the
// parameter table. The caller must have tested `buildingUpgrades`; `buildingParameters` may be
// null.
void CheckUpgrades(const StaticDatabases& s, FaultSink& f) {
    const auto& db = *s.buildingUpgrades;
    std::vector<BuildingUpgradeRulesVo> rules;
    // When parsing throws, `rules` stays empty and the checks go on. The comparison at the end
    // then reports missing rules for every level of the buildable types too, so the parse fault,
    // which comes first, is the one to look at.
    try {
        rules = Impls::BuildingUpgradeDatabase::ParseRules(db.GetData().upgradeRules.text, true);
    } catch (const std::exception& e) {
        f.At("upgradeRules", "{}", e.what());
    }
    CheckNoDuplicateKeys(f, "upgradeRules", rules, [](const auto& r) { return r.type; });
    const auto& resources = db.GetData().upgradeResources;
    CheckNoDuplicateKeys(f, "upgradeResources", resources, [](const auto& r) { return r.type; });
    for (std::size_t i = 0; i < resources.size(); ++i)
        for (std::size_t l = 0; l < resources[i].levels.size(); ++l)
            CheckItems(f, Row("upgradeResources", i, resources[i].type) + "." + Row("levels", l),
                       resources[i].levels[l].items);
    // the rule engine has a factory for the None rule only
    auto checkRuleTypes = [&](const auto& self, const std::vector<RuleVo>& list,
                              const std::string& where) -> void {
        // Rules can nest to any depth, so the lambda calls itself. It cannot name itself inside
        // its own initialiser and therefore receives itself as `self`; the written `void` return
        // type is needed because the recursive call comes before a type could be deduced.
        for (const auto& rule : list) {
            if (rule.type != ERuleType::None)
                f.At(where, "rule type {} has no rule factory", EnumToString(rule.type));
            // Nested rules are visited even when their parent was reported. They keep the same
            // `where`, so a fault deep in the tree is listed under its building level.
            self(self, rule.rules, where);
        }
    };
    for (std::size_t i = 0; i < rules.size(); ++i)
        for (std::size_t l = 0; l < rules[i].levels.size(); ++l)
            checkRuleTypes(checkRuleTypes, rules[i].levels[l].rules,
                           Row("upgradeRules", i, rules[i].type) + "." + Row("levels", l));
    // What follows asks whether every building level is covered, which cannot be told without the
    // parameter table. The checks above do not need it.
    if (!s.buildingParameters) return;
    for (const auto& parameters : ParameterRows(*s.buildingParameters)) {
        const BuildingParametersVo* row = parameters.first;
        if (core::ObjectUtils::IsEnvironment(row->type)) continue;  // features are never built
        // The levels wanted come from positions in the parameter table, whereas the entries found
        // are matched by their `level` field, so rules and resources may list levels in any order.
        for (std::size_t l = 0; l < row->levels.size(); ++l) {
            const int level = static_cast<int>(l);
            // Generic, because rule rows and resource rows have different types but share the
            // field names `type`, `levels` and `level`. The first row of the type gives the
            // answer: if it lists levels 0 and 1 for a building with three levels, level 2 is
            // reported even if a second row of that type has it.
            auto hasLevel = [&](const auto& rows) {
                for (const auto& r : rows)
                    if (r.type == row->type)
                        return std::any_of(r.levels.begin(), r.levels.end(),
                                           [&](const auto& e) { return e.level == level; });
                return false;
            };
            // Rules and resources are looked up separately, so a level that lacks both gives two
            // faults.
            if (!hasLevel(rules))
                f.At("upgradeRules", "has no rules for {} level {}", EnumToString(row->type), level);
            if (!hasLevel(resources))
                f.At("upgradeResources", "has no resources for {} level {}", EnumToString(row->type), level);
        }
    }
}

void CheckEraCounts(const StaticDatabases& s, FaultSink& f) {
    const auto& rows = s.buildingsAvailableByEra->GetData().settings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string where = Row("settings", i, rows[i].buildingType);
        if (!core::ObjectUtils::IsBuilding(rows[i].buildingType)) f.At(where, "is not a building type");
        // The key is the era and the scope is one row: the same era may appear under different
        // buildings but not twice under one.
        CheckNoDuplicateKeys(f, where + ".available", rows[i].available,
                             [](const auto& e) { return e.eraType; });
        // Zero is a valid count. The fault names the building's row and not the era entry.
        for (const auto& entry : rows[i].available)
            if (entry.buildingAvailableCount < 0) f.At(where, "a count must not be negative");
    }
}

// Needs `resourceBuildingSettings` to be set, which CheckBuildings ensures; `buildingGroups` may
// be null, and the last check is then left out.
void CheckResources(const StaticDatabases& s, FaultSink& f) {
    const auto& rows = s.resourceBuildingSettings->GetData().settings;
    CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.objectType; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("settings", i, r.objectType);
        if (r.produceSpeed <= 0) f.At(where, "produceSpeed must be greater than 0");
        if (r.resourceItem == EItemType::None) f.At(where, "produces no item");
        // For a type unknown to the parameter table this is 0, so the worker count below it cannot
        // be found too short.
        const std::size_t levels = LevelCount(s, r.objectType);
        // As with the sprites, extra levels are accepted and missing ones are not: a building with
        // 3 levels needs at least 3 worker entries.
        if (r.workersByLevel.size() < levels)
            f.At(where, "gives workers for {} of its {} levels", r.workersByLevel.size(), levels);
        for (std::size_t l = 0; l < r.workersByLevel.size(); ++l) {
            // Same numbering rule as for the building levels: the entry at index 1 must say level
            // 1. Together with the size check, this gives a row that passes an entry for every
            // level of its building.
            if (r.workersByLevel[l].level != static_cast<int>(l))
                f.At(where + "." + Row("workersByLevel", l), "level must be {}", l);
            if (r.workersByLevel[l].workers < 1)
                f.At(where + "." + Row("workersByLevel", l), "needs a worker");
        }
    }
    // The group table decides which buildings must have a row here. The search runs from groups to
    // settings, so it finds absent rows, which the loop above cannot see.
    if (s.buildingGroups)
        for (const auto& g : s.buildingGroups->GetData().settings)
            if (g.objectGroup == EBuildingGroup::ResourceProduce &&
                std::none_of(rows.begin(), rows.end(),
                             [&](const auto& r) { return r.objectType == g.objectType; }))
                f.At("settings", "has no row for the resource building {}", EnumToString(g.objectType));
}

void CheckProduction(const StaticDatabases& s, FaultSink& f) {
    const auto& rows = s.unitProducingBuildings->GetData().settings;
    CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.buildingType; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("settings", i, r.buildingType);
        // Floor and wall pieces are exempt, since CheckBuildings holds the group table to types
        // 400 to 599 and they lie outside that band.
        if (s.buildingGroups && core::ObjectUtils::IsBuildingNotTile(r.buildingType) &&
            s.buildingGroups->Get(r.buildingType) != EBuildingGroup::UnitProduce)
            f.At(where, "is not in the UnitProduce group");
        // Unlike sprites and workers, the count must match exactly, so a surplus level is a fault
        // here too.
        if (r.levels.size() != LevelCount(s, r.buildingType))
            f.At(where, "has {} levels but the building has {}", r.levels.size(),
                 LevelCount(s, r.buildingType));
        // the Human tool reads the main hut's row of the current era
        const bool needsEras = r.buildingType == EObjectType::HumanMainHut;
        // The main hut must list every era. Other buildings may leave `eras` empty, but once they
        // give one entry they need the full set, so a partial list is a fault for any building.
        if ((needsEras || !r.eras.empty()) && r.eras.size() != kEnumCount<EEraType>)
            f.At(where, "has {} eras; it needs one for each of the {} eras", r.eras.size(),
                 kEnumCount<EEraType>);
        // Levels and eras hold the same kind of entry, so the unit rules are applied to both
        // lists. A fault names the building's row but not which of the two lists it came from.
        for (const auto* list : {&r.levels, &r.eras})
            for (const auto& level : *list)
                for (const auto& unit : level.units) {
                    if (!core::ObjectUtils::IsUnit(unit.objectType)) {
                        f.At(where, "{} is not a unit type", EnumToString(unit.objectType));
                        // A type that is not a unit would most likely fail the search below as
                        // well, so the entry is dropped after one fault.
                        continue;
                    }
                    // Null when the unit table is not loaded; the level test is then skipped and
                    // the unit type test above still applies.
                    const auto* settings = s.unitSettings ? &s.unitSettings->GetData().settings : nullptr;
                    if (settings && std::none_of(settings->begin(), settings->end(), [&](const auto& u) {
                            // Unit levels are indexes from 0. For a unit with 3 levels, 0 to 2
                            // pass, while 3 and -1 are faults, as is a unit with no settings row
                            // at all.
                            return u.type == unit.objectType && unit.level >= 0 &&
                                   static_cast<std::size_t>(unit.level) < u.levels.size();
                        }))
                        f.At(where, "produces {} at level index {}, which the unit does not have",
                             EnumToString(unit.objectType), unit.level);
                }
    }
    // The counterpart of the group test above: that one starts from the rows present, this one
    // from the group table, to find unit-producing buildings that have no row.
    if (s.buildingGroups)
        for (const auto& g : s.buildingGroups->GetData().settings)
            if (g.objectGroup == EBuildingGroup::UnitProduce &&
                std::none_of(rows.begin(), rows.end(),
                             [&](const auto& r) { return r.buildingType == g.objectType; }))
                f.At("settings", "has no row for the unit-producing building {}", EnumToString(g.objectType));
}

}  // namespace

// The null tests here are the guard for the helpers, most of which dereference their table at
// once. Tables that are null are skipped, so the rest of a damaged folder is still checked. Each
// block makes its own sink so that faults carry the right table name.
void CheckBuildings(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.buildingParameters) {
        FaultSink f(out, Impls::BuildingParametersDatabase::kTable);
        CheckParameters(s, f);
    }
    if (s.buildingGroups) {
        FaultSink f(out, Impls::BuildingGroupDatabase::kTable);
        CheckRangeRows(f, "settings", s.buildingGroups->GetData().settings, 400, 599,
                       [](const auto& r) { return r.objectType; });
    }
    if (s.buildingBehaviourParameters) {
        FaultSink f(out, Impls::BuildingBehaviourParametersDatabase::kTable);
        const auto& d = s.buildingBehaviourParameters->GetData();
        const auto key = [](const auto& r) { return r.buildingType; };
        CheckRangeRows(f, "parametersBuilding", d.parametersBuilding, 400, 599, key);
        CheckRangeRows(f, "parametersFloor", d.parametersFloor, 800, 999, key);
        CheckRangeRows(f, "parametersWall", d.parametersWall, 1000, 1198, key);
        // Faults here are placed by the building's type name instead of an array and index. A
        // coefficient of 0 is accepted.
        for (const auto* rows : {&d.parametersBuilding, &d.parametersFloor, &d.parametersWall})
            for (const auto& r : *rows)
                if (r.behaviour.countCoeff < 0)
                    f.At(EnumToString(r.buildingType), "countCoeff must not be negative");
    }
    // Gets the raw list and no guard, because it tests its two tables and makes their sinks
    // itself.
    CheckLooks(s, out);
    if (s.buildingUpgrades) {
        FaultSink f(out, Impls::BuildingUpgradeDatabase::kTable);
        CheckUpgrades(s, f);
    }
    if (s.buildingsAvailableByEra) {
        FaultSink f(out, Impls::BuildingsAvailableByEraDatabase::kTable);
        CheckEraCounts(s, f);
    }
    if (s.resourceBuildingSettings) {
        FaultSink f(out, Impls::ResourceBuildingSettingsDatabase::kTable);
        CheckResources(s, f);
    }
    if (s.buildingRaces) {
        FaultSink f(out, Impls::BuildingRaceDatabase::kTable);
        const auto& rows = s.buildingRaces->GetData().raceBuildings;
        // A row's position stands for its race, so a missing row would shift the ones after it and
        // a surplus row would belong to no race.
        if (rows.size() != kEnumCount<ERaceType>)
            f.At("raceBuildings", "holds {} rows; it is read by race and needs one for each of the {} races",
                 rows.size(), kEnumCount<ERaceType>);
        // Kept across all rows, because a building may belong to one race. The first listing is
        // accepted and every further one is reported at the row where it is found.
        std::vector<EObjectType> seen;
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (EObjectType b : rows[i].buildings) {
                if (!core::ObjectUtils::IsBuilding(b))
                    f.At(Row("raceBuildings", i), "{} is not a building", EnumToString(b));
                if (std::find(seen.begin(), seen.end(), b) != seen.end())
                    f.At(Row("raceBuildings", i), "{} already belongs to an earlier race", EnumToString(b));
                seen.push_back(b);
            }
    }
    if (s.unitRaces) {
        FaultSink f(out, Impls::UnitRaceDatabase::kTable);
        const auto& rows = s.unitRaces->GetData().settings;
        CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.type; });
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!core::ObjectUtils::IsUnit(rows[i].type))
                f.At(Row("settings", i, rows[i].type), "is not a unit type");
    }
    if (s.unitProducingBuildings) {
        FaultSink f(out, Impls::UnitProducingBuildingDatabase::kTable);
        CheckProduction(s, f);
    }
}

}  // namespace terrarch::data::check
