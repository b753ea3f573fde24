// The achievement service over the achievement state of a profile folder: what a first Classic start
// creates and hands over, Sandbox, saved achievements, the level targets, and the saved levels a data
// update lost.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/services/achievement_service.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/progression/achievement_test_support.hpp"
#include "tests/game/progression/technology_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EAchievementStrategyType;
using data::EAchievementType;
using persistence::EGameMode;

/// Each hand-over, as the strategy type and the achievement's type.
class RecordingAchievementStrategy final : public IAchievementStrategy {
  public:
    // The log is kept by reference and shared by all the recorders, so the hand-overs of different
    // strategies land in one list in the order they happened. It has to outlive them.
    RecordingAchievementStrategy(EAchievementStrategyType type,
                                 std::vector<std::pair<EAchievementStrategyType, EAchievementType>>& log)
        : type_(type), log_(log) {}
    EAchievementStrategyType Type() const override { return type_; }
    void Initialize(const std::shared_ptr<Achievement>& achievement) override {
        log_.emplace_back(type_, achievement->Type());
    }
    // The 1000 marks the answer as coming from a recorder: level 2 gives 1002, which cannot be
    // mistaken for the small counts of the tables used here.
    std::int32_t GetTotalValue(EAchievementType, int level) override { return 1000 + level; }

  private:
    EAchievementStrategyType type_;
    std::vector<std::pair<EAchievementStrategyType, EAchievementType>>& log_;
};

/// The achievement state over a folder of its own, and the service over a table and strategies.
struct Achievements : ::testing::Test {
    // Builds one recorder for each strategy type from 0 to 19 that HasAchievementStrategy accepts.
    // A type it refuses gets none, which the last test relies on.
    Achievements() {
        for (int t = 0; t < 20; ++t) {
            const auto type = static_cast<EAchievementStrategyType>(t);
            if (data::HasAchievementStrategy(type))
                recording.push_back(std::make_unique<RecordingAchievementStrategy>(type, handed));
        }
    }
    // The pointers do not own anything: the recorders stay with the fixture, so the list is valid
    // for as long as the fixture is.
    std::vector<IAchievementStrategy*> Recording() const {
        std::vector<IAchievementStrategy*> list;
        for (const auto& s : recording)
            list.push_back(s.get());
        return list;
    }
    /// Loads the state and starts the service in `mode`.
    std::unique_ptr<Impls::AchievementService> Start(data::IAchievementDatabase& table,
                                                     std::vector<IAchievementStrategy*> strategies,
                                                     EGameMode mode = EGameMode::Classic) {
        // The mode is set before the service starts because Initialize acts on it: Classic adds
        // and hands over achievements, Sandbox does neither.
        modes.SetGameMode(mode);
        state = std::make_unique<persistence::AchievementState>(dao, files.crashChecker);
        // The state loads the profile file here, so a test must call files.Write before Start.
        // Loading also has to precede the service's Initialize, which adds only the achievements
        // that the loaded state lacks.
        state->Initialize();
        auto service =
            std::make_unique<Impls::AchievementService>(table, *state, std::move(strategies), modes);
        service->Initialize();
        // The caller owns the service, while the state it works on belongs to the fixture. As a
        // local of the test, the service is destroyed before that state.
        return service;
    }
    std::vector<EAchievementType> Types() const {
        std::vector<EAchievementType> types;
        for (const auto& a : state->Achievements())
            types.push_back(a->Type());
        return types;
    }
    // Gives null when the type is absent, so a test that is not certain of the type has to check
    // before using the result.
    std::shared_ptr<Achievement> Find(EAchievementType type) const {
        for (const auto& a : state->Achievements())
            if (a->Type() == type) return a;
        return nullptr;
    }

    // The member order matters: `dao` is built from files.folder, so `files` must come first, and
    // the state made later uses both.
    persistence::testing::ProfileFolder files;
    persistence::AchievementStateDao dao{files.folder, "achievements"};
    persistence::GameModeService modes;
    std::unique_ptr<persistence::AchievementState> state;
    std::unique_ptr<data::Impls::AchievementDatabase> shipped =
        testing::Shipped<data::Impls::AchievementDatabase>();
    // Declared before `recording`, so the log is destroyed after the recorders that refer to it.
    std::vector<std::pair<EAchievementStrategyType, EAchievementType>> handed;
    std::vector<std::unique_ptr<RecordingAchievementStrategy>> recording;
};

