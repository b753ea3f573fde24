// The slot machine: its bet levels as the energy affords them, a spin's energy, its coin and mana wins with
// their signals on completion, the jackpot amount, and switching reel groups.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/app/random.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/progression/slot_test_support.hpp"

namespace terrarch::progression {
namespace {

using core::ENumeralEventType;
using data::EReelGroupType;
using data::EReelSymbolType;
using testing::BalanceSignals;
using testing::Group;

// Runs the slot machine over small tables in which the outcome of a spin is known, and checks
// bets, energy, wins and signals. Each reel group here holds one symbol, so whatever is drawn,
// three of a kind appear: coins on Default, mana on Mana. The fixture joins these tables to a
// Classic balance and records spent energy and analytics. A machine must be initialised after the
// energy is set and disposed while the balance still exists. The last test uses the shipped tables
// instead.
struct Tables {
    data::Impls::SlotReelDatabase reels{{{
        Group(EReelGroupType::Default, {{EReelSymbolType::CoinsSmall, 1}}),
        Group(EReelGroupType::Mana, {{EReelSymbolType::Mana, 1}}),
    }}};
    data::Impls::SlotWinningDatabase winnings{{testing::SevenSymbols()}};
    data::Impls::SlotBetsDatabase bets{
        {{{data::EBetType::Super, {9}, {0}}, {data::EBetType::Default, {1, 2, 5}, {0, 10, 50}}}}};
};

class SlotMachine : public ::testing::Test {
  protected:
    SlotMachine() {
        engine::app::Random::InitState(5);
        // Subscribed before a test can spin, so spent holds each amount from the first spin on.
        spends = GameEventService::OnEventObservable<Events::SpendEnergyEvent>().Subscribe(
            [this](const Events::SpendEnergyEvent& e) { spent.push_back(e.Amount); });
    }
    // Dispose runs in the destructor body, while the balance and tables the service refers to are
    // still alive.
    ~SlotMachine() override { service.Dispose(); }

    /// The machine started at `energy`.
    void Start(std::int32_t energy) {
        // Set before Initialize, so the machine starts with the energy the test wants.
        balance.Energy().Set(energy);
        service.Initialize();
    }

