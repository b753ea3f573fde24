// The brush-tool fixture with prices and drop settings for every tool of the drop, explosion, rain and
// terrain tests, the shipped explosion and shaking tables, and doubles of the camera shake, the damage and
// the effect service; objects are made on the fixture's map and listed in its object grid.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "game/core/enum_utils.hpp"
#include "game/data/effect_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "tests/game/world/tools/brush_tool_fixture.hpp"
#include "tests/game/world/tools/drop_tools_fixture.hpp"
#include "tests/game/world/tools/recording_shake.hpp"

namespace terrarch::world::tools::test {

using data::EToolType;

inline data::Impls::ToolsManaPriceDatabase::Data AllToolPrices() {
    data::Impls::ToolsManaPriceDatabase::Data data;
    for (const EToolType type : core::EnumValues<EToolType>())
        data.toolManaPrices.push_back({type, {5, 9, 9, 9}});
    return data;
}

/// Every tool is interrupted every 0.25 s and drops once per application at size 0 (⌈max(1, 0)⌉).
inline data::Impls::ParticleToolSettingsDatabase::Data AllDropSettings() {
    data::Impls::ParticleToolSettingsDatabase::Data data;
    for (const EToolType type : core::EnumValues<EToolType>())
        data.toolSettings.push_back({type, 0.25f, {0.0f, 0.0f, 0.0f, 0.0f}});
    return data;
}

/// Plain damage lowers Health (not below 0) and notes the target and the tile's burnt value at that moment
/// (so a test sees whether the tile was processed yet); strikes are not used by the tools.
class HealthDamage final : public units::IDamageService {
  public:
    struct Hit {
        ecs::generated::GameEntity* target;
        std::int32_t value;
    };
    std::vector<Hit> hits;
    std::function<void(ecs::generated::GameEntity&)> onHit;
    void Damage(ecs::core::Uid, ecs::core::Uid) override {}
    void Damage(ecs::core::Uid, std::int32_t) override {}
    void Damage(ecs::generated::GameEntity*, ecs::generated::GameEntity*) override {}
    bool Damage(ecs::generated::GameEntity* target, std::int32_t value) override {
        hits.push_back({target, value});
        if (onHit) onHit(*target);
        if (value == 0 || !target->HasHealth()) return false;
        target->ReplaceHealth(std::max(0, target->Health().Value - value));
        return true;
    }
};

/// Effects present as the test sets them; removals are noted.
class SetEffects final : public units::IEffectService {
  public:
    std::set<std::pair<std::int32_t, data::EEffectType>> present;
    std::vector<std::int32_t> removed;  // the uids that lost an effect
    bool AddEffect(ecs::core::Uid, data::EEffectType) override { return true; }
    void RemoveEffect(ecs::core::Uid uid, data::EEffectType type) override {
        present.erase({static_cast<std::int32_t>(uid), type});
        removed.push_back(static_cast<std::int32_t>(uid));
    }
    bool HasEffect(ecs::core::Uid uid, data::EEffectType type) override {
        return present.count({static_cast<std::int32_t>(uid), type}) > 0;
    }
};

class DropToolWorld : public BrushToolFixture {
  protected:
    DropToolWorld() { Get<map::IMapGrid>().InitializeGrid(Side, Side); }

    BrushToolServices ToolServices() { return {settable, Get<map::IMapMath>(), allPrices, mana, bus, time}; }
    DropToolServices Drops() { return {allDrops, values, particles, Holder()}; }

    /// An object at the tile's centre, listed in the object grid there, with a fresh uid.
    ecs::generated::GameEntity& Object(std::int16_t x, std::int16_t y) {
        ecs::generated::GameEntity& entity = contexts.Game().CreateEntity();
        entity.AddUid(ecs::core::Uid(nextUid++));
        entity.AddPosition({float(x), float(y)});
        Get<map::IMapGrid>().Add({x, y}, &entity);
        return entity;
    }
    /// Lands every drop played so far, in the order of the plays.
    void LandAll() {
        for (std::size_t i = landed; i < particles.completions.size(); ++i)
            particles.completions[i]->Invoke();
        landed = particles.completions.size();
    }

    data::Impls::ToolsManaPriceDatabase allPrices{AllToolPrices()};
    data::Impls::ParticleToolSettingsDatabase allDrops{AllDropSettings()};
    ScriptedValues values;
    RecordingShake shake;
    HealthDamage damage;
    SetEffects effects;
    std::int32_t nextUid = 100;
    std::size_t landed = 0;
};

}  // namespace terrarch::world::tools::test
