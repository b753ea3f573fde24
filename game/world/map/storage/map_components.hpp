// The map's per-tile containers: one flat array per datum, indexed x + width * y, with the presence bits,
// tile sets, per-frame change sets and reverse lookups that their readers need. Callers pass tiles on the
// map; an off-map tile stops the program in builds with assertions (debug, ci) and is not tested otherwise.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/app/assert.hpp"
#include "game/core/bits.hpp"
#include "engine/app/flat_hash_map.hpp"
#include "engine/app/vector_room.hpp"
#include "game/core/list_pool.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/tile_type.hpp"
#include "game/world/map/storage/tile_set.hpp"

namespace terrarch::world::map {

/// The tile index of `v` on a map `width` tiles wide. A negative or too large column is a caller's error,
/// stopped in builds with assertions (it would wrap to another row).
inline std::size_t TileIndex(core::Vector2Short v, std::int32_t width) {
    TERRARCH_ASSERT(v.x >= 0 && v.x < width && v.y >= 0,
                    fmt::format("[Map] Tile {} lies off a map {} tiles wide", v.ToString(), width));
    return static_cast<std::size_t>(v.x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(v.y);
}

/// The same on a map of `tileCount` tiles, which stops a row beyond the map as well.
inline std::size_t TileIndex(core::Vector2Short v, std::int32_t width, [[maybe_unused]] std::size_t tileCount) {
    const std::size_t index = TileIndex(v, width);
    TERRARCH_ASSERT(index < tileCount,
                    fmt::format("[Map] Tile {} lies off a map of {} x {} tiles", v.ToString(), width,
                                width > 0 ? tileCount / static_cast<std::size_t>(width) : 0));
    return index;
}

/// An optional value per tile, with the set of tiles that have one and the sets of tiles whose value was
/// added, replaced or removed since the last ClearEvents.
template <typename T>
class MapComponents {
  public:
    /// The saved form: parallel arrays, one pair per tile that has a value.
    struct State {
        std::vector<T> Values;
        std::vector<core::Vector2Short> Vectors;
        friend bool operator==(const State&, const State&) = default;
    };

    MapComponents(std::int32_t width, std::int32_t height)
        : width_(width),
          values_(static_cast<std::size_t>(width) * height),
          added_(width, height, slots_, 0),
          replaced_(width, height, slots_, 1),
          removed_(width, height, slots_, 2),
          group_(width, height, slots_, 3) {}
    // the sets point at the slots this object holds
    MapComponents(const MapComponents&) = delete;
    MapComponents& operator=(const MapComponents&) = delete;
    /// The state's tiles get their values and join the group; the change sets stay empty.
    MapComponents(std::int32_t width, std::int32_t height, const State& state)
        : MapComponents(width, height) {
        for (std::size_t i = 0; i < state.Vectors.size(); ++i) {
            const core::Vector2Short v = state.Vectors[i];
            values_[Index(v)] = state.Values[i];
            group_.Add(v);
        }
    }

    /// The stored value; default T where the tile has none.
    T Get(core::Vector2Short v) const { return values_[Index(v)]; }
    bool Has(core::Vector2Short v) const { return group_.Contains(v); }

    /// Stores the value; a tile without one joins added as well as replaced and the group.
    void Replace(core::Vector2Short v, T value) {
        // the group holds exactly the tiles with a value, so joining it tells whether the tile is new
        if (group_.Add(v)) added_.Add(v);
        values_[Index(v)] = std::move(value);
        replaced_.Add(v);
        removed_.Remove(v);
    }
    /// Nothing when the tile has no value; otherwise it leaves the group, added and replaced, and joins
    /// removed.
    void Remove(core::Vector2Short v) {
        if (!group_.Remove(v)) return;
        values_[Index(v)] = T{};
        replaced_.Remove(v);
        added_.Remove(v);
        removed_.Add(v);
    }

    // Pooled copies, which the caller disposes; the container may change while they are walked.
    core::IReusable<core::Vector2Short> GetAdded() const { return FromGroup(added_); }
    core::IReusable<core::Vector2Short> GetReplaced() const { return FromGroup(replaced_); }
    core::IReusable<core::Vector2Short> GetRemoved() const { return FromGroup(removed_); }
    core::IReusable<core::Vector2Short> GetGroup() const { return FromGroup(group_); }
    // The live sets, for readers that do not change the container meanwhile.
    const TileSet& GetAddedCollection() const { return added_; }
    const TileSet& GetReplacedCollection() const { return replaced_; }
    const TileSet& GetRemovedCollection() const { return removed_; }
    const TileSet& GetGroupCollection() const { return group_; }

    /// A pooled copy of any sequence of positions.
    template <typename Range>
    static core::IReusable<core::Vector2Short> FromGroup(const Range& positions) {
        auto list = core::ListPool<core::Vector2Short>::Instance().Obtain();
        for (const core::Vector2Short v : positions)
            list->push_back(v);
        return list;
    }

    /// Empties the three change sets; the group stays.
    void ClearEvents() {
        added_.Clear();
        replaced_.Clear();
        removed_.Clear();
    }

    /// The group's tiles in its order with their values.
    State GetState() const {
        State state;
        GetState(state);
        return state;
    }
    /// The same into `state`, whose storage is reused.
    void GetState(State& state) const {
        state.Vectors.clear();
        state.Values.clear();
        engine::app::ReserveDoubling(state.Vectors, group_.Count());
        engine::app::ReserveDoubling(state.Values, group_.Count());
        for (const core::Vector2Short v : group_) {
            state.Vectors.push_back(v);
            state.Values.push_back(Get(v));
        }
    }

  private:
    std::size_t Index(core::Vector2Short v) const { return TileIndex(v, width_, values_.size()); }

    std::int32_t width_;
    std::vector<T> values_;
    // a tile's four slots side by side: a change reaches the group and the change sets in one cache line
    SharedTileSlots slots_{4};
    TileSet added_;
    TileSet replaced_;
    TileSet removed_;
    TileSet group_;
};

/// A value per tile with a reverse lookup from a value to its tiles; the default value means "none" and
/// never has tiles in the lookup.
template <typename T>
class MapIndexedComponents {
  public:
    /// The saved form: the distinct values and, for each, its tiles.
    struct State {
        std::vector<T> Values;
        std::vector<std::vector<core::Vector2Short>> Vectors;
        friend bool operator==(const State&, const State&) = default;
    };
    using Tiles = std::span<const core::Vector2Short>;

    static inline const T Default{};

    MapIndexedComponents(std::int32_t width, std::int32_t height)
        : width_(width), values_(static_cast<std::size_t>(width) * height, Default) {}
    MapIndexedComponents(std::int32_t width, std::int32_t height, const State& state)
        : MapIndexedComponents(width, height) {
        lookup_.reserve(state.Values.size());
        slots_.reserve(state.Values.size());
        for (std::size_t i = 0; i < state.Values.size(); ++i) {
            Slot& slot = SlotFor(state.Values[i]);
            for (const core::Vector2Short v : state.Vectors[i]) {
                values_[Index(v)] = state.Values[i];
                slot.Add(v);
            }
        }
    }

    /// Stores the value and adds the tile to the value's tiles. The tile is not taken from the value it
    /// held before: callers Remove it first.
    void Set(core::Vector2Short v, T value) {
        values_[Index(v)] = value;
        Slot& slot = SlotFor(value);
        for (const core::Vector2Short t : slot.List())
            if (t == v) return;
        slot.Add(v);
    }
    T Get(core::Vector2Short v) const { return values_[Index(v)]; }
    bool Has(core::Vector2Short v) const { return !(values_[Index(v)] == Default); }
    /// Frees the tile, which must hold a value; a value left without tiles leaves the lookup.
    void Remove(core::Vector2Short v) {
        const T value = std::exchange(values_[Index(v)], Default);
        const std::uint32_t* at = lookup_.find(value);
        if (at == nullptr) {
            throw std::logic_error(
                fmt::format("[MapIndexedComponents] Tile {} holds no value", v.ToString()));
        }
        Slot& slot = slots_[*at];
        slot.Erase(v);
        if (slot.count == 0) {
            // the place, with any room its list took, serves the next value
            slot.used = false;
            slot.nextFree = firstFree_;
            firstFree_ = *at;
            lookup_.erase(value);
        }
    }
    /// The value's tiles in the order they were given (empty for a value without tiles), valid until the
    /// next change.
    Tiles GetByValue(T value) const {
        const std::uint32_t* at = lookup_.find(value);
        return at == nullptr ? Tiles{} : slots_[*at].List();
    }
    /// Number of values that hold tiles.
    std::size_t ValueCount() const { return lookup_.size(); }

    /// One entry per value, values ascending (a stable order for saves), each with a copy of its tiles.
    State GetState() const {
        State state;
        GetState(state);
        return state;
    }
    /// The same into `state`, whose storage is reused (its lists of tiles too, where they are long enough).
    void GetState(State& state) const {
        state.Values.clear();
        for (const Slot& slot : slots_)
            if (slot.used) state.Values.push_back(slot.key);
        std::sort(state.Values.begin(), state.Values.end(),
                  [](const T& a, const T& b) { return Less(a, b); });
        state.Vectors.resize(state.Values.size());
        for (std::size_t i = 0; i < state.Values.size(); ++i) {
            const Tiles tiles = slots_[*lookup_.find(state.Values[i])].List();
            engine::app::ReserveDoubling(state.Vectors[i], tiles.size());
            state.Vectors[i].assign(tiles.begin(), tiles.end());
        }
    }

  private:
    // Most values (plants, small buildings) hold a few tiles: those sit in the place itself, so a value
    // placed while the world runs takes no list of its own; past them the tiles move to the list, which
    // keeps its room for the place's next values.
    static constexpr std::uint32_t kInPlace = 4;
    static constexpr std::uint32_t kNoPlace = 0xFFFFFFFFu;
    struct Slot {
        T key{};
        bool used = false;  // false: a free place
        std::uint32_t count = 0;
        std::uint32_t nextFree = kNoPlace;  // the free place after this free one
        std::array<core::Vector2Short, kInPlace> inPlace{};
        std::vector<core::Vector2Short> more;  // every tile, once more than kInPlace

        Tiles List() const {
            return count <= kInPlace ? Tiles(inPlace.data(), count) : Tiles(more.data(), more.size());
        }
        void Add(core::Vector2Short v) {
            if (count < kInPlace) {
                inPlace[count++] = v;
                return;
            }
            if (count == kInPlace) more.assign(inPlace.begin(), inPlace.end());
            more.push_back(v);
            ++count;
        }
        void Erase(core::Vector2Short v) {
            if (count > kInPlace) {
                const auto found = std::find(more.begin(), more.end(), v);
                if (found == more.end()) return;
                more.erase(found);
                if (--count == kInPlace) {
                    std::copy(more.begin(), more.end(), inPlace.begin());
                    more.clear();
                }
                return;
            }
            const auto end = inPlace.begin() + count;
            const auto found = std::find(inPlace.begin(), end, v);
            if (found == end) return;
            std::copy(found + 1, end, found);
            --count;
        }
    };

    Slot& SlotFor(const T& value) {
        if (const std::uint32_t* at = lookup_.find(value)) return slots_[*at];
        std::uint32_t at = firstFree_;
        if (at == kNoPlace) {
            at = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            firstFree_ = slots_[at].nextFree;
        }
        slots_[at].key = value;
        slots_[at].used = true;
        lookup_.try_emplace(value, at);
        return slots_[at];
    }
    std::size_t Index(core::Vector2Short v) const { return TileIndex(v, width_, values_.size()); }
    static bool Less(const T& a, const T& b) {
        if constexpr (requires { a < b; }) {
            return a < b;
        } else {
            return static_cast<std::int32_t>(a) < static_cast<std::int32_t>(b);
        }
    }

    std::int32_t width_;
    std::vector<T> values_;
    engine::app::FlatHashMap<T, std::uint32_t> lookup_;  // a value's place in slots_; lookups only
    std::vector<Slot> slots_;
    std::uint32_t firstFree_ = kNoPlace;  // the places of values that lost their last tile, chained
};

/// A value on every tile, each value on one tile only, with the lookup from a value to its tile. The
/// values are integral identities handed out in sequence, so the lookup keeps a window of as many
/// consecutive values as there are tiles, from the lowest loaded value (or the first one set), as one
/// array of tiles; a value outside it goes to a hash map, which a world made in one pass leaves empty.
template <typename T>
class MapMandatoryComponents {
  public:
    MapMandatoryComponents(std::int32_t width, std::int32_t height)
        : width_(width), values_(static_cast<std::size_t>(width) * height) {}
    /// Adopts `values`; a value on two tiles throws std::logic_error.
    MapMandatoryComponents(std::int32_t width, std::int32_t height, std::vector<T> values)
        : width_(width), values_(std::move(values)) {
        if (!values_.empty()) {
            base_ = Key(values_.front());
            for (const T& value : values_)
                base_ = std::min(base_, Key(value));
            hasBase_ = true;
        }
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                AddToLookup(values_[TileIndex({x, y}, width_)], {x, y});
    }

    /// Stores the value at the tile; a value already on a tile throws std::logic_error.
    void Set(core::Vector2Short v, T value) {
        AddToLookup(value, v);
        values_[Index(v)] = value;
    }
    T Get(core::Vector2Short v) const { return values_[Index(v)]; }
    /// The tile holding the value, or nullptr.
    const core::Vector2Short* GetByValue(T value) const {
        if (const std::size_t at = WindowIndex(value); at < window_.size())
            return window_[at] == kNoTile ? nullptr : &window_[at];
        return others_.find(value);
    }
    std::vector<T> GetState() const { return values_; }
    void GetState(std::vector<T>& state) const { state.assign(values_.begin(), values_.end()); }

  private:
    static constexpr core::Vector2Short kNoTile{INT16_MIN, INT16_MIN};

    static std::int64_t Key(const T& value) { return static_cast<std::int32_t>(value); }
    /// The value's place in the window, or the window's size when it lies outside.
    std::size_t WindowIndex(const T& value) const {
        const std::int64_t offset = Key(value) - base_;
        return hasBase_ && offset >= 0 && offset < static_cast<std::int64_t>(window_.size())
                   ? static_cast<std::size_t>(offset)
                   : window_.size();
    }
    std::size_t Index(core::Vector2Short v) const { return TileIndex(v, width_, values_.size()); }
    void AddToLookup(T value, core::Vector2Short v) {
        if (!hasBase_) {
            base_ = Key(value);
            hasBase_ = true;
        }
        if (window_.empty()) window_.assign(values_.size(), kNoTile);
        const core::Vector2Short* at = nullptr;
        if (const std::size_t i = WindowIndex(value); i < window_.size()) {
            if (window_[i] == kNoTile) {
                window_[i] = v;
                return;
            }
            at = &window_[i];
        } else {
            const auto [found, added] = others_.try_emplace(value, v);
            if (added) return;
            at = found;
        }
        throw std::logic_error(fmt::format("[MapMandatoryComponents] Value {} is on tiles {} and {}", value,
                                           at->ToString(), v.ToString()));
    }

    std::int32_t width_;
    std::vector<T> values_;
    std::int64_t base_ = 0;  // the window's first value
    bool hasBase_ = false;
    std::vector<core::Vector2Short> window_;                      // per value from base_: its tile, or kNoTile
    engine::app::FlatHashMap<T, core::Vector2Short> others_;  // the values outside the window
};

/// An int per tile, 0 by default.
class IntComponents {
  public:
    IntComponents(std::int32_t width, std::int32_t height)
        : width_(width), ints_(static_cast<std::size_t>(width) * height) {}
    /// Adopts `ints`, one per tile.
    IntComponents(std::int32_t width, std::vector<std::int32_t> ints)
        : width_(width), ints_(std::move(ints)) {}

    std::int32_t Get(core::Vector2Short v) const { return ints_[TileIndex(v, width_, ints_.size())]; }
    void Replace(core::Vector2Short v, std::int32_t value) {
        ints_[TileIndex(v, width_, ints_.size())] = value;
    }
    std::vector<std::int32_t> GetState() const { return ints_; }
    void GetState(std::vector<std::int32_t>& state) const { state.assign(ints_.begin(), ints_.end()); }

  private:
    std::int32_t width_;
    std::vector<std::int32_t> ints_;
};

/// A flag per tile with the set of flagged tiles.
class MapFlagComponents {
  public:
    MapFlagComponents(std::int32_t width, std::int32_t height)
        : width_(width),
          tiles_(static_cast<std::size_t>(width) * height),
          words_(static_cast<std::size_t>(core::Bits::GetArrayLength(width * height)), 0),
          hashSet_(width, height) {}
    /// Adopts the bit words (bit b of word k is tile 32k + b) and rebuilds the set row by row.
    MapFlagComponents(std::int32_t width, std::int32_t height, std::vector<std::int32_t> words)
        : width_(width),
          tiles_(static_cast<std::size_t>(width) * height),
          words_(std::move(words)),
          hashSet_(width, height) {
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                if (Bit(static_cast<std::size_t>(x + width * y))) hashSet_.Add({x, y});
    }

    // The flag is set on every change of an automaton's tile, so the word is reached here, not through a
    // call per bit.
    void Set(core::Vector2Short v) {
        const std::size_t index = Index(v);
        std::int32_t& word = Word(index);
        word = static_cast<std::int32_t>(static_cast<std::uint32_t>(word) | Mask(index));
        hashSet_.Add(v);
    }
    void Remove(core::Vector2Short v) {
        const std::size_t index = Index(v);
        std::int32_t& word = Word(index);
        word = static_cast<std::int32_t>(static_cast<std::uint32_t>(word) & ~Mask(index));
        hashSet_.Remove(v);
    }
    bool Has(core::Vector2Short v) const { return Bit(Index(v)); }
    /// The live set of flagged tiles, in the order they were flagged.
    const TileSet& Group() const { return hashSet_; }
    std::vector<core::Vector2Short> GetGroupArray() const {
        std::vector<core::Vector2Short> copy;
        hashSet_.CopyTo(copy);
        return copy;
    }
    /// A copy of the bit words.
    std::vector<std::int32_t> GetState() const { return words_; }
    void GetState(std::vector<std::int32_t>& state) const { state.assign(words_.begin(), words_.end()); }

  private:
    std::size_t Index(core::Vector2Short v) const { return TileIndex(v, width_, tiles_); }
    static std::uint32_t Mask(std::size_t index) { return 1u << (index % 32); }
    /// A tile beyond the words (a row off the map in a build without assertions) throws.
    std::int32_t& Word(std::size_t index) {
        if (index / 32 >= words_.size())
            throw std::out_of_range("[MapFlagComponents] Tile index outside the storage");
        return words_[index / 32];
    }
    bool Bit(std::size_t index) const {
        if (index / 32 >= words_.size())
            throw std::out_of_range("[MapFlagComponents] Tile index outside the storage");
        return (static_cast<std::uint32_t>(words_[index / 32]) & Mask(index)) != 0;
    }

    std::int32_t width_;
    std::size_t tiles_;  // the words may hold spare bits beyond the last tile
    std::vector<std::int32_t> words_;  // bit b of word k: tile 32k + b
    TileSet hashSet_;
};

/// The terrain type of every tile; grid jobs read the array in place through ValueArray.
class MapTileTypeComponents {
  public:
    MapTileTypeComponents(std::int32_t width, std::int32_t height)
        : width_(width),
          values_(static_cast<std::size_t>(width) * height, data::ETileType::GroundDeepOcean) {}
    /// Adopts `values`, one per tile.
    MapTileTypeComponents(std::int32_t width, std::vector<data::ETileType> values)
        : width_(width), values_(std::move(values)) {}

    /// The array itself, index x + width * y; empty once disposed.
    std::span<const data::ETileType> ValueArray() const {
        return disposed_ ? std::span<const data::ETileType>() : std::span<const data::ETileType>(values_);
    }
    data::ETileType Get(core::Vector2Short v) const { return values_[TileIndex(v, width_, values_.size())]; }
    /// A plain store: a change of terrain with its command goes through the map service.
    void Replace(core::Vector2Short v, data::ETileType type) {
        values_[TileIndex(v, width_, values_.size())] = type;
    }
    std::vector<data::ETileType> GetState() const { return values_; }
    void GetState(std::vector<data::ETileType>& state) const { state.assign(values_.begin(), values_.end()); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    /// Ends the view that jobs read; the types themselves stay readable through Get.
    void Dispose() { disposed_ = true; }

  private:
    std::int32_t width_;
    std::vector<data::ETileType> values_;
    bool disposed_ = false;
};

}  // namespace terrarch::world::map
