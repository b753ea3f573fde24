// IDamageService: where all damage ends, whatever its source. A strike also passes the plague between
// attacker and target and counts the attacker's kills; any damage holds off the target's regeneration.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::world::settlements {
class ICooldownService;
}

namespace terrarch::world::units {

class IHealthService;
class IEffectService;

using ecs::core::Uid;
using ecs::generated::GameEntity;

class IDamageService {
  public:
    virtual ~IDamageService() = default;
    /// A strike between the entities of the two uids; nothing when either is missing.
    virtual void Damage(Uid attackerUid, Uid targetUid) = 0;
    /// Plain damage of the entity of the uid; nothing when it is missing.
    virtual void Damage(Uid targetUid, std::int32_t damageValue) = 0;
    /// A strike: the plague passes, the target takes the attacker's Damage, and the attacker counts a kill
    /// when this blow takes the target's health from above 0 to 0.
    virtual void Damage(GameEntity* attacker, GameEntity* target) = 0;
    /// Plain damage (negative heals): sets Damaged; when the health changed, starts the 5 s Regeneration
    /// cooldown and returns true. False for a missing target, a value of 0 or a target without Health.
    virtual bool Damage(GameEntity* target, std::int32_t damageValue) = 0;
};

namespace Impls {

class DamageService final : public IDamageService {
  public:
    /// How long a damaged object waits before it regenerates, in seconds.
    static constexpr float RegenerationDelay = 5.0f;

    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IHealthService&, IEffectService&,
                                      settlements::ICooldownService&>;
    using Contracts = engine::di::Contracts<IDamageService>;
    DamageService(ecs::core::IGameUtils& gameUtils, IHealthService& health, IEffectService& effects,
                  settlements::ICooldownService& cooldowns)
        : gameUtils_(gameUtils), health_(health), effects_(effects), cooldowns_(cooldowns) {}

    void Damage(Uid attackerUid, Uid targetUid) override;
    void Damage(Uid targetUid, std::int32_t damageValue) override;
    void Damage(GameEntity* attacker, GameEntity* target) override;
    bool Damage(GameEntity* target, std::int32_t damageValue) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    IHealthService& health_;
    IEffectService& effects_;
    settlements::ICooldownService& cooldowns_;
};

}  // namespace Impls
}  // namespace terrarch::world::units
