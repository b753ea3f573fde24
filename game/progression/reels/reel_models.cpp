// The reel kit's reel models and combination generator.
#include "game/progression/reels/reel_models.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/random.hpp"

namespace terrarch::progression::reels {

// The item count is fixed here: the models below overwrite the items in place, so NumItems() keeps
// this value. Until the first generation every item is 0.
AReelModel::AReelModel(std::int32_t numItems) {
    // Must come before the cast: a negative count turned into size_t would ask for an enormous
    // vector.
    if (numItems < 0)
        throw std::out_of_range(fmt::format("[AReelModel] A reel cannot show {} items", numItems));
    items_.assign(static_cast<std::size_t>(numItems), 0);
}

// ---- strip

ReelStripModel::ReelStripModel(std::vector<std::int32_t> strip, std::int32_t numItems)
    : AReelModel(numItems), strip_(std::move(strip)), position_(0) {
    // GetSymbol divides by the strip's length, so an empty strip has to be refused before any
    // position is drawn or advanced.
    if (strip_.empty()) throw std::out_of_range("[ReelStripModel] A strip needs at least one symbol");
    position_ = engine::app::Random::Range(0, static_cast<std::int32_t>(strip_.size()));
}

// Steps first and reads afterwards, so position_ stays on the symbol given last. On a strip of 5
// at position 4, (4 + 1) % 5 = 0 gives cell 0.
std::int32_t ReelStripModel::GetSymbol() {
    position_ = (position_ + 1) % static_cast<std::int32_t>(strip_.size());
    return strip_[static_cast<std::size_t>(position_)];
}

// Leaves position_ on the cell of the last row. A window longer than the strip wraps and shows
// cells again.
void ReelStripModel::Fill() {
    for (std::int32_t& item : MutableItems())
        item = GetSymbol();
}

void ReelStripModel::GenerateReel() {
    // The drawn cell lies just before the window. With 5 cells, 3 items and a draw of 3, the rows
    // show cells 4, 0 and 1, and position_ ends at 1.
    position_ = engine::app::Random::Range(0, static_cast<std::int32_t>(strip_.size()));
    Fill();
}

void ReelStripModel::GenerateReelZero() {
    // Signed on purpose, since the subtraction below can go under zero and % keeps that sign. With
    // 2 cells and 7 items, 2 - 3 = -1, -1 % 2 = -1, and adding 2 gives position 1, so the first
    // row shows cell 0.
    const auto length = static_cast<std::int32_t>(strip_.size());
    // a window wider than twice the strip starts further back than one turn: keep the position on it
    position_ = ((length - NumItems() / 2) % length + length) % length;
    Fill();
}

// ---- weighted

ReelRandomModel::ReelRandomModel(std::int32_t numSymbols, std::int32_t numItems, std::uint32_t seed)
    : AReelModel(numItems), random_(seed) {
    if (numSymbols < 0)
        throw std::out_of_range(fmt::format("[ReelRandomModel] A reel cannot hold {} symbols", numSymbols));
    symbols_.resize(static_cast<std::size_t>(numSymbols));
    for (std::int32_t i = 0; i < numSymbols; ++i)
        symbols_[static_cast<std::size_t>(i)].Value = i;
    // Matches the default probability of 1 per entry, so the reel can be drawn from without any
    // SetupSymbol call.
    overallProbability_ = numSymbols;
}

ReelRandomModel::ReelRandomModelSymbol& ReelRandomModel::Entry(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(symbols_.size()))
        throw std::out_of_range(
            fmt::format("[ReelRandomModel] Symbol {} is outside 0..{}", index, symbols_.size() - 1));
    return symbols_[static_cast<std::size_t>(index)];
}

// Leaves the entry's Occurances alone; they are cleared by the next GenerateReel.
void ReelRandomModel::SetupSymbol(std::int32_t symbolIndex, std::int32_t symbolValue, float hitProbability,
                                  std::int32_t maxHits) {
    ReelRandomModelSymbol& entry = Entry(symbolIndex);
    entry.Value = symbolValue;
    entry.HitProbability = hitProbability;
    entry.MaxHits = maxHits;
    // Rebuilt from all entries in index order, the same additions GetSymbolIndex makes. Its
    // running sum therefore ends exactly on this total, and no draw falls past the last entry
    // through rounding.
    overallProbability_ = 0.0;
    for (const ReelRandomModelSymbol& s : symbols_)
        overallProbability_ += s.HitProbability;
}

