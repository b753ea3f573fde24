// The era-task tables: rows by era, the task searches and their messages, variables parsed once and
// copied out (or lent), the variables records' getters, task icons and reward steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/era_task_database.hpp"

namespace terrarch::data {
namespace {

using Impls::EraTaskDatabase;
using testing::StrEq;
using testing::ThrowsMessage;

// Builds a small set of era tasks and checks the table made from it: searches by era and by task
// type, variables parsed on request and then cached, and the error each bad request raises. The
// database tests start from these rows and build their own database, so a cache filled or a table
// replaced in one can't reach another. Variables can be asked for only after Initialize, which
// also checks that each row stands at its era. The closing tests need no such rows: they check the
// variables records, the icons and the rewards directly.
std::vector<EraTaskVariablesVo> Rows() {
    std::vector<EraTaskVariablesVo> rows;
    // One row per era, in the order of the enumeration's members. Initialize refuses rows in
    // another order, so sorting or skipping members here would break the tests that call it.
    for (const auto& m : kEnumInfo<EEraType>.members)
        rows.push_back({m.value, {}});
    // Each task serves a case: the two SpawnHuman rows show which duplicate answers, SpawnPig
    // yields no variables, and the SpawnWolf text stops in the middle of its JSON. Initialize
    // still accepts them all, because the texts are parsed only when asked for.
    rows[0].eraTasks = {
        {EEraTaskType::SpawnHuman, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":"3"})"},
        {EEraTaskType::EarnCoinsAmount, EEraTaskStrategy::EarnCoins, R"({"count":100})"},
        {EEraTaskType::SpawnHuman, EEraTaskStrategy::UseTool, R"({"toolType":"Wolf","count":"9"})"},
        {EEraTaskType::SpawnPig, EEraTaskStrategy::UseTool, ""},
        {EEraTaskType::SpawnWolf, EEraTaskStrategy::UseTool, R"({"toolType":"Wolf","count":)"},
    };
    return rows;
}

TEST(EraTaskDatabase, RowsAreReadByEraAndSearchedByType) {
    EraTaskDatabase db({Rows()});
    db.Initialize();
    // Duplicates are counted as they stand: the two SpawnHuman rows make this 5, not 4.
    EXPECT_EQ(db.GetCountTasksByEra(EEraType::Prehistoric), 5);
    EXPECT_EQ(db.GetCountTasksByEra(EEraType::Primal), 0);
    EXPECT_TRUE(db.GetByEra(EEraType::MagicEpoch).empty());
    // The search stops at the first SpawnHuman row, so the later one with Wolf and 9 is not
    // reached.
    EXPECT_EQ(db.GetByEraAndType(EEraType::Prehistoric, EEraTaskType::SpawnHuman).variables,
              R"({"toolType":"Human","count":"3"})");
    // Primal has a row but no tasks, so the era is found and the error names the task type
    // instead.
    EXPECT_THAT(
        [&] { db.GetByEraAndType(EEraType::Primal, EEraTaskType::SpawnHuman); },
        ThrowsMessage<std::runtime_error>(StrEq("[EraTaskDatabase] Cannot find task with type SpawnHuman")));

    // Without its last row the table has no MagicEpoch at all, and the error now names the era.
    auto rows = Rows();
    rows.pop_back();
    db.SetEraTasks(rows);
    EXPECT_THAT(
        [&] { db.GetByEraAndType(EEraType::MagicEpoch, EEraTaskType::SpawnHuman); },
        ThrowsMessage<std::runtime_error>(StrEq("[EraTaskDatabase] Cannot find era with type MagicEpoch")));
    // The same missing era gives a different exception here. std::out_of_range is a logic_error,
    // so a handler for the runtime_error above would not catch it.
    EXPECT_THROW(db.GetByEra(EEraType::MagicEpoch), std::out_of_range);
}

TEST(EraTaskDatabase, VariablesAreParsedOnceAndCopiedOut) {
    EraTaskDatabase db({Rows()});
    db.Initialize();
    auto first =
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
    // The text holds the tool as a name and the count as "3"; the getters give the enumerator and
    // the number.
    EXPECT_EQ(first.ToolType(), EToolType::Human);
    EXPECT_EQ(first.Count(), 3);
    first.count = 99;  // the caller's own copy
    const auto& kept =
        db.GetVariablesRefByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
    EXPECT_EQ(kept.Count(), 3);
    // Addresses are compared because a second parse would give equal contents at another place.
    EXPECT_EQ(&kept,  // the table's own record, the same on every request
              &db.GetVariablesRefByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman));
    // the table's text changes, but the cached record answers
    auto rows = Rows();
    rows[0].eraTasks[0].variables = R"({"toolType":"Bear","count":"1"})";
    db.SetEraTasks(rows);
    const auto second =
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
    EXPECT_EQ(second.ToolType(), EToolType::Human);
    EXPECT_EQ(second.Count(), 3);
    // The cached record was parsed as UseToolTaskVariable. Asking for it as another type throws;
    // it is not parsed again to suit the caller.
    EXPECT_THROW(
        db.GetVariablesByEraAndType<EarnCoinsTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman),
        InvalidCastError);
    db.Initialize();  // empties the cache
    // Only now does the text set through SetEraTasks count: replacing rows must be followed by
    // Initialize, or the old variables keep answering.
    EXPECT_EQ(
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman)
            .ToolType(),
        EToolType::Bear);
}

