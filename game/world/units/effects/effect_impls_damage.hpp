// The effects that hurt their owner over time: hunger, plague, burning and lava burning.
#pragma once

#include <memory>

#include "game/data/effect_variables_records.hpp"
#include "game/world/units/effects/effect_bases.hpp"

namespace terrarch::data {
class IColorsDatabase;
class IMaterialDatabase;
}  // namespace terrarch::data

namespace terrarch::engine::render {
class Material;
}

namespace terrarch::ecs::core {
class ISettlementUtils;
}

namespace terrarch::world::map {
class IMapEntityHolder;
class ITileLayersService;
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {
class ISettlementMaterialService;
}

namespace terrarch::world::units {

class IDamageService;
class IEffectService;

/// While the owner's Hunger lasts, each period eats `rate` of it; every period it cannot cover deals
/// `damage`.
class HungerEffectImpl final : public ATickableEffectWithVariables<data::HungerVariables> {
  public:
    using Inject = engine::di::Inject<data::IEffectVariablesDatabase&, ecs::core::ITimeProvider&, IDamageService&>;
    using Contracts = engine::di::Contracts<IEffect>;
    HungerEffectImpl(data::IEffectVariablesDatabase& effects, ecs::core::ITimeProvider& time, IDamageService& damage)
        : ATickableEffectWithVariables(effects, time), damage_(damage) {}
    EEffectType Type() const override { return EEffectType::Hunger; }

  protected:
    void Tick(EffectEntity& effect, GameEntity& owner, std::int32_t steps) override;

  private:
    IDamageService& damage_;
};

/// Tints the owner, counts it among its settlement's infected and, unless it is a plant, damages it.
class PlagueEffectImpl final : public ATickableEffectWithVariables<data::PlagueVariables> {
  public:
    using Inject = engine::di::Inject<data::IEffectVariablesDatabase&, ecs::core::ITimeProvider&, IDamageService&,
                                      const data::IColorsDatabase&, ecs::core::ISettlementUtils&>;
    using Contracts = engine::di::Contracts<IEffect>;
    PlagueEffectImpl(data::IEffectVariablesDatabase& effects, ecs::core::ITimeProvider& time, IDamageService& damage,
                     const data::IColorsDatabase& colors, ecs::core::ISettlementUtils& settlements)
        : ATickableEffectWithVariables(effects, time), damage_(damage), colors_(colors), settlements_(settlements) {}
    EEffectType Type() const override { return EEffectType::Plague; }
    void Execute(EffectEntity& effect, GameEntity& owner) override;
    void End(EffectEntity& effect, GameEntity& owner) override;

  protected:
    void OnApply(EffectEntity& effect, GameEntity& owner) override;
    void Tick(EffectEntity& effect, GameEntity& owner, std::int32_t steps) override;

  private:
    void AddInfected(GameEntity& owner, std::int32_t delta);

    IDamageService& damage_;
    const data::IColorsDatabase& colors_;
    ecs::core::ISettlementUtils& settlements_;
};

/// Shows the owner burning and takes a share of its maximum health each period.
class BurningEffectImpl final : public ATickableEffectWithVariables<data::BurningVariables> {
  public:
    static constexpr const char* MaterialName = "Burning";

    using Inject = engine::di::Inject<data::IEffectVariablesDatabase&, ecs::core::ITimeProvider&, IDamageService&,
                                      settlements::ISettlementMaterialService&, const data::IMaterialDatabase&>;
    using Contracts = engine::di::Contracts<IEffect>;
    BurningEffectImpl(data::IEffectVariablesDatabase& effects, ecs::core::ITimeProvider& time, IDamageService& damage,
                      settlements::ISettlementMaterialService& settlementMaterials,
                      const data::IMaterialDatabase& materials)
        : ATickableEffectWithVariables(effects, time),
          damage_(damage),
          settlementMaterials_(settlementMaterials),
          materials_(materials) {}
    EEffectType Type() const override { return EEffectType::Burning; }
    void End(EffectEntity& effect, GameEntity& owner) override;

  protected:
    void OnApply(EffectEntity& effect, GameEntity& owner) override;
    void Tick(EffectEntity& effect, GameEntity& owner, std::int32_t steps) override;

  private:
    IDamageService& damage_;
    settlements::ISettlementMaterialService& settlementMaterials_;
    const data::IMaterialDatabase& materials_;
    std::shared_ptr<engine::render::Material> burning_;  // made at the first need, shared by every owner
};

/// Sets the owner burning and hurts it while it stands on lava; ends by itself once it is off lava, dead or
/// on its way out. LavaImmune owners take no harm.
class LavaBurningEffectImpl final : public ATickableEffectWithVariables<data::LavaBurningVariables> {
  public:
    using Inject = engine::di::Inject<data::IEffectVariablesDatabase&, ecs::core::ITimeProvider&, IDamageService&,
                                      IEffectService&, map::IMapEntityHolder&, map::ITileLayersService&>;
    using Contracts = engine::di::Contracts<IEffect>;
    LavaBurningEffectImpl(data::IEffectVariablesDatabase& effects, ecs::core::ITimeProvider& time,
                          IDamageService& damage, IEffectService& effectService, map::IMapEntityHolder& tiles,
                          map::ITileLayersService& tileLayers)
        : ATickableEffectWithVariables(effects, time),
          damage_(damage),
          effects_(effectService),
          tiles_(tiles),
          tileLayers_(tileLayers) {}
    EEffectType Type() const override { return EEffectType::LavaBurning; }

  protected:
    void OnApply(EffectEntity& effect, GameEntity& owner) override;
    void Tick(EffectEntity& effect, GameEntity& owner, std::int32_t steps) override;

  private:
    bool StandsOnLava(const GameEntity& owner) const;

    IDamageService& damage_;
    IEffectService& effects_;
    map::IMapEntityHolder& tiles_;
    map::ITileLayersService& tileLayers_;
};

}  // namespace terrarch::world::units
