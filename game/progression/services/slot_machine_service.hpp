// ISlotMachineService: the game's one slot machine, three reels of three rows with one line through the
// middle row, built on the reel kit from the slot tables. A spin spends the bet's energy and wins coins, or
// mana for three mana symbols.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/slot_tables.hpp"
#include "game/progression/services/spin_result.hpp"

namespace terrarch::persistence {
class IBalanceState;
}

namespace terrarch::progression {

class ISlotMachineService {
  public:
    virtual ~ISlotMachineService() = default;
    /// The energy one spin costs and the factor its wins are multiplied by.
    virtual engine::rx::IReadOnlyReactiveProperty<std::int32_t>& Bet() = 0;
    /// The balance's energy.
    virtual std::int32_t Energy() const = 0;
    /// Energy at least the bet.
    virtual bool IsCanSpin() const = 0;
    /// Spends the bet's energy (unchecked: callers ask IsCanSpin first) and spins. A coin win is in the
    /// balance on return, its signal raised by the result's InvokeEvent; so is a mana win, whose signal and
    /// "mana.get" wait for InvokeEvent as well.
    virtual SpinResult Spin() = 0;
    /// The next bet level the energy affords, back to the first after the last.
    virtual void UpScaleBet() = 0;
    /// The last coefficient of the symbol's first winning row times the bet; std::out_of_range without one.
    virtual std::int32_t GetWinningAmountBySymbolType(data::EReelSymbolType symbolType) const = 0;
    /// Mana for three mana symbols, None (coins) otherwise.
    virtual data::ESlotRewardType GetRewardTypeBySymbolType(
        const data::SymbolsCombination& symbolsCombination) const = 0;
    /// Spins the group's reels from now on, rebuilding the machine when `updateSettings`; a group without
    /// a row of three reels throws std::out_of_range.
    virtual void SetReelsType(data::EReelGroupType reelType, bool updateSettings) = 0;
};

namespace Impls {

class SlotMachineService final : public ISlotMachineService,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
  public:
    static constexpr std::int32_t kReels = 3;
    static constexpr std::int32_t kRows = 3;
    static constexpr std::int32_t kLineRow = 1;  // the one pay line runs through the middle row

    using Inject = engine::di::Inject<const data::ISlotReelDatabase&, const data::ISlotWinningDatabase&,
                                      const data::ISlotBetsDatabase&, persistence::IBalanceState&>;
    using Contracts = engine::di::Contracts<ISlotMachineService>;
    SlotMachineService(const data::ISlotReelDatabase& reels, const data::ISlotWinningDatabase& winnings,
                       const data::ISlotBetsDatabase& bets, persistence::IBalanceState& balanceState);
    ~SlotMachineService() override;

    /// On the Default reels at the first bet level, lowered to what the energy affords.
    void Initialize() override;
    void Dispose() override;

    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& Bet() override { return _bet; }
    std::int32_t Energy() const override;
    bool IsCanSpin() const override;
    SpinResult Spin() override;
    void UpScaleBet() override;
    std::int32_t GetWinningAmountBySymbolType(data::EReelSymbolType symbolType) const override;
    data::ESlotRewardType GetRewardTypeBySymbolType(
        const data::SymbolsCombination& symbolsCombination) const override;
    void SetReelsType(data::EReelGroupType reelType, bool updateSettings) override;

  private:
    struct Machine;

    /// The highest level the energy affords; the bet drops to it when the current level is above.
    void UpdateBet();
    /// A new machine on the current strips, with fresh strip positions and the current bet.
    void BuildMachine();

    const data::ISlotReelDatabase& _reels;
    const data::ISlotWinningDatabase& _winnings;
    const data::ISlotBetsDatabase& _bets;
    persistence::IBalanceState& _balanceState;
    engine::rx::ReactiveProperty<std::int32_t> _bet{0};
    std::int32_t _betLevel = 0;
    std::int32_t _highestAffordableLevel = 0;
    std::vector<std::int32_t> _betCounts;
    std::vector<std::int32_t> _needEnergy;
    std::array<std::vector<std::int32_t>, kReels> _strips;  // the current group's, expanded
    std::unique_ptr<Machine> _machine;
    engine::rx::Disposable _betSubscription;
};

}  // namespace Impls
}  // namespace terrarch::progression
