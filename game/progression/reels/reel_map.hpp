// ReelMap: the symbols a grid of reels shows, stored reel by reel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace terrarch::progression::reels {

/// NumReels × NumReelItems symbol indices; the cell of reel r, row i is Items()[r × NumReelItems + i].
/// A cell or block outside the grid throws std::out_of_range.
class ReelMap {
  public:
    /// All zeros. A negative size throws std::out_of_range.
    ReelMap(std::int32_t numReels, std::int32_t numReelItems);

    std::int32_t NumReels() const { return numReels_; }
    std::int32_t NumReelItems() const { return numReelItems_; }
    const std::vector<std::int32_t>& Items() const { return items_; }

    std::int32_t GetSymbol(std::int32_t reelIndex, std::int32_t itemIndex) const;
    void SetSymbol(std::int32_t reelIndex, std::int32_t itemIndex, std::int32_t symbolIndex);
    /// The first row of the reel holding the symbol, or -1.
    std::int32_t FindFirstSymbol(std::int32_t reelIndex, std::int32_t symbolIndex) const;
    /// Cells of the reel holding the symbol.
    std::int32_t CountItems(std::int32_t reelIndex, std::int32_t symbol) const;
    /// Cells of every reel holding the symbol.
    std::int32_t CountItems(std::int32_t symbol) const;
    /// Copies that block of `reelMap`'s cells into the same cells of this map.
    void SetItems(const ReelMap& reelMap, std::int32_t startReel, std::int32_t startItem,
                  std::int32_t numReels, std::int32_t numItems);
    /// Copies every cell of `reelMap`, which must be as large.
    void SetItems(const ReelMap& reelMap);
    void SetReelItems(const ReelMap& reelMap, std::int32_t reelIndex);
    /// Copies this map's cells, in storage order, into `items`, which must hold them all.
    void SetItems(std::span<std::int32_t> items) const;
    /// Copies `items`, in storage order, into this map's cells; it must hold one value per cell.
    void WriteItems(std::span<const std::int32_t> items);
    /// The same row count and the same symbols on that reel.
    bool ReelEquals(const ReelMap& reelMap, std::int32_t reelIndex) const;
    /// The same reel count and the same symbols on every reel (true for two maps without reels).
    bool ReelsEquals(const ReelMap& reelMap) const;
    ReelMap Clone() const { return *this; }

  private:
    std::size_t Cell(std::int32_t reelIndex, std::int32_t itemIndex) const;

    std::int32_t numReels_;
    std::int32_t numReelItems_;
    std::vector<std::int32_t> items_;
};

}  // namespace terrarch::progression::reels