    // Declared ahead of the service, as the tables are, because the service is built from both.
    // The two references below only name parts of it.
    testing::ClassicBalance account;
    persistence::BalanceState& balance = account.balance;
    BalanceSignals& signals = account.signals;
    Tables tables;
    Impls::SlotMachineService service{tables.reels, tables.winnings, tables.bets, balance};
    platform::test::RecordingWrapper analytics;
    // Holds a pointer to the recorder above, which therefore has to be declared first.
    platform::Analytics facade{{&analytics}};
    std::vector<std::int32_t> spent;
    engine::rx::Disposable spends;
};

TEST_F(SlotMachine, TheBetCyclesThroughTheLevelsTheEnergyAffords) {
    const struct {
        std::int32_t energy;
        // The levels 1, 2 and 5 need 0, 10 and 50 energy. With 20 the third is out of reach and
        // the bet goes back to 1 after 2; with 60 all three take part; with 5 the bet stays at 1.
        std::vector<std::int32_t> bets;  // at the start, then after each UpScaleBet
    } cases[] = {{20, {1, 2, 1, 2}}, {60, {1, 2, 5, 1}}, {5, {1, 1}}};
    for (const auto& c : cases) {
        // A machine for each case, because the first expected bet is the one it starts with.
        Impls::SlotMachineService machine(tables.reels, tables.winnings, tables.bets, balance);
        balance.Energy().Set(c.energy);
        machine.Initialize();
        std::vector<std::int32_t> seen{machine.Bet().Value()};
        while (seen.size() < c.bets.size()) {
            machine.UpScaleBet();
            seen.push_back(machine.Bet().Value());
        }
        EXPECT_EQ(seen, c.bets) << c.energy;
        // The balance outlives this machine and changes again in the next case, so the machine is
        // disposed first.
        machine.Dispose();
    }
}

TEST_F(SlotMachine, ASpinSpendsTheBetEvenTheLastEnergy) {
    Start(60);
    service.UpScaleBet();
    EXPECT_TRUE(service.IsCanSpin());
    // Below the 10 that bet 2 needs to be chosen, but the bet already chosen stays. To spin, the
    // energy only has to cover the bet itself.
    balance.Energy().Set(2);
    EXPECT_TRUE(service.IsCanSpin());
    service.Spin();
    EXPECT_EQ(balance.Energy().Value(), 0);
    EXPECT_FALSE(service.IsCanSpin());
    // One event with the amount of the bet, which shows that the bet was still 2 and had not
    // fallen to 1.
    EXPECT_EQ(spent, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(service.Energy(), 0);
}

TEST_F(SlotMachine, ACoinWinIsInTheBalanceAtOnceAndSignalledOnceOnCompletion) {
    Start(60);
    service.UpScaleBet();  // bet 2: three small coins pay 10 × 2
    balance.Coins().Set(100);
    // Cleared after the coins are set, so the list holds only what the spin causes.
    signals.coins.clear();
    SpinResult result = service.Spin();
    EXPECT_EQ(result.SymbolsCombination(), data::SymbolsCombination::CoinsSmall);
    EXPECT_EQ(result.RewardType(), data::ESlotRewardType::None);
    EXPECT_EQ(result.WinningReward(), 20);
    EXPECT_EQ(balance.Coins().Value(), 120);
    // The coins are already credited, but the signal waits in the result until InvokeEvent.
    EXPECT_TRUE(signals.coins.empty());
    // Taken before the first InvokeEvent, while the flag that marks the signal as sent is still
    // unset.
    SpinResult copy = result;
    result.InvokeEvent();
    result.InvokeEvent();
    EXPECT_EQ(signals.coins, (std::vector<BalanceSignals::Change>{{ENumeralEventType::Add, 20}}));
    copy.InvokeEvent();  // a copy carries its own flag
    EXPECT_EQ(signals.coins.size(), 2u);
    // InvokeEvent only announces the win: after three calls on two results the balance is still
    // 100 + 20.
    EXPECT_EQ(balance.Coins().Value(), 120);
    EXPECT_TRUE(signals.mana.empty());
}

TEST_F(SlotMachine, AManaWinIsInTheBalanceAtOnceItsSignalAndEventWaitForCompletion) {
    Start(60);
    service.SetReelsType(EReelGroupType::Mana, true);
    balance.Coins().Set(100);
    balance.Mana().Set(3);
    signals.coins.clear();
    signals.mana.clear();
    std::vector<std::int32_t> manaSeen;
    // The cast to a reference throws if the property is of another type, so the test cannot go on
    // with a null pointer.
    auto& mana = dynamic_cast<persistence::ManaProperty&>(balance.Mana());
    const auto watch = mana.Subscribe([&](std::int32_t v) { manaSeen.push_back(v); });
    SpinResult result = service.Spin();
    EXPECT_EQ(result.RewardType(), data::ESlotRewardType::Mana);
    EXPECT_EQ(result.WinningReward(), 70);
    EXPECT_EQ(balance.Mana().Value(), 73);  // quitting now keeps the win
    // The 3 arrives on subscribing and the 73 from the spin, so the win is added in a single step
    // of 70.
    EXPECT_EQ(manaSeen, (std::vector<std::int32_t>{3, 73}));
    EXPECT_TRUE(signals.mana.empty());
    EXPECT_TRUE(analytics.Of("mana.get").empty());
    result.InvokeEvent();
    result.InvokeEvent();
    EXPECT_EQ(signals.mana, (std::vector<BalanceSignals::Change>{{ENumeralEventType::Add, 70}}));
    // One entry after two calls: the same flag holds back the analytics event as well as the
    // signal.
    EXPECT_EQ(analytics.Of("mana.get"),
              (std::vector<platform::AnalyticsParameters>{{{"SlotMachine", std::string()}}}));
    EXPECT_EQ(balance.Mana().Value(), 73);
    EXPECT_EQ(balance.Coins().Value(), 100);
    // A mana win sends no coin signal, not even one for zero.
    EXPECT_TRUE(signals.coins.empty());
}

TEST_F(SlotMachine, ALosingSpinStillSignalsItsNothing) {
    balance.Energy().Set(60);
    // The reels still show three small coins, but the row pays 0 for them, so the spin loses
    // whatever is drawn.
    data::Impls::SlotWinningDatabase nothing{{{testing::Pays(EReelSymbolType::CoinsSmall, {0, 0, 0})}}};
    Impls::SlotMachineService poor(tables.reels, nothing, tables.bets, balance);
    poor.Initialize();
    signals.coins.clear();
    SpinResult lost = poor.Spin();
    EXPECT_EQ(lost.WinningReward(), 0);
    // The bet of 1 is spent although nothing is won.
    EXPECT_EQ(balance.Energy().Value(), 59);
    lost.InvokeEvent();
    EXPECT_EQ(signals.coins, (std::vector<BalanceSignals::Change>{{ENumeralEventType::Add, 0}}));
    poor.Dispose();
}

TEST_F(SlotMachine, TheJackpotAmountIsItsLastCoefficientTimesTheBet) {
    Start(60);
    EXPECT_EQ(service.GetWinningAmountBySymbolType(EReelSymbolType::Jackpot), 60);
    service.UpScaleBet();
    service.UpScaleBet();
    // Two steps up lead to bet 5, which 60 energy affords: 60 × 5 = 300.
    EXPECT_EQ(service.GetWinningAmountBySymbolType(EReelSymbolType::Jackpot), 300);
    data::Impls::SlotWinningDatabase one{{{testing::Pays(EReelSymbolType::CoinsSmall, {0, 0, 1})}}};
    Impls::SlotMachineService machine(tables.reels, one, tables.bets, balance);
    machine.Initialize();
    // A winnings table without a Jackpot row is accepted at Initialize; the error comes only when
    // the amount is asked for.
    EXPECT_THROW(machine.GetWinningAmountBySymbolType(EReelSymbolType::Jackpot), std::out_of_range);
    machine.Dispose();
}

TEST_F(SlotMachine, MissingRowsAreConfigurationErrors) {
    Start(60);
    EXPECT_THROW(service.SetReelsType(EReelGroupType::SpinJackpot, true), std::out_of_range);
    // The failed switch leaves the earlier group in place, and the machine can still spin.
    EXPECT_EQ(service.Spin().SymbolsCombination(), data::SymbolsCombination::CoinsSmall);  // still on Default
    // A table with only Super levels: the machine looks for the Default row and does not fall back
    // on another.
    data::Impls::SlotBetsDatabase noDefault{{{{data::EBetType::Super, {1}, {0}}}}};
    Impls::SlotMachineService noBet(tables.reels, tables.winnings, noDefault, balance);
    EXPECT_THROW(noBet.Initialize(), std::out_of_range);
    // a winning row's symbol must be a symbol of the machine, which has one per row
    data::Impls::SlotWinningDatabase beyond{{{testing::Pays(EReelSymbolType::Mana, {0, 0, 1})}}};
    Impls::SlotMachineService outside(tables.reels, beyond, tables.bets, balance);
    EXPECT_THROW(outside.Initialize(), std::out_of_range);
}

// A new player's spins are on the Default reels until the reel changes switch (6 spins at the earliest):
// each of them turns its energy into coins, as the era bar's first earn-coins task relies on.
TEST(ShippedSlotMachine, EverySpinOnTheDefaultReelsEarnsCoins) {
    using data::Impls::SlotBetsDatabase;
    using data::Impls::SlotReelDatabase;
    using data::Impls::SlotWinningDatabase;
    // The table type is passed as an empty tag object, so the lambda can deduce it and the call
    // needs no explicit template argument.
    const auto read = []<typename Table>(std::type_identity<Table>) {
        return Table(data::ReadTableFile<typename Table::Data>(
            data::TableFile(data::DefaultDataFolder(), Table::kTable), Table::kTable));
    };
    const SlotReelDatabase reels = read(std::type_identity<SlotReelDatabase>{});
    const SlotWinningDatabase winnings = read(std::type_identity<SlotWinningDatabase>{});
    const SlotBetsDatabase bets = read(std::type_identity<SlotBetsDatabase>{});
    testing::ClassicBalance account;
    // Allows for 50 spins at a bet of up to 500 / 50 = 10 without refilling.
    account.balance.Energy().Set(500);
    Impls::SlotMachineService machine(reels, winnings, bets, account.balance);
    machine.Initialize();
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        // The seed has to be set before the reels are, since the strips draw their positions when
        // they are built.
        engine::app::Random::InitState(seed);
        machine.SetReelsType(EReelGroupType::Default, true);  // fresh strip positions from this seed
        // Read again for each spin because the coins add up over the loop.
        const std::int32_t coins = account.balance.Coins().Value();
        const SpinResult result = machine.Spin();
        // None is also what a coin win reports, so the win itself is checked by the amount on the
        // next line.
        EXPECT_EQ(result.RewardType(), data::ESlotRewardType::None) << seed;
        EXPECT_GT(result.WinningReward(), 0) << seed;
        EXPECT_EQ(account.balance.Coins().Value(), coins + result.WinningReward()) << seed;
    }
    machine.Dispose();
}

}  // namespace
}  // namespace terrarch::progression
