// The source of new entity identities: every identity handed out or reserved since the last clear is
// passed over, so identities are never reused within a world.
#pragma once

#include <cstdint>
#include <limits>
#include "engine/app/flat_hash_map.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {

/// One sequence of identities and the set of those in use.
class UidSequence {
  public:
    // one array: a new world marks every tile's identity, which a node-based set would allocate for one by one
    using UidSet = terrarch::engine::app::FlatHashSet<Uid, Uid::EqualityComparer, Uid::EqualityComparer>;

    /// `current` is the last value handed out or passed over (0: the first identity is 1).
    explicit UidSequence(std::int32_t current = 0) : current_(current) {}

    /// A new identity not in use, which is then in use. After the largest 32-bit value the count
    /// restarts at 1, so the next candidate is 2.
    Uid Next();
    /// Marks `uid` as in use (a loaded entity keeps its saved identity).
    void Reserve(Uid uid) { reserved_.insert(uid); }
    /// Takes `uid` out of use.
    void Remove(Uid uid) { reserved_.erase(uid); }
    /// Forgets every identity and restarts the count at 0 (a new or loaded world).
    void Clear();

    bool IsReserved(Uid uid) const { return reserved_.contains(uid); }
    const UidSet& ReservedUids() const { return reserved_; }
    std::int32_t Current() const { return current_; }

  private:
    UidSet reserved_;
    std::int32_t current_;
};

/// The process-wide sequence; it survives scene changes and only Clear resets it. Main thread only.
class UidGenerator {
  public:
    static Uid Next() { return Sequence().Next(); }
    static void Reserve(Uid uid) { Sequence().Reserve(uid); }
    static void Remove(Uid uid) { Sequence().Remove(uid); }
    static void Clear() { Sequence().Clear(); }
    static const UidSequence::UidSet& ReservedUids() { return Sequence().ReservedUids(); }

  private:
    static UidSequence& Sequence();
};

}  // namespace terrarch::ecs::core
