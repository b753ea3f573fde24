// The shapes of a status effect's implementation: one object per effect type carries its behaviour
// (apply, execute every frame, end), configured by the variables record of its type.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/assert.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/tile_math.hpp"
#include "game/data/effect_variables_database.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/effect_entity.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

using data::EEffectType;
using ecs::generated::EffectEntity;
using ecs::generated::GameEntity;

class IEffectExecutable;

/// Effect amounts round halves to the even integer.
inline std::int32_t RoundToEven(float value) {
    return core::tile_math::TruncateToInt32(core::tile_math::Round(value, core::MidpointRounding::ToEven));
}

/// The implementation of one effect type. The owner passed in is the effect's owner and exists.
class IEffect {
  public:
    virtual ~IEffect() = default;
    virtual EEffectType Type() const = 0;
    virtual void Apply(EffectEntity& effect, GameEntity& owner) = 0;
    virtual void End(EffectEntity& effect, GameEntity& owner) = 0;
    /// The effect's per-frame part, or nullptr for an effect that does not tick.
    virtual IEffectExecutable* Executable() { return nullptr; }
};

class IEffectExecutable {
  public:
    virtual ~IEffectExecutable() = default;
    /// Runs once per frame for an applied effect.
    virtual void Execute(EffectEntity& effect, GameEntity& owner) = 0;
};

/// Nothing on apply or end unless a subclass says so.
class AEffect : public IEffect {
  public:
    void Apply(EffectEntity&, GameEntity&) override {}
    void End(EffectEntity&, GameEntity&) override {}
};

/// An effect configured by the variables record of its type, loaded when the container initializes it.
template <typename TVariables>
class AEffectWithVariables : public AEffect, public engine::di::IInitializable {
  public:
    explicit AEffectWithVariables(data::IEffectVariablesDatabase& effects) : effects_(effects) {}

    /// Loads the variables; a type without a variables record is a configuration error.
    void Initialize() override {
        variables_ = effects_.GetVariables<TVariables>(Type());
        if (!variables_)
            throw std::logic_error(fmt::format("[{}EffectImpl] No variables for effect type {}",
                                               core::EnumToString(Type()), core::EnumToString(Type())));
    }

  protected:
    const TVariables& Variables() const { return *variables_; }

  private:
    data::IEffectVariablesDatabase& effects_;
    std::shared_ptr<const TVariables> variables_;
};

/// An effect that ticks every Tick() seconds of game time; a long frame handles every whole period that
/// elapsed in one Tick call with that many steps.
template <typename TVariables>
class ATickableEffectWithVariables : public AEffectWithVariables<TVariables>, public IEffectExecutable {
  public:
    ATickableEffectWithVariables(data::IEffectVariablesDatabase& effects, ecs::core::ITimeProvider& time)
        : AEffectWithVariables<TVariables>(effects), time_(time) {}

    void Initialize() override {
        AEffectWithVariables<TVariables>::Initialize();
        // the tick loop adds Tick until the delay is positive again; the data checker refuses 0 or less
        TERRARCH_ASSERT(this->Variables().Tick() > 0.0f, "[ATickableEffectWithVariables] Tick must be positive");
    }

    IEffectExecutable* Executable() final { return this; }

    /// The first tick comes Tick() seconds after the application.
    void Apply(EffectEntity& effect, GameEntity& owner) final {
        effect.ReplaceNextTick(this->Variables().Tick());
        OnApply(effect, owner);
    }

    void Execute(EffectEntity& effect, GameEntity& owner) override {
        const float tick = this->Variables().Tick();
        // the typed read finds the slot from the entity's place; the component is the effect's own, written below
        auto* next = effect.HasNextTick() ? const_cast<ecs::generated::NextTickComponent*>(&effect.NextTick()) : nullptr;
        float delay = (next ? next->Delay : 0.0f) - time_.DeltaTime();
        std::int32_t steps = 0;
        while (delay <= 0.0f) {
            ++steps;
            delay += tick;
        }
        StoreNextTick(effect, next, delay);
        if (steps > 0) Tick(effect, owner, steps);
    }

  protected:
    /// What the effect does when applied, beyond scheduling its first tick.
    virtual void OnApply(EffectEntity&, GameEntity&) {}
    /// `steps` whole periods elapsed since the last tick.
    virtual void Tick(EffectEntity& effect, GameEntity& owner, std::int32_t steps) = 0;

  private:
    // The delay changes every frame: its component is written where it is and replaced by itself (the
    // replaced event names it as both the previous and the next), sparing a pooled object's swap per
    // effect and frame. Nothing reads a delay from before its change. `next` is the component, found once
    // by Execute, or nullptr when the effect has none yet.
    static void StoreNextTick(EffectEntity& effect, ecs::generated::NextTickComponent* next, float delay) {
        if (!next) {
            effect.ReplaceNextTick(delay);
            return;
        }
        next->Delay = delay;
        effect.ReplaceComponent(ecs::generated::EffectComponentsLookup::NextTick, next);
    }

    ecs::core::ITimeProvider& time_;
};

}  // namespace terrarch::world::units
