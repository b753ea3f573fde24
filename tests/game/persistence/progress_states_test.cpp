// The progress states: achievements, the era tasks of the current era and the era-reward track.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/era_task_database.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::persistence {
namespace {

using data::EAchievementType;
using data::EEraTaskType;
using data::EEraType;
using progression::EBonusState;
using testing::ProfileFolder;

// Runs three profile stores, each over a JSON file in a temporary folder of its own, and checks
// the values in memory as well as the exact text on disk. Each fixture holds the folder, a DAO
// that names the file and the databases its store needs; its Start() builds the store and
// initializes it, which is when the file is read. So a test writes its file before Start(),
// changes the store, and runs frames before it reads the file back, because saves are made at
// frame ends. Where no frame is run, IsSavePending() tells whether a change asked for a save.
class EraRewards : public ::testing::Test {
  protected:
    // Primal heads the list, so it is the era a store without entries begins with. EMedieval and
    // Medieval are two different eras: they are stored as 3 and 4.
    EraRewards() {
        data::Impls::TechnologyTreeDatabase::Data tree;
        tree.eraToLearn = {EEraType::Primal, EEraType::Agricultural, EEraType::EMedieval};
        technologyTree = std::make_unique<data::Impls::TechnologyTreeDatabase>(std::move(tree));
    }
    // The store is a local of the test, so it is gone before the folder, the DAO and the database
    // it was built from.
    std::unique_ptr<EraRewardsState> Start() {
        auto state = std::make_unique<EraRewardsState>(dao, *technologyTree, files.crashChecker);
        state->Initialize();
        return state;
    }
    ProfileFolder files;
    // Must stay below files: its initializer reads files.folder, and members are built in the
    // order they are declared.
    EraRewardsStateDao dao{files.folder, "eraProgresses"};
    std::unique_ptr<data::Impls::TechnologyTreeDatabase> technologyTree;
};

// The starting entry is made in memory only; it becomes part of a file when something changes.
TEST_F(EraRewards, WithoutAFileTheFirstEraToLearnIsListedWithNoTaskAndNoReward) {
    auto state = Start();
    EXPECT_EQ(state->FirstEraReward().Value(), (EraRewardVo{EEraType::Primal, 0, -1}));
    EXPECT_EQ(state->EraType().Value(), EEraType::Primal);
    EXPECT_EQ(state->CompletedTaskCount().Value(), 0);
    EXPECT_EQ(state->LastReceivedRewardIndex().Value(), -1);
    EXPECT_FALSE(state->HasNextEraReward());
    EXPECT_EQ(state->GetLastReceivedRewardIndex(EEraType::Primal), -1);
    // An era that is not listed answers 0, while a listed one without a reward answers -1. So 0
    // alone does not prove that reward 0 was received; HasEraReward tells the two apart.
    EXPECT_EQ(state->GetLastReceivedRewardIndex(EEraType::Medieval), 0);
    files.Frames(3);
    EXPECT_FALSE(files.Has("eraProgresses"));  // nothing changed
}

TEST_F(EraRewards, ATaskOfAnUnlistedEraListsItAndLeavesTheMirrors) {
    auto state = Start();
    std::vector<std::int32_t> counts;
    // Subscribing delivers the current value at once, which is why counts already holds a 0 before
    // any Primal task is counted.
    auto watch = state->CompletedTaskCount().Subscribe([&](std::int32_t n) { counts.push_back(n); });
    // The era is appended behind Primal with a count of 1. The mirrors follow the first entry
    // only, so the watcher hears nothing of it.
    state->IncreaseCompletedTasks(EEraType::Agricultural);
    EXPECT_EQ(state->GetCompletedTasks(EEraType::Agricultural), 1);
    EXPECT_TRUE(state->HasNextEraReward());
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0}));
    state->IncreaseCompletedTasks(EEraType::Primal);
    state->IncreaseCompletedTasks(EEraType::Primal);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(state->FirstEraReward().Value(), (EraRewardVo{EEraType::Primal, 2, -1}));
    files.Frames(2);
    EXPECT_EQ(files.Read("eraProgresses"),
              R"({"eraProgresses":[{"eraType":1,"completedTasksCounter":2,"lastReceivedRewardIndex":-1},)"
              R"({"eraType":2,"completedTasksCounter":1,"lastReceivedRewardIndex":-1}]})");
}

