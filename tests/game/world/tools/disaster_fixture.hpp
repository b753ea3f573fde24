// The disaster and unit-effect tools over the brush tools' 16 × 16 map: a random source whose every kind
// of draw is scripted, recording doubles of the unit services and the camera shake, the once-per-use
// tools' prices and shakings, and a recorder of the events the disaster tools push.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/world/tools/brush_tool_fixture.hpp"
#include "tests/game/world/tools/recording_shake.hpp"

namespace terrarch::world::tools::test {

using ecs::generated::GameEntity;

/// Every draw from its own script: Value from `values`, integer ranges from `ints` (min + d mod span),
/// float ranges from `floats` (taken as they stand). An empty script gives the low end (0 for Value).
class ScriptedDraws final : public ecs::core::IRandomProvider {
  public:
    // The scripts and records are mutable because the provider's draws are const methods, yet each
    // draw consumes a script or adds to a record.
    mutable std::deque<float> values;
    mutable std::deque<std::int32_t> ints;
    mutable std::deque<float> floats;
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> intBounds;  // [min, max) of every integer draw
    mutable std::vector<float> floatBounds;                               // max of every Range(max) draw
    mutable std::int32_t valueDraws = 0;

    float Value() const override {
        // Counted even when the script is empty, so a test can check how often chance was
        // consulted.
        ++valueDraws;
        return Take(values, 0.0f);
    }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override {
        // Noted before the check for an empty range, so a draw without any choice still appears in
        // the record.
        intBounds.emplace_back(min, max);
        const std::int32_t span = max - min;
        // An empty or reversed range gives `min` and leaves the script untouched; it also keeps
        // the remainder below from dividing by zero.
        if (span <= 0) return min;
        // Wraps a scripted number into the range: for [3, 8) a scripted 7 gives 3 + 7 % 5 = 5.
        // Scripted numbers should not be negative, since the remainder keeps the sign and would
        // fall below `min`.
        return min + Take(ints, 0) % span;
    }
    std::int32_t Range(std::int32_t max) const override { return Range(0, max); }
    std::int16_t Range(std::int16_t max) const override {
        // The cast selects the 32-bit overload, which does the recording; without it the method
        // would call itself without end.
        return static_cast<std::int16_t>(Range(static_cast<std::int32_t>(max)));
    }
    // The upper bound is ignored and not recorded, so a script may hand out a value outside the
    // range. Only the one-argument float overload fills `floatBounds`.
    float Range(float min, float) const override { return Take(floats, min); }
    float Range(float max) const override {
        floatBounds.push_back(max);
        return Take(floats, 0.0f);
    }
    engine::scene::Vector2 GetVector2() const override { return {}; }

