// TileSet: the set of tiles of one map that a per-tile container tracks, kept in insertion order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "engine/app/assert.hpp"
#include "game/core/vector2_short.hpp"

namespace terrarch::world::map {

/// The per-tile slots of several tile sets of one map, side by side: entry `tile * lanes + lane` is the slot
/// of set `lane`. A container whose sets change together (a value's group and its change sets) reads one
/// cache line a tile instead of one per set. Made on the first add to any of the sets.
class SharedTileSlots {
  public:
    explicit SharedTileSlots(std::size_t lanes) : lanes_(lanes) {}
    SharedTileSlots(const SharedTileSlots&) = delete;
    SharedTileSlots& operator=(const SharedTileSlots&) = delete;

    std::size_t Lanes() const { return lanes_; }
    bool Made() const { return !slots_.empty(); }
    void Make(std::size_t tiles, std::int32_t absent) { slots_.assign(tiles * lanes_, absent); }
    std::int32_t* Data() { return slots_.data(); }

  private:
    std::size_t lanes_;
    std::vector<std::int32_t> slots_;
};

/// Tiles of a width x height map with constant-time add, remove and lookup. Iteration follows insertion
/// order (the automata walk these sets, so their order reaches the game's results and must not be a hash
/// order). Positions must lie on the map (builds with assertions stop on one that does not). Do not change
/// the set while iterating it: walk a copy instead.
class TileSet {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = core::Vector2Short;
        using difference_type = std::ptrdiff_t;
        using pointer = const core::Vector2Short*;
        using reference = const core::Vector2Short&;

        Iterator() = default;
        Iterator(const TileSet* set, std::size_t pos) : set_(set), pos_(pos) { Skip(); }
        reference operator*() const { return set_->items_[pos_]; }
        pointer operator->() const { return &set_->items_[pos_]; }
        Iterator& operator++() {
            ++pos_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.pos_ == b.pos_; }

      private:
        void Skip() {
            while (pos_ < set_->items_.size() && set_->IsHole(pos_))
                ++pos_;
        }
        const TileSet* set_ = nullptr;
        std::size_t pos_ = 0;
    };