TEST_F(Achievements, AFirstClassicStartAddsEveryRowAtLevelZeroAndHandsEachToItsStrategy) {
    const auto service = Start(*shipped, Recording());
    // The types run from 0 to 20, one achievement for each. An ASSERT, since the loop below looks
    // up every one of them.
    ASSERT_EQ(state->Achievements().Count(), 21u);
    std::vector<std::pair<EAchievementStrategyType, EAchievementType>> expected;
    for (int t = 0; t < 21; ++t) {
        const auto type = static_cast<EAchievementType>(t);
        const std::shared_ptr<Achievement> a = Find(type);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Level(), 0);
        EXPECT_EQ(a->CurrentProgress(), 0);
        EXPECT_FALSE(a->IsCompleted());
        // The expected strategy is read from the level 0 row, as each achievement has just been
        // created at that level.
        expected.emplace_back(shipped->GetLevel(type, 0).strategyType, type);
    }
    EXPECT_EQ(handed, expected) << "in the state's order, which is the rows' on a first start";
    EXPECT_EQ(service->GetTotalValue(EAchievementType::Technologies, 2), 1002)
        << "asked of the level's strategy";
    // The file is looked for only after two frames have run, as the test itself never asks for a
    // save.
    files.Frames(2);
    EXPECT_TRUE(files.Has("achievements"));
}

TEST_F(Achievements, SandboxLeavesTheStateAloneAndHandsNothingOver) {
    // Table and recorders are the same as in the first Classic start, so the mode alone accounts
    // for the empty state.
    const auto service = Start(*shipped, Recording(), EGameMode::Sandbox);
    EXPECT_EQ(state->Achievements().Count(), 0u);
    EXPECT_TRUE(handed.empty());
}

TEST_F(Achievements, SavedAchievementsComeFirstInFileOrderThenTheMissingOnes) {
    // Type 20 is written before type 5, so the order of the file can be told apart from the order
    // of the types.
    files.Write(
        "achievements",
        R"({"achievements":[{"type":20,"level":0,"currentProgress":0,"rewardedLevels":[],"parameters":[],)"
        R"("isCompleted":true},{"type":5,"level":2,"currentProgress":30,"rewardedLevels":[1],)"
        R"("parameters":[],"isCompleted":false}]})");
    const auto service = Start(*shipped, Recording());
    const std::vector<EAchievementType> types = Types();
    // Two saved and 19 added make 21: the saved types are not added a second time.
    ASSERT_EQ(types.size(), 21u);
    EXPECT_EQ(types[0], EAchievementType::Twitter);
    EXPECT_EQ(types[1], EAchievementType::Technologies);
    EXPECT_EQ(types[2], EAchievementType::DevelopmentNewEra);
    EXPECT_EQ(handed[0], std::pair(EAchievementStrategyType::TransferToSocial, EAchievementType::Twitter))
        << "a completed one is handed over too; its strategy ignores it";
    // The saved progress of 30 survives the start; only added achievements begin at 0.
    EXPECT_EQ(Find(EAchievementType::Technologies)->CurrentProgress(), 30);
}

TEST_F(Achievements, TheTargetOfACompletedAchievementIsItsLastLevels) {
    auto table = testing::Shipped<data::Impls::AchievementDatabase>();
    engine::di::SignalBus bus;
    // The signal is declared before the real strategies are built over this bus.
    bus.DeclareSignal<core::SignalCoinChange>();
    auto objects = testing::Shipped<data::Impls::ObjectParametersDatabase>();
    testing::AllAchievementStrategies all(*table, bus, *objects);
    files.Write("achievements",
                R"({"achievements":[{"type":5,"level":3,"currentProgress":80,"rewardedLevels":[],)"
                R"("parameters":[],"isCompleted":true}]})");
    const auto service = Start(*table, all.List());
    const std::shared_ptr<Achievement> done = Find(EAchievementType::Technologies);
    // Technologies ends at level 3, whose target is 76. The saved progress of 80 is already past
    // it, so a result of 76 shows that the target comes from the level and not from the progress.
    // Real strategies are used because a recorder would answer 1003.
    EXPECT_EQ(service->GetTotalValue(done->Type(), done->Level()), 76);
}

