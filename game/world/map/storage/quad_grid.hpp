// QuadGrid: a uniform grid of cells of a few tiles over the map, each holding the objects whose tile lies
// in it; MapGrid is the game's instance over Game entities.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/app/assert.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::map {

template <typename TEntry>
class IQuadGridReadOnly {
  public:
    virtual ~IQuadGridReadOnly() = default;
    /// Appends the objects stored exactly at `position`.
    virtual void Get(core::Vector2Short position, std::vector<TEntry>& entries) const = 0;
    /// Appends every object of every cell that the rectangle from `start` to `end` touches (so objects up
    /// to one cell beyond it too), row by row of cells.
    virtual void Get(core::Vector2Short start, core::Vector2Short end,
                     std::vector<TEntry>& entries) const = 0;
    /// Appends every object of the distinct cells of the positions, in the order the positions reach them.
    virtual void Get(std::span<const core::Vector2Short> positions, std::vector<TEntry>& entries) const = 0;
    /// Every object of the grid, cell by cell.
    virtual void CopyTo(std::vector<TEntry>& entries) const = 0;
};

template <typename TEntry>
class IQuadGrid : public virtual IQuadGridReadOnly<TEntry> {
  public:
    /// Lays empty cells over a map of these sides; the cells of an earlier world are dropped.
    virtual void InitializeGrid(std::int32_t wight, std::int32_t height) = 0;
    /// Stores the object at the position, unless its cell holds it already (at any position).
    virtual void Add(core::Vector2Short position, const TEntry& entry) = 0;
    /// Takes the object out of the position's cell, whatever position it was stored at; true when found.
    virtual bool Remove(core::Vector2Short position, const TEntry& entry) = 0;
};

/// Positions must lie on the covered cells (builds with assertions stop on one that does not). A cell keeps
/// its objects in the order they came.
template <typename TEntry>
class QuadGrid : public virtual IQuadGrid<TEntry> {
  public:
    static constexpr std::int32_t MIN_CELL_SIZE = 4;
    using EqualityComparer = std::function<bool(const TEntry&, const TEntry&)>;

    struct Entry {
        core::Vector2Short Position;
        TEntry Value;
    };
    struct Cell {
        std::vector<Entry> Entries;
    };

    QuadGrid() = default;  // the default equality of TEntry
    explicit QuadGrid(EqualityComparer equalityComparer) : equalityComparer_(std::move(equalityComparer)) {}

    /// The cell side for a map side: halved while above MIN_CELL_SIZE (256 -> 4, 100 -> 3, 6 -> 3).
    static std::int32_t CalculateMinValue(std::int32_t size) {
        while (size > MIN_CELL_SIZE)
            size /= 2;
        return size;
    }

