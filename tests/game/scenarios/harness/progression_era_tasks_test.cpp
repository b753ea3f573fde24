// What the era-task scenarios gather and size before the game starts: the tasks of one strategy up to the
// last era to learn, the fake era and its reward track, the parsed variables, the slot-machine and
// technology plans, and the data assets they load by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/technology_tables.hpp"
#include "game/scenarios/era_tasks/era_task_test.hpp"
#include "game/scenarios/era_tasks/rules.hpp"
#include "game/scenarios/harness/data_assets.hpp"

namespace terrarch::scenarios::era_tasks {
namespace {

using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;
using data::EraTaskExecuteSettings;

// The variables stay JSON text in the row; the tests turn them into typed values later with
// ParseEraTaskVariables.
EraTaskExecuteSettings Row(EEraTaskType type, EEraTaskStrategy strategy, std::string variables) {
    return {type, strategy, std::move(variables)};
}

// Four UseTool tasks spread over three eras, with one EarnCoins task between the first two, so a
// search has to filter by strategy and still keep the order. Wolf's count is a plain number and
// the others are quoted, which covers both forms. The tests below depend on these counts and on
// this order, so a new row changes their expected sizes.
std::vector<data::EraTaskVariablesVo> Eras() {
    return {
        {EEraType::Prehistoric,
         {Row(EEraTaskType::SpawnHuman, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":"3"})"),
          Row(EEraTaskType::EarnCoinsAmount, EEraTaskStrategy::EarnCoins, R"({"count":"100"})"),
          Row(EEraTaskType::SpawnPig, EEraTaskStrategy::UseTool, R"({"toolType":"Pig","count":"2"})")}},
        {EEraType::Primal,
         {Row(EEraTaskType::SpawnWolf, EEraTaskStrategy::UseTool, R"({"toolType":"Wolf","count":4})")}},
        {EEraType::Agricultural,
         {Row(EEraTaskType::UnitSpawnChicken, EEraTaskStrategy::UseTool,
              R"({"toolType":"Chicken","count":"5"})")}},
    };
}

TEST(EraTaskSelection, TasksOfLaterErasAreLeftOutAndTheRestGatheredInRowOrder) {
    const auto found = FindVariablesDesiredType(Eras(), EEraType::Primal, EEraTaskStrategy::UseTool);
    // Asserted, not just expected, because the lines below index into the result.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].type, EEraTaskType::SpawnHuman);
    EXPECT_EQ(found[1].type, EEraTaskType::SpawnPig);
    EXPECT_EQ(found[2].type, EEraTaskType::SpawnWolf);  // the last era to learn itself counts
    // parsed in the same order, quoted numbers and plain ones alike
    const auto variables = ParseEraTaskVariables<data::UseToolTaskVariable>(found);
    ASSERT_EQ(variables.size(), 3u);
    EXPECT_EQ(variables[0].ToolType(), data::EToolType::Human);
    EXPECT_EQ(variables[0].count, 3);
    EXPECT_EQ(variables[2].ToolType(), data::EToolType::Wolf);
    EXPECT_EQ(variables[2].count, 4);
    // The largest of the counts 3, 2 and 4, not their sum and not the first one.
    EXPECT_EQ(MaxCount(variables, "Scenario"), 4);
    // every era up to the last of the shipped tree
    EXPECT_EQ(FindVariablesDesiredType(Eras(), EEraType::MagicEpoch, EEraTaskStrategy::UseTool).size(), 4u);
    // Two and not three: the first era also has an EarnCoins task, which is of another strategy.
    EXPECT_EQ(FindVariablesDesiredType(Eras(), EEraType::Prehistoric, EEraTaskStrategy::UseTool).size(), 2u);
}

// Follows the gathered tasks through the two builders: first into one era row, then into the
// reward track made from that row.
TEST(EraTaskSelection, TheFakeEraIsOnePrehistoricRowWhoseRewardStepsPayTenCoinsAfterEveryTask) {
    const auto found = FindVariablesDesiredType(Eras(), EEraType::MagicEpoch, EEraTaskStrategy::UseTool);
    // Tasks taken from three different eras end up together under Prehistoric, whatever era they
    // came from.
    const std::vector<data::EraTaskVariablesVo> era{CreateNewEraTaskVariableForFirstEra(found)};
    EXPECT_EQ(era.front().era, EEraType::Prehistoric);
    EXPECT_EQ(era.front().eraTasks.size(), 4u);
    const auto track = CreateEraRewardVariables(era);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track.front().era, EEraType::Prehistoric);
    ASSERT_EQ(track.front().rewardRequirements.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& step = track.front().rewardRequirements[i];
        // The requirements run 1, 2, 3, 4, so each finished task reaches one more step. With four
        // tasks the whole track pays 4 x 10 = 40 coins.
        EXPECT_EQ(step.rewardRequirement, static_cast<int>(i) + 1);
        ASSERT_EQ(step.rewards.size(), 1u);
        EXPECT_EQ(step.rewards[0].rewardType, data::ERewardType::Currency);
        EXPECT_EQ(step.rewards[0].currencyRewardType, data::ECurrencyRewardType::Coin);
        EXPECT_EQ(step.rewards[0].value, 10);
    }
}

// Eras() has no SlotWin row, so an empty list passes through every helper in turn. Building the
// era, the track and the variables accepts it; only MaxCount refuses, since an empty list has no
// largest value.
TEST(EraTaskSelection, AStrategyWithoutTasksGivesAnEmptyEraATrackWithoutStepsAndNoLargestCount) {
    const auto found = FindVariablesDesiredType(Eras(), EEraType::MagicEpoch, EEraTaskStrategy::SlotWin);
    EXPECT_TRUE(found.empty());
    const std::vector<data::EraTaskVariablesVo> era{CreateNewEraTaskVariableForFirstEra(found)};
    const auto track = CreateEraRewardVariables(era);
    // The era still gets its entry in the track; it is the list of steps inside that is empty.
    ASSERT_EQ(track.size(), 1u);
    EXPECT_TRUE(track.front().rewardRequirements.empty());
    const auto variables = ParseEraTaskVariables<data::SlotWinTaskVariable>(found);
    EXPECT_TRUE(variables.empty());
    EXPECT_THROW(MaxCount(variables, "SlotWinEraTaskTest"), std::logic_error);
}

// Runs the selection on the shipped tables instead of the small ones from Eras().
TEST(EraTaskSelection, TheShippedDataGivesEveryStrategyATaskAndTheMissingAssetMessage) {
    const auto tasks = harness::LoadDataAsset<data::Impls::EraTaskDatabase>(kEraTaskDatabasePath);
    const auto trees =
        harness::LoadDataAsset<data::Impls::TechnologyTreeDatabase>(kTechnologyTreeDatabasePath);
    // Both pointers are dereferenced in the loop, so a table that did not load has to stop the
    // test here.
    ASSERT_TRUE(tasks);
    ASSERT_TRUE(trees);
    // Walks the strategies by number, from 0 to the enumerator named here. A strategy added after
    // that one is not covered until this bound is moved.
    for (int s = 0; s <= static_cast<int>(EEraTaskStrategy::ForceBuildingByInstrument); ++s) {
        const auto strategy = static_cast<EEraTaskStrategy>(s);
        // The cut-off is the last era of the shipped tree, so a strategy whose tasks all belong to
        // later eras fails here just like one without tasks.
        EXPECT_FALSE(FindVariablesDesiredType(tasks->EraTasks(), trees->LastEraToLearn(), strategy).empty())
            << core::EnumToString(strategy);
    }
    EXPECT_EQ(MissingDatabaseMessage("UseToolEraTaskStrategyTest", "EraTaskDatabase"),
              "[UseToolEraTaskStrategyTest] hasn't database of type EraTaskDatabase.");
}

TEST(EraTaskDataAssets, KnownPathsReadTheirTablesAndAPathWithoutAFileGivesNone) {
    // A known path gives the name of its table, while an unknown one gives no value instead of
    // throwing.
    EXPECT_EQ(harness::DataAssetTable("Settings/Game/Objects/Building/BuildingsAvailableByEraDatabase"),
              "buildings_available_by_era");
    EXPECT_EQ(harness::DataAssetTable("Settings/Game/Unknown"), std::nullopt);
    const auto empty = std::filesystem::temp_directory_path() / "terrarch_era_assets_empty";
    std::filesystem::create_directories(empty);
    // The path is known but the given folder has no file for it, which gives a null pointer and
    // not an exception.
    EXPECT_EQ(harness::LoadDataAsset<data::Impls::EraTaskDatabase>(kEraTaskDatabasePath, empty), nullptr);
    EXPECT_FALSE(harness::FindDataAssetFile("Settings/Game/Unknown").has_value());
    // a file there is read with the table's own reader: a broken one is an error, not an absence
    std::ofstream(empty / "technology_trees.json") << "{ not json";
    // The stream above is a temporary that closes at the end of its statement, so the broken text
    // is on disk before this load reads it.
    EXPECT_ANY_THROW(
        harness::LoadDataAsset<data::Impls::TechnologyTreeDatabase>(kTechnologyTreeDatabasePath, empty));
    std::filesystem::remove_all(empty);
}

TEST(EraTaskSlotRules, JackpotEnergySpendAndAutoSpinPlansFollowTheLargestTarget) {
    // The energy column is used in two ways: the cost of the spins for EarnCoinsRules, and the
    // energy to start with for SpendEnergyRules.
    struct Case {
        std::int32_t target, spins, energy;
    };
    // The rows fit one spin for each 2000000 coins, rounded up, at 20 energy a spin. A target of
    // 2000000 still needs one spin, and 2000001 needs two, so 40 energy.
    for (const Case& c : {Case{1, 1, 20}, Case{2000000, 1, 20}, Case{2000001, 2, 40}, Case{4000000, 2, 40}}) {
        EXPECT_EQ(EarnCoinsRules::Spins(c.target), c.spins) << c.target;
        EXPECT_EQ(EarnCoinsRules::Energy(EarnCoinsRules::Spins(c.target)), c.energy) << c.target;
    }
    // Here a spin covers 100 energy, again rounded up, and the start energy is 1000 plus 100 for
    // each spin: 101 gives 2 spins and 1200, 250 gives 3 and 1300.
    for (const Case& c : {Case{30, 1, 1100}, Case{100, 1, 1100}, Case{101, 2, 1200}, Case{250, 3, 1300}}) {
        EXPECT_EQ(SpendEnergyRules::Spins(c.target), c.spins) << c.target;
        EXPECT_EQ(SpendEnergyRules::StartEnergy(SpendEnergyRules::Spins(c.target)), c.energy) << c.target;
    }
    EXPECT_EQ(AutoSpinRules::StartEnergy(3), 9);
}

TEST(EraTaskSlotRules, EverySymbolButManaHasTheReelGroupThatWinsWithIt) {
    using data::EReelGroupType;
    using data::EReelSymbolType;
    // Each pair shares its name except Jackpot, which goes with SpinJackpot.
    const std::pair<EReelSymbolType, EReelGroupType> table[] = {
        {EReelSymbolType::CoinsSmall, EReelGroupType::Small},
        {EReelSymbolType::CoinsMedium, EReelGroupType::Medium},
        {EReelSymbolType::CoinsBig, EReelGroupType::Big},
        {EReelSymbolType::Extra1, EReelGroupType::Extra1},
        {EReelSymbolType::Extra2, EReelGroupType::Extra2},
        {EReelSymbolType::Jackpot, EReelGroupType::SpinJackpot},
    };
    for (const auto& [symbol, group] : table)
        EXPECT_EQ(GetReelGroupBySymbol(symbol, "SlotWinEraTaskTest"), group);
    // Caught by hand because the exact text matters too: the caller's name, then the symbol, then
    // the reason.
    try {
        GetReelGroupBySymbol(EReelSymbolType::Mana, "SlotWinEraTaskTest");
        // Reached only if the call returned. It records a failure without throwing, so the catch
        // below does not hide it.
        ADD_FAILURE() << "Mana has no reel group";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "SlotWinEraTaskTest Symbol Mana hasn't desired combination.");
    }
}

