// Insertion-ordered entity set: an ordered list with holes, walked while small; past that each member's
// position by id, in a small hash table while that costs less than pages, else in a paged sparse array.
#include "engine/ecs/entity_set.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace terrarch::engine::ecs {

namespace {
std::size_t IdOf(const Entity* entity) {
    return static_cast<std::size_t>(entity->Id());
}
constexpr std::size_t kFirstBuckets = 64;  // past kSmallSet places: 17 members fill a third
// Beyond this many members pages are weighed against the table: a table this full is as large as a few
// pages, and pages read and write faster.
constexpr std::size_t kWeighPagesFrom = 256;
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
        Reindex(kFirstBuckets);
        return Add(entity);
    }
    items_.push_back(entity);
    ++count_;
    return true;
}

void EntitySet::Reindex(std::size_t buckets) {
    if (buckets == 0) {
        hash_.reset();
        hashMask_ = 0;
    } else {
        hash_ = std::make_unique<Bucket[]>(buckets);  // zeroed: empty
        hashMask_ = buckets - 1;
        hashShift_ = 32 - std::countr_zero(buckets);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]) SetPosition(IdOf(items_[i]), static_cast<std::uint32_t>(i + 1));
    }
}

bool EntitySet::AddHashed(Entity* entity, std::size_t id) {
    // one probe finds a member, or the empty bucket a new member takes
    const auto key = static_cast<std::uint32_t>(id + 1);
    std::size_t empty = Home(id);
    for (; hash_[empty].key != 0; empty = (empty + 1) & hashMask_) {
        if (hash_[empty].key == key) return false;
    }
    // compacting rewrites the positions of members in their own buckets: the empty one stays empty
    if (holes_ >= kMinHolesToCompact) MaybeCompact();
    if ((count_ + 1) * 2 <= hashMask_ + 1) {
        items_.push_back(entity);
        hash_[empty] = {key, static_cast<std::uint32_t>(items_.size())};
        ++count_;
        return true;
    }
    // Full: twice the buckets, or pages once the members are many and the pages they need (by the ids
    // they have) cost no more than the larger table.
    std::size_t buckets = (hashMask_ + 1) * 2;
    if (count_ >= kWeighPagesFrom) {
        std::vector<std::size_t> pages;
        pages.reserve(count_);
        for (const Entity* e : items_) {
            if (e) pages.push_back(IdOf(e) >> kPageBits);
        }
        pages.push_back(id >> kPageBits);
        std::sort(pages.begin(), pages.end());
        const auto distinct =
            static_cast<std::size_t>(std::unique(pages.begin(), pages.end()) - pages.begin());
        if (distinct * kPageSize * sizeof(std::uint32_t) <= buckets * sizeof(Bucket)) buckets = 0;
    }
    Reindex(buckets);
    if (!hash_) return Add(entity);
    items_.push_back(entity);
    HashSet(id, static_cast<std::uint32_t>(items_.size()));
    ++count_;
    return true;
}

void EntitySet::HashSet(std::size_t id, std::uint32_t position) {
    const auto key = static_cast<std::uint32_t>(id + 1);
    for (std::size_t b = Home(id);; b = (b + 1) & hashMask_) {
        Bucket& bucket = hash_[b];
        if (bucket.key == key || bucket.key == 0) {
            bucket = {key, position};
            return;
        }
    }
}

void EntitySet::HashErase(std::size_t id) {
    const auto key = static_cast<std::uint32_t>(id + 1);
    std::size_t hole = Home(id);
    while (hash_[hole].key != key) {
        if (hash_[hole].key == 0) return;
        hole = (hole + 1) & hashMask_;
    }
    // Shift back the buckets after the hole that would no longer be found past it.
    for (std::size_t b = (hole + 1) & hashMask_; hash_[b].key != 0; b = (b + 1) & hashMask_) {
        const std::size_t home = Home(hash_[b].key - 1u);
        if (((b - home) & hashMask_) >= ((b - hole) & hashMask_)) {
            hash_[hole] = hash_[b];
            hole = b;
        }
    }
    hash_[hole] = {0, 0};
}

void EntitySet::SetPosition(std::size_t id, std::uint32_t position) {
    if (hash_) {
        if (position == 0) {
            HashErase(id);
        } else {
            HashSet(id, position);
        }
    } else {
        PositionOf(id) = position;
    }
}

void EntitySet::MaybeCompact() {
    if (leases_ > 0 || holes_ < kMinHolesToCompact || holes_ * 2 < items_.size()) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < items_.size(); ++r) {
        Entity* e = items_[r];
        if (!e) continue;
        items_[w] = e;
        if (hash_) {
            HashSet(IdOf(e), static_cast<std::uint32_t>(w + 1));
        } else if (sparse_) {
            PositionOf(IdOf(e)) = static_cast<std::uint32_t>(w + 1);
        }
        ++w;
    }
    items_.resize(w);
    holes_ = 0;
}

bool EntitySet::Remove(Entity* entity) {
    if (sparse_) {
        if (!entity) return false;
        const std::size_t id = IdOf(entity);
        std::uint32_t position;
        if (hash_) {
            position = HashedPositionOf(id);
            if (position == 0) return false;
            HashErase(id);
        } else {
            const std::size_t page = id >> kPageBits;
            if (page >= pages_.size() || !pages_[page]) return false;  // no page is made for a non-member
            std::uint32_t& slot = pages_[page][id & (kPageSize - 1)];
            if (slot == 0) return false;
            position = slot;
            slot = 0;
        }
        items_[position - 1] = nullptr;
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

void EntitySet::ReleaseRoomPast(std::size_t keep) {
    if (count_ != 0 || leases_ > 0 || items_.capacity() <= keep) return;
    std::vector<Entity*>().swap(items_);
    items_.reserve(kSmallSet);
    hash_.reset();
    hashMask_ = 0;
    hashShift_ = 32;
    std::vector<std::unique_ptr<std::uint32_t[]>>().swap(pages_);
    sparse_ = false;
    holes_ = 0;
}

void EntitySet::Clear() {
    if (hash_) {
        // every bucket empties: no member needs to be looked up (all-zero bytes are the empty bucket, and
        // one block write runs wider than a store a bucket)
        std::memset(static_cast<void*>(hash_.get()), 0, (hashMask_ + 1) * sizeof(Bucket));
    } else if (sparse_) {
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
