// The reel kit's game: the spin and the queries over its result.
#include "game/progression/reels/reel_game.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/app/log.hpp"

namespace terrarch::progression::reels {

namespace {

// Turns a drawn map into an ordered list of wins and answers questions about that list. Spin has
// GetSymbolWinning try the symbols on each active line, keeps at most one win per line, adds the
// wins of GetScatterWinning, then totals, sorts and applies the factor. The result stays in the
// base class, where the queries read it, so they describe the latest spin. Scatter rows are kept
// in the model's line after the pay lines, so scatter queries need the model as well as the list.
bool Has(ESymbolFlag flags, ESymbolFlag flag) {
    return HasAnyFlag(flags, flag);
}

/// A sum or product held within 32 bits: a table's coefficients times a bet must not wrap.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Scaled(std::int32_t a, std::int32_t b) {
    // Widening one operand first makes the product 64-bit, so it cannot wrap before the clamp:
    // 100000 × 100000 gives 10000000000, held to 2147483647.
    return Clamped(std::int64_t{a} * b);
}

}  // namespace

AGkGame::AGkGame(AWinningsModel& model)
    : model_(model), winnings_(static_cast<std::size_t>(model.NumLines() + model.NumScatters())) {}

// The factor starts at 0, so the price is 0 until Multiply sets one; a factor of 5 on 9 lines
// costs 45.
std::int32_t AGkGame::GetSpinPrice() const {
    return Scaled(factor_, model_.NumLines());
}

// A drawn symbol counts for the wanted one when it is the same symbol or a wild. The wanted
// symbol's ExclusionFlags can still refuse it: a symbol that excludes Wild takes no wilds into its
// run.
bool GkGame::SymbolsMatch(std::int32_t symbol, std::int32_t drawn) const {
    const GameWinningSymbolModel& wanted = Model().GetSymbolModel(symbol);
    const GameWinningSymbolModel& shown = Model().GetSymbolModel(drawn);
    if (drawn != symbol && !Has(shown.Flags, ESymbolFlag::Wild)) return false;
    return !HasAnyFlag(shown.Flags, wanted.ExclusionFlags);
}

// Walks the line reel by reel, keeping the longest run so far beside the current one. For an
// AnyPlace symbol A, the line A A B A A A first gives a best of 2 from reel 0; B resets the run,
// and the next one replaces it with 3 from reel 3 to reel 5.
GameWinning GkGame::GetSymbolWinning(const ReelMap& reelMap, std::int32_t symbolIndex,
                                     std::int32_t lineIndex) const {
    const AWinningsModel& model = Model();
    const bool anyPlace = Has(model.GetSymbolModel(symbolIndex).Flags, ESymbolFlag::AnyPlace);
    std::int32_t runLength = 0;
    std::int32_t runStart = 0;
    ESymbolFlag runFlags = ESymbolFlag::None;
    bool runHoldsSymbol = false;  // a run of wilds alone is not a win of the symbol
    std::int32_t bestCount = 0;
    std::int32_t bestStart = 0;
    ESymbolFlag bestFlags = ESymbolFlag::None;
    for (std::int32_t reel = 0; reel < model.NumReels(); ++reel) {
        const std::int32_t drawn = reelMap.GetSymbol(reel, model.GetLineSymbolCoordinate(reel, lineIndex));
        if (SymbolsMatch(symbolIndex, drawn)) {
            if (runLength == 0) {
                runStart = reel;
                runFlags = ESymbolFlag::None;
            }
            ++runLength;
            // Flags gather over the whole run, wilds included, so IgnoreWinning on a substitute
            // reaches the win too.
            runFlags = runFlags | model.GetSymbolModel(drawn).Flags;
            // Leading wilds count once the symbol itself turns up: wild, wild, A gives a best of 3
            // from reel 0, while three wilds alone leave it at 0 for A.
            if (runHoldsSymbol || drawn == symbolIndex) {
                runHoldsSymbol = true;
                if (runLength > bestCount) {
                    bestCount = runLength;
                    bestStart = runStart;
                    bestFlags = runFlags;
                }
            }
        } else if (anyPlace) {
            runLength = 0;
            runHoldsSymbol = false;
        }
        // otherwise the run goes on: a matching reel further along still adds to it
    }
    // Without a match the count is 0 and the end is -1, one before the start; Spin drops the
    // candidate if the model's coefficient for 0 reels is 0.
    return GameWinning{lineIndex, symbolIndex,
                       bestStart, bestStart + bestCount - 1,
                       bestCount, model.GetSymbolCoefficient(symbolIndex, bestCount),
                       bestFlags};
}

