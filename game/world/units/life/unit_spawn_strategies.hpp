// The spawn strategies (the immunities of the acid slime and the golems) and the acid slime's death
// strategy, which divides it into two smaller slimes.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/effect_type.hpp"
#include "game/world/units/life/unit_strategies.hpp"

namespace terrarch::world::units {

class IEffectService;
class IUnitService;

/// Adds its effects, in order, to every new unit of its type.
class AEffectsSpawnStrategy : public IUnitSpawnStrategy {
  public:
    data::EObjectType Type() const override { return _type; }
    void Execute(ecs::generated::GameEntity& entity) override;

  protected:
    AEffectsSpawnStrategy(IEffectService& effectService, data::EObjectType type,
                          std::initializer_list<data::EEffectType> effects)
        : _effectService(effectService), _type(type), _effects(effects) {}

  private:
    IEffectService& _effectService;
    data::EObjectType _type;
    std::vector<data::EEffectType> _effects;
};

class AcidSlimeSpawnStrategy final : public AEffectsSpawnStrategy {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IUnitSpawnStrategy>;
    explicit AcidSlimeSpawnStrategy(IEffectService& effects)
        : AEffectsSpawnStrategy(effects, data::EObjectType::AcidSlime, {data::EEffectType::AcidImmune}) {}
};

class AcidGolemSpawnStrategy final : public AEffectsSpawnStrategy {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IUnitSpawnStrategy>;
    explicit AcidGolemSpawnStrategy(IEffectService& effects)
        : AEffectsSpawnStrategy(effects, data::EObjectType::GolemAcid, {data::EEffectType::AcidImmune}) {}
};

class LavaGolemSpawnStrategy final : public AEffectsSpawnStrategy {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IUnitSpawnStrategy>;
    explicit LavaGolemSpawnStrategy(IEffectService& effects)
        : AEffectsSpawnStrategy(effects, data::EObjectType::GolemLava,
                                {data::EEffectType::LavaImmune, data::EEffectType::FireImmune}) {}
};

class GolemWaterSpawnStrategy final : public AEffectsSpawnStrategy {
  public:
    using Inject = engine::di::Inject<IEffectService&>;
    using Contracts = engine::di::Contracts<IUnitSpawnStrategy>;
    explicit GolemWaterSpawnStrategy(IEffectService& effects)
        : AEffectsSpawnStrategy(effects, data::EObjectType::GolemWater, {data::EEffectType::FireImmune}) {}
};

/// A dead slime goes at once; above level 0 it leaves two slimes one level lower where it stood, and the
/// division of a level-2 slime is announced (SlimeDivideEvent), so only the first division of a line is.
class AcidSlimeDeathStrategy final : public IUnitDeathStrategy {
  public:
    using Inject = engine::di::Inject<IUnitService&>;
    using Contracts = engine::di::Contracts<IUnitDeathStrategy>;
    explicit AcidSlimeDeathStrategy(IUnitService& unitService) : _unitService(unitService) {}
    data::EObjectType Type() const override { return data::EObjectType::AcidSlime; }
    void Execute(ecs::generated::GameEntity& entity) override;

  private:
    IUnitService& _unitService;
};

}  // namespace terrarch::world::units