TEST(EraTaskDatabase, FaultsOfVariablesRequests) {
    EraTaskDatabase db({Rows()});
    // The rows were already given to the constructor, yet variables are refused until Initialize
    // has run.
    EXPECT_THAT(
        [&] {
            db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
        },
        ThrowsMessage<std::logic_error>(
            StrEq("[EraTaskDatabase] Variables were asked for before Initialize")));
    db.Initialize();
    // A task type missing from the era throws std::out_of_range here, while GetByEraAndType
    // reports the same miss as a runtime_error.
    EXPECT_THROW(
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnBear),
        std::out_of_range);
    // The task exists, so this is not a miss: the error names both the task and its era.
    EXPECT_THAT(
        [&] {
            db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnPig);
        },
        ThrowsMessage<std::logic_error>(
            StrEq("[EraTaskDatabase] Task SpawnPig of era Prehistoric has no variables")));
    EXPECT_THROW(
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnWolf),
        DataError);
    // Asked twice on purpose: if the failed parse left a half-filled record in the cache, this
    // second request would return it.
    EXPECT_THROW(
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnWolf),
        DataError);  // a failed parse keeps nothing
}

TEST(EraTaskDatabase, RowsOutOfEraOrderAreRefusedWhenRead) {
    auto rows = Rows();
    std::swap(rows[0], rows[2]);  // Agricultural first, Prehistoric with its tasks third
    EraTaskDatabase db({rows});
    // Rows 0 and 2 are both misplaced, and the message reports the first of them.
    EXPECT_THAT([&] { db.Initialize(); }, ThrowsMessage<std::logic_error>(
                                              StrEq("[EraTaskDatabase] Row 0 holds the era Agricultural; "
                                                    "each era's row must stand at the position of its era")));
    // A failed Initialize must leave the table closed. With lookups by position, Prehistoric would
    // otherwise be answered from the Agricultural row.
    EXPECT_THROW(
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman),
        std::logic_error);  // never initialized: no variables of another era's row

    rows = Rows();
    rows.resize(3);  // fewer rows than eras is fine while each stands at its era
    // The same database recovers from the refused rows once good ones are set and Initialize runs
    // again.
    db.SetEraTasks(rows);
    db.Initialize();
    EXPECT_EQ(
        db.GetVariablesByEraAndType<UseToolTaskVariable>(EEraType::Prehistoric, EEraTaskType::SpawnHuman)
            .Count(),
        3);
}

