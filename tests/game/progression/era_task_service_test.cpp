// The era-task service over the shipped table: the first start's tasks, saved tasks restored or replaced,
// Sandbox, an era change, and a saved task the table no longer lists.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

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
using persistence::testing::ProfileFolder;
using testing::EraTaskEvents;
using testing::EraTaskGame;

// The order is that of the table's rows and it matters: tests take the human task by index 0, and
// the totals of the first test are listed in this same order.
const std::vector<EEraTaskType> kPrehistoricTasks{EEraTaskType::SpawnHuman,
                                                  EEraTaskType::SpawnChicken,
                                                  EEraTaskType::SpawnPig,
                                                  EEraTaskType::SpawnSheep,
                                                  EEraTaskType::LearnTechWarrior1,
                                                  EEraTaskType::LearnTechWarehouse1,
                                                  EEraTaskType::SettlementHaveBuildings,
                                                  EEraTaskType::EarnCoinsAmount};

// Reduces the tasks to their types, so one comparison checks the number, the kinds and the order
// together.
std::vector<EEraTaskType> TypesOf(const std::vector<std::shared_ptr<EraTask>>& tasks) {
    std::vector<EEraTaskType> types;
    for (const auto& task : tasks)
        types.push_back(task->Type());
    return types;
}

/// One saved task as "eraTasks" stores it.
std::string Saved(EEraTaskType type, int progress, EBonusState state = EBonusState::NonAvailable,
                  const std::string& parameters = "[]") {
    // The doubled braces are literal braces for fmt. The enums are written as their numbers, and
    // the parameters go in as raw JSON, so a caller must pass a complete array such as ["a"].
    return fmt::format(R"({{"type":{},"currentProgress":{},"state":{},"parameters":{}}})",
                       data::ToUnderlying(type), progress, data::ToUnderlying(state), parameters);
}

std::string SavedTasks(EEraType era, const std::vector<std::string>& tasks) {
    // The tasks are joined as they stand, so each must already be a JSON object like those Saved
    // returns.
    return fmt::format(R"({{"eraType":{},"eraTasks":[{}]}})", data::ToUnderlying(era), fmt::join(tasks, ","));
}

class EraTaskServiceTest : public ::testing::Test {
  protected:
    ProfileFolder files;
    // Listens from before the game of each test is built, so an event sent during a start would be
    // caught as well.
    EraTaskEvents events;
};

TEST_F(EraTaskServiceTest, AFirstClassicStartMakesThePrehistoricTasksInRowOrder) {
    EraTaskGame game(files);
    game.Start();
    const auto tasks = game.Tasks();
    EXPECT_EQ(TypesOf(tasks), kPrehistoricTasks);
    std::vector<std::int32_t> totals;
    for (const auto& task : tasks) {
        totals.push_back(task->TotalProgress());
        EXPECT_EQ(task->Era(), EEraType::Prehistoric);
        EXPECT_EQ(task->CurrentProgress(), 0);
        EXPECT_EQ(task->State(), EBonusState::NonAvailable);
    }
    // The totals come from the variables in the table: 3 humans, 3 chickens, 2 pigs and so on, up
    // to 100 coins.
    EXPECT_EQ(totals, (std::vector<std::int32_t>{3, 3, 2, 2, 1, 1, 3, 100}));

    // Saving is deferred, so the file is read only after the frames have run.
    files.Frames(2);
    const auto saved = nlohmann::json::parse(files.Read("eraTasks").value_or("null"));
    EXPECT_EQ(saved["eraType"], 0);
    ASSERT_EQ(saved["eraTasks"].size(), 8u);
    // Both sides are parsed, which makes the comparison independent of key order and spacing.
    EXPECT_EQ(saved["eraTasks"][0], nlohmann::json::parse(Saved(EEraTaskType::SpawnHuman, 0)));
}

