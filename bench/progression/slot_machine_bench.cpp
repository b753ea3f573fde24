// The shipped slot machine: spins per second, each counted by the reel-group switcher, spun and completed
// as the slot screen does, beside a plain loop that fills nine cells from three strips and scores the
// middle row. Before the runs it prints the report of 100,000 spins from seed 42 (the same on every run):
// the payout per energy, the middle rows that came up and how often each group switch happened.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/random.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/database_set.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"

namespace {

namespace data = terrarch::data;
namespace persistence = terrarch::persistence;
namespace progression = terrarch::progression;
using data::EReelGroupType;

constexpr int kReportSpins = 100000;
constexpr std::int32_t kEnergy = 1000000000;  // never runs out

/// The player's balance in memory, with the balance's signals.
class MemoryBalance final : public persistence::IBalanceState {
  public:
    MemoryBalance() {
        // nothing hears them here, as in a scene without counters: no warning a spin
        const terrarch::engine::di::SignalOptions optional{
            .missingHandler = terrarch::engine::di::SignalMissingHandler::Optional};
        bus_.DeclareSignal<terrarch::core::SignalCoinChange>(optional);
        bus_.DeclareSignal<terrarch::core::SignalManaChange>(optional);
    }
    terrarch::core::IIntPropertyWithEvent& Coins() override { return coins_; }
    terrarch::engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return energy_; }
    persistence::IBalanceProperty& Mana() override { return mana_; }

  private:
    terrarch::engine::di::SignalBus bus_;
    persistence::CoinProperty coins_{bus_, 0};
    persistence::ManaProperty mana_{bus_, 0};
    terrarch::engine::rx::ReactiveProperty<std::int32_t> energy_{kEnergy};
};

/// The slot-machine state in memory: the benchmark has no frames to save it at.
class MemorySlotState final : public persistence::ISlotMachineState {
  public:
    terrarch::engine::rx::ReactiveProperty<std::int32_t>& SpinsWin() override { return spinsWin_; }
    terrarch::engine::rx::ReactiveProperty<std::int32_t>& SpinsMegaWin() override { return spinsMegaWin_; }
    terrarch::engine::rx::ReactiveProperty<EReelGroupType>& PreviousReelsType() override { return previous_; }
    terrarch::engine::rx::ReactiveProperty<EReelGroupType>& CurrentReelsType() override { return current_; }
    bool WasBetMultipliersEnabledShow() const override { return false; }
    void WasBetMultipliersEnabledShow(bool) override {}
    bool WasAutoSpinEnabledShow() const override { return false; }
    void WasAutoSpinEnabledShow(bool) override {}

  private:
    terrarch::engine::rx::ReactiveProperty<std::int32_t> spinsWin_{0};
    terrarch::engine::rx::ReactiveProperty<std::int32_t> spinsMegaWin_{0};
    terrarch::engine::rx::ReactiveProperty<EReelGroupType> previous_{EReelGroupType::Default};
    terrarch::engine::rx::ReactiveProperty<EReelGroupType> current_{EReelGroupType::Default};
};

/// Hands the switcher's switches on to the machine, counting each from one group to another.
class CountedSwitches final : public progression::ISlotMachineService {
  public:
    explicit CountedSwitches(progression::ISlotMachineService& machine) : machine_(machine) {}
    std::map<std::pair<EReelGroupType, EReelGroupType>, int> counts;

    terrarch::engine::rx::IReadOnlyReactiveProperty<std::int32_t>& Bet() override { return machine_.Bet(); }
    std::int32_t Energy() const override { return machine_.Energy(); }
    bool IsCanSpin() const override { return machine_.IsCanSpin(); }
    progression::SpinResult Spin() override { return machine_.Spin(); }
    void UpScaleBet() override { machine_.UpScaleBet(); }
    std::int32_t GetWinningAmountBySymbolType(data::EReelSymbolType symbol) const override {
        return machine_.GetWinningAmountBySymbolType(symbol);
    }
    data::ESlotRewardType GetRewardTypeBySymbolType(const data::SymbolsCombination& c) const override {
        return machine_.GetRewardTypeBySymbolType(c);
    }
    void SetReelsType(EReelGroupType reelType, bool updateSettings) override {
        if (started_) ++counts[{group_, reelType}];
        started_ = true;  // the start's switch to the stored group is no switch
        group_ = reelType;
        machine_.SetReelsType(reelType, updateSettings);
    }

  private:
    progression::ISlotMachineService& machine_;
    EReelGroupType group_ = EReelGroupType::Default;
    bool started_ = false;
};

/// The shipped machine and its switcher over the shipped tables, started as the game scene starts them.
struct ShippedMachine {
    ShippedMachine() {
        machine.Initialize();
        switcher.Initialize();
    }
    ~ShippedMachine() { machine.Dispose(); }

