// Data checker rules of the unit tables: settings, views, personalities, spawning, foods, sprite packs,
// combat, skills, prices and brain actions.
#include <algorithm>

#include "game/core/general_utils.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/json_fields.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/data/unit_sprite_packs.hpp"

namespace terrarch::data::check {

namespace {

// Null means either no settings table or no row for this type; callers then leave out their
// comparison. The pointer looks into the table's own rows, so it must not outlive them. With a
// repeated type the first row is used.
const UnitSettingVo* Settings(const StaticDatabases& s, EObjectType type) {
    if (!s.unitSettings) return nullptr;
    for (const auto& r : s.unitSettings->GetData().settings)
        if (r.type == type) return &r;
    return nullptr;
}

/// Unit types, each with a row: `key` gives a row's type.
template <typename Rows, typename Key>
void CheckEveryUnitOnce(FaultSink& f, std::string_view field, const Rows& rows, Key key) {
    // Checks in both directions: no repeated key, no row for a type that is not a unit, and no
    // unit without a row.
    CheckNoDuplicateKeys(f, field, rows, key);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!core::ObjectUtils::IsUnit(key(rows[i]))) f.At(Row(field, i, key(rows[i])), "is not a unit type");
    // Goes through the declared types numbered 200 to 399, so a unit type added in that range must
    // get a row in each table checked by this helper.
    for (EObjectType unit : ObjectTypesIn(200, 399))
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return key(r) == unit; }))
            f.At(std::string(field), "has no row for {}", EnumToString(unit));
}

/// A per-level array that must cover every level of the unit.
void CheckUnitLevels(const StaticDatabases& s, FaultSink& f, const std::string& where, EObjectType unit,
                     std::size_t count) {
    // A unit without settings is passed over here: there is nothing to compare with, and the
    // settings table's own rules report the absent row.
    const auto* settings = Settings(s, unit);
    if (settings && count != settings->levels.size())
        f.At(where, "has {} levels but the unit has {}", count, settings->levels.size());
}

bool HasAction(const StaticDatabases& s, EObjectType unit, EActionType action) {
    if (!s.brainActions) return false;
    // The first row of the unit decides, whether or not it holds the action; later rows of the
    // same unit are not read.
    for (const auto& r : s.brainActions->GetData().datas)
        if (r.unitType == unit)
            return std::find(r.actions.begin(), r.actions.end(), action) != r.actions.end();
    return false;
}

