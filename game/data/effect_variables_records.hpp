// The parameter records of the status effects, filled from the `variables` text of their effect rows.
#pragma once

#include "game/data/asset_types.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// A tick length must be positive: the ticking loop adds it until the delay is above zero again.
inline void ValidateTick(float tick, JsonReadContext& ctx) {
    // The negated comparison refuses NaN too: any ordering test with NaN is false, so tick <= 0
    // would let it through. 0.5 passes, 0 and -1 fail.
    if (!(tick > 0.0f)) ctx.Fail(fmt::format("tick must be greater than 0, not {}", tick));
}

// Both rate and tick default to 0, which Validate refuses, so a usable record has to bring its own
// positive values; damage is not checked.
struct HungerVariables {
    int damage = 0;
    float rate = 0;
    float tick = 0;
    float Tick() const { return tick; }
    void Validate(JsonReadContext& ctx) const {
        ValidateTick(tick, ctx);
        if (!(rate > 0.0f)) ctx.Fail(fmt::format("rate must be greater than 0, not {}", rate));
    }
    static constexpr auto Fields() {
        return std::tuple{Field{"damage", &HungerVariables::damage}, Field{"rate", &HungerVariables::rate},
                          Field{"tick", &HungerVariables::tick}};
    }
};

// Only the tick is validated. The damage is a whole number here, while the two burning records
// hold it as a float.
struct PlagueVariables {
    float tick = 0;
    int damage = 0;
    ColorF color;  // not read by the effect
    float Tick() const { return tick; }
    void Validate(JsonReadContext& ctx) const { ValidateTick(tick, ctx); }
    static constexpr auto Fields() {
        return std::tuple{Field{"tick", &PlagueVariables::tick}, Field{"damage", &PlagueVariables::damage},
                          Field{"color", &PlagueVariables::color}};
    }
};

struct BurningVariables {
    float damage = 0;  // a fraction of maximum health per tick
    float tick = 0;
    float Tick() const { return tick; }
    void Validate(JsonReadContext& ctx) const { ValidateTick(tick, ctx); }
    static constexpr auto Fields() {
        return std::tuple{Field{"damage", &BurningVariables::damage}, Field{"tick", &BurningVariables::tick}};
    }
};

struct LavaBurningVariables {
    float damage = 0;
    float tick = 0;
    float Tick() const { return tick; }
    void Validate(JsonReadContext& ctx) const { ValidateTick(tick, ctx); }
    static constexpr auto Fields() {
        return std::tuple{Field{"damage", &LavaBurningVariables::damage},
                          Field{"tick", &LavaBurningVariables::tick}};
    }
};

/// Shared shape of blessing and cursing: modifiers of health and attack.
template <typename Self>
struct HealthAttackVariables {
    float healthModifier = 0;
    float attackModifier = 0;
    float HealthModifier() const { return healthModifier; }
    // The JSON key is attackModifier, but readers get the value under the name DamageModifier.
    float DamageModifier() const { return attackModifier; }
    // Self is still incomplete while this base is instantiated; naming its members works because
    // the body of Fields is compiled only when it is used.
    static constexpr auto Fields() {
        return std::tuple{Field{"healthModifier", &Self::healthModifier},
                          Field{"attackModifier", &Self::attackModifier}};
    }
};
// Blessing and cursing have the same fields but stay separate types, so variables cached as one
// cannot be requested as the other.
struct BlessingVariables : HealthAttackVariables<BlessingVariables> {};
struct CursingVariables : HealthAttackVariables<CursingVariables> {};

// The same Self pattern with a single key. There is no Validate, so the record itself does not tie
// accelerating or decelerating to a sign of the modifier.
template <typename Self>
struct SpeedVariables {
    float speedModifier = 0;
    float SpeedModifier() const { return speedModifier; }
    static constexpr auto Fields() { return std::tuple{Field{"speedModifier", &Self::speedModifier}}; }
};
struct AcceleratingEffectVariable : SpeedVariables<AcceleratingEffectVariable> {};
struct DeceleratingEffectVariable : SpeedVariables<DeceleratingEffectVariable> {};

struct ExpandSettlementVariables {
    int amount = 0;
    static constexpr auto Fields() { return std::tuple{Field{"amount", &ExpandSettlementVariables::amount}}; }
};

}  // namespace terrarch::data
