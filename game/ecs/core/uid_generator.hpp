// The source of new entity identities: every identity handed out or reserved since the last clear is
// passed over, so identities are never reused within a world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include "engine/app/flat_hash_map.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {

/// A set of identities as one bit per value, in pages of 65,536 values made on first use: identities are
/// handed out in sequence, so a new world's hundreds of thousands (every tile's, every entity's) fill a few
/// pages densely, about a bit each where a hash set spent 32 bytes and a cache miss.
class UidBitSet {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    /// True when `uid` was added, false when it was there.
    bool insert(Uid uid);
    bool contains(Uid uid) const;
    /// False when `uid` was not there.
    bool erase(Uid uid);
    /// Removes every identity and gives the pages back.
    void clear();

  private:
    static constexpr int kPageBits = 16;
    static constexpr std::uint32_t kWordsPerPage = (1u << kPageBits) / 64;
    using Page = std::unique_ptr<std::uint64_t[]>;

    static std::uint32_t Bits(Uid uid) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(uid)); }
    std::uint64_t* FindPage(std::uint32_t page) const;

    engine::app::FlatHashMap<std::uint32_t, Page> pages_;
    // the page last looked up: consecutive identities stay on it
    mutable std::uint32_t lastPage_ = 0;
    mutable std::uint64_t* lastWords_ = nullptr;
    std::size_t size_ = 0;
};

/// One sequence of identities and the set of those in use.
class UidSequence {
  public:
    using UidSet = UidBitSet;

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
