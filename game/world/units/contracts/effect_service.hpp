// IEffectService: adding, testing and removing the status effects of Game entities; IPlagueService, the
// plague's spread between two entities; IEffectApplyRuleService, whether an effect may take hold.
#pragma once

#include "engine/di/inject.hpp"
#include "game/data/effect_type.hpp"
#include "game/ecs/core/context_utils.hpp"

namespace terrarch::data {
class IEffectVariablesDatabase;
}

namespace terrarch::world::units {

using data::EEffectType;
using ecs::core::Uid;
using ecs::generated::EffectEntity;

class IEffectService {
  public:
    virtual ~IEffectService() = default;
    /// A new effect of that type on the target, present once the uniqueness filter passes it; false for
    /// None and for a unique type the target has already.
    virtual bool AddEffect(Uid targetUid, EEffectType type) = 0;
    /// Marks every effect of that type of the target Destroyed, whatever its stage.
    virtual void RemoveEffect(Uid targetUid, EEffectType type) = 0;
    /// Whether an effect of that type of the target has passed the filter and is not destroyed.
    virtual bool HasEffect(Uid targetUid, EEffectType type) = 0;
};

class IPlagueService {
  public:
    virtual ~IPlagueService() = default;
    /// When one of the two has the plague, the other catches it (first infects second, else the reverse).
    virtual void Spread(Uid first, Uid second) = 0;
};

class IEffectApplyRuleService {
  public:
    virtual ~IEffectApplyRuleService() = default;
    /// False for a Burning effect whose owner is FireImmune; true for every other effect.
    virtual bool Match(EffectEntity& effect) = 0;
};

namespace Impls {

class EffectService final : public IEffectService {
  public:
    using Inject = engine::di::Inject<ecs::core::IEffectUtils&, data::IEffectVariablesDatabase&>;
    using Contracts = engine::di::Contracts<IEffectService>;
    EffectService(ecs::core::IEffectUtils& effectUtils, data::IEffectVariablesDatabase& effects)
        : effectUtils_(effectUtils), effects_(effects) {}

    bool AddEffect(Uid targetUid, EEffectType type) override;
    void RemoveEffect(Uid targetUid, EEffectType type) override;
    bool HasEffect(Uid targetUid, EEffectType type) override;

  private:
    ecs::core::IEffectUtils& effectUtils_;
    data::IEffectVariablesDatabase& effects_;
};

class PlagueService final : public IPlagueService {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IPlagueService>;
    explicit PlagueService(IEffectService& effects) : effects_(effects) {}
    void Spread(Uid first, Uid second) override;

  private:
    IEffectService& effects_;
};

class EffectApplyRuleService final : public IEffectApplyRuleService {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IEffectApplyRuleService>;
    explicit EffectApplyRuleService(IEffectService& effects) : effects_(effects) {}
    bool Match(EffectEntity& effect) override;

  private:
    IEffectService& effects_;
};

}  // namespace Impls
}  // namespace terrarch::world::units