  private:
    // Takes the front number and removes it, so the draws of one kind are answered in the order
    // scripted. Each kind has its own queue, so an extra draw of one kind does not shift the
    // others.
    template <typename T>
    static T Take(std::deque<T>& script, T otherwise) {
        if (script.empty()) return otherwise;
        const T v = script.front();
        script.pop_front();
        return v;
    }
};

/// Damage lowers Health (clamped to 0..MaxHealth) and says whether it changed; every call is noted.
class RecordingDamage final : public units::IDamageService {
  public:
    std::vector<std::pair<GameEntity*, std::int32_t>> blows;
    // This overload and the next two fail the test when called, so a tool that takes another route
    // to deal damage is noticed at once.
    void Damage(units::Uid, units::Uid) override { ADD_FAILURE() << "a strike between entities"; }
    void Damage(units::Uid, std::int32_t) override { ADD_FAILURE() << "damage by uid"; }
    void Damage(GameEntity*, GameEntity*) override { ADD_FAILURE() << "a strike between entities"; }
    bool Damage(GameEntity* target, std::int32_t value) override {
        // Noted before any check, so `blows` also holds null targets, zero damage and hits that
        // changed nothing.
        blows.emplace_back(target, value);
        if (target == nullptr || value == 0 || !target->HasHealth()) return false;
        // Without a MaxHealth the present health is the ceiling, so negative damage cannot raise
        // it.
        const std::int64_t max = target->HasMaxHealth() ? target->MaxHealth().Value : target->Health().Value;
        // Computed in 64 bits, so the subtraction cannot overflow. Health 10 with damage 15 gives
        // -5, clamped to 0; health 8 of 10 with damage -3 gives 11, clamped to 10.
        const std::int64_t next = std::clamp<std::int64_t>(std::int64_t{target->Health().Value} - value, 0, max);
        // A hit on an entity already at 0 ends here: it returns false and leaves the component
        // unreplaced.
        if (next == target->Health().Value) return false;
        target->ReplaceHealth(static_cast<std::int32_t>(next));
        return true;
    }
    // Compares addresses, so it counts the calls made for this very entity, including those
    // without effect.
    std::size_t BlowsOn(const GameEntity& e) const {
        return static_cast<std::size_t>(
            std::count_if(blows.begin(), blows.end(), [&e](const auto& b) { return b.first == &e; }));
    }
};

/// Effects as a set per owner, added and removed in the order of the calls.
class RecordingEffects final : public units::IEffectService {
  public:
    std::map<std::int32_t, std::set<data::EEffectType>> effects;
    // Keeps repeated additions that the set in `effects` merges, so a test can tell one call from
    // several.
    std::vector<std::pair<std::int32_t, data::EEffectType>> added;
    bool AddEffect(units::Uid uid, data::EEffectType type) override {
        added.emplace_back(static_cast<std::int32_t>(uid), type);
        // True only when the owner did not have the effect yet; a second addition of the same type
        // returns false.
        return effects[static_cast<std::int32_t>(uid)].insert(type).second;
    }
    void RemoveEffect(units::Uid uid, data::EEffectType type) override { effects[static_cast<std::int32_t>(uid)].erase(type); }
    // Looking up an unknown owner leaves an empty set behind, which answers false like a missing
    // one.
    bool HasEffect(units::Uid uid, data::EEffectType type) override { return effects[static_cast<std::int32_t>(uid)].count(type) > 0; }
    // Returns a copy, so a set taken earlier does not follow later changes.
    std::set<data::EEffectType> Of(const GameEntity& e) { return effects[static_cast<std::int32_t>(e.Uid().Value)]; }
};

// Sets health directly on the entity. Setting by uid fails the test, and both `Add` overloads do
// nothing and return false.
class SettingHealth final : public units::IHealthService {
  public:
    void Set(units::Uid, std::int32_t) override { ADD_FAILURE() << "health by uid"; }
    void Set(GameEntity& entity, std::int32_t value) override {
        // Without a MaxHealth the value is its own ceiling and a positive one passes unchanged;
        // with a maximum of 10, a value of 15 becomes 10.
        const std::int32_t max = entity.HasMaxHealth() ? entity.MaxHealth().Value : value;
        entity.ReplaceHealth(std::clamp(value, 0, max));
    }
    bool Add(units::Uid, std::int32_t) override { return false; }
    bool Add(GameEntity&, std::int32_t) override { return false; }
};

// Collects spawn requests without creating a unit, so tests check what was asked for and the world
// stays as it was.
class QueuedSpawns final : public units::IUnitService {
  public:
    struct Request {
        data::EObjectType type;
        core::Vector2 position;
        std::int32_t level;
    };
    std::vector<Request> requests;
    // The callback is never called, so nothing that depends on the spawned unit runs.
    void Spawn(data::EObjectType type, core::Vector2 position, std::int32_t level, units::OnUnitSpawn) override {
        requests.push_back({type, position, level});
    }
    void ExecuteRequests() override {}
};

/// The events the disaster tools push beyond the brush bases' ones.
struct DisasterEvents {
    std::vector<Events::ForceTilesByInstrumentEvent> forced;
    std::vector<Events::ObjectDestroyedByToolEvent> destroyed;
    std::int32_t zombies = 0;
    // Declared last and so destroyed first, while the records its handlers write to still exist.
    std::vector<engine::rx::Disposable> subscriptions;

