// The reel kit's pay table.
#include "game/progression/reels/winnings_model.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::progression::reels {

namespace {

// Accepts 0 to count - 1 and names the index in the message through `what`. With a count of 0
// every index throws.
void CheckIndex(const char* what, std::int32_t index, std::int32_t count) {
    if (index < 0 || index >= count)
        throw std::out_of_range(
            fmt::format("[WinningsModel] {} {} is outside 0..{}", what, index, count - 1));
}

}  // namespace

// Clearing the vector keeps its capacity, so the room reserved by the constructor serves the next
// spin too.
void GameWinnings::Clear() {
    WinningLines.clear();
    Map.reset();
    TotalWinning = 0;
    TotalFlags = ESymbolFlag::None;
}

AWinningsModel::AWinningsModel(std::int32_t numReels, std::int32_t numReelItems, std::int32_t numLines,
                               std::int32_t numSymbols, std::int32_t numScatters, std::int32_t numChannels)
    : numReels_(numReels),
      numReelItems_(numReelItems),
      numChannels_(numChannels),
      numLines_(numLines),
      numSymbols_(numSymbols),
      numScatters_(numScatters) {
    // At least one channel is required because channel 0 is selected from the start and
    // GetSymbolModel reads it without a further check.
    if (numReels < 0 || numReelItems < 0 || numLines < 0 || numSymbols < 0 || numScatters < 0 ||
        numChannels < 1)
        throw std::out_of_range(
            fmt::format("[WinningsModel] No model has {} reels, {} rows, {} lines, {} symbols, {} scatters "
                        "and {} channels",
                        numReels, numReelItems, numLines, numSymbols, numScatters, numChannels));
    // Scatter lines share the array and follow the pay lines: with 20 lines and 2 scatters,
    // indices 20 and 21 belong to the scatters. Each line holds one row per reel.
    lines_.assign(
        static_cast<std::size_t>(numLines + numScatters),
        GameWinningLineModel{true, std::vector<std::int32_t>(static_cast<std::size_t>(numReels), 0)});
    const GameWinningSymbolModel none{ESymbolFlag::None, ESymbolFlag::None,
                                      std::vector<std::int32_t>(static_cast<std::size_t>(numReels), 0)};
    // Every symbol on every channel gets its own copy of the empty model, with one coefficient
    // slot per reel, so setting it up on one channel does not change the others.
    symbols_.assign(static_cast<std::size_t>(numChannels),
                    std::vector<GameWinningSymbolModel>(static_cast<std::size_t>(numSymbols), none));
}

// The only place the selection changes; a refused channel leaves the previous one selected.
void AWinningsModel::SelectChannel(std::int32_t channel) {
    CheckIndex("Channel", channel, numChannels_);
    selectedChannel_ = channel;
}

// The range covers pay lines and scatter lines, so SetupLine and GetLineSymbolCoordinate work on
// both.
GameWinningLineModel& AWinningsModel::Line(std::int32_t lineIndex) {
    CheckIndex("Line", lineIndex, numLines_ + numScatters_);
    return lines_[static_cast<std::size_t>(lineIndex)];
}

const GameWinningLineModel& AWinningsModel::Line(std::int32_t lineIndex) const {
    CheckIndex("Line", lineIndex, numLines_ + numScatters_);
    return lines_[static_cast<std::size_t>(lineIndex)];
}

// All checks run before the copy, so a refused call leaves the line as it was. A list shorter than
// the reel count replaces only the first reels' rows and keeps the rest.
void AWinningsModel::SetupLine(std::int32_t lineIndex, std::span<const std::int32_t> coordinates) {
    GameWinningLineModel& line = Line(lineIndex);
    if (coordinates.size() > line.Coordinates.size())
        throw std::out_of_range(fmt::format("[WinningsModel] A line of {} reels has no room for {} rows",
                                            numReels_, coordinates.size()));
    for (std::int32_t row : coordinates)
        if (row < -1 || row >= numReelItems_)
            throw std::out_of_range(
                fmt::format("[WinningsModel] Row {} is outside 0..{}", row, numReelItems_ - 1));
    std::copy(coordinates.begin(), coordinates.end(), line.Coordinates.begin());
}

