// Insertion-ordered set of entities with constant-time add, remove and lookup, safe to change while iterated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/app/vector_room.hpp"
#include "engine/ecs/entity.hpp"

namespace terrarch::engine::ecs {

/// The set behind groups, collectors and multi-valued indices; its members belong to one context. Iteration
/// follows insertion order. An iteration sees the members present when it began that are still members when
/// reached: entities removed meanwhile are skipped and entities added meanwhile are left for the next
/// iteration, so changing the set inside a loop over it never invalidates the loop. Once the ordered list
/// has grown past a few places, each member's position in it is found by the entity's Id(): in a small
/// hash table of (id, position) while the set holds few members or its members' ids lie far apart (a
/// unit's sight: a few dozen plants among thousands of ids), so that it costs by the members it holds;
/// once the members are many and close enough that pages cost no more, in a sparse array by id, in
/// pages made as ids need them. Adding and removing allocate only when storage grows.
class EntitySet {
  public:
    struct Sentinel {};

    /// Forward iterator over the members, typed as `T*` (a class derived from Entity).
    template <typename T>
    class Iterator {
      public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const EntitySet* set, std::size_t pos) : set_(set), pos_(pos), end_(set->items_.size()) {
            ++set_->leases_;  // holes are kept and nothing moves while an iterator lives
            Skip();
        }
        Iterator(const Iterator& o) : set_(o.set_), pos_(o.pos_), end_(o.end_) {
            if (set_) ++set_->leases_;
        }
        Iterator& operator=(const Iterator& o) {
            if (this != &o) {
                if (o.set_) ++o.set_->leases_;
                if (set_) --set_->leases_;
                set_ = o.set_;
                pos_ = o.pos_;
                end_ = o.end_;
            }
            return *this;
        }
        ~Iterator() {
            if (set_) --set_->leases_;
        }

        T* operator*() const { return static_cast<T*>(set_->items_[pos_]); }
        Iterator& operator++() {
            // Holes are rare: the common step stays a straight run for the loop around it.
            ++pos_;
            if (pos_ < Limit() && set_->items_[pos_] == nullptr) [[unlikely]]
                Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(Sentinel) const { return !set_ || pos_ >= Limit(); }
        bool operator==(const Iterator& o) const { return pos_ == o.pos_ && set_ == o.set_; }

      private:
        std::size_t Limit() const { return end_ < set_->items_.size() ? end_ : set_->items_.size(); }
        void Skip() {
            const std::size_t limit = Limit();
            while (pos_ < limit && set_->items_[pos_] == nullptr)
                ++pos_;
        }
        const EntitySet* set_ = nullptr;
        std::size_t pos_ = 0;
        std::size_t end_ = 0;  // members appended after the iteration began are not visited
    };

    EntitySet() = default;
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    /// Adds an entity; false when it was already a member.
    bool Add(Entity* entity) {
        if (!sparse_) return AddWhileSmall(entity);
        const auto id = static_cast<std::size_t>(entity->Id());
        if (!hash_) {
            std::uint32_t& position = PositionOf(id);
            if (position != 0) return false;
            if (holes_ >= kMinHolesToCompact) MaybeCompact();  // moves the positions of other members only
            items_.push_back(entity);
            position = static_cast<std::uint32_t>(items_.size());
            ++count_;
            return true;
        }
        return AddHashed(entity, id);
    }
    /// Removes an entity; false when it was not a member.
    bool Remove(Entity* entity);
    bool Contains(const Entity* entity) const {
        if (!entity) return false;
        if (!sparse_) {
            for (const Entity* e : items_) {
                if (e == entity) return true;
            }
            return false;
        }
        const auto id = static_cast<std::size_t>(entity->Id());
        return (hash_ ? HashedPositionOf(id) : PositionOf(id)) != 0;
    }
    /// Removes every member.
    void Clear();
    /// Room for the members a small set holds before it indexes their positions: a group or a collector grows to
    /// its most at once in the frames, one doubling after another, and a set made with room grows less.
    void ReserveSmall() { items_.reserve(kSmallSet); }
    /// When the set is empty and no iteration runs over it, and its list has room for more than `keep`
    /// places, gives its list and its index back and starts again as a new set with room for a small set:
    /// what held a burst once (a world's making) then costs what a set of its usual size costs.
    void ReleaseRoomPast(std::size_t keep);

    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    /// An iterator over the set lives.
    bool Leased() const { return leases_ > 0; }