// The list never runs empty through removal: with one entry the call changes nothing and asks for
// no save.
TEST_F(EraRewards, RemovingTheFirstEntryNeedsASecondAndMovesTheMirrorsToIt) {
    auto state = Start();
    state->RemoveFirstEraReward();
    EXPECT_FALSE(state->IsSavePending());
    EXPECT_EQ(state->EraType().Value(), EEraType::Primal);

    state->AddEraReward(EEraType::Agricultural);
    // The entry changed here is the second, so the mirrored index stays at Primal's -1 until the
    // removal below.
    state->SetLastReceivedReward(EEraType::Agricultural, 2);
    files.Frames(2);  // the additions are saved
    std::vector<std::int32_t> indexes;
    auto watch = state->LastReceivedRewardIndex().Subscribe([&](std::int32_t n) { indexes.push_back(n); });
    state->RemoveFirstEraReward();
    EXPECT_EQ(state->EraType().Value(), EEraType::Agricultural);
    EXPECT_EQ(state->FirstEraReward().Value(), (EraRewardVo{EEraType::Agricultural, 0, 2}));
    // The -1 is Primal's, delivered on subscribing; the 2 comes when Agricultural moves to the
    // front.
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{-1, 2}));
    EXPECT_FALSE(state->HasNextEraReward());
    files.Frames(2);
    EXPECT_EQ(files.Read("eraProgresses"),
              R"({"eraProgresses":[{"eraType":2,"completedTasksCounter":0,"lastReceivedRewardIndex":2}]})");
}

// Adding does not look for an entry of the same era, and lookups and changes stop at the first
// match. The list ends as Primal, EMedieval with 1 task and reward 0, then EMedieval untouched
// with 0 and -1.
TEST_F(EraRewards, AnEraAddedTwiceIsListedTwiceAndTheFirstOfThemAnswers) {
    auto state = Start();
    state->AddEraReward(EEraType::EMedieval);
    state->AddEraReward(EEraType::EMedieval);
    state->IncreaseCompletedTasks(EEraType::EMedieval);
    state->SetLastReceivedReward(EEraType::EMedieval, 0);
    EXPECT_TRUE(state->HasEraReward(EEraType::EMedieval));
    EXPECT_EQ(state->GetCompletedTasks(EEraType::EMedieval), 1);
    EXPECT_EQ(state->GetLastReceivedRewardIndex(EEraType::EMedieval), 0);
    files.Frames(2);
    // The searched text spans both entries and the comma between them, so it also proves that they
    // are neighbours and that the changed one comes first.
    EXPECT_NE(files.Read("eraProgresses")
                  ->find(R"({"eraType":3,"completedTasksCounter":1,"lastReceivedRewardIndex":0},)"
                         R"({"eraType":3,"completedTasksCounter":0,"lastReceivedRewardIndex":-1})"),
              std::string::npos);
}

TEST_F(EraRewards, TheRewardOfAnUnlistedEraRaisesAndChangesNothing) {
    auto state = Start();
    // Unlike IncreaseCompletedTasks, which lists a missing era, setting a reward needs the era to
    // be listed already.
    EXPECT_THROW(state->SetLastReceivedReward(EEraType::MagicEpoch, 3), std::out_of_range);
    EXPECT_FALSE(state->IsSavePending());
    EXPECT_EQ(state->GetLastReceivedRewardIndex(EEraType::MagicEpoch), 0);
    EXPECT_FALSE(state->HasEraReward(EEraType::MagicEpoch));
}

