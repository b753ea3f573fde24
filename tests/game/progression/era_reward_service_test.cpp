// The era-reward bookkeeping: an entry per era reached, one count per task completed, the steps of an era,
// and nothing for a task whose era is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/contracts/game_event_service.hpp"
#include "tests/game/progression/era_task_game.hpp"

namespace terrarch::progression {
namespace {

using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;
using data::EToolType;
using persistence::EraRewardVo;
using persistence::testing::ProfileFolder;
using testing::EraTaskGame;

class EraRewardServiceTest : public ::testing::Test {
  protected:
    /// The era-reward entries, as "eraProgresses" would store them.
    std::vector<EraRewardVo> Entries(EraTaskGame& game) {
        // Two frames let a save that is already due run first. PersistImmediate then writes the
        // present entries, and the Load through the DAO reads them back, so the tests compare what
        // is stored and not what the state holds in memory.
        files.Frames(2);
        game.eraRewards.PersistImmediate();
        persistence::EraRewardsStateVo vo = game.eraRewardsDao.Load({});
        return vo.eraProgresses;
    }
    // Outlives the game of each test, which keeps a reference to this folder and disposes its
    // states in its destructor.
    ProfileFolder files;
};

TEST_F(EraRewardServiceTest, TheFirstGameKeepsTheSingleEntryOfTheFirstEra) {
    EraTaskGame game(files);
    game.Start();
    files.Frames(2);
    // This check has to come before Entries, because the PersistImmediate in there writes the file
    // itself.
    EXPECT_FALSE(files.Has("eraProgresses"));  // nothing appended, nothing to save
    EXPECT_EQ(Entries(game), (std::vector<EraRewardVo>{{EEraType::Prehistoric, 0, -1}}));
}

TEST_F(EraRewardServiceTest, EachTaskCountsOnceAtItsCompletion) {
    EraTaskGame game(files);
    game.Start();
    // These pointers stay in row order, so index 0 is the human task with a target of 3.
    const auto tasks = game.Tasks();
    std::vector<std::int32_t> counts;
    // The subscription reports the present value at once, which is why the expected list begins
    // with 0 before any task is done.
    auto watch = game.eraRewards.CompletedTaskCount().Subscribe([&](std::int32_t n) { counts.push_back(n); });
    // The third use takes the human task from 2 to its target of 3, so the three uses make one
    // completion and not three counts.
    for (int i = 0; i < 3; ++i)
        testing::UseTool(EToolType::Human);
    // The Warrior1 task has a target of 1, so this single event completes it and raises the count
    // from 1 to 2.
    GameEventService::Push<Events::LearnTechEvent>(
        [](Events::LearnTechEvent& e) { e.Set(data::ETechnologyType::Warrior1); });
    EXPECT_EQ(game.eraRewards.GetCompletedTasks(EEraType::Prehistoric), 2);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 1, 2}));
    tasks[0]->TaskCompleted().Execute();  // a second completion of the same task
    EXPECT_EQ(game.eraRewards.GetCompletedTasks(EEraType::Prehistoric), 2);
}

TEST_F(EraRewardServiceTest, ReachingAnEraListsItOnce) {
    // Written before the game exists, since the states read their files in Start. The eras are
    // listed as 0 and 2, leaving out 1.
    files.Write("eraProgresses",
                R"({"eraProgresses":[{"eraType":0,"completedTasksCounter":4,"lastReceivedRewardIndex":0},)"
                R"({"eraType":2,"completedTasksCounter":0,"lastReceivedRewardIndex":-1}]})");
    EraTaskGame game(files);
    game.Start();
    // Primal is missing from the list and is appended at its end, so the result keeps the order 0,
    // 2, 1 and is not sorted by era. The next call finds its era listed and must leave that entry
    // as it is.
    game.technologies.SetEra(EEraType::Primal);
    game.technologies.SetEra(EEraType::Agricultural);  // listed already
    EXPECT_EQ(Entries(game), (std::vector<EraRewardVo>{{EEraType::Prehistoric, 4, 0},
                                                       {EEraType::Agricultural, 0, -1},
                                                       {EEraType::Primal, 0, -1}}));
}

TEST_F(EraRewardServiceTest, RestoredCompletedTasksAreNotCountedAgain) {
    // Three tasks are saved as completed and the fourth stands at 1 of 2, one use short of its
    // target.
    files.Write("eraTasks",
                R"({"eraType":0,"eraTasks":[{"type":52,"currentProgress":3,"state":2,"parameters":[]},)"
                R"({"type":54,"currentProgress":3,"state":2,"parameters":[]},)"
                R"({"type":55,"currentProgress":2,"state":2,"parameters":[]},)"
                R"({"type":57,"currentProgress":1,"state":0,"parameters":[]}]})");
    // The saved counter already includes those three completions. Counting them again while
    // restoring would give 6.
    files.Write(
        "eraProgresses",
        R"({"eraProgresses":[{"eraType":0,"completedTasksCounter":3,"lastReceivedRewardIndex":-1}]})");
    EraTaskGame game(files);
    game.Start();
    EXPECT_EQ(game.eraRewards.GetCompletedTasks(EEraType::Prehistoric), 3);
    testing::UseTool(EToolType::Sheep);  // the fourth task, counted
    EXPECT_EQ(game.eraRewards.GetCompletedTasks(EEraType::Prehistoric), 4);
}

TEST_F(EraRewardServiceTest, TheStepsOfAnEraAreTheTablesInItsOrder) {
    EraTaskGame game(files);
    game.Start();
    const auto& steps = game.rewardService->GetByEra(EEraType::Prehistoric);
    // Comparing addresses shows that repeated calls hand out the same stored list and not a fresh
    // copy.
    EXPECT_EQ(&steps, &game.rewardService->GetByEra(EEraType::Prehistoric));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].rewardRequirement, 2);
    EXPECT_EQ(steps[1].rewardRequirement, 5);
    EXPECT_EQ(steps[1].rewards.at(0).currencyRewardType, data::ECurrencyRewardType::Energy);
}

TEST_F(EraRewardServiceTest, ATaskOfAPastEraCountsForNoEra) {
    EraTaskGame game(files);
    game.Start();
    // The shared pointer keeps the task alive after the era change has removed it from the state.
    const std::shared_ptr<EraTask> human = game.Tasks().at(0);
    testing::UseTool(EToolType::Human);
    testing::UseTool(EToolType::Human);
    // The task stands at 2 of 3 here, so the next use would complete it if its strategy still held
    // it.
    game.technologies.SetEra(EEraType::Primal);
    testing::UseTool(EToolType::Human);  // no longer counted
    EXPECT_EQ(human->CurrentProgress(), 2);
    human->TaskCompleted().Execute();  // completed some other way all the same
    // Both counters stay 0: the late completion is credited neither to the era of the task nor to
    // the era now reached.
    EXPECT_EQ(Entries(game),
              (std::vector<EraRewardVo>{{EEraType::Prehistoric, 0, -1}, {EEraType::Primal, 0, -1}}));
}

}  // namespace
}  // namespace terrarch::progression