TEST_F(EraTaskServiceTest, SavedTasksComeBackAsSavedAndCompletedOnesAreNotCountedAgain) {
    // The three tasks are a part of the era's eight and are not in row order. Getting them back
    // unchanged shows that a start neither sorts a saved list nor fills it up.
    files.Write("eraTasks",
                SavedTasks(EEraType::Prehistoric,
                           {Saved(EEraTaskType::SpawnHuman, 2),
                            Saved(EEraTaskType::EarnCoinsAmount, 100, EBonusState::Completed),
                            Saved(EEraTaskType::SpawnChicken, 1, EBonusState::NonAvailable, R"(["a"])")}));
    EraTaskGame game(files);
    game.Start();
    const auto tasks = game.Tasks();
    ASSERT_EQ(TypesOf(tasks),
              (std::vector<EEraTaskType>{EEraTaskType::SpawnHuman, EEraTaskType::EarnCoinsAmount,
                                         EEraTaskType::SpawnChicken}));
    EXPECT_EQ(tasks[0]->CurrentProgress(), 2);
    EXPECT_EQ(tasks[1]->State(), EBonusState::Completed);
    // The saved task has no total; this one is taken from the table when the task is handed to its
    // strategy.
    EXPECT_EQ(tasks[1]->TotalProgress(), 100);
    EXPECT_EQ(tasks[2]->Parameters(), (std::vector<std::string>{"a"}));

    // One more human takes the first task from 2 to its target of 3.
    testing::UseTool(EToolType::Human);
    // The coin task is already complete at 100, so these 50 must neither raise it nor send another
    // event. The list below therefore holds the human task alone.
    game.world.bus.Fire(core::SignalCoinChange{core::ENumeralEventType::Add, 50});
    EXPECT_EQ(tasks[0]->State(), EBonusState::Completed);
    EXPECT_EQ(tasks[1]->CurrentProgress(), 100);
    EXPECT_EQ(events.Sent(),
              (EraTaskEvents::List{EraTaskEvents::Of(EEraType::Prehistoric, EEraTaskType::SpawnHuman)}));
}

TEST_F(EraTaskServiceTest, SavedTasksOfAnotherEraAreReplacedAndNoLongerCounted) {
    // No technologies are saved, so the game starts in Prehistoric while these tasks belong to
    // Primal.
    files.Write("eraTasks", SavedTasks(EEraType::Primal, {Saved(EEraTaskType::SpawnWolf, 2)}));
    EraTaskGame game(files);
    // The start is split in two so that the restored task can be taken between loading and the
    // services, which replace it.
    game.LoadStates();
    const std::shared_ptr<EraTask> wolf = game.Tasks().at(0);
    game.StartServices();
    EXPECT_EQ(wolf->TotalProgress(), 3);  // handed over before it was replaced
    EXPECT_EQ(game.eraTasks.EraType(), EEraType::Prehistoric);
    EXPECT_EQ(TypesOf(game.Tasks()), kPrehistoricTasks);
    // From a saved 2 of 3, a single use would complete the task if its strategy still held it.
    // Three uses that change nothing show that it was let go.
    for (int i = 0; i < 3; ++i)
        testing::UseTool(EToolType::Wolf);
    EXPECT_EQ(wolf->CurrentProgress(), 2);
    EXPECT_EQ(wolf->State(), EBonusState::NonAvailable);
    EXPECT_TRUE(events.Sent().empty());
}

TEST_F(EraTaskServiceTest, AnEraChangeReplacesTheTasksWithinTheNotification) {
    EraTaskGame game(files);
    game.Start();
    // Holding the pointer lets the test look at the old task once the state has dropped it.
    const std::shared_ptr<EraTask> human = game.Tasks().at(0);
    game.technologies.SetEra(EEraType::Primal);
    // Read straight after SetEra with no frame in between, so the new list must be in place by the
    // time that call returns.
    const auto tasks = game.Tasks();
    ASSERT_EQ(tasks.size(), 8u);
    EXPECT_EQ(tasks[0]->Type(), EEraTaskType::LearnTechAmount);
    for (const auto& task : tasks) {
        EXPECT_EQ(task->Era(), EEraType::Primal);
        EXPECT_EQ(task->CurrentProgress(), 0);
    }
    // Three uses are the full target of the old human task; it would be completed and reported if
    // it still counted.
    for (int i = 0; i < 3; ++i)
        testing::UseTool(EToolType::Human);
    EXPECT_EQ(human->CurrentProgress(), 0);
    EXPECT_TRUE(events.Sent().empty());
    files.Frames(2);
    // A missing file is parsed as a JSON null, so the comparison fails instead of the parser
    // throwing.
    EXPECT_EQ(nlohmann::json::parse(files.Read("eraTasks").value_or("null"))["eraType"], 1);
}