// Scatters pay by how many reels show them; a second copy on one reel adds nothing, as only the
// first row is looked up. The rows found, -1 for a reel without the symbol, are written into the
// model's line at index NumLines, where ReelBelongsToWinning and ReelItemBelongsToWinning read
// them later.
GameWinning GkGame::GetScatterWinning(const ReelMap& reelMap, std::int32_t symbolIndex) {
    AWinningsModel& model = Model();
    GameWinning winning;
    winning.LineIndex = model.NumLines();
    if (model.NumScatters() == 0) return winning;
    std::vector<std::int32_t>& rows = model.Lines()[static_cast<std::size_t>(model.NumLines())].Coordinates;
    std::int32_t first = -1;
    std::int32_t last = -1;
    std::int32_t count = 0;
    for (std::int32_t reel = 0; reel < model.NumReels(); ++reel) {
        const std::int32_t row = reelMap.FindFirstSymbol(reel, symbolIndex);
        rows[static_cast<std::size_t>(reel)] = row;
        if (row == -1) continue;
        ++count;
        if (first == -1) first = reel;
        last = reel;
    }
    winning.SymbolIndex = symbolIndex;
    winning.ItemsStart = std::max(first, 0);
    winning.ItemsEnd = std::max(last, 0);
    winning.NumItems = count;
    winning.SymbolsFlags = model.GetSymbolModel(symbolIndex).Flags;
    winning.WinningCoefficient = model.GetSymbolCoefficient(symbolIndex, count);
    return winning;
}

// Positive when `a` belongs after `b`. AtEnd symbols go behind the others whatever their line;
// within either group the lower line comes first, so scatters, with LineIndex NumLines, follow the
// pay lines.
std::int32_t GkGame::WinningOrder(const GameWinning& a, const GameWinning& b) const {
    const bool aAtEnd = Has(Model().GetSymbolModel(a.SymbolIndex).Flags, ESymbolFlag::AtEnd);
    const bool bAtEnd = Has(Model().GetSymbolModel(b.SymbolIndex).Flags, ESymbolFlag::AtEnd);
    if (aAtEnd != bAtEnd) return aAtEnd ? 1 : -1;
    return a.LineIndex - b.LineIndex;
}

