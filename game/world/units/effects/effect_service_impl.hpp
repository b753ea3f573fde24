// The status-effect services: EffectService over the effect entities, PlagueService and
// EffectApplyRuleService over it (their contracts: game/world/units/contracts/effect_service.hpp).
#pragma once

#include "engine/di/inject.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::data {
// A forward declaration is enough here because this header only binds and stores a reference to
// the database; code that calls it needs the full definition.
class IEffectVariablesDatabase;
}

namespace terrarch::world::units {

namespace Impls {

class EffectService final : public IEffectService {
  public:
    using Inject = engine::di::Inject<ecs::core::IEffectUtils&, data::IEffectVariablesDatabase&>;
    using Contracts = engine::di::Contracts<IEffectService>;
    // Both collaborators are kept as plain references, so they are not owned and must outlive the
    // service.
    EffectService(ecs::core::IEffectUtils& effectUtils, data::IEffectVariablesDatabase& effects)
        : effectUtils_(effectUtils), effects_(effects) {}

    bool AddEffect(Uid targetUid, EEffectType type) override;
    void RemoveEffect(Uid targetUid, EEffectType type) override;
    bool HasEffect(Uid targetUid, EEffectType type) override;

  private:
    ecs::core::IEffectUtils& effectUtils_;
    data::IEffectVariablesDatabase& effects_;
};

// Depends on the IEffectService contract rather than on EffectService, so this class has no access
// to effect entities or the variables database of its own.
class PlagueService final : public IPlagueService {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IPlagueService>;
    explicit PlagueService(IEffectService& effects) : effects_(effects) {}
    void Spread(Uid first, Uid second) override;

  private:
    IEffectService& effects_;
};

// ApplyEffectSystem asks this rule after it has found the effect's owner and before it marks the
// effect Applied; an answer of false gets the effect destroyed.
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
