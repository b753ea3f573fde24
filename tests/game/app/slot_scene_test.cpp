// The slot machine in the running Classic game scene on seed 42, from an empty data folder, with the energy
// at the era's limit: ten spins in the slot screen's order spend ten bets, pay exactly their wins, keep the
// switcher's counters in "slot_machine" without the close button, and start one regeneration; a second run
// pays the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/daily_energy_service.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/progression/services/spin_analytic_event.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/progression/slot_test_support.hpp"

namespace terrarch::app {
namespace {

namespace progression = terrarch::progression;
using progression::Events::SlotUseEvent;
using progression::Events::SlotWinEvent;
using progression::Events::SpendEnergyEvent;

// Parsing runs with exceptions off, so a missing or malformed file gives a discarded value here.
// The value() calls on it then throw, as it is not an object, and the test still fails.
nlohmann::json ReadSlotFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return nlohmann::json::parse(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), nullptr, false);
}

/// One run from an empty folder; the coins after the ten spins.
std::int32_t TenSpins() {
    // Seeded before the scene is built, so that both runs draw the same random numbers from the
    // first one on. Without it the second run would carry on from where the first left the
    // generator.
    engine::app::Random::InitState(42);
    // These locals are declared before the scene, which gets references to some of them, and so
    // are destroyed after it.
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade({&analytics});
    testing::TempDataFolder folder;
    progression::testing::NotedNotifications notifications;
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder, [&](engine::di::Container& c) {
        c.Bind<platform::ILocalNotificationService>().FromInstance(
            static_cast<platform::ILocalNotificationService&>(notifications));
    });
    loop.RunFrame();
    auto& c = scene.Container();
    auto& balance = c.Resolve<persistence::IBalanceState>();
    const auto era = c.Resolve<persistence::ITechnologiesState>().Era().Value();
    const std::int32_t limit = c.Resolve<data::IDailyEnergyDatabase>().Get(era).limit;
    // Energy stands exactly at the limit, so nothing is left to regenerate. The empty list checked
    // next is the baseline for the single notification expected at the end.
    balance.Energy().Set(limit);
    EXPECT_TRUE(notifications.scheduled.empty());

    std::vector<std::int32_t> spent;
    // Keeps each amount instead of a sum: ten entries of 1 can then be told from one entry of 10.
    const auto spends = progression::GameEventService::OnEventObservable<SpendEnergyEvent>().Subscribe(
        [&](const SpendEnergyEvent& e) { spent.push_back(e.Amount); });
    auto& reels = c.Resolve<progression::IReelsChangingService>();
    auto& nextSpin = c.Resolve<progression::SpinAnalyticEvent>();
    auto& machine = c.Resolve<progression::ISlotMachineService>();
    const std::int32_t coinsBefore = balance.Coins().Value();
    const std::int32_t manaBefore = balance.Mana().Value();
    std::int32_t coinWins = 0;
    std::int32_t manaWins = 0;
    std::int32_t bets = 0;
    // One pass makes the calls in the slot screen's order: counters, analytics, the use event, the
    // spin, the win event, then the result's own event. The bet is read before Spin, so the sum
    // holds the price of the spin about to be made.
    for (int spin = 0; spin < 10; ++spin) {
        EXPECT_TRUE(machine.IsCanSpin());
        reels.SpinCounterUpdate();
        nextSpin.Spin();
        progression::GameEventService::Push<SlotUseEvent>([](SlotUseEvent& e) { e.Set(false); });
        bets += machine.Bet().Value();
        progression::SpinResult result = machine.Spin();
        progression::GameEventService::Push<SlotWinEvent>(
            [&](SlotWinEvent& e) { e.Set(result.SymbolsCombination()); });
        // The statement below picks the total to add to: a Mana reward goes to manaWins, any other
        // type to coinWins.
        result.InvokeEvent();
        (result.RewardType() == data::ESlotRewardType::Mana ? manaWins : coinWins) += result.WinningReward();
        loop.RunFrame();
    }
    EXPECT_EQ(bets, 10);
    EXPECT_EQ(spent, std::vector<std::int32_t>(10, 1));
    // With ten bets of 1 the energy ends at limit - 10, which also shows that no unit was restored
    // during these few virtual frames.
    EXPECT_EQ(balance.Energy().Value(), limit - bets);
    EXPECT_EQ(balance.Coins().Value(), coinsBefore + coinWins);
    EXPECT_EQ(balance.Mana().Value(), manaBefore + manaWins);
    // Without a win the two balance checks above would hold trivially, with nothing paid and
    // nothing added.
    EXPECT_GT(coinWins + manaWins, 0);

    // the switcher's counters of the last spin are on disk, though the slot screen never closed
    loop.RunFrame();
    auto& state = c.Resolve<persistence::ISlotMachineState>();
    const nlohmann::json saved = ReadSlotFile(folder.Path() / "slot_machine");
    // The default of -1 makes a key missing from the file differ from a real count.
    EXPECT_EQ(saved.value("spinsWin", -1), state.SpinsWin().Value());
    EXPECT_EQ(saved.value("spinsMegaWin", -1), state.SpinsMegaWin().Value());
    EXPECT_EQ(saved.value("currentReelsType", -1), static_cast<int>(state.CurrentReelsType().Value()));
    // At least one counter must have moved, or the comparison with the file could pass on zeros
    // alone.
    EXPECT_GT(state.SpinsWin().Value() + state.SpinsMegaWin().Value(), 0);

    // below the limit, regeneration runs: one notification for its first unit
    auto& energy =
        dynamic_cast<progression::Impls::DailyEnergyService&>(c.Resolve<progression::IDailyEnergyService>());
    // IsTimerRunning is called on the concrete service, hence the cast above. Being a cast to a
    // reference, it throws std::bad_cast if another implementation is bound.
    EXPECT_TRUE(energy.IsTimerRunning());
    // Ten spins lower the energy ten times, yet the count is one: the later spins must not
    // schedule again while the timer runs.
    EXPECT_EQ(notifications.scheduled.size(), 1u);
    const nlohmann::json daily = ReadSlotFile(folder.Path() / "daily_energy");
    EXPECT_GT(daily.value("startRestoreDateTimeTicks", std::int64_t{0}), 0);
    EXPECT_EQ(analytics.Of("notification").size(), 1u);
    return balance.Coins().Value();
}

// Each call builds its own folder, loop and scene, so what the runs share is process-wide state
// such as the random generator. The comparison covers the final coins; mana is checked inside each
// run.
TEST(SlotScene, TenSpinsInTheSlotScreensOrderAndASecondRunPaysTheSame) {
    const std::int32_t first = TenSpins();
    EXPECT_EQ(TenSpins(), first);
}

}  // namespace
}  // namespace terrarch::app
