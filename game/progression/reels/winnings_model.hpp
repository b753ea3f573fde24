// The pay table of the reel kit: pay lines, symbol models per channel, and the wins a spin finds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/data/symbol_flag.hpp"
#include "game/progression/reels/reel_map.hpp"

namespace terrarch::progression::reels {

using data::ESymbolFlag;

/// The row a line passes through on each reel (-1 on a scatter line where the symbol is not on the reel).
struct GameWinningLineModel {
    bool Active = true;
    std::vector<std::int32_t> Coordinates;
};

/// Entry n - 1 of Coefficients pays n matching reels.
struct GameWinningSymbolModel {
    ESymbolFlag Flags = ESymbolFlag::None;
    ESymbolFlag ExclusionFlags = ESymbolFlag::None;  // wilds with any of these do not stand in for it
    std::vector<std::int32_t> Coefficients;
};

/// One win: a symbol on a line (or a scatter) over `NumItems` reels from `ItemsStart` to `ItemsEnd`.
struct GameWinning {
    std::int32_t LineIndex = 0;
    std::int32_t SymbolIndex = 0;
    std::int32_t ItemsStart = 0;
    std::int32_t ItemsEnd = 0;
    std::int32_t NumItems = 0;
    std::int32_t WinningCoefficient = 0;
    ESymbolFlag SymbolsFlags = ESymbolFlag::None;  // the flags of the win's symbols, together
    bool operator==(const GameWinning&) const = default;
};

/// What one spin found, on the map it found it on. Copies are independent (the map is copied too).
class GameWinnings {
  public:
    GameWinnings() = default;
    explicit GameWinnings(std::size_t capacity) { WinningLines.reserve(capacity); }
    /// Empties the list, drops the map, zeroes the total and the flags.
    void Clear();

    std::vector<GameWinning> WinningLines;
    std::optional<ReelMap> Map;
    std::int32_t TotalWinning = 0;
    ESymbolFlag TotalFlags = ESymbolFlag::None;
};

/// The lines and symbols a game scores against. Every index out of range throws std::out_of_range.
class AWinningsModel {
  public:
    virtual ~AWinningsModel() = default;

    std::int32_t NumReels() const { return numReels_; }
    std::int32_t NumReelItems() const { return numReelItems_; }
    std::int32_t NumChannels() const { return numChannels_; }
    std::int32_t SelectedChannel() const { return selectedChannel_; }
    void SelectChannel(std::int32_t channel);
    std::int32_t NumLines() const { return numLines_; }
    std::int32_t NumSymbols() const { return numSymbols_; }
    std::int32_t NumScatters() const { return numScatters_; }
    /// The pay lines, then one line per scatter.
    std::vector<GameWinningLineModel>& Lines() { return lines_; }
    const std::vector<GameWinningLineModel>& Lines() const { return lines_; }

    /// Copies the rows (at most one per reel, each -1 or a row of the grid) into the line.
    virtual void SetupLine(std::int32_t lineIndex, std::span<const std::int32_t> coordinates);
    /// Sets both flag sets and copies the coefficients (at most one per reel) of the symbol on the channel.
    virtual void SetupSymbol(std::int32_t symbolIndex, std::int32_t channelIndex, ESymbolFlag symbolFlags,
                             ESymbolFlag symbolExclusionFlags, std::span<const std::int32_t> coefficients);
    virtual std::int32_t GetLineSymbolCoordinate(std::int32_t reelIndex, std::int32_t lineIndex) const;
    /// The symbol's model on the selected channel.
    virtual const GameWinningSymbolModel& GetSymbolModel(std::int32_t symbol) const;
    /// What `symbolCount` reels of the symbol pay on the selected channel: 0 for a count of 0.
    virtual std::int32_t GetSymbolCoefficient(std::int32_t symbol, std::int32_t symbolCount) const;
    /// Positive when symbol1 over its count pays more than symbol2 over its count; on a tie, the first larger
    /// count from the larger of the two up where their coefficients differ decides; 0 when none does.
    virtual std::int32_t CompareSymbolWinning(std::int32_t symbol1, std::int32_t symbol1Count,
                                              std::int32_t symbol2, std::int32_t symbol2Count) const;

  protected:
    AWinningsModel(std::int32_t numReels, std::int32_t numReelItems, std::int32_t numLines,
                   std::int32_t numSymbols, std::int32_t numScatters, std::int32_t numChannels);

  private:
    GameWinningLineModel& Line(std::int32_t lineIndex);
    const GameWinningLineModel& Line(std::int32_t lineIndex) const;

    std::int32_t numReels_;
    std::int32_t numReelItems_;
    std::int32_t numChannels_;
    std::int32_t selectedChannel_ = 0;
    std::int32_t numLines_;
    std::int32_t numSymbols_;
    std::int32_t numScatters_;
    std::vector<GameWinningLineModel> lines_;
    std::vector<std::vector<GameWinningSymbolModel>> symbols_;  // per channel, per symbol
};

class WinningsModel final : public AWinningsModel {
  public:
    /// Every line active through row 0, every symbol without flags and paying nothing.
    WinningsModel(std::int32_t numReels, std::int32_t numReelItems, std::int32_t numLines,
                  std::int32_t numSymbols, std::int32_t numScatters, std::int32_t numChannels)
        : AWinningsModel(numReels, numReelItems, numLines, numSymbols, numScatters, numChannels) {}
};

}  // namespace terrarch::progression::reels
