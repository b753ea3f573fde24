// Paying rewards into the Classic balance: coins with one coin signal each, energy silently, items not at
// all.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/progression/services/reward_service.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::progression {
namespace {

using core::ENumeralEventType;
using data::ECurrencyRewardType;
using data::ERewardType;
using data::Reward;

// Pays rewards through RewardService into a real BalanceState kept in a test folder, and checks
// the balance together with the coin signals sent. The Rewards fixture listens on the bus and
// copies each coin signal into a list of CoinSignal. These compare by value, so one comparison
// covers the number, order and content of the signals. Tests reset or reuse that list, so expected
// signals are those since the last clear.
struct CoinSignal {
    ENumeralEventType type;
    std::int32_t value;
    friend bool operator==(const CoinSignal&, const CoinSignal&) = default;
};

/// A signal bus with the balance's signals declared.
struct CoinBus {
    // The signals have to be declared before anything subscribes to them or sends them, so this is
    // done in the constructor, ahead of the balance that is given the bus.
    CoinBus() {
        bus.DeclareSignal<core::SignalCoinChange>();
        bus.DeclareSignal<core::SignalManaChange>();
    }
    engine::di::SignalBus bus;
};

class Rewards : public ::testing::Test {
  protected:
    Rewards() {
        // The start values are set before the subscription exists, so whatever these sets may
        // signal is not recorded.
        balance->Coins().Set(1000);
        balance->Energy().Set(20);
        subscription = bus.Subscribe<core::SignalCoinChange>([this](const core::SignalCoinChange& s) {
            coinSignals.push_back({s.EventType, s.Value});
        });
    }
    static Reward Coin(std::int32_t value) {
        return {ERewardType::Currency, ECurrencyRewardType::Coin, value};
    }
    static Reward Energy(std::int32_t value) {
        return {ERewardType::Currency, ECurrencyRewardType::Energy, value};
    }

    persistence::testing::ProfileFolder files;
    persistence::BalanceStateDao dao{files.folder, "balance"};
    CoinBus signals;
    // A shorter name for the bus inside signals. It must stand after signals and before the
    // members built with it.
    engine::di::SignalBus& bus = signals.bus;
    std::unique_ptr<persistence::BalanceState> balance =
        std::make_unique<persistence::BalanceState>(dao, bus, files.crashChecker);
    std::vector<CoinSignal> coinSignals;
    // Its callback writes to coinSignals, so it is declared after that list and ends before the
    // list is destroyed.
    engine::rx::Disposable subscription;
    Impls::RewardService rewards{*balance, bus};
};

TEST_F(Rewards, OneRewardOfEachKind) {
    // The Item case carries a coin currency and a value of 50, yet nothing is paid: the reward's
    // type is looked at before its currency. A negative value takes coins away, 1000 - 30 = 970,
    // and is still signalled as Add.
    const struct {
        Reward reward;
        std::int32_t coins;
        std::int32_t energy;
        std::vector<CoinSignal> signals;
    } cases[] = {
        {Coin(50), 1050, 20, {{ENumeralEventType::Add, 50}}},
        {Energy(3), 1000, 23, {}},
        {{ERewardType::Item, ECurrencyRewardType::Coin, 50}, 1000, 20, {}},
        {Coin(0), 1000, 20, {{ENumeralEventType::Add, 0}}},  // paid as it stands, signal and all
        {Coin(-30), 970, 20, {{ENumeralEventType::Add, -30}}},
    };
    for (const auto& c : cases) {
        balance->Coins().Set(1000);
        balance->Energy().Set(20);
        // Cleared after the balance is set back, so only signals of the reward itself are
        // compared.
        coinSignals.clear();
        rewards.RewardItem(c.reward);
        EXPECT_EQ(balance->Coins().Value(), c.coins) << c.reward.value;
        EXPECT_EQ(balance->Energy().Value(), c.energy) << c.reward.value;
        EXPECT_EQ(coinSignals, c.signals) << c.reward.value;
    }
}

TEST_F(Rewards, AListIsPaidInOrder) {
    const std::vector<Reward> list{Coin(10), Energy(2), Coin(5)};
    rewards.RewardItems(list);
    EXPECT_EQ(balance->Coins().Value(), 1015);
    EXPECT_EQ(balance->Energy().Value(), 22);
    // One signal for each coin reward, 10 and then 5, not one of 15; the energy between them
    // leaves no trace.
    EXPECT_EQ(coinSignals,
              (std::vector<CoinSignal>{{ENumeralEventType::Add, 10}, {ENumeralEventType::Add, 5}}));

    // An empty list is allowed and changes nothing, so the total and the two signals from before
    // remain.
    rewards.RewardItems({});
    EXPECT_EQ(balance->Coins().Value(), 1015);
    EXPECT_EQ(coinSignals.size(), 2u);
}

TEST_F(Rewards, AnUnknownCurrencyThrowsAndLeavesTheEarlierRewardsPaid) {
    // The 7 is no known currency, and it stands between two valid rewards to show what happens on
    // either side of it.
    const std::vector<Reward> list{
        Coin(10), {ERewardType::Currency, static_cast<ECurrencyRewardType>(7), 4}, Energy(2)};
    // The list is not checked beforehand: rewards are paid one at a time until the throw, and
    // nothing is taken back.
    EXPECT_THROW(rewards.RewardItems(list), std::out_of_range);
    EXPECT_EQ(balance->Coins().Value(), 1010);
    EXPECT_EQ(balance->Energy().Value(), 20);  // after the fault: not paid
    EXPECT_EQ(coinSignals, (std::vector<CoinSignal>{{ENumeralEventType::Add, 10}}));
}

}  // namespace
}  // namespace terrarch::progression