// Needs the settings table to be present: it is dereferenced at once, and the caller makes the
// null test.
void CheckSettingsTable(const StaticDatabases& s, FaultSink& f) {
    const auto& rows = s.unitSettings->GetData().settings;
    CheckEveryUnitOnce(f, "settings", rows, [](const auto& r) { return r.type; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("settings", i, r.type);
        // Equal times are allowed: 2 and 2 pass, 3 and 1 are reported. The lower bound is needed
        // for the minimum only, since the maximum may not be below it.
        if (r.minIdleTime < 0 || r.maxIdleTime < r.minIdleTime)
            f.At(where, "idle times must satisfy 0 <= minIdleTime <= maxIdleTime");
        if (r.levels.empty()) f.At(where, "has no level");
        // Compares only types found in both tables; a unit without an object_parameters row is not
        // reported here.
        if (s.objectParameters)
            for (const auto& o : s.objectParameters->GetData().parameters)
                if (o.type == r.type && o.levelParameters.size() != r.levels.size())
                    f.At(where, "has {} levels but object_parameters has {}", r.levels.size(),
                         o.levelParameters.size());
        // the eating weights divide by the maximum hunger
        const bool eats =
            HasAction(s, r.type, EActionType::Eating) || HasAction(s, r.type, EActionType::SettlementEat);
        for (std::size_t l = 0; l < r.levels.size(); ++l) {
            // The negated form also refuses a speed that is not a number.
            if (!(r.levels[l].speed > 0))
                f.At(where + "." + Row("levels", l), "speed must be greater than 0");
            // Zero is allowed for a unit with neither of the two eating actions; a negative value
            // never is. So 0 passes for a unit that only wanders and is reported for one that has
            // Eating.
            if (r.levels[l].hungry < 0 || (eats && r.levels[l].hungry == 0))
                f.At(where + "." + Row("levels", l), "hungry must be greater than 0 for a unit that eats");
        }
        if (r.moveType == EMoveType::None) f.At(where, "a unit needs a way of moving");
    }
}

// Both tables hold the unit type as text, so each row is parsed first and the shared rules then
// run on the parsed types.
void CheckViews(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.units) {
        FaultSink f(out, Impls::UnitDatabase::kTable);
        CheckId(f, "unitView", s.units->UnitView());
        std::vector<std::optional<EObjectType>> types;
        const auto& rows = s.units->Units();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // One entry goes in for each row, parsed or not. The index in `types` must stay equal
            // to the row index, because the helper below names the faulty row by that index.
            types.push_back(ParseName<EObjectType>(f, Row("units", i) + ".type", rows[i].type));
            if (rows[i].prefabs.empty()) f.At(Row("units", i, rows[i].type), "has no look");
            for (const auto& id : rows[i].prefabs)
                CheckId(f, Row("units", i, rows[i].type), id);
        }
        // A name that did not parse counts as EObjectType::None, so the helper gets a plain type
        // for every row.
        CheckEveryUnitOnce(f, "units", types, [](const auto& t) { return t.value_or(EObjectType::None); });
    }
    if (s.unitSpritePacks) {
        FaultSink f(out, Impls::UnitSpritePackDatabase::kTable);
        const auto& rows = s.unitSpritePacks->GetData().unitSpritesArray;
        std::vector<std::optional<EObjectType>> types;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto type = ParseName<EObjectType>(f, Row("unitSpritesArray", i) + ".type", rows[i].type);
            // Has to come before the `continue`: leaving out unparsed rows would shift the later
            // indexes, and faults would point at the wrong rows.
            types.push_back(type);
            if (!type) continue;
            const std::string where = Row("unitSpritesArray", i, rows[i].type);
            CheckUnitLevels(s, f, where, *type, rows[i].levels.size());
            for (std::size_t l = 0; l < rows[i].levels.size(); ++l) {
                const auto& packs = rows[i].levels[l].packs;
                // Asked of each level separately: a Standard pack in level 0 does not cover level
                // 1. A level without packs is reported as well.
                if (std::none_of(packs.begin(), packs.end(),
                                 [](const auto& p) { return p.packType == ESpritePackType::Standard; }))
                    f.At(where + "." + Row("levels", l), "has no Standard pack, which a new unit shows");
            }
        }
        CheckEveryUnitOnce(f, "unitSpritesArray", types,
                           [](const auto& t) { return t.value_or(EObjectType::None); });
        // The table's own search returns finished texts. They are passed as arguments, so braces
        // in them are not taken for placeholders.
        for (const auto& problem : s.unitSpritePacks->FindProblems())
            f.At("unitSpritesArray", "{}", problem);
    }
}

// Works on a table that may hold both units and buildings, so the level count of a row is compared
// with the unit settings or with the building parameters, depending on its type.
void CheckCombat(const StaticDatabases& s, FaultSink& f) {
    const auto& rows = s.combat->GetData().settings;
    // every unit has a row; buildings (towers shoot, every building has health) may have one too
    CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.objectType; });
    // Written out instead of calling CheckEveryUnitOnce, which would report every building row as
    // not being a unit type.
    for (EObjectType unit : ObjectTypesIn(200, 399))
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.objectType == unit; }))
            f.At("settings", "has no row for {}", EnumToString(unit));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string where = Row("settings", i, rows[i].objectType);
        const EObjectType type = rows[i].objectType;
        if (core::ObjectUtils::IsUnit(type)) {
            CheckUnitLevels(s, f, where, type, rows[i].levels.size());
        } else if (static_cast<int>(type) >= 400 && static_cast<int>(type) <= 1198) {
            // Without the building parameters there is no level count to compare with, and the
            // building row is accepted as it is.
            if (s.buildingParameters) {
                // Get throws for a building it does not know. Caught here, that becomes a fault of
                // this row and the check goes on with the next one.
                try {
                    const std::size_t levels = s.buildingParameters->Get(type).levels.size();
                    if (levels != rows[i].levels.size())
                        f.At(where, "has {} levels but the building has {}", rows[i].levels.size(), levels);
                } catch (const std::exception&) {
                    f.At(where, "names a building without parameters");
                }
            }
        } else {
            f.At(where, "is neither a unit nor a building type");
        }
        // These rules hold for units and buildings alike, and they run even when the level count
        // above was wrong.
        for (std::size_t l = 0; l < rows[i].levels.size(); ++l) {
            const auto& c = rows[i].levels[l];
            const std::string at = where + "." + Row("levels", l);
            if (c.health <= 0) f.At(at, "health must be greater than 0");
            if (c.rangeView < 0 || c.rangeView > 32767) f.At(at, "rangeView must fit 0 to 32767 tiles");
            // Distance and damage matter only when there is an attack: with type None both may
            // stay 0, while any other type needs both above 0.
            if (c.type != EAttackType::None && (!(c.distanceSqr > 0) || c.damage <= 0))
                f.At(at, "an attack needs a distance and damage above 0");
            // Added on top of the rule above, so a Range attack with no damage and no projectile
            // speed gives two faults.
            if (c.type == EAttackType::Range && c.projectileSpeed <= 0)
                f.At(at, "a ranged attack needs a projectile speed above 0");
        }
    }
}