    TileSet() = default;
    TileSet(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
    /// A set whose slots are lane `lane` of `shared`, which must outlive it; such a set is not copied.
    TileSet(std::int32_t width, std::int32_t height, SharedTileSlots& shared, std::size_t lane)
        : width_(width), height_(height), shared_(&shared), lane_(lane) {}

    /// Adds the tile; false when it was already in.
    bool Add(core::Vector2Short v) {
        const std::size_t tile = Index(v);
        MakeSlots();
        std::uint64_t& word = members_[tile / 64];
        const std::uint64_t bit = std::uint64_t{1} << (tile % 64);
        if ((word & bit) != 0) return false;
        word |= bit;
        const std::size_t entry = items_.size();
        Slot(tile) = static_cast<std::int32_t>(entry);  // only written: the bits answer the test
        items_.push_back(v);
        if (entry / 64 >= live_.size()) live_.push_back(0);
        live_[entry / 64] |= std::uint64_t{1} << (entry % 64);
        ++count_;
        return true;
    }
    /// Removes the tile; false when it was not in.
    bool Remove(core::Vector2Short v) {
        const std::size_t tile = Index(v);  // tested also while the set is empty
        if (count_ == 0) return false;
        std::uint64_t& word = members_[tile / 64];
        const std::uint64_t bit = std::uint64_t{1} << (tile % 64);
        if ((word & bit) == 0) return false;
        word &= ~bit;
        const auto entry = static_cast<std::size_t>(Slot(tile));
        items_[entry] = kHole;
        live_[entry / 64] &= ~(std::uint64_t{1} << (entry % 64));
        --count_;
        if (count_ == 0) {
            items_.clear();
            live_.clear();
        } else if (items_.size() > 32 && count_ * 2 < items_.size()) {
            Compact();
        }
        return true;
    }
    bool Contains(core::Vector2Short v) const {
        const std::size_t tile = Index(v);
        return count_ != 0 && ((members_[tile / 64] >> (tile % 64)) & 1) != 0;
    }
    /// Empties the set; its storage is kept for the next frame.
    void Clear() {
        for (const core::Vector2Short v : items_) {
            if (v == kHole) continue;
            const std::size_t tile = Index(v);
            members_[tile / 64] &= ~(std::uint64_t{1} << (tile % 64));
        }
        items_.clear();
        live_.clear();
        count_ = 0;
    }
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, items_.size()); }
    /// Appends to `out` the tiles at the places `first`, `first + step`, ... of the order (`step` at least
    /// 1), without walking the set: what a copy of it would hold at those indices.
    void SelectEvery(std::size_t first, std::size_t step, std::vector<core::Vector2Short>& out) const {
        if (count_ == items_.size()) {  // no holes: the places are the entries
            for (std::size_t place = first; place < count_; place += step) out.push_back(items_[place]);
            return;
        }
        // the places rise, so the walk keeps its word and the bits of it not yet passed
        std::size_t word = 0;
        std::size_t before = 0;  // tiles in the words before `word`
        std::size_t inWord = static_cast<std::size_t>(std::popcount(live_[0]));
        std::uint64_t bits = live_[0];  // the live bits of `word` from the place last taken on
        std::size_t passed = 0;          // live bits of `word` cleared from `bits`
        for (std::size_t place = first; place < count_; place += step) {
            while (before + inWord <= place) {
                before += inWord;
                bits = live_[++word];
                inWord = static_cast<std::size_t>(std::popcount(bits));
                passed = 0;
            }
            for (; passed < place - before; ++passed) bits &= bits - 1;
            out.push_back(items_[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
        }
    }
    /// Appends the tiles in order to `out`.
    void CopyTo(std::vector<core::Vector2Short>& out) const {
        out.reserve(out.size() + count_);
        for (const core::Vector2Short v : *this)
            out.push_back(v);
    }

  private:
    static constexpr std::int32_t kAbsent = -1;
    // no tile of a map lies at the most negative coordinates, so they mark removed entries
    static constexpr core::Vector2Short kHole{INT16_MIN, INT16_MIN};

    std::size_t Index(core::Vector2Short v) const {
        TERRARCH_ASSERT(
            v.x >= 0 && v.x < width_ && v.y >= 0 && v.y < height_,
            fmt::format("[TileSet] Tile {} lies off a map of {} x {} tiles", v.ToString(), width_, height_));
        return static_cast<std::size_t>(v.x) +
               static_cast<std::size_t>(width_) * static_cast<std::size_t>(v.y);
    }
    bool IsHole(std::size_t pos) const { return items_[pos] == kHole; }
    void MakeSlots() {
        if (!members_.empty()) return;
        const std::size_t tiles = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        members_.assign((tiles + 63) / 64, 0);
        if (shared_ == nullptr) {
            slots_.assign(tiles, kAbsent);
        } else if (!shared_->Made()) {
            shared_->Make(tiles, kAbsent);
        }
    }
    // only read for a member, so only once a tile was added and the slots are made
    std::int32_t& Slot(std::size_t tile) {
        return shared_ == nullptr ? slots_[tile] : shared_->Data()[tile * shared_->Lanes() + lane_];
    }
    std::int32_t Slot(std::size_t tile) const {
        return shared_ == nullptr ? slots_[tile] : shared_->Data()[tile * shared_->Lanes() + lane_];
    }
    void Compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == kHole) continue;
            items_[out] = items_[i];
            Slot(Index(items_[out])) = static_cast<std::int32_t>(out);
            ++out;
        }
        items_.resize(out);
        live_.assign((out + 63) / 64, ~std::uint64_t{0});
        if (out % 64 != 0) live_.back() = (std::uint64_t{1} << (out % 64)) - 1;
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<core::Vector2Short> items_;  // insertion order, with holes where tiles left
    // per tile: its entry in items_, valid while the tile's bit in members_ is set; made on first add
    std::vector<std::int32_t> slots_;
    // bit t: tile t is in the set; a test reads these 32 KB of a 512 x 512 map, not the slots' 1 MB
    std::vector<std::uint64_t> members_;
    SharedTileSlots* shared_ = nullptr;  // when set, the slots are its lane `lane_` and slots_ stays empty
    std::size_t lane_ = 0;
    std::vector<std::uint64_t> live_;        // bit e: entry e of items_ holds a tile (is no hole)
    std::size_t count_ = 0;
};

}  // namespace terrarch::world::map
