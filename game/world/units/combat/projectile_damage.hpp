// Projectile damage: a record made at the throw (landing tile, completion handle, strategy), and the
// service that hands it to its strategy, which acts when the flight ends.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/callbacks.hpp"
#include "game/core/enum_traits.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;

// clang-format off
#define TERRARCH_PROJECTILE_DAMAGE_STRATEGIES(X)                                                          \
    X(Lava, 0) X(Arrow, 1) X(NecroBall, 2) X(AcidBall, 3) X(SnowBall, 4) X(LavaBall, 5) X(WaterBall, 6)  \
    X(FireBall, 7)
// clang-format on
TERRARCH_DEFINE_ENUM(EProjectileDamageStrategy, std::int32_t, TERRARCH_PROJECTILE_DAMAGE_STRATEGIES)
#undef TERRARCH_PROJECTILE_DAMAGE_STRATEGIES

class IProjectileDamage {
  public:
    virtual ~IProjectileDamage() = default;
    virtual EProjectileDamageStrategy Strategy() const = 0;
};

/// A unit's projectile: its strategy is the one named like the projectile type.
class ProjectileDamage final : public IProjectileDamage {
  public:
    static constexpr std::string_view KindName = "ProjectileDamage";
    /// The attacker and the handle must live until the record has been applied (at the throw).
    ProjectileDamage(GameEntity& attacker, data::EProjectileType projectileType, core::ICompletable& completable,
                     core::Vector2Short endPoint);
    GameEntity& AttackerEntity() const { return *attacker_; }
    core::ICompletable& Completable() const { return *completable_; }
    core::Vector2Short EndPoint() const { return endPoint_; }
    EProjectileDamageStrategy Strategy() const override { return strategy_; }

  private:
    GameEntity* attacker_;
    core::ICompletable* completable_;
    core::Vector2Short endPoint_;
    EProjectileDamageStrategy strategy_;
};

/// A lava ball of the ballistic particle effects.
class LavaProjectileDamage final : public IProjectileDamage {
  public:
    static constexpr std::string_view KindName = "LavaProjectileDamage";
    LavaProjectileDamage(core::ICompletable& completable, core::Vector2Short endPoint)
        : completable_(&completable), endPoint_(endPoint) {}
    core::ICompletable& Completable() const { return *completable_; }
    core::Vector2Short EndPoint() const { return endPoint_; }
    EProjectileDamageStrategy Strategy() const override { return EProjectileDamageStrategy::Lava; }

  private:
    core::ICompletable* completable_;
    core::Vector2Short endPoint_;
};

class IProjectileDamageStrategy {
  public:
    virtual ~IProjectileDamageStrategy() = default;
    virtual EProjectileDamageStrategy ProjectileStrategy() const = 0;
    /// Arranges the record's hit for when its flight ends.
    virtual void Apply(const IProjectileDamage& damage) = 0;
};

namespace detail {
[[noreturn]] void ThrowWrongProjectileRecord(EProjectileDamageStrategy strategy, std::string_view expected);
}

/// A strategy for records of kind TDamage; a record of another kind is an invalid-cast error.
template <typename TDamage>
class AProjectileDamageStrategy : public IProjectileDamageStrategy {
  public:
    void Apply(const IProjectileDamage& damage) final {
        const auto* record = dynamic_cast<const TDamage*>(&damage);
        if (!record) detail::ThrowWrongProjectileRecord(damage.Strategy(), TDamage::KindName);
        InternalApply(*record);
    }

  protected:
    virtual void InternalApply(const TDamage& damage) = 0;
};

class IProjectileDamageApplyService {
  public:
    virtual ~IProjectileDamageApplyService() = default;
    /// The strategy of the record's Strategy applies it.
    virtual void Apply(const IProjectileDamage& damage) = 0;
};

namespace Impls {

class ProjectileDamageApplyService final : public IProjectileDamageApplyService {
  public:
    using Inject = engine::di::Inject<std::vector<IProjectileDamageStrategy*>>;
    using Contracts = engine::di::Contracts<IProjectileDamageApplyService>;
    /// Throws when two strategies share a slot or a slot has none.
    explicit ProjectileDamageApplyService(const std::vector<IProjectileDamageStrategy*>& strategies);
    void Apply(const IProjectileDamage& damage) override;

  private:
    std::array<IProjectileDamageStrategy*, core::EnumSlotCount<EProjectileDamageStrategy>()> strategies_{};
};

}  // namespace Impls
}  // namespace terrarch::world::units
