// CooldownService: one holder of fourteen slots per entity that ever had a cooldown, handed back to a spare
// stack when the entity's cooldowns are cleared.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/app/flat_hash_map.hpp"
#include "engine/di/inject.hpp"
#include "game/core/enum_traits.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"

namespace terrarch::world::settlements {

/// One blocked activity. Two cooldowns are equal when their types are, whatever their times.
struct Cooldown {
    ECooldownType Type = ECooldownType::None;
    float ExceedTime = -1.0f;  // game seconds at which the block ends (still active at that instant)

    static const Cooldown Empty;
    friend bool operator==(const Cooldown& a, const Cooldown& b) { return a.Type == b.Type; }
};
inline const Cooldown Cooldown::Empty{ECooldownType::None, -1.0f};

/// The slots of one entity: the slot of a type is the one at the type's value.
class CooldownsHolder {
  public:
    static constexpr std::size_t CooldownsCount = core::kEnumCount<ECooldownType>;  // None counted

    explicit CooldownsHolder(const ecs::core::ITimeProvider& timeProvider) : _timeProvider(timeProvider) {
        Clear();
    }
    /// The slot, emptied first when its cooldown ended before now.
    const Cooldown& Get(ECooldownType type);
    bool Has(ECooldownType type) { return Get(type).Type != ECooldownType::None; }
    void Set(ECooldownType type, Cooldown cooldown) { _cooldowns[Index(type)] = cooldown; }
    /// Empties an active slot; false when it was not active.
    bool Remove(ECooldownType type);
    void Clear() { _cooldowns.fill(Cooldown::Empty); }

    /// The slot index of a type; std::out_of_range outside 0 to 13.
    static std::size_t Index(ECooldownType type);

  private:

    const ecs::core::ITimeProvider& _timeProvider;
    std::array<Cooldown, CooldownsCount> _cooldowns;
};

namespace Impls {

class CooldownService final : public ICooldownService {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<ICooldownService>;
    explicit CooldownService(const ecs::core::ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

    bool HasCooldown(ecs::core::Uid uid, ECooldownType type) const override;
    std::optional<float> TryGetExceedTime(ecs::core::Uid uid, ECooldownType type) const override;
    bool AddCooldown(ecs::core::Uid uid, ECooldownType type, float duration) override;
    void ReplaceCooldown(ecs::core::Uid uid, ECooldownType type, float duration) override;
    bool TryRemoveCooldown(ecs::core::Uid uid, ECooldownType type) override;
    bool ClearEntityCooldowns(ecs::core::Uid uid) override;

    /// Entities with a holder, and spare holders waiting for the next entity.
    std::size_t HolderCount() const { return _cooldownsByUid.size(); }
    std::size_t SpareCount() const { return _cooldownsHoldersPool.size(); }

  private:
    /// The entity's holder, made or taken from the spares when it has none; a bad type throws first.
    CooldownsHolder& HolderForWriting(ecs::core::Uid uid, ECooldownType type);
    /// The entity's holder, or nullptr; never makes one.
    CooldownsHolder* HolderForReading(ecs::core::Uid uid) const;

    const ecs::core::ITimeProvider& _timeProvider;
    std::vector<std::unique_ptr<CooldownsHolder>> _cooldownsHoldersPool;  // a stack
    // used for lookups only, never walked: its order cannot reach a result; one array, so that a lookup
    // (every unit's, in the systems that ask each frame) reads its entry where it hashed to
    engine::app::FlatHashMap<ecs::core::Uid, std::unique_ptr<CooldownsHolder>> _cooldownsByUid;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
