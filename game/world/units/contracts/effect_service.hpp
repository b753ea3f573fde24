// IEffectService: adding, testing and removing the status effects of Game entities; IPlagueService, the
// plague's spread between two entities; IEffectApplyRuleService, whether an effect may take hold.
#pragma once

#include "game/data/effect_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::generated {
class EffectEntity;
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

}  // namespace terrarch::world::units
