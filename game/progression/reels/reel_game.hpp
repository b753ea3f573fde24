// The reel kit's game: spins a map from its generator, scores every pay line and scatter against its model,
// multiplies by its factor (the bet), and answers what the views ask of the result.
#pragma once

#include <cstdint>

#include "game/progression/reels/reel_models.hpp"
#include "game/progression/reels/winnings_model.hpp"

namespace terrarch::progression::reels {

enum class EGameWinningAnalyzerComparisonMode : std::int32_t { FullComparison = 0, IgnoreLineMatching = 1 };
enum class EWinningDataComparisonResult : std::int32_t {
    Different = 0,
    Equivalent = 1,
    Greater = 2,
    Lesser = 3
};

class IGkGame {
  public:
    virtual ~IGkGame() = default;
    /// A new map and what it wins, multiplied by the factor; later spins leave the result as it is.
    virtual GameWinnings Spin() = 0;
    virtual void Multiply(std::int32_t factor) = 0;
    /// Factor × NumLines.
    virtual std::int32_t GetSpinPrice() const = 0;
};

/// The model and generator are the caller's and must outlive the game.
class AGkGame : public IGkGame {
  public:
    AWinningsModel& Model() { return model_; }
    const AWinningsModel& Model() const { return model_; }
    const GameWinnings& Winnings() const { return winnings_; }
    virtual EGameWinningAnalyzerComparisonMode ComparisonMode() const = 0;
    std::int32_t Factor() const { return factor_; }

    void Multiply(std::int32_t factor) override { factor_ = factor; }
    std::int32_t GetSpinPrice() const override;

  protected:
    explicit AGkGame(AWinningsModel& model);
    GameWinnings& MutableWinnings() { return winnings_; }

  private:
    AWinningsModel& model_;
    GameWinnings winnings_;
    std::int32_t factor_ = 0;
};

class GkGame final : public AGkGame {
  public:
    GkGame(AWinningsModel& model, IReelsCombinationGenerator& generator)
        : AGkGame(model), generator_(generator) {}

    EGameWinningAnalyzerComparisonMode ComparisonMode() const override {
        return EGameWinningAnalyzerComparisonMode::FullComparison;
    }
    GameWinnings Spin() override;

    // ---- what the views ask of the current result

    /// The first win of the symbol over at least `minSymbols` reels, or -1.
    std::int32_t FindWinning(std::int32_t symbolIndex, std::int32_t minSymbols) const;
    /// False for an index outside the list; a scatter win holds the reels it was found on, a line win the
    /// reels from its start over its count.
    bool ReelBelongsToWinning(std::int32_t reelIndex, std::int32_t winningIndex) const;
    bool ReelBelongsToAnyWinning(std::int32_t reelIndex) const;
    /// The reel belongs to the win and the win's line passes through that row.
    bool ReelItemBelongsToWinning(std::int32_t reelIndex, std::int32_t itemIndex,
                                  std::int32_t winningIndex) const;
    bool ReelItemBelongsToAnyWinning(std::int32_t reelIndex, std::int32_t itemIndex) const;
    /// Reels that belong to any win.
    std::int32_t GetWinningReelsCount() const;
    /// Reels of [startReel, startReel + numReels) that belong to the win; numReels -1 runs to the last reel.
    std::int32_t GetWinningReelsCount(std::int32_t winningIndex, std::int32_t startReel,
                                      std::int32_t numReels) const;
    /// The reel of the n-th (from 0) reel that belongs to any win, or -1.
    std::int32_t GetWinningItemReelIndex(std::int32_t winningItemIndex) const;
    /// The same for one win.
    std::int32_t GetWinningItemReelIndex(std::int32_t winningItemIndex, std::int32_t winningIndex) const;
    /// The win with the largest coefficient (the first on ties), or -1 without wins.
    std::int32_t GetHighestWinning() const;
    /// How the current list holds `winning`: the first win of its symbol that is a scatter, on its line, or
    /// anywhere when lines are not compared, decides by its count; Different without one.
    EWinningDataComparisonResult FindWinning(const GameWinning& winning) const;
    /// How the current result compares with `data`, win by win.
    EWinningDataComparisonResult CompareWith(const GameWinnings& data) const;

  private:
    GameWinning GetSymbolWinning(const ReelMap& reelMap, std::int32_t symbolIndex,
                                 std::int32_t lineIndex) const;
    GameWinning GetScatterWinning(const ReelMap& reelMap, std::int32_t symbolIndex);
    bool SymbolsMatch(std::int32_t symbol, std::int32_t drawn) const;
    std::int32_t WinningOrder(const GameWinning& a, const GameWinning& b) const;
    const GameWinning* WinningAt(std::int32_t winningIndex) const;

    IReelsCombinationGenerator& generator_;
};

}  // namespace terrarch::progression::reels