GameWinnings GkGame::Spin() {
    AWinningsModel& model = Model();
    GameWinnings& winnings = MutableWinnings();
    // The result object is reused from spin to spin, so the old wins must go before new ones are
    // appended.
    winnings.Clear();
    winnings.Map = generator_.GenerateCombination();
    const ReelMap& map = *winnings.Map;

    std::int32_t customSum = 0;  // one sum over the whole spin, as the Custom symbols add up
    for (std::int32_t line = 0; line < model.NumLines(); ++line) {
        if (!model.Lines()[static_cast<std::size_t>(line)].Active) continue;
        GameWinning best;
        bool hasBest = false;
        for (std::int32_t symbol = 0; symbol < model.NumSymbols(); ++symbol) {
            const GameWinningSymbolModel& symbolModel = model.GetSymbolModel(symbol);
            if (Has(symbolModel.Flags, ESymbolFlag::Scatter)) continue;
            const GameWinning candidate = GetSymbolWinning(map, symbol, line);
            // Dropped before the comparison, so a run that pays nothing cannot take the line from
            // one that pays.
            if (candidate.WinningCoefficient == 0) continue;
            // on a tie the lower symbol keeps the line
            if (!hasBest || model.CompareSymbolWinning(candidate.SymbolIndex, candidate.NumItems,
                                                       best.SymbolIndex, best.NumItems) > 0) {
                best = candidate;
                hasBest = true;
            }
            if (Has(symbolModel.Flags, ESymbolFlag::Custom))
                customSum = Clamped(std::int64_t{customSum} + best.WinningCoefficient);
        }
        const std::int32_t payment = customSum > 0 ? customSum : best.WinningCoefficient;
        if (payment != 0) {
            best.WinningCoefficient = payment;
            winnings.WinningLines.push_back(best);
        }
    }
    for (std::int32_t symbol = 0; symbol < model.NumSymbols(); ++symbol) {
        if (!Has(model.GetSymbolModel(symbol).Flags, ESymbolFlag::Scatter)) continue;
        const GameWinning scatter = GetScatterWinning(map, symbol);
        if (scatter.WinningCoefficient != 0) winnings.WinningLines.push_back(scatter);
    }

    // Runs before the factor is applied: the total is built from plain coefficients and scaled
    // once below.
    for (GameWinning& winning : winnings.WinningLines) {
        // an ignored win stays listed, and its flags still count
        if (Has(winning.SymbolsFlags, ESymbolFlag::IgnoreWinning)) winning.WinningCoefficient = 0;
        winnings.TotalWinning = Clamped(std::int64_t{winnings.TotalWinning} + winning.WinningCoefficient);
        winnings.TotalFlags = winnings.TotalFlags | winning.SymbolsFlags;
    }

    std::vector<GameWinning>& list = winnings.WinningLines;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::size_t pick = i;
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (WinningOrder(list[pick], list[j]) > 0) pick = j;
        std::swap(list[i], list[pick]);
    }

    // From here the coefficients are amounts for the current factor: 5 and 20 with a factor of 3
    // become 15 and 60, with a total of 75. A later Multiply changes nothing until the next Spin.
    for (GameWinning& winning : list)
        winning.WinningCoefficient = Scaled(winning.WinningCoefficient, Factor());
    const std::int32_t total = Scaled(winnings.TotalWinning, Factor());
    engine::app::Log::Debug("[GkGame] Default: {} Factor: {} Result: {}", winnings.TotalWinning, Factor(),
                            total);
    winnings.TotalWinning = total;
    return winnings;
}

// Points into the current list, so the pointer must not be kept across a Spin. Null for an index
// outside the list, such as the -1 that FindWinning can return.
const GameWinning* GkGame::WinningAt(std::int32_t winningIndex) const {
    const auto& list = Winnings().WinningLines;
    if (winningIndex < 0 || winningIndex >= static_cast<std::int32_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(winningIndex)];
}

std::int32_t GkGame::FindWinning(std::int32_t symbolIndex, std::int32_t minSymbols) const {
    const auto& list = Winnings().WinningLines;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].SymbolIndex == symbolIndex && list[i].NumItems >= minSymbols)
            return static_cast<std::int32_t>(i);
    return -1;
}

// A scatter's reels may have gaps, so they are read from the stored rows, not from the start and
// end. A line win from reel 1 with 3 items holds reels 1, 2 and 3.
bool GkGame::ReelBelongsToWinning(std::int32_t reelIndex, std::int32_t winningIndex) const {
    const GameWinning* winning = WinningAt(winningIndex);
    if (!winning) return false;
    const AWinningsModel& model = Model();
    if (Has(winning->SymbolsFlags, ESymbolFlag::Scatter))
        return model.GetLineSymbolCoordinate(reelIndex, winning->LineIndex) != -1;
    return winning->ItemsStart <= reelIndex && reelIndex <= winning->ItemsStart + winning->NumItems - 1;
}

bool GkGame::ReelBelongsToAnyWinning(std::int32_t reelIndex) const {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Winnings().WinningLines.size()); ++i)
        if (ReelBelongsToWinning(reelIndex, i)) return true;
    return false;
}

bool GkGame::ReelItemBelongsToWinning(std::int32_t reelIndex, std::int32_t itemIndex,
                                      std::int32_t winningIndex) const {
    if (!ReelBelongsToWinning(reelIndex, winningIndex)) return false;
    const AWinningsModel& model = Model();
    return model.GetLineSymbolCoordinate(reelIndex, WinningAt(winningIndex)->LineIndex) == itemIndex;
}

bool GkGame::ReelItemBelongsToAnyWinning(std::int32_t reelIndex, std::int32_t itemIndex) const {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Winnings().WinningLines.size()); ++i)
        if (ReelItemBelongsToWinning(reelIndex, itemIndex, i)) return true;
    return false;
}

