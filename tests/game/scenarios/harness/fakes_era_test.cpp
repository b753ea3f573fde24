// The era fakes: the production era-task table over a scenario's rows, variables and faults included, and
// the era-reward rows with their missing-era error.
#include "game/scenarios/harness/fakes_era.hpp"

#include <gtest/gtest.h>

namespace terrarch::scenarios::harness {
namespace {

using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;

TEST(EraFakes, TheEraTaskFakeAnswersWithTheProductionTableOverItsRows) {
    Mock::EraTaskDatabase db({
        {EEraType::Prehistoric,
         {{EEraTaskType::SpawnHuman, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":"3"})"},
          {EEraTaskType::EarnCoinsAmount, EEraTaskStrategy::EarnCoins, R"({"count":"100"})"}}},
        {EEraType::Primal,
         {{EEraTaskType::SpawnWolf, EEraTaskStrategy::UseTool, R"({"toolType":"Wolf","count":"1"})"}}},
    });
    EXPECT_EQ(db.EraTasks().size(), 2u);
    EXPECT_EQ(db.GetCountTasksByEra(EEraType::Prehistoric), 2);
    EXPECT_EQ(db.GetByEra(EEraType::Primal).front().type, EEraTaskType::SpawnWolf);
    EXPECT_EQ(db.GetByEraAndType(EEraType::Prehistoric, EEraTaskType::EarnCoinsAmount).taskStrategy,
              EEraTaskStrategy::EarnCoins);
    const auto tool = db.GetVariablesByEraAndType<data::UseToolTaskVariable>(EEraType::Prehistoric,
                                                                             EEraTaskType::SpawnHuman);
    EXPECT_EQ(tool.ToolType(), data::EToolType::Human);
    EXPECT_EQ(tool.count, 3);
    // the production cache's faults come through: another record type for a parsed task
    EXPECT_THROW(db.GetVariablesByEraAndType<data::EarnCoinsTaskVariable>(EEraType::Prehistoric,
                                                                          EEraTaskType::SpawnHuman),
                 data::InvalidCastError);
    // rows must stand at their era's position, as in the shipped table
    EXPECT_THROW(Mock::EraTaskDatabase({{EEraType::Primal, {}}}), std::logic_error);
}

TEST(EraFakes, TheEraRewardFakeAnswersTheFirstRowOfAnEraAndNamesAMissingOne) {
    Mock::EraRewardsDatabase db(
        {{EEraType::Prehistoric, {{1, {}}}}, {EEraType::Prehistoric, {{1, {}}, {2, {}}}}});
    EXPECT_EQ(db.EraRewards().size(), 2u);
    EXPECT_EQ(db.GetByEra(EEraType::Prehistoric).rewardRequirements.size(), 1u);
    try {
        db.GetByEra(EEraType::Primal);
        ADD_FAILURE() << "Primal has no row";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "EraRewardsDatabase Doesn't exist eraTaskBar with type: Primal");
    }
}

}  // namespace
}  // namespace terrarch::scenarios::harness
