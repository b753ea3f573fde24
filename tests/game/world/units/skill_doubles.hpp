// Test doubles of the fighting and skill tests: a skill service answering from fields, a damage service
// that records strikes, a combat table of one row per type, and a random source with a fixed fraction.
#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/combat/apply_damage_service.hpp"

namespace terrarch::world::units::testing {

/// Answers FindTarget and IsSkillAvailable from fields and gives every unit the skill in `skill`.
class FakeSkillService final : public ISkillService {
  public:
    ecs::generated::SkillEntity* GetSkillByOwner(ecs::core::Uid) override { return skill; }
    bool FindTarget(ecs::generated::GameEntity&) override {
        ++findCalls;
        return found;
    }
    bool IsSkillAvailable(ecs::generated::GameEntity&) override { return available; }
    void Execute(ecs::generated::GameEntity& owner, ecs::generated::SkillEntity&,
                 const data::SkillLevelVariableVo& row) override {
        ++executed;
        casts.push_back({&owner, row.level, row.cooldown});
    }
    struct Cast {
        ecs::generated::GameEntity* owner;
        std::int32_t level;  // of the row the cast was given
        float cooldown;
    };
    std::vector<Cast> casts;
    ecs::generated::SkillEntity* skill = nullptr;
    bool found = false;
    bool available = false;
    int findCalls = 0;
    int executed = 0;
};

/// Notes every strike; a strike kills when `kills` says so.
class RecordingApplyDamage final : public IApplyDamageService {
  public:
    struct Strike {
        ecs::generated::GameEntity* executor;
        ecs::generated::GameEntity* target;
        std::int32_t damage;
    };
    bool Apply(const IUnitDamage& damage) override {
        strikes.push_back({&damage.Executor(), &damage.Target(), damage.Settings().damage});
        return kills;
    }
    std::vector<Strike> strikes;
    bool kills = false;
};

/// One combat row per object type, the same at every level; a type without one throws.
class FixedCombat final : public data::ICombatDatabase {
  public:
    data::CombatLevelSettings Get(data::EObjectType type, int) const override {
        auto it = rows.find(type);
        if (it == rows.end()) throw std::out_of_range("[FixedCombat] no row");
        return it->second;
    }
    std::map<data::EObjectType, data::CombatLevelSettings> rows;
};

/// Real draws are the lower bound plus `fraction` of the range; integer draws take `integers` in turn
/// (modulo the bound; 0 once used up). Notes the real bounds asked for.
class FractionRandom final : public ecs::core::IRandomProvider {
  public:
    float Value() const override { return fraction; }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override { return min + Range(max - min); }
    std::int32_t Range(std::int32_t max) const override {
        if (max <= 0 || integers.empty()) return 0;
        const std::int32_t d = integers.front();
        integers.erase(integers.begin());
        return d % max;
    }
    std::int16_t Range(std::int16_t max) const override {
        return static_cast<std::int16_t>(Range(static_cast<std::int32_t>(max)));
    }
    float Range(float min, float max) const override {
        bounds = {min, max};
        return min + (max - min) * fraction;
    }
    float Range(float max) const override { return max * fraction; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
    float fraction = 0.5f;
    mutable std::vector<std::int32_t> integers;
    mutable std::pair<float, float> bounds{-1.0f, -1.0f};
};

}  // namespace terrarch::world::units::testing