    void InitializeGrid(std::int32_t wight, std::int32_t height) override {
        minWidth_ = CalculateMinValue(wight);
        minHeight_ = CalculateMinValue(height);
        cellCountX_ = wight / minWidth_;
        const std::int32_t rows = height / minHeight_;
        cells_.assign(static_cast<std::size_t>(cellCountX_) * rows, Cell{});
    }
    void Add(core::Vector2Short position, const TEntry& entry) override {
        Cell& cell = CellOf(position);
        for (const Entry& e : cell.Entries)
            if (Equal(e.Value, entry)) return;
        cell.Entries.push_back({position, entry});
    }
    bool Remove(core::Vector2Short position, const TEntry& entry) override {
        std::vector<Entry>& entries = CellOf(position).Entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (Equal(it->Value, entry)) {
                entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void Get(core::Vector2Short position, std::vector<TEntry>& entries) const override {
        for (const Entry& e : CellOf(position).Entries)
            if (e.Position == position) entries.push_back(e.Value);
    }
    void Get(core::Vector2Short start, core::Vector2Short end, std::vector<TEntry>& entries) const override {
        const std::int32_t columnFrom = Column(start.x);
        const std::int32_t columnTo = Column(end.x);
        const std::int32_t rowFrom = Row(start.y);
        const std::int32_t rowTo = Row(end.y);
        // each cell keeps its entries in a block of its own: asked for together first, the blocks arrive
        // side by side instead of one after another
        for (std::int32_t row = rowFrom; row <= rowTo; ++row)
            for (std::int32_t column = columnFrom; column <= columnTo; ++column)
                __builtin_prefetch(cells_[Index(column, row)].Entries.data());
        for (std::int32_t row = rowFrom; row <= rowTo; ++row)
            for (std::int32_t column = columnFrom; column <= columnTo; ++column)
                for (const Entry& e : cells_[Index(column, row)].Entries)
                    entries.push_back(e.Value);
    }
    void Get(std::span<const core::Vector2Short> positions, std::vector<TEntry>& entries) const override {
        tempIndexes_.clear();
        for (const core::Vector2Short p : positions) {
            const std::size_t index = Index(Column(p.x), Row(p.y));
            bool seen = false;
            for (const std::size_t i : tempIndexes_)
                seen = seen || i == index;
            if (!seen) tempIndexes_.push_back(index);
        }
        for (const std::size_t index : tempIndexes_)
            for (const Entry& e : cells_[index].Entries)
                entries.push_back(e.Value);
        tempIndexes_.clear();
    }
    void CopyTo(std::vector<TEntry>& entries) const override {
        for (const Cell& cell : cells_)
            for (const Entry& e : cell.Entries)
                entries.push_back(e.Value);
    }

    std::int32_t CellWidth() const { return minWidth_; }
    std::int32_t CellHeight() const { return minHeight_; }
    std::int32_t CellCountX() const { return cellCountX_; }
    std::size_t CellCount() const { return cells_.size(); }

  private:
    // The cell of a coordinate rounds its quotient down (a tile left of the map lies in column -1), in
    // whole numbers: every move looks up two cells, and a float division and floor cost more than the
    // rest of the lookup. The cell sides are positive (the grid's laying divides by them).
    static std::int32_t FloorDivide(std::int32_t value, std::int32_t side) {
        const std::int32_t quotient = value / side;
        return quotient * side > value ? quotient - 1 : quotient;
    }
    std::int32_t Column(std::int32_t x) const { return FloorDivide(x, minWidth_); }
    std::int32_t Row(std::int32_t y) const { return FloorDivide(y, minHeight_); }
    std::size_t Index(std::int32_t column, std::int32_t row) const {
        const std::size_t index = static_cast<std::size_t>(column) +
                                  static_cast<std::size_t>(row) * static_cast<std::size_t>(cellCountX_);
        TERRARCH_ASSERT(column >= 0 && column < cellCountX_ && row >= 0 && index < cells_.size(),
                        fmt::format("[QuadGrid] Cell ({}, {}) lies off the grid of {} x {} cells", column,
                                    row, cellCountX_, cellCountX_ > 0 ? cells_.size() / cellCountX_ : 0));
        return index;
    }
    bool Equal(const TEntry& a, const TEntry& b) const { return equalityComparer_ ? equalityComparer_(a, b) : a == b; }
    Cell& CellOf(core::Vector2Short p) { return cells_[Index(Column(p.x), Row(p.y))]; }
    const Cell& CellOf(core::Vector2Short p) const { return cells_[Index(Column(p.x), Row(p.y))]; }

    EqualityComparer equalityComparer_;  // empty: the default equality
    std::vector<Cell> cells_;                       // row-major
    mutable std::vector<std::size_t> tempIndexes_;  // scratch of the list query
    std::int32_t minWidth_ = 1;
    std::int32_t minHeight_ = 1;
    std::int32_t cellCountX_ = 0;
};

using IMapGridReadOnly = IQuadGridReadOnly<ecs::generated::GameEntity*>;
class IMapGrid : public virtual IQuadGrid<ecs::generated::GameEntity*> {};

/// Two entities are one object when their creation indices are equal. An entity on the grid is held by
/// the objects-on-map service, so its object serves no other entity meanwhile, and two live entities of
/// the context never share a creation index: the same object is the same creation index, so the objects
/// are compared (without reading either entity, which a cell's walk would do for every entry).
class MapGrid final : public QuadGrid<ecs::generated::GameEntity*>, public IMapGrid {
  public:
    MapGrid() = default;
};

}  // namespace terrarch::world::map