// First checks the skills themselves, then the units that refer to them. Either table may be
// absent without stopping the checks of the other.
void CheckSkills(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.skills) {
        FaultSink f(out, Impls::SkillDatabase::kTable);
        const auto& rows = s.skills->GetData().skills;
        CheckEachMemberOnce<ESkillType>(f, "skills", rows, [](const auto& r) { return r.skillType; });
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t l = 0; l < rows[i].levels.size(); ++l) {
                const auto& level = rows[i].levels[l];
                const std::string at = Row("skills", i, rows[i].skillType) + "." + Row("levels", l);
                // The stored number must equal the position in the list, counted from 0: the third
                // entry has to say 2. Moving or removing an entry therefore means renumbering
                // those after it.
                if (level.level != static_cast<int>(l)) f.At(at, "level must be {}", l);
                if (level.cooldown < 0) f.At(at, "cooldown must not be negative");
                // Two different faults are told apart: text that cannot be parsed throws and is
                // reported with the parser's message, while text that parses to something else,
                // such as [1] or 5, fails the object test.
                try {
                    if (!ParseJsonText(level.variables, "variables").is_object())
                        f.At(at, "variables must be an object");
                } catch (const DataError& e) {
                    f.At(at, "{}", e.what());
                }
            }
    }
    if (s.unitSkills) {
        FaultSink f(out, Impls::UnitSkillDatabase::kTable);
        const auto& rows = s.unitSkills->GetData().unitSkills;
        CheckNoDuplicateKeys(f, "unitSkills", rows, [](const auto& r) { return r.unitType; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = Row("unitSkills", i, rows[i].unitType);
            // There is one list of skills for each level of the unit, so the outer list must be as
            // long as the unit's levels.
            CheckUnitLevels(s, f, where, rows[i].unitType, rows[i].skillLevel.size());
            if (!HasAction(s, rows[i].unitType, EActionType::UseSkill))
                f.At(where, "the unit has no UseSkill action");
            for (const auto& level : rows[i].skillLevel)
                for (const auto& skill : level.skills) {
                    // Null without a skill table; the references are then left unchecked.
                    const auto* skillRows = s.skills ? &s.skills->GetData().skills : nullptr;
                    if (skillRows && std::none_of(skillRows->begin(), skillRows->end(), [&](const auto& r) {
                            // The kind and the level index must fit the same skill row. Index 2
                            // needs at least three levels there. The test for a negative index
                            // comes before the cast, which would turn -1 into a huge number.
                            return r.skillType == skill.skillType && skill.skillLevelIndex >= 0 &&
                                   static_cast<std::size_t>(skill.skillLevelIndex) < r.levels.size();
                        }))
                        f.At(where, "skill {} has no level index {}", EnumToString(skill.skillType),
                             skill.skillLevelIndex);
                }
        }
    }
}

