// CooldownService: slots that clear themselves when read after their end, holders made on first write.
#include "game/world/settlements/rules/cooldown_service_impl.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace terrarch::world::settlements {

// Keeps cooldowns in fixed slots per entity and expires them lazily: nothing ticks, and a slot
// whose end has passed is emptied by the next read through Get, on which Has and Remove also rely.
// Adding and replacing go through HolderForWriting, which may make a holder; queries and removal
// use HolderForReading and take a missing holder as no cooldown. Clearing an entity hands its
// holder on for reuse.
std::size_t CooldownsHolder::Index(ECooldownType type) {
    const auto value = core::ToUnderlying(type);
    if (value < 0 || static_cast<std::size_t>(value) >= CooldownsCount)
        throw std::out_of_range(fmt::format("[CooldownsHolder] No cooldown slot for type {}", value));
    return static_cast<std::size_t>(value);
}

const Cooldown& CooldownsHolder::Get(ECooldownType type) {
    Cooldown& slot = _cooldowns[Index(type)];
    // The comparison is strict: an end time of 5.0 still blocks at 5.0 and is emptied at the first
    // read after it.
    if (slot.ExceedTime < _timeProvider.Time()) slot = Cooldown::Empty;
    return slot;
}

bool CooldownsHolder::Remove(ECooldownType type) {
    // Has expires the slot first, so removing a cooldown that has already run out returns false.
    if (!Has(type)) return false;
    _cooldowns[Index(type)] = Cooldown::Empty;
    return true;
}

namespace Impls {

CooldownsHolder& CooldownService::HolderForWriting(ecs::core::Uid uid, ECooldownType type) {
    CooldownsHolder::Index(type);  // a bad type throws before a holder is made for it
    // try_emplace leaves an existing entry alone; a null pointer therefore marks an entry that was
    // just inserted.
    std::unique_ptr<CooldownsHolder>& holder = *_cooldownsByUid.try_emplace(uid).first;
    if (holder) return *holder;
    if (_cooldownsHoldersPool.empty()) {
        holder = std::make_unique<CooldownsHolder>(_timeProvider);
    } else {
        // A spare needs no reset here, because it was cleared before it joined the stack.
        holder = std::move(_cooldownsHoldersPool.back());
        _cooldownsHoldersPool.pop_back();
    }
    return *holder;
}

CooldownsHolder* CooldownService::HolderForReading(ecs::core::Uid uid) const {
    const std::unique_ptr<CooldownsHolder>* found = _cooldownsByUid.find(uid);
    return found == nullptr ? nullptr : found->get();
}

bool CooldownService::HasCooldown(ecs::core::Uid uid, ECooldownType type) const {
    CooldownsHolder* holder = HolderForReading(uid);
    return holder != nullptr && holder->Has(type);
}

std::optional<float> CooldownService::TryGetExceedTime(ecs::core::Uid uid, ECooldownType type) const {
    CooldownsHolder* holder = HolderForReading(uid);
    if (holder == nullptr || !holder->Has(type)) return std::nullopt;
    return holder->Get(type).ExceedTime;
}

bool CooldownService::AddCooldown(ecs::core::Uid uid, ECooldownType type, float duration) {
    CooldownsHolder& holder = HolderForWriting(uid, type);
    if (holder.Has(type)) return false;
    // Added at 10 for 2 seconds, it ends at 12; another add at 11 changes nothing, while
    // ReplaceCooldown at 11 moves the end to 13.
    holder.Set(type, {type, _timeProvider.Time() + duration});
    return true;
}

void CooldownService::ReplaceCooldown(ecs::core::Uid uid, ECooldownType type, float duration) {
    CooldownsHolder& holder = HolderForWriting(uid, type);
    holder.Set(type, {type, _timeProvider.Time() + duration});
}

bool CooldownService::TryRemoveCooldown(ecs::core::Uid uid, ECooldownType type) {
    CooldownsHolder* holder = HolderForReading(uid);
    return holder != nullptr && holder->Remove(type);
}

bool CooldownService::ClearEntityCooldowns(ecs::core::Uid uid) {
    std::unique_ptr<CooldownsHolder>* found = _cooldownsByUid.find(uid);
    if (found == nullptr) return false;
    (*found)->Clear();
    // The holder is moved out before the erase, which would otherwise destroy it with its entry.
    _cooldownsHoldersPool.push_back(std::move(*found));
    _cooldownsByUid.erase(uid);
    return true;
}

}  // namespace Impls
}  // namespace terrarch::world::settlements