TEST(EraTaskTechnologyRules, AnAmountLearnsTheFirstRowsSkippingToolUnlocksAndAnnouncingEveryOtherStrategy) {
    using data::ETechnologyStrategyType;
    // Sets just the id and the kinds of strategy; everything else in the row keeps its default.
    auto tech = [](std::int32_t id, std::vector<ETechnologyStrategyType> kinds) {
        data::TechnologySettings row;
        row.id = data::TechnologyId{id};
        for (auto kind : kinds)
            row.strategies.push_back({kind, {}});
        return row;
    };
    const std::vector<data::TechnologySettings> rows{
        tech(1, {ETechnologyStrategyType::UnlockBuilding}),
        tech(2, {ETechnologyStrategyType::UnlockTool}),
        tech(3, {ETechnologyStrategyType::UnlockUnit, ETechnologyStrategyType::UnlockTool,
                 ETechnologyStrategyType::UnlockBuilding}),
        tech(4, {ETechnologyStrategyType::UnlockUnit}),
    };
    // The amount counts rows, not calls. The first three rows are taken: row 1 gives one call, row
    // 2 only unlocks a tool and gives none, and row 3 gives two, one for each strategy that is not
    // a tool unlock. That makes 1, 3, 3, and row 4 is not reached.
    const auto calls = LearnTechAmountCalls(rows, 3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], data::TechnologyId{1});
    EXPECT_EQ(calls[1], data::TechnologyId{3});
    EXPECT_EQ(calls[2], data::TechnologyId{3});
    EXPECT_TRUE(LearnTechAmountCalls(rows, 0).empty());
    // Asking for 5 of 4 rows is an error; the amount is not cut down to what is there.
    EXPECT_THROW(LearnTechAmountCalls(rows, 5), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::scenarios::era_tasks