TEST(EraTaskVariables, GettersReadNamesAsTheyAreAsked) {
    const UseToolTaskVariable built(EToolType::Meteorite, 4);
    // The constructor stores the tool as its name, the same form that JSON fills, so the getter
    // has one source to read.
    EXPECT_EQ(built.toolType, "Meteorite");
    EXPECT_EQ(built.ToolType(), EToolType::Meteorite);
    const UnitHasEffectTaskVariable effects(EObjectType::Chicken, {EEffectType::Blessing}, 1);
    // Unlike toolType above, the effects given to the constructor are not written to the text
    // field, yet the getter returns them. Code that reads effectTypes directly would miss them.
    EXPECT_TRUE(effects.effectTypes.empty());
    EXPECT_EQ(effects.EffectTypes(), std::vector<EEffectType>{EEffectType::Blessing});

    // Sets the text on a fresh record and returns what the getter makes of it, so each case below
    // is independent.
    auto list = [](const char* text) {
        TechLearnDesiredTechnologiesTaskVariable v;
        v.technologyType = text;
        return v.TechnologyType();
    };
    using T = ETechnologyType;
    EXPECT_EQ(list("Warrior1,Archer1"), (std::vector<T>{T::Warrior1, T::Archer1}));
    // An empty piece between commas becomes None and keeps its place, so the list has three
    // entries, not two.
    EXPECT_EQ(list("Warrior1,,Archer1"), (std::vector<T>{T::Warrior1, T::None, T::Archer1}));
    EXPECT_EQ(list(""), std::vector<T>{T::None});
    EXPECT_EQ(list(" Laser , Ent"), (std::vector<T>{T::Laser, T::Ent}));
    // An unknown name is found only when the getter runs, and it raises std::invalid_argument, not
    // the DataError of a failed JSON read.
    EXPECT_THROW(list("Warrior1,Wizard"), std::invalid_argument);

    UseToolOnSquareTaskVariable square;
    square.toolType = "Fire";
    EXPECT_EQ(square.ToolType(), EToolType::Fire);
    square.toolType = "Freezing";  // read anew each time
    EXPECT_EQ(square.ToolType(), EToolType::Freezing);
    EXPECT_FALSE(square.GetTranslation().has_value());
    // Variables are read leniently: level comes as text and count as a number, and the unknown key
    // is passed over.
    const auto parsed = JsonDeserialize<SettlementProduceUnitTaskVariable>(
        R"({"objectType":"HumanWizard","level":"1","count":2,"extra":1})");
    EXPECT_EQ(parsed->ObjectType(), EObjectType::HumanWizard);
    EXPECT_EQ(parsed->Level(), 1);
    EXPECT_EQ(parsed->Count(), 2);
}

TEST(EraTaskIconsAndRewards, LookupsAndMisses) {
    Impls::EraTaskIconsDatabase icons({{{EEraTaskType::SpawnPig, "pig"}, {EEraTaskType::SpawnPig, "other"}}});
    // A missing icon is a null pointer, not an exception, so callers must test the result before
    // they use it. Of the two SpawnPig rows the first answers.
    ASSERT_NE(icons.GetEraTaskIconSprite(EEraTaskType::SpawnPig), nullptr);
    EXPECT_EQ(*icons.GetEraTaskIconSprite(EEraTaskType::SpawnPig), "pig");
    EXPECT_EQ(icons.GetEraTaskIconSprite(EEraTaskType::SpawnBear), nullptr);

    Impls::EraRewardsDatabase rewards(
        {{{EEraType::Primal, {{2, {{ERewardType::Currency, ECurrencyRewardType::Coin, 50}}}}}}});
    EXPECT_EQ(rewards.GetByEra(EEraType::Primal).rewardRequirements[0].rewards[0].value, 50);
    // Rewards treat a miss as an error: an era without a row throws, unlike the icon lookup above.
    EXPECT_THAT([&] { rewards.GetByEra(EEraType::Medieval); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("EraRewardsDatabase Doesn't exist eraTaskBar with type: Medieval")));
}

}  // namespace
}  // namespace terrarch::data