std::int32_t GkGame::GetWinningReelsCount() const {
    std::int32_t count = 0;
    for (std::int32_t reel = 0; reel < Model().NumReels(); ++reel)
        count += ReelBelongsToAnyWinning(reel) ? 1 : 0;
    return count;
}

std::int32_t GkGame::GetWinningReelsCount(std::int32_t winningIndex, std::int32_t startReel,
                                          std::int32_t numReels) const {
    const std::int32_t end = numReels == -1 ? Model().NumReels() : startReel + numReels;
    std::int32_t count = 0;
    for (std::int32_t reel = startReel; reel < end; ++reel)
        count += ReelBelongsToWinning(reel, winningIndex) ? 1 : 0;
    return count;
}

// The counter moves only on winning reels, because && stops before seen++ on the others. With
// winning reels 1, 2 and 4, item 2 is reel 4 and item 3 gives -1.
std::int32_t GkGame::GetWinningItemReelIndex(std::int32_t winningItemIndex) const {
    std::int32_t seen = 0;
    for (std::int32_t reel = 0; reel < Model().NumReels(); ++reel)
        if (ReelBelongsToAnyWinning(reel) && seen++ == winningItemIndex) return reel;
    return -1;
}

std::int32_t GkGame::GetWinningItemReelIndex(std::int32_t winningItemIndex, std::int32_t winningIndex) const {
    std::int32_t seen = 0;
    for (std::int32_t reel = 0; reel < Model().NumReels(); ++reel)
        if (ReelBelongsToWinning(reel, winningIndex) && seen++ == winningItemIndex) return reel;
    return -1;
}

// Ignored wins stay listed with 0, so an index can come back although nothing pays.
std::int32_t GkGame::GetHighestWinning() const {
    const auto& list = Winnings().WinningLines;
    std::int32_t highest = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (highest == -1 ||
            list[i].WinningCoefficient > list[static_cast<std::size_t>(highest)].WinningCoefficient)
            highest = static_cast<std::int32_t>(i);
    return highest;
}

// The answer is given from the current list's side: 3 reels here against 4 in `winning` is Lesser.
// ComparisonMode is FullComparison in this class, so a line win must also be on the same line.
EWinningDataComparisonResult GkGame::FindWinning(const GameWinning& winning) const {
    const bool anyLine = ComparisonMode() == EGameWinningAnalyzerComparisonMode::IgnoreLineMatching;
    for (const GameWinning& current : Winnings().WinningLines) {
        if (current.SymbolIndex != winning.SymbolIndex) continue;
        if (!Has(current.SymbolsFlags, ESymbolFlag::Scatter) && current.LineIndex != winning.LineIndex &&
            !anyLine)
            continue;
        if (current.NumItems == winning.NumItems) return EWinningDataComparisonResult::Equivalent;
        return current.NumItems < winning.NumItems ? EWinningDataComparisonResult::Lesser
                                                   : EWinningDataComparisonResult::Greater;
    }
    return EWinningDataComparisonResult::Different;
}

// Looks up each win of `data` in the current list and combines the answers. If `data` is empty, a
// current win gives Greater and an empty current list gives Equivalent.
EWinningDataComparisonResult GkGame::CompareWith(const GameWinnings& data) const {
    std::size_t found = 0;
    bool allFound = true;
    bool anyGreater = false;
    bool anyLesser = false;
    for (const GameWinning& winning : data.WinningLines) {
        const EWinningDataComparisonResult result = FindWinning(winning);
        if (result == EWinningDataComparisonResult::Different) {
            allFound = false;
            continue;
        }
        ++found;
        anyGreater = anyGreater || result == EWinningDataComparisonResult::Greater;
        anyLesser = anyLesser || result == EWinningDataComparisonResult::Lesser;
    }
    const bool more = Winnings().WinningLines.size() > found;
    if (allFound && !anyGreater && !anyLesser && !more) return EWinningDataComparisonResult::Equivalent;
    if (allFound && !anyLesser && (anyGreater || more)) return EWinningDataComparisonResult::Greater;
    // Mixed results are Different: with A on 4 reels here against A on 3 and B on 3 in `data`, A
    // is greater but B is missing. Lesser is left for when nothing here exceeds `data`.
    if (anyGreater || more) return EWinningDataComparisonResult::Different;
    return EWinningDataComparisonResult::Lesser;
}

}  // namespace terrarch::progression::reels