TEST_F(Achievements, ASavedLevelWithoutARowCompletesAtTheLastLevelAndLostWaitingLevelsAreDropped) {
    // the table lost levels the profile reached: the shipped Technologies has levels 0 to 3
    files.Write("achievements",
                R"({"achievements":[{"type":5,"level":9,"currentProgress":80,"rewardedLevels":[1,7,2,-1],)"
                R"("parameters":[],"isCompleted":false},{"type":4,"level":1,"currentProgress":700,)"
                R"("rewardedLevels":[0,5],"parameters":[],"isCompleted":false}]})");
    // In place before Start, since the repairs are logged while the service initializes.
    persistence::testing::LogLines log;
    const auto service = Start(*shipped, Recording());
    const std::shared_ptr<Achievement> technologies = Find(EAchievementType::Technologies);
    // Level 9 has no row, so the achievement is brought down to 3, the last level there is, and
    // marked as completed although the file says false.
    EXPECT_EQ(technologies->Level(), 3);
    EXPECT_TRUE(technologies->IsCompleted());
    // Of the waiting levels 1, 7, 2 and -1, those outside 0 to 3 are dropped: 7 is above the range
    // and -1 below it. The others keep their order.
    EXPECT_EQ(technologies->RewardedLevels(), (std::vector<std::int32_t>{1, 2}));
    // The repair changes the level, not the progress collected.
    EXPECT_EQ(technologies->CurrentProgress(), 80);
    const std::shared_ptr<Achievement> coins = Find(EAchievementType::CoinsEarning);
    EXPECT_EQ(coins->Level(), 1) << "a level that still has its row stays";
    EXPECT_FALSE(coins->IsCompleted());
    // The waiting levels are checked even when the achievement's own level is fine: 5 goes, 0
    // stays.
    EXPECT_EQ(coins->RewardedLevels(), std::vector<std::int32_t>{0});
    int errors = 0;
    // rfind with position 0 matches only at the start of the line, so errors logged by other
    // classes are left out of the count.
    for (const auto& [level, line] : log.lines)
        if (level == engine::app::LogLevel::Error && line.rfind("[AchievementService]", 0) == 0) ++errors;
    EXPECT_EQ(errors, 4);  // the level, two waiting levels of Technologies, one of CoinsEarning
    EXPECT_EQ(handed.size(), 21u) << "the start goes on";
    files.Frames(2);
    // No other achievement can supply this text: CoinsEarning stays at level 1 and the added ones
    // are at 0.
    EXPECT_NE(files.Read("achievements")->find(R"("level":3)"), std::string::npos) << "the repair is saved";
}

TEST_F(Achievements, ALevelNoStrategyCountsHasItsOwnCountAsItsTarget) {
    // One achievement with two levels, each of a strategy type for which the fixture has no
    // recorder. The counts are given as strings in the parameters.
    auto table = testing::MakeAchievements(
        {{{EAchievementStrategyType::Elementals, R"({"count":"7"})"},
          {EAchievementStrategyType::ProductionResourcesByEnt, R"({"count":"12"})"}}});
    const auto service = Start(*table, Recording());
    // A recorder would have answered 1000 and 1001. The 7 and 12 are the levels' own counts, read
    // as numbers, so a level without a strategy still has a usable target.
    EXPECT_EQ(service->GetTotalValue(EAchievementType::DevelopmentNewEra, 0), 7);
    EXPECT_EQ(service->GetTotalValue(EAchievementType::DevelopmentNewEra, 1), 12);
    EXPECT_TRUE(handed.empty()) << "no strategy tracks it";
}

}  // namespace
}  // namespace terrarch::progression
