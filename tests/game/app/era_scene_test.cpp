// The era tasks in the running Classic game scene on seed 42, from an empty data folder: three taps of the
// Human tool complete "SpawnHuman" and a coin reward of 100 completes "EarnCoinsAmount"; the era advance as
// the technology screen's era button makes it starts the Primal tasks, which a second scene over the same
// folder restores without counting anything again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/reward_service.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/scene_land.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::app {
namespace {

using data::EEraTaskType;
using data::EEraType;
using progression::EBonusState;

std::vector<std::shared_ptr<progression::EraTask>> Tasks(engine::di::Container& c) {
    const auto& tasks = c.Resolve<persistence::IEraTaskState>().EraTasks();
    return {tasks.begin(), tasks.end()};
}

const progression::EraTask& TaskOf(engine::di::Container& c, EEraTaskType type) {
    for (const auto& task : Tasks(c))
        if (task->Type() == type) return *task;
    throw std::runtime_error("no such task");
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return nlohmann::json::parse(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), nullptr, false);
}

void ExpectPrimalAtZero(engine::di::Container& c) {
    const auto tasks = Tasks(c);
    EXPECT_EQ(tasks.size(), 8u);
    for (const auto& task : tasks) {
        EXPECT_EQ(task->Era(), EEraType::Primal);
        EXPECT_EQ(task->CurrentProgress(), 0) << data::EnumName(task->Type());
        EXPECT_EQ(task->State(), EBonusState::NonAvailable) << data::EnumName(task->Type());
    }
}

TEST(EraScene, SpawnsAndACoinRewardCompleteTwoTasksAndTheEraAdvanceStartsThePrimalTasks) {
    engine::app::Random::InitState(42);
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade({&analytics});
    testing::TempDataFolder folder;
    const auto completed = [&] { return analytics.Of("era.tasks"); };
    const auto event = [](EEraType era, EEraTaskType task) {
        return platform::AnalyticsParameters{
            {std::string(data::EnumName(era)), std::string(data::EnumName(task))}};
    };
    {
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
        loop.RunFrame();
        auto& c = scene.Container();
        ASSERT_EQ(Tasks(c).size(), 8u);
        EXPECT_EQ(Tasks(c).front()->Era(), EEraType::Prehistoric);

        c.Resolve<persistence::IBalanceState>().Mana().Set(500);
        testing::SpawnPeopleEastward(scene, loop, 3);
        EXPECT_EQ(TaskOf(c, EEraTaskType::SpawnHuman).CurrentProgress(), 3);
        EXPECT_EQ(TaskOf(c, EEraTaskType::SpawnHuman).State(), EBonusState::Completed);

        c.Resolve<progression::IRewardService>().RewardItem(
            {data::ERewardType::Currency, data::ECurrencyRewardType::Coin, 100});
        EXPECT_EQ(TaskOf(c, EEraTaskType::EarnCoinsAmount).State(), EBonusState::Completed);
        EXPECT_EQ(completed(), (std::vector<platform::AnalyticsParameters>{
                                   event(EEraType::Prehistoric, EEraTaskType::SpawnHuman),
                                   event(EEraType::Prehistoric, EEraTaskType::EarnCoinsAmount)}));
        auto& rewards = c.Resolve<persistence::IEraRewardsState>();
        EXPECT_EQ(rewards.GetCompletedTasks(EEraType::Prehistoric), 2);

        // the era button: the new era is no longer on offer, the era being left is announced, then reached
        auto& technologies = c.Resolve<persistence::ITechnologiesState>();
        technologies.IsNewEraAvailable().Set(false);
        c.Resolve<engine::di::SignalBus>().Fire(core::SignalNextEra{EEraType::Prehistoric});
        technologies.SetEra(EEraType::Primal);
        progression::GameEventService::Push<progression::Events::NewEraDevelopmentEvent>(
            [](progression::Events::NewEraDevelopmentEvent& e) { e.Set(EEraType::Primal); });
        ExpectPrimalAtZero(c);
        EXPECT_TRUE(rewards.HasEraReward(EEraType::Primal));
        EXPECT_EQ(rewards.GetCompletedTasks(EEraType::Primal), 0);
        EXPECT_EQ(rewards.GetLastReceivedRewardIndex(EEraType::Primal), -1);

        loop.RunFrame();
        const nlohmann::json saved = ReadJson(folder.Path() / "eraTasks");
        EXPECT_EQ(saved.value("eraType", -1), 1);
        const nlohmann::json progresses = ReadJson(folder.Path() / "eraProgresses");
        EXPECT_EQ(
            progresses,
            nlohmann::json::parse(
                R"({"eraProgresses":[{"eraType":0,"completedTasksCounter":2,"lastReceivedRewardIndex":-1},)"
                R"({"eraType":1,"completedTasksCounter":0,"lastReceivedRewardIndex":-1}]})"));
    }
    {
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
        loop.RunFrame();
        auto& c = scene.Container();
        ExpectPrimalAtZero(c);
        // the HUD's era bar has nothing of the old era left to play, so it drops that era's entry and
        // follows the new one; the old era's unreached steps are not paid
        auto& rewards = c.Resolve<persistence::IEraRewardsState>();
        EXPECT_FALSE(rewards.HasEraReward(EEraType::Prehistoric));
        EXPECT_FALSE(rewards.HasNextEraReward());
        EXPECT_EQ(rewards.EraType().Value(), EEraType::Primal);
        EXPECT_EQ(rewards.GetCompletedTasks(EEraType::Primal), 0);
        EXPECT_EQ(completed().size(), 2u);
    }
}

}  // namespace
}  // namespace terrarch::app