    Iterator<Entity> begin() const { return Iterator<Entity>(this, 0); }
    Sentinel end() const { return {}; }

    /// Appends the members in order to `out`.
    template <typename T>
    void CopyTo(std::vector<T*>& out) const {
        app::ReserveDoubling(out, out.size() + count_);
        for (Entity* e : items_) {
            if (e) out.push_back(static_cast<T*>(e));
        }
    }

  private:
    static constexpr int kPageBits = 8;
    static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;

    static constexpr std::size_t kMinHolesToCompact = 16;
    // Up to this many places in the ordered list a set is searched by a walk of the list and has no pages:
    // most collectors and index sets stay that small.
    static constexpr std::size_t kSmallSet = 16;

    // Position + 1 of the member with this id in items_, 0 when it is no member.
    std::uint32_t& PositionOf(std::size_t id) {
        const std::size_t page = id >> kPageBits;
        if (page >= pages_.size() || !pages_[page]) MakePage(page);
        return pages_[page][id & (kPageSize - 1)];
    }
    std::uint32_t PositionOf(std::size_t id) const {
        const std::size_t page = id >> kPageBits;
        if (page >= pages_.size() || !pages_[page]) return 0;
        return pages_[page][id & (kPageSize - 1)];
    }
    void MakePage(std::size_t page);
    bool AddWhileSmall(Entity* entity);
    void MaybeCompact();
    /// Sets the position of a member (0: no member) in whichever index the set uses.
    void SetPosition(std::size_t id, std::uint32_t position);

    // The hash table: linear probing over a power of two of buckets, at most half of them full; a bucket
    // holds id + 1 (0: empty) and the position.
    struct Bucket {
        std::uint32_t key;
        std::uint32_t position;
    };
    std::size_t Home(std::size_t id) const {
        return (static_cast<std::uint32_t>(id) * 0x9E3779B1u) >> hashShift_;
    }
    std::uint32_t HashedPositionOf(std::size_t id) const {
        const auto key = static_cast<std::uint32_t>(id + 1);
        for (std::size_t b = Home(id);; b = (b + 1) & hashMask_) {
            const Bucket& bucket = hash_[b];
            if (bucket.key == key) return bucket.position;
            if (bucket.key == 0) return 0;
        }
    }
    bool AddHashed(Entity* entity, std::size_t id);
    void HashSet(std::size_t id, std::uint32_t position);
    void HashErase(std::size_t id);
    /// Rebuilds the index for the members of items_: a hash table of `buckets`, or pages when 0.
    void Reindex(std::size_t buckets);

    std::vector<Entity*> items_;                            // members in insertion order; nullptr marks a hole
    std::unique_ptr<Bucket[]> hash_;                        // the index while hashed
    std::size_t hashMask_ = 0;
    int hashShift_ = 32;
    std::vector<std::unique_ptr<std::uint32_t[]>> pages_;  // kPageSize positions each, by entity id
    bool sparse_ = false;  // the list once grew past kSmallSet places: positions are indexed by id
    std::size_t count_ = 0;
    std::size_t holes_ = 0;
    mutable int leases_ = 0;  // live iterators
};

/// A typed view of a set owned elsewhere (a group, a collector, an index); cheap to copy.
template <typename T>
class EntityRange {
  public:
    explicit EntityRange(const EntitySet& set) : set_(&set) {}
    EntitySet::Iterator<T> begin() const { return EntitySet::Iterator<T>(set_, 0); }
    EntitySet::Sentinel end() const { return {}; }
    std::size_t Count() const { return set_->Count(); }
    bool Empty() const { return set_->Empty(); }
    bool Contains(const T* entity) const { return set_->Contains(entity); }
    const EntitySet& Set() const { return *set_; }

  private:
    const EntitySet* set_;
};

}  // namespace terrarch::engine::ecs
