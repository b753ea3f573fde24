// The reel kit's reels: models that fill one reel's visible symbols, and the generator that fills a map
// from one model per reel.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "game/progression/reels/reel_map.hpp"

namespace terrarch::progression::reels {

/// One reel: after a generation, Items() holds the NumItems symbols it shows, top row first.
class AReelModel {
  public:
    virtual ~AReelModel() = default;
    std::int32_t NumItems() const { return static_cast<std::int32_t>(items_.size()); }
    const std::vector<std::int32_t>& Items() const { return items_; }

    /// The next symbol the reel gives.
    virtual std::int32_t GetSymbol() = 0;
    /// A random window of the reel.
    virtual void GenerateReel() = 0;
    /// The reel's fixed starting window.
    virtual void GenerateReelZero() = 0;

  protected:
    /// A negative count throws std::out_of_range.
    explicit AReelModel(std::int32_t numItems);
    std::vector<std::int32_t>& MutableItems() { return items_; }

  private:
    std::vector<std::int32_t> items_;
};

/// A circular strip of symbols. Positions are drawn from the engine's generator (engine::app::Random).
class ReelStripModel final : public AReelModel {
  public:
    /// Copies the strip and draws a position on it; an empty strip throws std::out_of_range.
    ReelStripModel(std::vector<std::int32_t> strip, std::int32_t numItems);

    /// Advances one cell (wrapping) and gives the symbol there.
    std::int32_t GetSymbol() override;
    /// Draws a position in [0, strip length) and reads the window after it: the first row is the next cell.
    void GenerateReel() override;
    /// Starts at strip length - NumItems / 2 (integer division): three rows show cells 0, 1 and 2.
    void GenerateReelZero() override;

    const std::vector<std::int32_t>& Strip() const { return strip_; }
    std::int32_t Position() const { return position_; }

  private:
    void Fill();

    std::vector<std::int32_t> strip_;
    std::int32_t position_;
};

/// A weighted reel: each entry is drawn with its share of the summed hit probabilities, at most MaxHits
/// times per generation (UNLIMITED_HITS: no cap), from a generator of its own.
class ReelRandomModel final : public AReelModel {
  public:
    static constexpr std::int32_t UNLIMITED_HITS = -1;

    struct ReelRandomModelSymbol {
        std::int32_t Value = 0;
        float HitProbability = 1.0f;
        std::int32_t MaxHits = UNLIMITED_HITS;
        std::int32_t Occurances = 0;  // draws of the current generation
    };

    /// Entry i is symbol i with probability 1 and no cap; the generator starts from `seed`.
    ReelRandomModel(std::int32_t numSymbols, std::int32_t numItems, std::uint32_t seed);

    void SetupSymbol(std::int32_t symbolIndex, std::int32_t symbolValue, float hitProbability,
                     std::int32_t maxHits);
    /// The entry a draw lands on, or -1 when the probabilities sum to nothing.
    std::int32_t GetSymbolIndex();
    /// That entry's value, or -1.
    std::int32_t GetSymbol() override;
    /// Clears the counts and draws each item from the entries that are not used up.
    void GenerateReel() override;
    /// The same as GenerateReel: a weighted reel has no fixed window.
    void GenerateReelZero() override { GenerateReel(); }
    /// Puts entry `symbolIndex` (a draw for -1) into the item; false when that entry is used up and the
    /// replacement is not forced.
    bool ReplaceReelSymbol(std::int32_t itemIndex, std::int32_t symbolIndex, bool forceReplace);

    const std::vector<ReelRandomModelSymbol>& Symbols() const { return symbols_; }

  private:
    bool MayUse(const ReelRandomModelSymbol& entry) const {
        return entry.MaxHits == UNLIMITED_HITS || entry.Occurances < entry.MaxHits;
    }
    /// Draws until an entry that may still be used comes up; std::out_of_range when none may.
    std::int32_t DrawUsable(bool forceReplace);
    ReelRandomModelSymbol& Entry(std::int32_t index);

    std::vector<ReelRandomModelSymbol> symbols_;
    double overallProbability_ = 0.0;
    std::mt19937 random_;
};

class IReelsCombinationGenerator {
  public:
    virtual ~IReelsCombinationGenerator() = default;
    /// Gives reel `reelIndex` its model; a blocked reel keeps zeros.
    virtual void SetReelModel(std::int32_t reelIndex, std::unique_ptr<AReelModel> reelModel,
                              bool blocked) = 0;
    /// A new map: every reel that is not blocked generates and shows its model's first items.
    virtual ReelMap GenerateCombination() = 0;
    /// The same from every model's starting window.
    virtual ReelMap GenerateCombinationZero() = 0;
};

/// A reel without a model, or a model with fewer items than the rows, throws std::out_of_range.
class ReelsCombinationGenerator final : public IReelsCombinationGenerator {
  public:
    ReelsCombinationGenerator(std::int32_t numReels, std::int32_t numReelItems);

    void SetReelModel(std::int32_t reelIndex, std::unique_ptr<AReelModel> reelModel, bool blocked) override;
    ReelMap GenerateCombination() override { return Generate(false); }
    ReelMap GenerateCombinationZero() override { return Generate(true); }

  private:
    struct CombinationGeneratorReel {
        std::unique_ptr<AReelModel> Model;
        bool Blocked = false;
    };
    ReelMap Generate(bool zero);

    std::int32_t numReels_;
    std::int32_t numReelItems_;
    std::vector<CombinationGeneratorReel> reels_;
};

}  // namespace terrarch::progression::reels