    // The handlers capture `this`, so the struct has to stay where it was built; a copy or a moved
    // object would leave them writing to the old one.
    DisasterEvents() {
        using progression::GameEventService;
        subscriptions.push_back(GameEventService::OnEventObservable<Events::ForceTilesByInstrumentEvent>().Subscribe(
            [this](const Events::ForceTilesByInstrumentEvent& e) { forced.push_back(e); }));
        subscriptions.push_back(GameEventService::OnEventObservable<Events::ObjectDestroyedByToolEvent>().Subscribe(
            [this](const Events::ObjectDestroyedByToolEvent& e) { destroyed.push_back(e); }));
        subscriptions.push_back(GameEventService::OnEventObservable<Events::TransformHumanToZombieEvent>().Subscribe(
            [this](const Events::TransformHumanToZombieEvent&) { ++zombies; }));
    }
};

/// The once-per-use tools cost 7; the shakes are told apart by their amplitude.
inline data::Impls::ToolsManaPriceDatabase::Data DisasterPrices() {
    // Starts from the brush tools' prices, so those tools keep their costs beside the added ones.
    // In the added entries size 0 costs 7 and the larger sizes 9, which shows up a price taken for
    // the wrong size.
    data::Impls::ToolsManaPriceDatabase::Data data = Prices();
    for (const data::EToolType type :
         {data::EToolType::Earthquake, data::EToolType::Meteorite, data::EToolType::Lightning,
          data::EToolType::Volcano, data::EToolType::Heat, data::EToolType::LaserRay, data::EToolType::Plague,
          data::EToolType::Death, data::EToolType::Blessing, data::EToolType::Cursing, data::EToolType::ZombieVirus,
          data::EToolType::Accelerating, data::EToolType::Decelerating, data::EToolType::Madness})
        data.toolManaPrices.push_back({type, {7, 9, 9, 9}});
    return data;
}
inline data::Impls::ToolShakingDatabase::Data Shakings() {
    // The three entries differ in every figure, so a mix-up between tools shows in whichever value
    // a test compares.
    data::Impls::ToolShakingDatabase::Data data;
    data.settings.push_back({data::EToolType::Earthquake, 0.6f, 2.0f, 10});
    data.settings.push_back({data::EToolType::Meteorite, 0.5f, 0.7f, 8});
    data.settings.push_back({data::EToolType::Lightning, 0.1f, 0.3f, 5});
    return data;
}
inline data::Impls::ParticleToolSettingsDatabase::Data DisasterSettings() {
    // Extends the brush tools' settings instead of replacing them. The added tools all get the
    // same figures, so a difference between them in a test cannot come from here.
    data::Impls::ParticleToolSettingsDatabase::Data data = DropSettings();
    for (const data::EToolType type : {data::EToolType::Heat, data::EToolType::LaserRay, data::EToolType::Death,
                                       data::EToolType::Blessing, data::EToolType::Cursing,
                                       data::EToolType::ZombieVirus, data::EToolType::Accelerating,
                                       data::EToolType::Decelerating, data::EToolType::Madness})
        data.toolSettings.push_back({type, 0.25f, {0.0f, 0.0f, 0.0f, 0.0f}});
    return data;
}

// Adds scripted chance, recording services and the disaster tools' databases to the brush fixture.
// Everything is a member, so references handed to a tool stay valid for the whole test body.
class DisasterFixture : public BrushToolFixture {
  protected:
    // Enough for 142 uses at 7 each, so a test is refused for lack of mana only if it lowers the
    // balance itself.
    DisasterFixture() { mana.value = 1000; }

    GameEntity& Unit(data::EObjectType type, core::Vector2 at, std::int32_t health = 10) {
        GameEntity& u = Get<ecs::core::IGameUtils>().CreateUnit(type, at, 0);
        // Maximum and health get the same value, so the unit starts unhurt and any damage up to
        // `health` shows in full.
        u.AddMaxHealth(health);
        u.AddHealth(health);
        return u;
    }
    /// A plant or building with health placed on its tile.
    GameEntity& Placed(data::EObjectType type, core::Vector2Short at, bool plant, std::int32_t health = 10) {
        auto& utils = Get<ecs::core::IGameUtils>();
        GameEntity& e = plant ? utils.CreatePlant(type, at) : utils.CreateBuilding(type, at);
        e.AddMaxHealth(health);
        e.AddHealth(health);
        // Registers the entity on this one tile, also for a building, so that tools which search
        // the covered tiles can find it.
        Tile(at.x, at.y).AddPlacedOnTile(e.Uid().Value);
        return e;
    }
    /// The tool's price and charges were taken: mana and the analytics of charges.
    std::size_t ManaSpends() const {
        std::size_t n = 0;
        // Counts the analytics entries of charges and does not look at the balance itself.
        for (const auto& e : analytics.events)
            n += e.key == "mana.spend" ? 1 : 0;
        return n;
    }

    ScriptedDraws draws;
    RecordingDamage damage;
    RecordingEffects effects;
    SettingHealth health;
    QueuedSpawns spawns;
    RecordingShake shake;
    data::Impls::ToolsManaPriceDatabase disasterPrices{DisasterPrices()};
    data::Impls::ToolShakingDatabase shakings{Shakings()};
    data::Impls::ParticleToolSettingsDatabase disasterSettings{DisasterSettings()};
    // The last member, so it subscribes after the others are built and is destroyed before them.
    DisasterEvents disasterEvents;
};

}  // namespace terrarch::world::tools::test
