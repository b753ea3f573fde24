// Insertion-ordered entity set over a flat open-addressing table keyed by entity id.
#include "engine/ecs/entity_set.hpp"

#include "engine/ecs/entity.hpp"

namespace terrarch::engine::ecs {

namespace {
constexpr std::size_t kMinSlots = 8;
constexpr std::size_t kMinHolesToCompact = 16;
}  // namespace

std::size_t EntitySet::Home(std::int32_t key) const {
    // Fibonacci hashing spreads the dense entity ids over the table.
    return static_cast<std::size_t>((static_cast<std::uint32_t>(key) * 2654435769u) >> shift_);
}

EntitySet::Slot* EntitySet::Find(std::int32_t key) {
    return const_cast<Slot*>(static_cast<const EntitySet*>(this)->Find(key));
}

const EntitySet::Slot* EntitySet::Find(std::int32_t key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.key == key) return &s;
        if (s.key == kEmpty) return nullptr;
    }
}

void EntitySet::Insert(std::int32_t key, std::int32_t value) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(key);
    while (slots_[i].key != kEmpty)
        i = (i + 1) & mask;
    slots_[i] = {key, value};
}

void EntitySet::Erase(Slot* slot) {
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = static_cast<std::size_t>(slot - slots_.data());
    std::size_t j = hole;
    for (;;) {
        j = (j + 1) & mask;
        if (slots_[j].key == kEmpty) break;
        const std::size_t home = Home(slots_[j].key);
        const bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (between) continue;
        slots_[hole] = slots_[j];
        hole = j;
    }
    slots_[hole].key = kEmpty;
}

void EntitySet::Grow() {
    const std::size_t size = slots_.empty() ? kMinSlots : slots_.size() * 2;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{kEmpty, 0});
    int bits = 0;
    while ((std::size_t{1} << bits) < size)
        ++bits;
    shift_ = 32 - bits;
    const std::size_t mask = size - 1;
    for (const Slot& s : old) {
        if (s.key == kEmpty) continue;
        std::size_t i = Home(s.key);
        while (slots_[i].key != kEmpty)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void EntitySet::MaybeCompact() {
    if (leases_ > 0 || holes_ < kMinHolesToCompact || holes_ * 2 < items_.size()) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < items_.size(); ++r) {
        Entity* e = items_[r];
        if (!e) continue;
        items_[w] = e;
        Find(e->Id())->value = static_cast<std::int32_t>(w);
        ++w;
    }
    items_.resize(w);
    holes_ = 0;
}

bool EntitySet::Add(Entity* entity) {
    const std::int32_t key = entity->Id();
    if (Find(key)) return false;
    MaybeCompact();
    Insert(key, static_cast<std::int32_t>(items_.size()));
    items_.push_back(entity);
    ++count_;
    return true;
}

bool EntitySet::Remove(Entity* entity) {
    Slot* slot = Find(entity->Id());
    if (!slot) return false;
    items_[static_cast<std::size_t>(slot->value)] = nullptr;
    Erase(slot);
    --count_;
    ++holes_;
    if (count_ == 0 && leases_ == 0) {
        items_.clear();
        holes_ = 0;
    } else {
        MaybeCompact();
    }
    return true;
}

bool EntitySet::Contains(const Entity* entity) const {
    return entity && Find(entity->Id()) != nullptr;
}

void EntitySet::Clear() {
    for (Slot& s : slots_)
        s.key = kEmpty;
    if (leases_ > 0) {
        // Running iterations still index into items_: blank it instead of shrinking it.
        for (Entity*& e : items_)
            e = nullptr;
        holes_ = items_.size();
    } else {
        items_.clear();
        holes_ = 0;
    }
    count_ = 0;
}

}  // namespace terrarch::engine::ecs
