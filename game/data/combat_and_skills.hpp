// What units fight with and cost: attack settings per level, the skills each unit level has, every
// skill's per-level cooldown and variables, and the price of producing each unit level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/item_vo.hpp"
#include "game/data/object_type.hpp"
#include "game/data/particles.hpp"
#include "game/data/unit_enums.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_ATTACK_TYPES(X) X(None, 0) X(Melee, 1) X(Range, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EAttackType, std::int32_t, TERRARCH_ATTACK_TYPES)
#undef TERRARCH_ATTACK_TYPES

struct CombatLevelSettings {
    EAttackType type = EAttackType::None;
    float distanceSqr = 0;  // square of the greatest attack distance
    std::int32_t damage = 0;
    std::int32_t health = 0;     // maximum and starting health
    std::int32_t rangeView = 0;  // view range in tiles (kept by the unit in 16 bits)
    float attackOffset = 0;      // a ranged attack's projectile starts this far above the attacker
    EProjectileType projectileType = EProjectileType::Arrow;
    std::int32_t projectileSpeed = 0;
    TERRARCH_FIELDS(CombatLevelSettings, type, distanceSqr, damage, health, rangeView, attackOffset,
                    projectileType, projectileSpeed)
};

struct CombatSetting {
    EObjectType objectType = EObjectType::None;
    std::vector<CombatLevelSettings> levels;  // by level index
    TERRARCH_FIELDS(CombatSetting, objectType, levels)
};

class ICombatDatabase {
  public:
    virtual ~ICombatDatabase() = default;
    /// A copy of element `level` of the first row of the type; throws without a row.
    virtual CombatLevelSettings Get(EObjectType objectType, int level) const = 0;
};

struct UnitSkillParameter {
    ESkillType skillType = ESkillType::SummonSkeletons;
    std::int32_t skillLevelIndex = 0;  // the skill level the unit uses
    TERRARCH_FIELDS(UnitSkillParameter, skillType, skillLevelIndex)
};

struct UnitLevelSkills {
    std::vector<UnitSkillParameter> skills;
    TERRARCH_FIELDS(UnitLevelSkills, skills)
};

struct UnitSkills {
    EObjectType unitType = EObjectType::None;
    std::vector<UnitLevelSkills> skillLevel;  // by the unit's level index
    TERRARCH_FIELDS(UnitSkills, unitType, skillLevel)
};

class IUnitSkillDatabase {
  public:
    virtual ~IUnitSkillDatabase() = default;
    /// The skills of that level of the first row of the unit; an empty list without a row.
    virtual const std::vector<UnitSkillParameter>& GetByUnitLevel(EObjectType unit, int level) const = 0;
};

struct SkillLevelVariableVo {
    std::int32_t level = 0;
    float cooldown = 0;     // seconds after a successful use
    float castTime = 0;     // seconds; no game code reads it
    std::string variables;  // JSON object of the skill strategy's record
    TERRARCH_FIELDS(SkillLevelVariableVo, level, cooldown, castTime, variables)
};

struct SkillVariableVo {
    ESkillType skillType = ESkillType::SummonSkeletons;
    std::vector<SkillLevelVariableVo> levels;
    TERRARCH_FIELDS(SkillVariableVo, skillType, levels)
};

class ISkillDatabase {
  public:
    virtual ~ISkillDatabase() = default;
    /// Element `levelIndex` of the first row of the skill type; throws without a row.
    virtual const SkillLevelVariableVo& GetSkillByLevel(ESkillType skillType, int levelIndex) const = 0;
};

struct RequiredUnit {
    EObjectType unitType = EObjectType::None;
    std::int32_t level = 0;  // level index
    TERRARCH_FIELDS(RequiredUnit, unitType, level)
};

struct UnitLevelPrice {
    bool fromUnitOnly = false;                // produced only from an idle unit listed in requiredUnits
    std::vector<RequiredUnit> requiredUnits;  // the unit levels it can be produced from
    std::vector<ItemVo> price;                // what producing it costs
    TERRARCH_FIELDS(UnitLevelPrice, fromUnitOnly, requiredUnits, price)
};

struct UnitPrice {
    EObjectType objectType = EObjectType::None;
    std::vector<UnitLevelPrice> levels;  // by level index
    TERRARCH_FIELDS(UnitPrice, objectType, levels)
};

class IUnitPricesDatabase {
  public:
    virtual ~IUnitPricesDatabase() = default;
    /// A copy of element `level` of the first row of the unit type; throws without a row.
    virtual UnitLevelPrice GetPrice(EObjectType unitType, int level) const = 0;
};

namespace Impls {

class CombatDatabase final : public ICombatDatabase {
  public:
    struct Data {
        std::vector<CombatSetting> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "combat";

    explicit CombatDatabase(Data data) : data_(std::move(data)) {}
    CombatLevelSettings Get(EObjectType objectType, int level) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class UnitSkillDatabase final : public IUnitSkillDatabase {
  public:
    struct Data {
        std::vector<UnitSkills> unitSkills;
        TERRARCH_FIELDS(Data, unitSkills)
    };
    static constexpr std::string_view kTable = "unit_skills";

    explicit UnitSkillDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<UnitSkillParameter>& GetByUnitLevel(EObjectType unit, int level) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class SkillDatabase final : public ISkillDatabase {
  public:
    struct Data {
        std::vector<SkillVariableVo> skills;
        TERRARCH_FIELDS(Data, skills)
    };
    static constexpr std::string_view kTable = "skills";

    explicit SkillDatabase(Data data) : data_(std::move(data)) {}
    const SkillLevelVariableVo& GetSkillByLevel(ESkillType skillType, int levelIndex) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class UnitPricesDatabase final : public IUnitPricesDatabase {
  public:
    struct Data {
        std::vector<UnitPrice> unitPrices;
        TERRARCH_FIELDS(Data, unitPrices)
    };
    static constexpr std::string_view kTable = "unit_prices";

    explicit UnitPricesDatabase(Data data) : data_(std::move(data)) {}
    UnitLevelPrice GetPrice(EObjectType unitType, int level) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
