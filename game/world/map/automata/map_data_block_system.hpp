// The time-sliced base of the environment automata, and the neighbour scan their rules share.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/app/assert.hpp"
#include "game/core/rect_points.hpp"
#include "game/data/tile_type.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_set.hpp"

namespace terrarch::world::map {

/// A neighbour found by a scan: its type, its tile index and its position.
struct Neighbour {
    data::ETileType type;
    std::int32_t index;
    core::Vector2Short position;
};

/// The map's tile types and rectangle, taken once per pass and read by index: a neighbour test costs an
/// array read, not a tile handle. Empty when the map is gone (after a reset, or once its array was
/// disposed at quit); an empty scan finds no neighbour.
class TileNeighbours {
  public:
    /// The four directions in scan order, that of ConstantValues::DistributionDirections: (0, 1), (0, -1),
    /// (-1, 0), (1, 0); kept here as constants so that a scan reads no array that quitting releases.
    static constexpr std::array<std::int32_t, 4> kDx{0, 0, -1, 1};
    static constexpr std::array<std::int32_t, 4> kDy{1, -1, 0, 0};

    TileNeighbours() = default;
    TileNeighbours(std::span<const data::ETileType> types, core::RectPoints rect) : types_(types), rect_(rect) {
        if (types_.size() != static_cast<std::size_t>(rect_.width) * static_cast<std::size_t>(rect_.height))
            types_ = {};
    }
    /// The map behind the holder now, or an empty scan when it has no tiles.
    static TileNeighbours Take(const IMapEntityHolder& holder);

    bool Empty() const { return types_.empty(); }
    core::RectPoints Rect() const { return rect_; }
    std::span<const data::ETileType> Types() const { return types_; }
    bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= rect_.x && x <= rect_.xMax() && y >= rect_.y && y <= rect_.yMax();
    }
    std::int32_t Index(std::int32_t x, std::int32_t y) const { return x + rect_.width * y; }
    data::ETileType TypeAt(std::int32_t index) const { return types_[static_cast<std::size_t>(index)]; }
    core::Vector2Short PositionOf(std::int32_t index) const {
        return {index % rect_.width, index / rect_.width};
    }

    /// As First for a tile `p` on the map at `index`: the neighbours are reached by the row stride.
    template <typename Test>
    std::int32_t FirstOnMap(std::int32_t index, core::Vector2Short p, Test&& test) const {
        const std::int32_t width = rect_.width;
        const std::array<std::int32_t, 4> step{width, -width, -1, 1};
        const std::array<bool, 4> onMap{p.y < rect_.yMax(), p.y > rect_.y, p.x > rect_.x, p.x < rect_.xMax()};
        for (std::size_t d = 0; d < step.size(); ++d) {
            if (!onMap[d]) continue;
            const std::int32_t at = index + step[d];
            const core::Vector2Short position(p.x + kDx[d], p.y + kDy[d]);
            if (test(Neighbour{TypeAt(at), at, position})) return at;
        }
        return -1;
    }

    /// The index of the first neighbour of `p` in scan order, skipping those off the map, for which
    /// `test(neighbour)` holds; -1 when none does.
    template <typename Test>
    std::int32_t First(core::Vector2Short p, Test&& test) const {
        if (Empty()) return -1;
        for (std::size_t d = 0; d < kDx.size(); ++d) {
            const std::int32_t x = p.x + kDx[d];
            const std::int32_t y = p.y + kDy[d];
            if (!Contains(x, y)) continue;
            const std::int32_t index = Index(x, y);
            if (test(Neighbour{TypeAt(index), index, core::Vector2Short(x, y)})) return index;
        }
        return -1;
    }
    /// True when some neighbour passes the test.
    template <typename Test>
    bool Any(core::Vector2Short p, Test&& test) const {
        return First(p, test) >= 0;
    }
    /// Calls `visit(neighbour)` for every neighbour on the map, in scan order.
    template <typename Visit>
    void ForEach(core::Vector2Short p, Visit&& visit) const {
        First(p, [&visit](const Neighbour& n) {
            visit(n);
            return false;
        });
    }

    /// As ForEach, but the scan of `p` ends at its first neighbour off the map (the awakening's rule).
    template <typename Visit>
    void ForEachUntilOffMap(core::Vector2Short p, Visit&& visit) const {
        if (Empty()) return;
        for (std::size_t d = 0; d < kDx.size(); ++d) {
            const std::int32_t x = p.x + kDx[d];
            const std::int32_t y = p.y + kDy[d];
            if (!Contains(x, y)) return;
            const std::int32_t index = Index(x, y);
            visit(Neighbour{TypeAt(index), index, core::Vector2Short(x, y)});
        }
    }