TEST_F(EraTaskServiceTest, SandboxLeavesTheStateAndTheStrategiesAlone) {
    const std::string saved = SavedTasks(EEraType::Prehistoric, {Saved(EEraTaskType::SpawnHuman, 2)});
    for (const bool withFile : {false, true}) {
        // Each pass gets its own folder, so the pass with a file starts from nothing the other one
        // left.
        ProfileFolder folder;
        if (withFile) folder.Write("eraTasks", saved);
        EraTaskGame game(folder, testing::ShippedTable(), persistence::EGameMode::Sandbox);
        game.Start();
        // A Sandbox start keeps a loaded task and makes none where there was no file, while a
        // Classic start would make eight.
        EXPECT_EQ(game.Tasks().size(), withFile ? 1u : 0u);
        testing::UseTool(EToolType::Human);
        if (withFile) {
            // The total is set when a task is handed to its strategy, so 0 shows that this never
            // happened, and the human used above has nothing to count towards.
            EXPECT_EQ(game.Tasks()[0]->TotalProgress(), 0);  // never handed over
        }
        folder.Frames(2);
        // The raw text is compared, so even a rewrite with the same content in another format
        // would show. Without a saved file, none may appear.
        EXPECT_EQ(folder.Read("eraTasks"), withFile ? std::optional<std::string>(saved) : std::nullopt);
    }
    EXPECT_TRUE(events.Sent().empty());
}

TEST_F(EraTaskServiceTest, ASavedTaskWithoutARowIsLoggedAndDroppedAndTheRestStart) {
    // The dropped task sits between two valid ones, so the start has to go on past it. Its type
    // exists in the table, but a row must match the era as well as the type.
    files.Write("eraTasks", SavedTasks(EEraType::Prehistoric,
                                       {Saved(EEraTaskType::SpawnHuman, 1),
                                        Saved(EEraTaskType::ToolUseBug, 1),  // an Agricultural task
                                        Saved(EEraTaskType::SpawnPig, 1)}));
    // Created before the game, because the error is logged during the start.
    persistence::testing::LogLines log;
    EraTaskGame game(files);
    game.Start();
    int errors = 0;
    // Lines of other levels are skipped. The one error must name both the task and the era, since
    // neither alone explains why no row was found.
    for (const auto& [level, line] : log.lines) {
        if (level != engine::app::LogLevel::Error) continue;
        ++errors;
        EXPECT_NE(line.find("ToolUseBug"), std::string::npos) << line;
        EXPECT_NE(line.find("Prehistoric"), std::string::npos) << line;
    }
    EXPECT_EQ(errors, 1);
    const auto tasks = game.Tasks();
    EXPECT_EQ(TypesOf(tasks), (std::vector<EEraTaskType>{EEraTaskType::SpawnHuman, EEraTaskType::SpawnPig}));
    // The remaining task was handed over as usual, and its saved 1 becomes 2.
    testing::UseTool(EToolType::Human);
    EXPECT_EQ(tasks[0]->CurrentProgress(), 2);
    files.Frames(2);
    // The dropped task leaves the file as well, so the next start does not meet it again.
    EXPECT_EQ(nlohmann::json::parse(files.Read("eraTasks").value_or("null"))["eraTasks"].size(), 2u);
}

TEST_F(EraTaskServiceTest, WhenNoSavedTaskHasARowTheErasTasksAreMadeAnew) {
    // Dropping the only saved task leaves the list empty even though the era matches. The service
    // then makes all eight tasks of the era, as it does on a first start.
    files.Write("eraTasks", SavedTasks(EEraType::Prehistoric, {Saved(EEraTaskType::ToolUseBug, 1)}));
    persistence::testing::LogLines log;
    EraTaskGame game(files);
    game.Start();
    EXPECT_EQ(TypesOf(game.Tasks()), kPrehistoricTasks);
}

}  // namespace
}  // namespace terrarch::progression