TEST_F(EraRewards, AStoredEmptyListStartsFromTheFirstEraToLearnAndSaysSo) {
    files.Write("eraProgresses", R"({"eraProgresses":[]})");
    // Must exist before Start(): the line is logged during initialization, and the sink hears only
    // what is logged while it lives.
    testing::LogLines log;
    auto state = Start();
    EXPECT_EQ(state->FirstEraReward().Value(), (EraRewardVo{EEraType::Primal, 0, -1}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::app::LogLevel::Error);
    EXPECT_NE(log.lines[0].second.find("[EraRewardsState]"), std::string::npos);
}

// Era 4 is not among the fixture's eras to learn; a stored list is taken as it stands and not
// checked against them.
TEST_F(EraRewards, AStoredListIsMirroredFromItsFirstEntry) {
    files.Write("eraProgresses",
                R"({"eraProgresses":[{"eraType":4,"completedTasksCounter":6,"lastReceivedRewardIndex":1}]})");
    auto state = Start();
    EXPECT_EQ(state->EraType().Value(), EEraType::Medieval);
    EXPECT_EQ(state->CompletedTaskCount().Value(), 6);
    EXPECT_EQ(state->LastReceivedRewardIndex().Value(), 1);
}

// ---- era tasks

class EraTasks : public ::testing::Test {
  protected:
    // One task type alone has an icon, so the tests can see both a found icon and a null one.
    EraTasks() {
        data::Impls::EraTaskIconsDatabase::Data data;
        data.eraTaskIcons.push_back(data::EraTaskIconsVo{EEraTaskType::ToolUseBug, "bug-icon"});
        icons = std::make_unique<data::Impls::EraTaskIconsDatabase>(std::move(data));
    }
    std::unique_ptr<EraTaskState> Start() {
        auto state = std::make_unique<EraTaskState>(dao, technologies, *icons, files.crashChecker);
        state->Initialize();
        return state;
    }
    ProfileFolder files;
    EraTaskStateDao dao{files.folder, "eraTasks"};
    // Differs from the eras in the stored records (2), so a test can tell whether the era came
    // from the file or from here.
    testing::FixedTechnologies technologies{EEraType::Medieval};
    std::unique_ptr<data::Impls::EraTaskIconsDatabase> icons;
};

TEST_F(EraTasks, WithoutAFileTheRecordIsOfTheTechnologiesEraAndUnsaved) {
    auto state = Start();
    EXPECT_EQ(state->EraType(), EEraType::Medieval);
    EXPECT_EQ(state->EraTasks().Count(), 0u);
    files.Frames(3);
    EXPECT_FALSE(files.Has("eraTasks"));
}

// Stored entries carry no era of their own; each task takes the record's. Type 2 is ToolUseBug and
// finds its icon, type 5 has none in the database and gets null.
TEST_F(EraTasks, StoredTasksComeBackWithTheirIconsAndSaveOnEveryChange) {
    files.Write("eraTasks",
                R"({"eraType":2,"eraTasks":[{"type":2,"currentProgress":3,"state":1,"parameters":["a"]},)"
                R"({"type":5,"currentProgress":0,"state":0,"parameters":[]}]})");
    auto state = Start();
    ASSERT_EQ(state->EraTasks().Count(), 2u);
    const auto& bug = *state->EraTasks()[0];
    EXPECT_EQ(bug.Era(), EEraType::Agricultural);
    EXPECT_EQ(bug.State(), EBonusState::Available);
    ASSERT_NE(bug.Icon(), nullptr);
    EXPECT_EQ(*bug.Icon(), "bug-icon");
    EXPECT_EQ(state->EraTasks()[1]->Icon(), nullptr);
    files.Frames(2);  // loaded tasks schedule a save at once
    ASSERT_TRUE(files.Has("eraTasks"));
    // Changes go through the task, not the store: the store listens to the tasks it holds and
    // schedules the save itself.
    state->EraTasks()[1]->SetCurrentProgress(4);
    state->EraTasks()[1]->SetState(EBonusState::Completed);
    files.Frames(2);
    EXPECT_EQ(files.Read("eraTasks"),
              R"({"eraType":2,"eraTasks":[{"type":2,"currentProgress":3,"state":1,"parameters":["a"]},)"
              R"({"type":5,"currentProgress":4,"state":2,"parameters":[]}]})");
}

TEST_F(EraTasks, UpdatingTheEraWithoutNewTasksWritesTheNewEraAndNoTask) {
    files.Write("eraTasks",
                R"({"eraType":2,"eraTasks":[{"type":2,"currentProgress":3,"state":1,"parameters":[]}]})");
    auto state = Start();
    // Keeps the task alive after UpdateEra drops it from the list, so that it can still be changed
    // below.
    auto old = state->EraTasks()[0];
    state->UpdateEra(EEraType::EMedieval);
    files.Frames(2);
    EXPECT_EQ(files.Read("eraTasks"), R"({"eraType":3,"eraTasks":[]})");
    old->SetCurrentProgress(9);  // a task of the old era no longer saves
    EXPECT_FALSE(state->IsSavePending());
    // The added task is written without any further change to it: adding alone schedules the save.
    // SpawnPig is stored as 55.
    state->Add(std::make_shared<progression::EraTask>(EEraType::EMedieval, EEraTaskType::SpawnPig, 0,
                                                      EBonusState::NonAvailable, std::vector<std::string>{},
                                                      nullptr));
    files.Frames(2);
    EXPECT_EQ(files.Read("eraTasks"),
              R"({"eraType":3,"eraTasks":[{"type":55,"currentProgress":0,"state":0,"parameters":[]}]})");
}

// One undeclared value refuses the whole record: the era falls back to the technologies' Medieval
// although the file says 2, and the text is kept unchanged under .corrupt.
TEST_F(EraTasks, ATaskTypeOrBonusStateThatIsNotDeclaredSetsTheFileAside) {
    for (const char* text : {R"({"eraType":2,"eraTasks":[{"type":59}]})",
                             R"({"eraType":2,"eraTasks":[{"type":1,"state":3}]})"}) {
        SCOPED_TRACE(text);
        // Written anew in each round, since the previous round's file was moved away; the .corrupt
        // file must then hold this round's text.
        files.Write("eraTasks", text);
        testing::LogLines quiet;
        auto state = Start();
        EXPECT_EQ(state->EraTasks().Count(), 0u);
        EXPECT_EQ(state->EraType(), EEraType::Medieval);
        EXPECT_EQ(files.Read("eraTasks.corrupt"), text);
    }
}

// ---- achievements

class Achievements : public ::testing::Test {
  protected:
    std::unique_ptr<AchievementState> Start() {
        auto state = std::make_unique<AchievementState>(dao, files.crashChecker);
        state->Initialize();
        return state;
    }
    ProfileFolder files;
    AchievementStateDao dao{files.folder, "achievements"};
};

// Entries are not merged by type: both are Seeds, stored as 12, and each keeps its own level,
// progress and parameters in the file's order.
TEST_F(Achievements, TwoStoredEntriesOfOneTypeGiveTwoModels) {
    const std::string text =
        R"({"achievements":[{"type":12,"level":1,"currentProgress":5,"rewardedLevels":[0],"parameters":[],"isCompleted":false},)"
        R"({"type":12,"level":2,"currentProgress":0,"rewardedLevels":[],"parameters":["x"],"isCompleted":true}]})";
    files.Write("achievements", text);
    auto state = Start();
    ASSERT_EQ(state->Achievements().Count(), 2u);
    EXPECT_TRUE(state->HasAchievement(EAchievementType::Seeds));
    EXPECT_FALSE(state->HasAchievement(EAchievementType::Jackpot));
    EXPECT_EQ(state->Achievements()[1]->Level(), 2);
    files.Frames(2);
    EXPECT_EQ(files.Read("achievements"), text);  // written back as it was
}

TEST_F(Achievements, AnAddedAchievementAndItsChangesAreSaved) {
    auto state = Start();
    EXPECT_FALSE(state->IsSavePending());
    auto jackpot = std::make_shared<progression::Achievement>(
        EAchievementType::Jackpot, 0, 0, std::vector<std::int32_t>{}, std::vector<std::string>{}, false);
    state->Add(jackpot);
    files.Frames(2);
    // The test still shares the model it added, and changes made through it after the first save
    // must reach the file as well.
    jackpot->SetCurrentProgress(3);
    jackpot->AddRewardedLevel(0);
    files.Frames(2);
    EXPECT_EQ(
        files.Read("achievements"),
        R"({"achievements":[{"type":1,"level":0,"currentProgress":3,"rewardedLevels":[0],"parameters":[],"isCompleted":false}]})");
}

// Type 21 is outside the declared types, so the store starts empty and the file is set aside
// instead of being overwritten.
TEST_F(Achievements, AnAchievementTypeThatIsNotDeclaredSetsTheFileAside) {
    files.Write("achievements", R"({"achievements":[{"type":21}]})");
    testing::LogLines quiet;
    auto state = Start();
    EXPECT_EQ(state->Achievements().Count(), 0u);
    EXPECT_TRUE(files.Has("achievements.corrupt"));
}

}  // namespace
}  // namespace terrarch::persistence
