// The wrapping database fakes: the achievement target written into the shared record, the brain actions
// without one action, the unit rows without hunger, and the production table they get at every binding.
#include "game/scenarios/harness/fakes_databases.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/container.hpp"
#include "game/core/bind_extensions.hpp"
#include "game/data/database_set.hpp"

namespace terrarch::scenarios::harness {
namespace {

using data::EAchievementType;

// Checks fakes that either wrap a production table, handed over with SetWrapped, or build their
// own from rows. The same question is put to the fake and to the production object, and addresses
// are compared as well as values, since only an address tells a shared record from an equal copy.
// Achievement tests use the two helper rows, the action and binding tests use small hand-written
// tables, and the hunger test walks the default data folder. The last test goes through the static
// substitute registry, which it clears at both ends because that state outlives a test.
data::AchievementLevel LevelOf(data::EAchievementStrategyType strategy, const char* json) {
    data::AchievementLevel level;
    level.strategyType = strategy;
    level.variablesJson = json;
    return level;
}

/// Row 0 counts slime divisions (5, then 7); row 1 is an era goal without a count.
std::vector<data::AchievementVariablesVo> AchievementRows() {
    using S = data::EAchievementStrategyType;
    // Each row sits at the index equal to its type's number, and a level is its index in levels:
    // type 0, level 1 is the record with count 7.
    std::vector<data::AchievementVariablesVo> rows(2);
    rows[0].type = static_cast<EAchievementType>(0);
    rows[0].levels = {LevelOf(S::SlimeDivide, R"({"count":5})"), LevelOf(S::SlimeDivide, R"({"count":7})")};
    rows[1].type = static_cast<EAchievementType>(1);
    rows[1].levels = {LevelOf(S::NewEraDevelopment, R"({"eraType":"Primal"})")};
    return rows;
}

TEST(FakesDatabases, ACountSetOnALevelIsSeenThroughTheSharedRecordOnly) {
    const auto slime = static_cast<EAchievementType>(0);
    data::Impls::AchievementDatabase production(data::Impls::AchievementDatabase::Data{AchievementRows()});
    // a reader that took the record before the change sees it too
    auto before = production.GetVariablesByType<data::SlimeDivideAchievementVariable>(slime, 0);
    Mock::AchievementDatabase fake;
    fake.SetWrapped(production);

    // Level 0 goes from 5 to 1 through the fake, while the readers below are the production table
    // and a pointer taken earlier.
    fake.SetCountInVariablesByType<data::SlimeDivideAchievementVariable>(slime, 0, 1);

    EXPECT_EQ(before->Count(), 1);
    EXPECT_EQ(production.GetVariablesByType<data::IVariable>(slime, 0)->Count(), 1);
    // Equal counts would also pass with a copy; the equal address proves the fake hands out
    // production's own record.
    EXPECT_EQ(fake.GetVariablesByType<data::SlimeDivideAchievementVariable>(slime, 0).get(), before.get());
    // The neighbouring level keeps its 7, so the write touches one level and not the whole type.
    EXPECT_EQ(production.GetVariablesByType<data::SlimeDivideAchievementVariable>(slime, 1)->Count(), 7);
}

TEST(FakesDatabases, AClassWithoutACountChangesNothing) {
    const auto era = static_cast<EAchievementType>(1);
    Mock::AchievementDatabase fake(AchievementRows());
    // The 9 is dropped without an error: the era text stays and Count() still answers 1.
    fake.SetCountInVariablesByType<data::NewEraDevelopmentAchievementVariables>(era, 0, 9);
    auto record = fake.GetVariablesByType<data::NewEraDevelopmentAchievementVariables>(era, 0);
    EXPECT_EQ(record->eraType, "Primal");
    EXPECT_EQ(record->Count(), 1);
    // the rows constructor's own table answers like the production one
    EXPECT_EQ(fake.Achievements().size(), 2U);
    // Type 0 has two levels, so level 0 has a successor and level 1 is the last.
    EXPECT_TRUE(fake.HasNextLevel(static_cast<EAchievementType>(0), 0));
    EXPECT_FALSE(fake.HasNextLevel(static_cast<EAchievementType>(0), 1));
}

TEST(FakesDatabases, AWritableRecordOfAnotherClassIsRefused) {
    const auto slime = static_cast<EAchievementType>(0);
    data::Impls::AchievementDatabase production(data::Impls::AchievementDatabase::Data{AchievementRows()});
    (void)production.GetVariablesByType<data::SlimeDivideAchievementVariable>(slime, 0);
    EXPECT_THROW((void)production.GetWritableVariablesByType<data::CoinEarnAchievementVariable>(slime, 0),
                 data::InvalidCastError);
    // Even the common interface is refused here, although plain reading through IVariable works: a
    // writable request has to name the record's own class.
    EXPECT_THROW((void)production.GetWritableVariablesByType<data::IVariable>(slime, 0), data::InvalidCastError);
}

class ListedActions final : public data::IBrainActionsDatabase {
  public:
    // Returns references to the public lists, so a test can compare addresses and see whether the
    // source was changed.
    const std::vector<data::EActionType>& GetActionTypes(data::EObjectType type) const override {
        return type == data::EObjectType::None ? plain : withEating;
    }
    // Eating stands twice so that removing the first one gives a different result from removing
    // both.
    std::vector<data::EActionType> withEating{data::EActionType::Eating, data::EActionType::HarvestTree,
                                              data::EActionType::Eating};
    std::vector<data::EActionType> plain{data::EActionType::HarvestTree, data::EActionType::SelfDefence};
};

TEST(FakesDatabases, TheBrainActionsLoseTheFirstExcludedActionIntoANewList) {
    ListedActions production;
    Mock::BrainActionDatabase fake(data::EActionType::Eating);
    fake.SetWrapped(production);
    // The number 200 only has to differ from None, which selects the list with Eating.
    const auto& withEating = fake.GetActionTypes(static_cast<data::EObjectType>(200));
    EXPECT_EQ(withEating, (std::vector{data::EActionType::HarvestTree, data::EActionType::Eating}));
    EXPECT_EQ(production.withEating.size(), 3U);
    const auto& plain = fake.GetActionTypes(data::EObjectType::None);
    EXPECT_EQ(plain, production.plain);
    // With nothing to remove the content is equal, yet the caller still gets a separate list.
    EXPECT_NE(&plain, &production.plain);
}

TEST(FakesDatabases, EveryUnitRowIsANewCopyWithoutHunger) {
    auto tables = data::StaticDatabases::Load(data::DefaultDataFolder());
    tables->InitializeAll();
    const data::IUnitSettingsDatabase& production = *tables->unitSettings;
    Mock::UnitSettingDatabase fake;
    fake.SetWrapped(*tables->unitSettings);
    int checked = 0;
    for (const data::UnitSettingVo& row : tables->unitSettings->GetData().settings) {
        const data::UnitSettingVo* first = fake.Get(row.type);
        // The first pointer is read further down, after this second call, so an earlier copy must
        // stay alive when a new one is made.
        const data::UnitSettingVo* second = fake.Get(row.type);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        EXPECT_NE(first, production.Get(row.type));
        EXPECT_EQ(first->moveType, row.moveType);
        EXPECT_EQ(first->maxIdleTime, row.maxIdleTime);
        // Stops here on a size mismatch, as the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(first->levels.size(), row.levels.size());
        for (std::size_t i = 0; i < row.levels.size(); ++i) {
            EXPECT_EQ(first->levels[i].hungry, -1);
            EXPECT_EQ(first->levels[i].speed, row.levels[i].speed);
            // Only the row from Get hides hunger; GetParameters still passes on the production
            // value.
            EXPECT_EQ(fake.GetParameters(row.type, static_cast<int>(i)).hungry, row.levels[i].hungry);
        }
        ++checked;
    }
    // An empty table would skip the loop and pass without checking a single row.
    EXPECT_GT(checked, 0);
}

/// A unit table that counts its initialisations.
class CountingUnits final : public data::IUnitSettingsDatabase {
  public:
    void Initialize() override { ++initialized; }
    // Hands out the address of the one row, so a later edit of that row shows in the next read.
    const data::UnitSettingVo* Get(data::EObjectType) const override { return &row; }
    data::UnitLevelParametersVo GetParameters(data::EObjectType, int) const override { return {}; }
    int initialized = 0;
    data::UnitSettingVo row{data::EObjectType::None, {}, {}, {}, {}, 1, 2, {{3.0F, 4}}};
};

TEST(FakesDatabases, ABindingHandsTheFakeTheProductionTableWhichAloneIsInitialised) {
    core::ResourceSubstitute::Clear();
    auto fake = std::make_shared<Mock::UnitSettingDatabase>();
    // Registered under the interface before the binding below, which is then expected to resolve
    // to the fake instead of the table it is given.
    core::ResourceSubstitute::AddSubstitute<data::IUnitSettingsDatabase>(fake);
    // Table and container end with each round while the fake lives on, so it has to be given the
    // new table at each binding.
    for (int binding = 0; binding < 2; ++binding) {
        CountingUnits production;
        engine::di::Container c;
        core::BindDatabase<data::IUnitSettingsDatabase>(c, production);
        c.Start();
        EXPECT_EQ(&c.Resolve<data::IUnitSettingsDatabase>(), fake.get());
        EXPECT_EQ(production.initialized, 1);
        // the fake reads the table of this binding, not the one of the binding before
        EXPECT_EQ(fake->Get(data::EObjectType::None)->levels.at(0).speed, 3.0F);
        // The first round ends at 5, and the second starts from a fresh 3 before it becomes 6. A
        // fake still tied to the first table could not show that 3.
        production.row.levels[0].speed = 5.0F + static_cast<float>(binding);
        EXPECT_EQ(fake->Get(data::EObjectType::None)->levels.at(0).speed, 5.0F + static_cast<float>(binding));
    }
    core::ResourceSubstitute::Clear();
}

}  // namespace
}  // namespace terrarch::scenarios::harness