// Checks the price rows first and then what the buildings produce. Only repeated units are looked
// for at the start, as a unit that no building produces needs no price.
void CheckPrices(const StaticDatabases& s, FaultSink& f) {
    const auto& rows = s.unitPrices->GetData().unitPrices;
    CheckNoDuplicateKeys(f, "unitPrices", rows, [](const auto& r) { return r.objectType; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string where = Row("unitPrices", i, rows[i].objectType);
        CheckUnitLevels(s, f, where, rows[i].objectType, rows[i].levels.size());
        for (std::size_t l = 0; l < rows[i].levels.size(); ++l) {
            const auto& p = rows[i].levels[l];
            const std::string at = where + "." + Row("levels", l);
            // The flag alone is not enough: at least one required unit has to be named with it.
            // Without the flag the list may be empty.
            if (p.fromUnitOnly && p.requiredUnits.empty()) f.At(at, "is produced from a unit but names none");
            CheckItems(f, at, p.price);
        }
    }
    // every unit level a building produces needs a price
    if (s.unitProducingBuildings)
        for (const auto& b : s.unitProducingBuildings->GetData().settings)
            for (const auto& level : b.levels)
                for (const auto& unit : level.units) {
                    // The unit and the level must be covered by one row, and the level counts from
                    // 0: a building that produces level 1 needs a price row with at least two
                    // levels. A negative level is never priced.
                    const bool priced = std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
                        return r.objectType == unit.objectType && unit.level >= 0 &&
                               static_cast<std::size_t>(unit.level) < r.levels.size();
                    });
                    // Reported against the price table, because the sink belongs to it, while the
                    // text names the building that makes the price necessary.
                    if (!priced)
                        f.At("unitPrices", "has no price for {} level index {}, which {} produces",
                             EnumToString(unit.objectType), unit.level, EnumToString(b.buildingType));
                }
}

// The rows of the brain table are checked in both directions, as in CheckEveryUnitOnce, but
// buildings marked hasBrain count as valid owners beside the units.
void CheckBrain(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.brainActions) {
        FaultSink f(out, Impls::BrainActionsDatabase::kTable);
        const auto& rows = s.brainActions->GetData().datas;
        // besides every unit, the buildings whose parameters give them a brain take their works from here
        std::vector<EObjectType> thinkingBuildings;
        // Without building parameters the list stays empty, and only unit rows are then accepted
        // below.
        if (s.buildingParameters)
            for (const auto& b : s.buildingParameters->GetData().parametersBuilding)
                if (b.hasBrain) thinkingBuildings.push_back(b.type);
        const auto thinks = [&thinkingBuildings](EObjectType t) {
            return std::find(thinkingBuildings.begin(), thinkingBuildings.end(), t) !=
                   thinkingBuildings.end();
        };
        CheckNoDuplicateKeys(f, "datas", rows, [](const auto& r) { return r.unitType; });
        // Answers for units and buildings alike, so both loops for missing rows share it.
        const auto hasRow = [&rows](EObjectType t) {
            return std::any_of(rows.begin(), rows.end(), [t](const auto& r) { return r.unitType == t; });
        };
        // A building row is refused unless its parameters set hasBrain; clearing that flag
        // therefore means removing the building's row here as well.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!core::ObjectUtils::IsUnit(rows[i].unitType) && !thinks(rows[i].unitType))
                f.At(Row("datas", i, rows[i].unitType), "is not a unit type or a building with a brain");
        for (EObjectType unit : ObjectTypesIn(200, 399))
            if (!hasRow(unit)) f.At("datas", "has no row for {}", EnumToString(unit));
        // The opposite direction: setting hasBrain on a building makes a row in this table
        // necessary.
        for (EObjectType building : thinkingBuildings)
            if (!hasRow(building))
                f.At("datas", "has no row for {}, whose buildings have a brain", EnumToString(building));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = Row("datas", i, rows[i].unitType);
            if (rows[i].actions.empty()) f.At(where, "gives the unit a brain without works");
            // The action is its own key, so this finds the same action listed twice for one owner.
            // Different owners may share actions.
            CheckNoDuplicateKeys(f, where + ".actions", rows[i].actions, [](EActionType a) { return a; });
        }
    }
    if (s.itemsHarvestingActions) {
        FaultSink f(out, Impls::ItemsHarvestingActionDatabase::kTable);
        const auto& rows = s.itemsHarvestingActions->HarvestingActions();
        CheckNoDuplicateKeys(f, "harvestingActions", rows, [](const auto& r) { return r.action; });
        // One None among the items is enough for a fault, even beside valid items. The test for an
        // empty list is needed on its own, because any_of gives false when there are no items.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].items.empty() || std::any_of(rows[i].items.begin(), rows[i].items.end(),
                                                     [](EItemType t) { return t == EItemType::None; }))
                f.At(Row("harvestingActions", i, rows[i].action), "must gather items");
    }
}

}  // namespace

