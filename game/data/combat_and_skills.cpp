// What units fight with and cost.
#include "game/data/combat_and_skills.hpp"

#include <stdexcept>

#include "game/data/table_file.hpp"

namespace terrarch::data::Impls {

// Looks up attack settings, unit skills, skill levels and unit prices in one way: find the first
// row of the type, then take the element at the level index. A missing row throws, except in
// GetByUnitLevel, where it simply means a unit without skills.
CombatLevelSettings CombatDatabase::Get(EObjectType objectType, int level) const {
    for (const auto& row : data_.settings)
        if (row.objectType == objectType) return CheckedAt(row.levels, level, "CombatDatabase");
    throw std::runtime_error(fmt::format("[{}] No attack setting for {} level {}", "CombatDatabase",
                                         EnumToString(objectType), level));
}

const std::vector<UnitSkillParameter>& UnitSkillDatabase::GetByUnitLevel(EObjectType unit, int level) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<UnitSkillParameter> kNone;
    for (const auto& row : data_.unitSkills)
        if (row.unitType == unit) return CheckedAt(row.skillLevel, level, "UnitSkillDatabase").skills;
    return kNone;
}

const SkillLevelVariableVo& SkillDatabase::GetSkillByLevel(ESkillType skillType, int levelIndex) const {
    // The index is a position: entries carry a level field of their own, but it is not compared,
    // so index 0 is the first entry whatever its level says.
    for (const auto& row : data_.skills)
        if (row.skillType == skillType) return CheckedAt(row.levels, levelIndex, "SkillDatabase");
    throw std::runtime_error(
        fmt::format("SkillDatabase Doesn't exist skillType \"{}\" with levelIndex \"{}\".",
                    EnumToString(skillType), levelIndex));
}

UnitLevelPrice UnitPricesDatabase::GetPrice(EObjectType unitType, int level) const {
    // The first row of the type settles the answer; a level it lacks is not looked for in later
    // rows.
    for (const auto& row : data_.unitPrices)
        if (row.objectType == unitType) return CheckedAt(row.levels, level, "UnitPricesDatabase");
    throw std::runtime_error(
        fmt::format("[{}] No unit price for {}", "UnitPricesDatabase", EnumToString(unitType)));
}

}  // namespace terrarch::data::Impls
