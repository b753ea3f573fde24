// Insertion-ordered entity set: an ordered list with holes, walked while small, and past that a paged
// sparse array of positions by id.
#include "engine/ecs/entity_set.hpp"

#include <algorithm>

namespace terrarch::engine::ecs {

namespace {
std::size_t IdOf(const Entity* entity) {
    return static_cast<std::size_t>(entity->Id());
}
}  // namespace

void EntitySet::MakePage(std::size_t page) {
    if (page >= pages_.size()) pages_.resize(page + 1);
    auto& p = pages_[page];
    if (!p) p = std::make_unique<std::uint32_t[]>(kPageSize);  // zeroed: no member
}

bool EntitySet::AddWhileSmall(Entity* entity) {
    for (const Entity* e : items_) {
        if (e == entity) return false;
    }
    if (items_.size() >= kSmallSet && holes_ > 0 && leases_ == 0) {
        std::erase(items_, nullptr);
        holes_ = 0;
    }
    if (items_.size() >= kSmallSet) {
        sparse_ = true;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i]) PositionOf(IdOf(items_[i])) = static_cast<std::uint32_t>(i + 1);
        }
        return Add(entity);
    }
    items_.push_back(entity);
    ++count_;
    return true;
}

void EntitySet::MaybeCompact() {
    if (leases_ > 0 || holes_ < kMinHolesToCompact || holes_ * 2 < items_.size()) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < items_.size(); ++r) {
        Entity* e = items_[r];
        if (!e) continue;
        items_[w] = e;
        if (sparse_) PositionOf(IdOf(e)) = static_cast<std::uint32_t>(w + 1);
        ++w;
    }
    items_.resize(w);
    holes_ = 0;
}

bool EntitySet::Remove(Entity* entity) {
    if (sparse_) {
        const std::size_t id = IdOf(entity);
        const std::size_t page = id >> kPageBits;
        if (page >= pages_.size() || !pages_[page]) return false;  // no page is made for a non-member
        std::uint32_t& position = pages_[page][id & (kPageSize - 1)];
        if (position == 0) return false;
        items_[position - 1] = nullptr;
        position = 0;
    } else {
        auto it = std::find(items_.begin(), items_.end(), entity);
        if (!entity || it == items_.end()) return false;
        *it = nullptr;
    }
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

void EntitySet::Clear() {
    if (sparse_) {
        for (Entity* e : items_) {
            if (e) PositionOf(IdOf(e)) = 0;
        }
    }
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