// Makes the null tests for the helpers that take a sink, since those dereference their table at
// once. The helpers that take the fault list cover two tables each and make their own tests and
// sinks.
void CheckUnits(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.unitSettings) {
        FaultSink f(out, Impls::UnitSettingsDatabase::kTable);
        CheckSettingsTable(s, f);
    }
    CheckViews(s, out);
    if (s.unitBehaviourParameters) {
        FaultSink f(out, Impls::UnitBehaviourParametersDatabase::kTable);
        const auto& rows = s.unitBehaviourParameters->GetData().settings;
        CheckRangeRows(f, "settings", rows, 200, 399, [](const auto& r) { return r.unitType; });
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].countCoeff < 0)
                f.At(Row("settings", i, rows[i].unitType), "countCoeff must not be negative");
    }
    if (s.animalsSpawn) {
        FaultSink f(out, Impls::AnimalsSpawnDatabase::kTable);
        const auto& rows = s.animalsSpawn->AnimalSpawnSettings();
        CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.animalType; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string where = Row("settings", i, r.animalType);
            if (!core::ObjectUtils::IsUnit(r.animalType)) f.At(where, "is not a unit type");
            if (r.worldLimit <= 0) f.At(where, "worldLimit must be greater than 0");
            // Equal intervals pass, so 30 and 30 is a fixed interval; 0 and 30 is reported, as the
            // minimum must be above 0.
            if (r.minSpawnInterval <= 0 || r.maxSpawnInterval < r.minSpawnInterval)
                f.At(where, "spawn intervals must satisfy 0 < minSpawnInterval <= maxSpawnInterval");
            // The way of moving is written in both tables and has to agree. An animal without a
            // settings row is not compared.
            if (const auto* settings = Settings(s, r.animalType);
                settings && settings->moveType != r.moveType)
                f.At(where, "spawns on {} tiles but the animal moves as {}", EnumToString(r.moveType),
                     EnumToString(settings->moveType));
        }
    }
    if (s.unitConsumables) {
        FaultSink f(out, Impls::UnitConsumableDatabase::kTable);
        const auto& rows = s.unitConsumables->GetData().unitConsumables;
        CheckEveryUnitOnce(f, "unitConsumables", rows, [](const auto& r) { return r.unitType; });
        // Only these kinds have a way of eating; any other would reach an empty strategy slot in play.
        // An empty list is a unit that eats nothing.
        const auto edible = [](EConsumeFoodStrategy c) {
            // A new kind of food has to be added to this list and to the message below, or every
            // unit that eats it is reported.
            return c == EConsumeFoodStrategy::Meat || c == EConsumeFoodStrategy::Grass ||
                   c == EConsumeFoodStrategy::Berry || c == EConsumeFoodStrategy::Fish;
        };
        // Each entry is tested by itself, so a unit with two kinds that are no food gives two
        // faults.
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto c : rows[i].strategies)
                if (!edible(c))
                    f.At(Row("unitConsumables", i, rows[i].unitType),
                         "{} is no food: a unit eats only Meat, Grass, Berry or Fish", EnumToString(c));
    }
    if (s.combat) {
        FaultSink f(out, Impls::CombatDatabase::kTable);
        CheckCombat(s, f);
    }
    // Called without a null test, because it handles its two tables separately and one may be
    // present without the other.
    CheckSkills(s, out);
    if (s.unitPrices) {
        FaultSink f(out, Impls::UnitPricesDatabase::kTable);
        CheckPrices(s, f);
    }
    CheckBrain(s, out);
}

}  // namespace terrarch::data::check
