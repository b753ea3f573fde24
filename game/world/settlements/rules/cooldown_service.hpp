// ICooldownService: per-entity cooldowns of a few kinds, in scaled game time.
#pragma once

#include <cstdint>
#include <optional>

#include "game/core/enum_traits.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::world::settlements {

// clang-format off
#define TERRARCH_COOLDOWN_TYPES(X)                                                                        \
    X(None, -1) X(Idle, 0) X(Attack, 1) X(Pursuit, 2) X(Regeneration, 3) X(Building, 4) X(Farming, 5)    \
    X(Harvest, 6) X(Interaction, 7) X(Spawn, 8) X(SettlementSearching, 9) X(LavaDamage, 10) X(Cast, 11)  \
    X(ConsumeFood, 12)
// clang-format on
TERRARCH_DEFINE_ENUM(ECooldownType, std::int32_t, TERRARCH_COOLDOWN_TYPES)
#undef TERRARCH_COOLDOWN_TYPES

/// A cooldown is active up to and including the instant now = its end time. A type outside 0 to 13
/// (None included) throws std::out_of_range.
class ICooldownService {
  public:
    virtual ~ICooldownService() = default;
    /// True while a cooldown of that type has not yet ended.
    virtual bool HasCooldown(ecs::core::Uid uid, ECooldownType type) const = 0;
    /// The end time of the running cooldown of that type, or nothing (never makes a holder).
    virtual std::optional<float> TryGetExceedTime(ecs::core::Uid uid, ECooldownType type) const = 0;
    /// Starts a cooldown ending at now + duration unless one of that type runs (then false).
    virtual bool AddCooldown(ecs::core::Uid uid, ECooldownType type, float duration) = 0;
    /// The cooldown of that type ends at now + duration, whether or not one was running.
    virtual void ReplaceCooldown(ecs::core::Uid uid, ECooldownType type, float duration) = 0;
    /// Ends a running cooldown at once; false when none ran.
    virtual bool TryRemoveCooldown(ecs::core::Uid uid, ECooldownType type) = 0;
    /// Forgets every cooldown of the entity; false when it never had one since the last clear.
    virtual bool ClearEntityCooldowns(ecs::core::Uid uid) = 0;
};

}  // namespace terrarch::world::settlements
