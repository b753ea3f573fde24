// The strategies of landing projectiles: a unit's projectile hurts the first object on the landing tile
// outside the thrower's settlement (a fire ball also sets it alight); a lava ball turns the landing tile
// and its four neighbours into lava.
#pragma once

#include <array>
#include <functional>

#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/units/combat/projectile_damage.hpp"

namespace terrarch::world::units {

class IDamageService;
class IEffectService;

/// The unit projectiles' base: at the throw it fixes the thrower's settlement and damage; at the landing
/// it damages the target and runs the post effect on it.
class AUnitProjectileDamageStrategy : public AProjectileDamageStrategy<ProjectileDamage> {
  public:
    using Inject = engine::di::Inject<map::IMapGridReadOnly&, IDamageService&>;
    AUnitProjectileDamageStrategy(map::IMapGridReadOnly& mapGrid, IDamageService& damage)
        : mapGrid_(mapGrid), damage_(damage) {}

    /// A landing's hit, with its own copies of what it needs, so a thrower that dies meanwhile still hits.
    struct Applicable {
        map::IMapGridReadOnly* mapGrid;
        IDamageService* damageService;
        ecs::core::Uid settlementUid;  // Empty: the thrower belongs to no settlement
        core::Vector2Short endPoint;
        std::int32_t damage;
        std::function<void(GameEntity&)> postEffect;  // runs on the target, whether the damage took or not
        void Apply() const;
    };

  protected:
    void InternalApply(const ProjectileDamage& damage) final;
    /// What the projectile does to its target beyond the damage; nothing here.
    virtual void ApplyPostEffect(GameEntity& target);

  private:
    map::IMapGridReadOnly& mapGrid_;
    IDamageService& damage_;
};

#define TERRARCH_UNIT_PROJECTILE_STRATEGY(Name)                                                    \
    class Name##ProjectileDamageStrategy final : public AUnitProjectileDamageStrategy {           \
      public:                                                                                      \
        using Contracts = engine::di::Contracts<IProjectileDamageStrategy>;                       \
        using AUnitProjectileDamageStrategy::AUnitProjectileDamageStrategy;                       \
        EProjectileDamageStrategy ProjectileStrategy() const override {                           \
            return EProjectileDamageStrategy::Name;                                                \
        }                                                                                          \
    };
TERRARCH_UNIT_PROJECTILE_STRATEGY(Arrow)
TERRARCH_UNIT_PROJECTILE_STRATEGY(NecroBall)
TERRARCH_UNIT_PROJECTILE_STRATEGY(AcidBall)
TERRARCH_UNIT_PROJECTILE_STRATEGY(SnowBall)
TERRARCH_UNIT_PROJECTILE_STRATEGY(LavaBall)
TERRARCH_UNIT_PROJECTILE_STRATEGY(WaterBall)
#undef TERRARCH_UNIT_PROJECTILE_STRATEGY

/// A fire ball also sets its target burning, unless it burns already.
class FireBallProjectileDamageStrategy final : public AUnitProjectileDamageStrategy {
  public:
    using Inject = engine::di::Inject<map::IMapGridReadOnly&, IDamageService&, IEffectService&>;
    using Contracts = engine::di::Contracts<IProjectileDamageStrategy>;
    FireBallProjectileDamageStrategy(map::IMapGridReadOnly& mapGrid, IDamageService& damage,
                                     IEffectService& effects)
        : AUnitProjectileDamageStrategy(mapGrid, damage), effects_(effects) {}
    EProjectileDamageStrategy ProjectileStrategy() const override { return EProjectileDamageStrategy::FireBall; }

  protected:
    void ApplyPostEffect(GameEntity& target) override;

  private:
    IEffectService& effects_;
};

/// A lava ball: on landing, each tile of Form around the landing tile that lies on the map becomes
/// YellowLava (reason World, no tool).
class LavaProjectileDamageStrategy final : public AProjectileDamageStrategy<LavaProjectileDamage> {
  public:
    static constexpr std::array<core::Vector2Short, 5> Form{
        core::Vector2Short{0, -1}, core::Vector2Short{-1, 0}, core::Vector2Short{0, 1}, core::Vector2Short{1, 0},
        core::Vector2Short{0, 0}};

    using Inject = engine::di::Inject<map::IMapEntityHolder&, map::IMapService&>;
    using Contracts = engine::di::Contracts<IProjectileDamageStrategy>;
    LavaProjectileDamageStrategy(map::IMapEntityHolder& tiles, map::IMapService& mapService)
        : tiles_(tiles), mapService_(mapService) {}
    EProjectileDamageStrategy ProjectileStrategy() const override { return EProjectileDamageStrategy::Lava; }

  protected:
    void InternalApply(const LavaProjectileDamage& damage) override;

  private:
    map::IMapEntityHolder& tiles_;
    map::IMapService& mapService_;
};

}  // namespace terrarch::world::units