// Walks the running sum until it passes r. With probabilities 1, 2 and 1 the total is 4; a draw
// halfway gives r = 2, the sums run 1, 3, and entry 1 is chosen. Each call uses up one number of
// the reel's generator.
std::int32_t ReelRandomModel::GetSymbolIndex() {
    // 32 random bits scaled onto [0, overall): the same draws on every platform
    const double r = static_cast<double>(random_()) / 4294967296.0 * overallProbability_;
    double sum = 0.0;
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
        sum += symbols_[i].HitProbability;
        // Strictly greater, so an entry of probability 0 is not chosen even when r is 0: it leaves
        // the sum unchanged.
        if (sum > r) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Ignores MaxHits and does not count the draw; the caps apply in GenerateReel and
// ReplaceReelSymbol.
std::int32_t ReelRandomModel::GetSymbol() {
    const std::int32_t index = GetSymbolIndex();
    return index < 0 ? -1 : symbols_[static_cast<std::size_t>(index)].Value;
}

std::int32_t ReelRandomModel::DrawUsable(bool forceReplace) {
    // The loop below redraws until a usable entry comes up, so without this test it would never
    // end once every entry with a positive probability had reached its cap.
    if (!forceReplace && std::none_of(symbols_.begin(), symbols_.end(),
                                      [&](const auto& s) { return s.HitProbability > 0.0f && MayUse(s); }))
        throw std::out_of_range("[ReelRandomModel] Every symbol that can be drawn is used up");
    // Redrawing keeps the remaining entries in proportion: with probabilities 1, 2 and 1 and entry
    // 1 used up, entries 0 and 2 come up equally often. Rejected draws also advance the generator,
    // so the caps influence the later results of a seed.
    for (;;) {
        const std::int32_t index = GetSymbolIndex();
        if (index < 0) throw std::out_of_range("[ReelRandomModel] The hit probabilities sum to nothing");
        if (forceReplace || MayUse(symbols_[static_cast<std::size_t>(index)])) return index;
    }
}

// The caps hold within one window. If they allow fewer draws than there are items, DrawUsable
// throws partway and the rows already drawn stay overwritten.
void ReelRandomModel::GenerateReel() {
    for (ReelRandomModelSymbol& s : symbols_)
        s.Occurances = 0;
    for (std::int32_t& item : MutableItems()) {
        ReelRandomModelSymbol& entry = symbols_[static_cast<std::size_t>(DrawUsable(false))];
        item = entry.Value;
        ++entry.Occurances;
    }
}

bool ReelRandomModel::ReplaceReelSymbol(std::int32_t itemIndex, std::int32_t symbolIndex, bool forceReplace) {
    if (itemIndex < 0 || itemIndex >= NumItems())
        throw std::out_of_range(
            fmt::format("[ReelRandomModel] Item {} is outside 0..{}", itemIndex, NumItems() - 1));
    std::int32_t chosen = symbolIndex;
    if (chosen == -1) {
        chosen = DrawUsable(forceReplace);
    } else if (!MayUse(Entry(chosen)) && !forceReplace) {
        return false;
    }
    std::int32_t& item = MutableItems()[static_cast<std::size_t>(itemIndex)];
    --Entry(item).Occurances;  // the item's symbol names the entry it was drawn from
    item = chosen;
    ++Entry(chosen).Occurances;
    return true;
}

// ---- generator

ReelsCombinationGenerator::ReelsCombinationGenerator(std::int32_t numReels, std::int32_t numReelItems)
    : numReels_(numReels), numReelItems_(numReelItems) {
    if (numReels < 0 || numReelItems < 0)
        throw std::out_of_range(fmt::format("[ReelsCombinationGenerator] No map has {} reels of {} rows",
                                            numReels, numReelItems));
    // Each slot starts unblocked and without a model, so every reel needs a SetReelModel call
    // before the first generation.
    reels_.resize(static_cast<std::size_t>(numReels));
}

// Takes ownership of the model and destroys the one it replaces. A null model is accepted here;
// Generate throws on it unless the reel is blocked.
void ReelsCombinationGenerator::SetReelModel(std::int32_t reelIndex, std::unique_ptr<AReelModel> reelModel,
                                             bool blocked) {
    if (reelIndex < 0 || reelIndex >= numReels_)
        throw std::out_of_range(
            fmt::format("[ReelsCombinationGenerator] Reel {} is outside 0..{}", reelIndex, numReels_ - 1));
    reels_[static_cast<std::size_t>(reelIndex)] = {std::move(reelModel), blocked};
}

ReelMap ReelsCombinationGenerator::Generate(bool zero) {
    ReelMap map(numReels_, numReelItems_);
    for (std::int32_t r = 0; r < numReels_; ++r) {
        CombinationGeneratorReel& reel = reels_[static_cast<std::size_t>(r)];
        // Tested before the model, so a blocked reel may have none, and a model it does have keeps
        // its position and makes no draws.
        if (reel.Blocked) continue;
        if (!reel.Model)
            throw std::out_of_range(fmt::format("[ReelsCombinationGenerator] Reel {} has no model", r));
        if (zero)
            reel.Model->GenerateReelZero();
        else
            reel.Model->GenerateReel();
        const std::vector<std::int32_t>& items = reel.Model->Items();
        // A model may show more items than the map has rows; the surplus at the bottom is left
        // out. When this throws, the models of the earlier reels have already generated.
        if (static_cast<std::int32_t>(items.size()) < numReelItems_)
            throw std::out_of_range(
                fmt::format("[ReelsCombinationGenerator] Reel {} shows {} items of {} rows", r, items.size(),
                            numReelItems_));
        for (std::int32_t i = 0; i < numReelItems_; ++i)
            map.SetSymbol(r, i, items[static_cast<std::size_t>(i)]);
    }
    return map;
}

}  // namespace terrarch::progression::reels