// Writes to the channel given, whichever one is selected. As with lines, nothing changes when a
// check throws, and a short list keeps the old tail: three coefficients on five reels leave the
// entries for 4 and 5 reels untouched.
void AWinningsModel::SetupSymbol(std::int32_t symbolIndex, std::int32_t channelIndex, ESymbolFlag symbolFlags,
                                 ESymbolFlag symbolExclusionFlags,
                                 std::span<const std::int32_t> coefficients) {
    CheckIndex("Channel", channelIndex, numChannels_);
    CheckIndex("Symbol", symbolIndex, numSymbols_);
    GameWinningSymbolModel& model =
        symbols_[static_cast<std::size_t>(channelIndex)][static_cast<std::size_t>(symbolIndex)];
    if (coefficients.size() > model.Coefficients.size())
        throw std::out_of_range(
            fmt::format("[WinningsModel] {} coefficients for symbol {}: {} reels pay at most {}",
                        coefficients.size(), symbolIndex, numReels_, numReels_));
    model.Flags = symbolFlags;
    model.ExclusionFlags = symbolExclusionFlags;
    std::copy(coefficients.begin(), coefficients.end(), model.Coefficients.begin());
}

std::int32_t AWinningsModel::GetLineSymbolCoordinate(std::int32_t reelIndex, std::int32_t lineIndex) const {
    const GameWinningLineModel& line = Line(lineIndex);
    CheckIndex("Reel", reelIndex, numReels_);
    return line.Coordinates[static_cast<std::size_t>(reelIndex)];
}

const GameWinningSymbolModel& AWinningsModel::GetSymbolModel(std::int32_t symbol) const {
    CheckIndex("Symbol", symbol, numSymbols_);
    return symbols_[static_cast<std::size_t>(selectedChannel_)][static_cast<std::size_t>(symbol)];
}

// The symbol is checked even for a count of 0, so a bad symbol throws rather than paying 0.
std::int32_t AWinningsModel::GetSymbolCoefficient(std::int32_t symbol, std::int32_t symbolCount) const {
    const GameWinningSymbolModel& model = GetSymbolModel(symbol);
    // A count of 0 has no entry, since count n reads entry n - 1: three reels read entry 2.
    // Negative counts and counts above the number of reels throw below.
    if (symbolCount == 0) return 0;
    CheckIndex("Count", symbolCount - 1, numReels_);
    return model.Coefficients[static_cast<std::size_t>(symbolCount - 1)];
}

// With coefficients {0, 5, 20} and {0, 5, 10} at two reels each, both pay 5; the loop finds them
// equal again at 2, then 20 - 10 at 3 makes the first symbol win, and the result is 1.
std::int32_t AWinningsModel::CompareSymbolWinning(std::int32_t symbol1, std::int32_t symbol1Count,
                                                  std::int32_t symbol2, std::int32_t symbol2Count) const {
    // The differences are taken in 64 bits because two 32-bit coefficients of opposite sign could
    // overflow, and only the sign is returned.
    const auto sign = [](std::int64_t d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); };
    const std::int64_t first = std::int64_t{GetSymbolCoefficient(symbol1, symbol1Count)} -
                               GetSymbolCoefficient(symbol2, symbol2Count);
    if (first != 0) return sign(first);
    // Starts at the larger count so that both symbols are compared over the same number of reels,
    // which the first comparison need not have done.
    for (std::int32_t k = std::max(symbol1Count, symbol2Count); k <= numReels_; ++k) {
        const std::int64_t d =
            std::int64_t{GetSymbolCoefficient(symbol1, k)} - GetSymbolCoefficient(symbol2, k);
        if (d != 0) return sign(d);
    }
    return 0;
}

}  // namespace terrarch::progression::reels