    /// One spin in the slot screen's order (the analytics events, which change nothing, left out).
    progression::SpinResult Spin() {
        switcher.SpinCounterUpdate();
        progression::GameEventService::Push<progression::Events::SlotUseEvent>(
            [](progression::Events::SlotUseEvent& e) { e.Set(false); });
        progression::SpinResult result = machine.Spin();
        progression::GameEventService::Push<progression::Events::SlotWinEvent>(
            [&](progression::Events::SlotWinEvent& e) { e.Set(result.SymbolsCombination()); });
        result.InvokeEvent();
        return result;
    }

    std::unique_ptr<data::StaticDatabases> tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    MemoryBalance balance;
    MemorySlotState state;
    progression::Impls::SlotMachineService machine{*tables->slotReels, *tables->slotWinnings,
                                                   *tables->slotBets, balance};
    CountedSwitches counted{machine};
    progression::Impls::ReelsChangingService switcher{counted, state, *tables->slotReelChanges};
};

void PrintReport() {
    terrarch::engine::app::Random::InitState(42);
    ShippedMachine shipped;
    std::int64_t energy = 0;
    std::int64_t coins = 0;
    std::int64_t mana = 0;
    std::map<std::array<std::int32_t, 3>, int> rows;
    for (int i = 0; i < kReportSpins; ++i) {
        energy += shipped.machine.Bet().Value();
        const progression::SpinResult result = shipped.Spin();
        (result.RewardType() == data::ESlotRewardType::Mana ? mana : coins) += result.WinningReward();
        const data::SymbolsCombination& c = result.SymbolsCombination();
        ++rows[{c.symbol1, c.symbol2, c.symbol3}];
    }
    std::printf("Seed 42, %d spins of the shipped machine at bet 1:\n", kReportSpins);
    std::printf("  payout per energy: %.4f coins and %.4f mana (%lld coins, %lld mana for %lld energy)\n",
                static_cast<double>(coins) / static_cast<double>(energy),
                static_cast<double>(mana) / static_cast<double>(energy), static_cast<long long>(coins),
                static_cast<long long>(mana), static_cast<long long>(energy));
    std::printf("  middle rows (reel 0, 1, 2: spins):\n");
    int column = 0;
    for (const auto& [row, count] : rows) {
        std::printf("    %d%d%d: %6d", row[0], row[1], row[2], count);
        if (++column % 6 == 0) std::printf("\n");
    }
    if (column % 6 != 0) std::printf("\n");
    std::printf("  group switches:\n");
    for (const auto& [change, count] : shipped.counted.counts)
        std::printf("    %-12s -> %-12s %6d\n", data::EnumToString(change.first).c_str(),
                    data::EnumToString(change.second).c_str(), count);
    std::printf("\n");
}

void BM_ShippedSpins(benchmark::State& state) {
    terrarch::engine::app::Random::InitState(42);
    ShippedMachine shipped;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shipped.Spin().WinningReward());
        if (shipped.balance.Energy().Value() < 100) shipped.balance.Energy().Set(kEnergy);
    }
    state.SetItemsProcessed(state.iterations());
}

/// The same arithmetic on plain data: three strips, nine cells filled from drawn positions, the middle row
/// scored against a table of coefficients by symbol and count.
void BM_PlainNineCells(benchmark::State& state) {
    terrarch::engine::app::Random::InitState(42);
    const std::array<std::vector<std::int32_t>, 3> strips{
        std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6},
        std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6},
        std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6}};
    const std::int32_t coefficients[7][3] = {{0, 2, 10},  {0, 4, 20},   {0, 8, 60}, {0, 0, 80},
                                             {0, 0, 150}, {0, 0, 1000}, {0, 0, 40}};
    std::array<std::int32_t, 9> cells{};
    std::int64_t total = 0;
    for (auto _ : state) {
        for (int reel = 0; reel < 3; ++reel) {
            const auto& strip = strips[static_cast<std::size_t>(reel)];
            const auto length = static_cast<std::int32_t>(strip.size());
            std::int32_t position = terrarch::engine::app::Random::Range(0, length);
            for (int row = 0; row < 3; ++row) {
                position = (position + 1) % length;
                cells[static_cast<std::size_t>(reel * 3 + row)] = strip[static_cast<std::size_t>(position)];
            }
        }
        std::int32_t best = 0;
        for (std::int32_t symbol = 0; symbol < 7; ++symbol) {
            const int count = (cells[1] == symbol) + (cells[4] == symbol) + (cells[7] == symbol);
            if (count > 0 && coefficients[symbol][count - 1] > best) best = coefficients[symbol][count - 1];
        }
        total += best;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ShippedSpins);
BENCHMARK(BM_PlainNineCells);

}  // namespace

int main(int argc, char** argv) {
    PrintReport();
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"ShippedSpins", "BM_ShippedSpins", "BM_PlainNineCells"}});
}