  private:
    std::span<const data::ETileType> types_;
    core::RectPoints rect_;
};

/// True when the type's bit is set in a 64-bit tile mask.
constexpr bool InMask64(std::int64_t mask, data::ETileType type) {
    return ((mask >> static_cast<std::int32_t>(type)) & 1) != 0;
}

/// Visits, at each elapsed interval, a strided share of its collection: with n entries k = floor(n /
/// (slices * maxData)) + 1, and a pass visits the entries from `_block + _slice` in steps of `_slice +
/// k`; a cycle of slices * k passes covers every entry at least once. `_block` and `_slice` survive world
/// resets; a pass over an empty collection still advances them.
class AMapDataBlockSystem : public ecs::core::IntervalExecuteSystem {
  public:
    std::int32_t Block() const { return _block; }
    std::int32_t Slice() const { return _slice; }
    /// The number of entries the last pass visited.
    std::int32_t LastVisited() const { return lastVisited_; }

  protected:
    AMapDataBlockSystem(const ecs::core::ITimeProvider& timeProvider, IMapEntityHolder& mapEntityHolder,
                        float interval, std::string_view className)
        : IntervalExecuteSystem(timeProvider, interval, className), _mapEntityHolder(mapEntityHolder) {}

    virtual std::int32_t GetMaxDataInBlock() const { return 100; }
    virtual std::int32_t GetBlockSlices() const { return 4; }
    /// The live set whose share a pass visits (picked before the first visit, so what the visits change
    /// in it does not move the share); nullptr when the map has no tiles.
    virtual const TileSet* GetCollection() = 0;
    virtual void ProcessEntity(const MapEntity& entity) = 0;
    /// Visits the pass's share in its order; by default each tile through ProcessEntity. A rule overrides
    /// it with VisitEach to call its own visit without a virtual call per tile.
    virtual void ProcessShare(std::span<const core::Vector2Short> share);
    /// Calls `visit(tile, index)` for each tile of the share, in order, where `index` is its tile index.
    /// The handles are made from the positions: reading them from the holder would cost a cache miss a tile.
    template <typename Visit>
    void VisitEach(std::span<const core::Vector2Short> share, Visit&& visit) const {
        IMap& map = _mapEntityHolder.Map();
        const std::int32_t width = _mapEntityHolder.MapRect().width;
        [[maybe_unused]] const std::size_t tiles = _mapEntityHolder.Entities().size();
        for (const core::Vector2Short v : share) {
            const std::int32_t index = v.x + width * v.y;
            TERRARCH_ASSERT(v.x >= 0 && v.x < width && static_cast<std::size_t>(index) < tiles,
                            "[AMapDataBlockSystem] A tile of the share lies off the map");
            visit(MapEntity(v, map), index);
        }
    }

    void UpdateInterval() override;

    /// A live set of the map, or nullptr when the map is gone.
    template <typename Collector>
    const TileSet* Collect(Collector collector) const {
        if (_mapEntityHolder.Entities().empty()) return nullptr;
        return &collector(_mapEntityHolder.Map());
    }
    /// The scan of the current pass.
    const TileNeighbours& Neighbours() const { return neighbours_; }
    MapEntity EntityAt(std::int32_t index) const {
        return _mapEntityHolder.Entities()[static_cast<std::size_t>(index)];
    }
    /// A rule whose ProcessShare holds its whole visit runs one tile through it, so the rule is written once.
    void ProcessAlone(const MapEntity& entity) {
        const core::Vector2Short position = entity.TilePosition();
        ProcessShare(std::span<const core::Vector2Short>(&position, 1));
    }
    /// The same handle made from its position, without reading the holder's array. The position is put
    /// together in a register and stored whole: the map service reads it as one word at once, and a word
    /// stored as two halves just before cannot be forwarded to that read, which then waits.
    MapEntity TileAt(core::Vector2Short position) const {
        const auto x = static_cast<std::uint32_t>(static_cast<std::uint16_t>(position.x));
        const auto y = static_cast<std::uint32_t>(static_cast<std::uint16_t>(position.y));
        const std::uint32_t word = std::endian::native == std::endian::little ? x | y << 16 : y | x << 16;
        return MapEntity(std::bit_cast<core::Vector2Short>(word), _mapEntityHolder.Map());
    }

    IMapEntityHolder& _mapEntityHolder;

  private:
    std::int32_t _block = 0;
    std::int32_t _slice = 0;
    std::int32_t lastVisited_ = 0;
    TileNeighbours neighbours_;
    std::vector<core::Vector2Short> visiting_;  // the share of the pass; kept, so a pass allocates nothing
};

}  // namespace terrarch::world::map
