// The achievement table: levels, variables shared once parsed, the translation keys of the records and
// the description of a level no strategy counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/achievement_database.hpp"

namespace terrarch::data {
namespace {

using Impls::AchievementDatabase;

// Gives every achievement type a single CoinEarn level with count 10, then replaces the levels of
// two types with cases that parse, stay empty or fail. The tests address these levels by position,
// so their order matters.
AchievementDatabase MakeDatabase() {
    std::vector<AchievementVariablesVo> rows;
    for (const auto& m : kEnumInfo<EAchievementType>.members)
        rows.push_back({m.value, {{EAchievementStrategyType::CoinEarn, R"({"count":"10"})", {}}}});
    // Indexing rows by the enum value works only while the enum lists its members from zero, in
    // order and without gaps. The reference stays valid because rows does not grow after the loop.
    auto& era = rows[ToUnderlying(EAchievementType::DevelopmentNewEra)].levels;
    era = {{EAchievementStrategyType::NewEraDevelopment, R"({"eraType":"Agricultural"})", {}},
           {EAchievementStrategyType::Creator, "{}", {}},
           {EAchievementStrategyType::Backup, "", {}}};
    // Level 1 uses a strategy that has no class of variables, and level 2 holds JSON that is cut
    // off after the colon.
    rows[ToUnderlying(EAchievementType::SettlementArmy)].levels = {
        {EAchievementStrategyType::SettlementArmy, R"({"warriorType":"Archer1"})", {}},
        {EAchievementStrategyType::Elementals, R"({"count":"7"})", {}},
        {EAchievementStrategyType::ProductionResourcesByEnt, R"({"count":)", {}}};
    return AchievementDatabase({rows});
}

TEST(AchievementDatabase, LevelsAndTheNextLevel) {
    AchievementDatabase db = MakeDatabase();
    EXPECT_EQ(db.GetByType(EAchievementType::Twitter).type, EAchievementType::Twitter);
    EXPECT_EQ(db.GetLevel(EAchievementType::DevelopmentNewEra, 1).strategyType,
              EAchievementStrategyType::Creator);
    // The question is whether level + 1 exists. With three levels, 0 and 1 have a successor and 2
    // is the last.
    EXPECT_TRUE(db.HasNextLevel(EAchievementType::DevelopmentNewEra, 0));
    EXPECT_TRUE(db.HasNextLevel(EAchievementType::DevelopmentNewEra, 1));
    EXPECT_FALSE(db.HasNextLevel(EAchievementType::DevelopmentNewEra, 2));
    // A level far beyond the end gives false, whereas GetLevel throws for a level that does not
    // exist.
    EXPECT_FALSE(db.HasNextLevel(EAchievementType::DevelopmentNewEra, 7));
    EXPECT_FALSE(db.HasNextLevel(EAchievementType::Jackpot, 0));
    EXPECT_THROW(db.GetLevel(EAchievementType::Jackpot, 1), std::out_of_range);
    EXPECT_THROW(db.GetByType(static_cast<EAchievementType>(21)), std::out_of_range);
}

TEST(AchievementDatabase, VariablesAreParsedOnceAndShared) {
    AchievementDatabase db = MakeDatabase();
    const auto era =
        db.GetVariablesByType<NewEraDevelopmentAchievementVariables>(EAchievementType::DevelopmentNewEra, 0);
    ASSERT_TRUE(era);
    // Equal pointers show that the second read returns the object parsed by the first.
    EXPECT_EQ(era, db.GetVariablesByType<NewEraDevelopmentAchievementVariables>(
                       EAchievementType::DevelopmentNewEra, 0));
    // The JSON of this level names only the era, so the count falls back to 1.
    EXPECT_EQ(era->Count(), 1);
    EXPECT_EQ(era->EraType(), EEraType::Agricultural);
    EXPECT_EQ(era->GetTranslation(), "era.name.Agricultural");

    // the description asks for the interface once the strategy has read the level
    const auto asVariable = db.GetVariablesByType<IVariable>(EAchievementType::DevelopmentNewEra, 0);
    // The cast is needed because an interface pointer may differ in address from a pointer to the
    // whole object.
    EXPECT_EQ(asVariable.get(), static_cast<const IVariable*>(era.get()));
    // The level is already held as another class, so a request for the wrong one fails instead of
    // parsing the text again.
    EXPECT_THROW(db.GetVariablesByType<CoinEarnAchievementVariable>(EAchievementType::DevelopmentNewEra, 0),
                 InvalidCastError);
    // This must come before the next line. Nobody has read Jackpot's level yet, and the interface
    // alone does not say which class to parse. Once the concrete class has been asked for, the
    // count of 10 is available.
    EXPECT_THROW(db.GetVariablesByType<IVariable>(EAchievementType::Jackpot, 0), std::invalid_argument);
    EXPECT_EQ(db.GetVariablesByType<CoinEarnAchievementVariable>(EAchievementType::Jackpot, 0)->Count(), 10);

    const auto creator =
        db.GetVariablesByType<CreateNewWorldAchievementVariable>(EAchievementType::DevelopmentNewEra, 1);
    ASSERT_TRUE(creator);
    // An empty JSON object still gives variables: count 1 and no translation key.
    EXPECT_EQ(creator->Count(), 1);
    EXPECT_FALSE(creator->GetTranslation().has_value());
    // An empty text, unlike "{}", gives a null pointer and no exception.
    EXPECT_EQ(db.GetVariablesByType<SaveWorldAchievementVariable>(EAchievementType::DevelopmentNewEra, 2),
              nullptr);
    EXPECT_EQ(db.GetVariablesByType<IVariable>(EAchievementType::DevelopmentNewEra, 2),
              nullptr);  // none is kept

    const auto army =
        db.GetVariablesByType<SettlementArmyAchievementVariable>(EAchievementType::SettlementArmy, 0);
    EXPECT_EQ(army->Count(), 1);
    EXPECT_EQ(army->Type(), ETechnologyType::Archer1);
    EXPECT_EQ(army->GetTranslation(), "technology.name.Archer1");
}

TEST(AchievementDatabase, ALevelNoStrategyCountsIsDescribedByItsNumber) {
    AchievementDatabase db = MakeDatabase();
    // The interface can be asked for first here, since the strategy has no class of its own that
    // would have to read the level before.
    const auto level = db.GetVariablesByType<IVariable>(EAchievementType::SettlementArmy, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Count(), 7);
    EXPECT_FALSE(level->GetTranslation().has_value());
    EXPECT_THROW(db.GetVariablesByType<IVariable>(EAchievementType::SettlementArmy, 2), DataError);
    // Asked twice on purpose: a failed parse leaves nothing behind that a later read could mistake
    // for a result.
    EXPECT_THROW(db.GetVariablesByType<IVariable>(EAchievementType::SettlementArmy, 2), DataError);
}

TEST(AchievementVariables, NamesAreReadAtEachRead) {
    ForceTileByInstrumentAchievementVariable tiles;
    tiles.tileType = "Rock";
    tiles.toolType = "LaserRay";
    EXPECT_EQ(tiles.Tile(), ETileType::Rock);
    EXPECT_EQ(tiles.Tool(), EToolType::LaserRay);
    // The fields hold plain text and are converted at each call, so an unknown name is accepted
    // here and fails only when Tool() is called.
    tiles.toolType = "Laser";
    EXPECT_THROW(tiles.Tool(), std::invalid_argument);
    TransferToSocialAchievementVariable social;
    social.platformSocial = "Twitter";
    EXPECT_EQ(social.PlatformSocial(), ESocial::Twitter);
    EXPECT_EQ(social.Count(), 1);
    // Elementals is the strategy MakeDatabase uses for the level that is described by its number
    // alone.
    EXPECT_FALSE(HasAchievementStrategy(EAchievementStrategyType::Elementals));
    EXPECT_TRUE(HasAchievementStrategy(EAchievementStrategyType::Artist));
}

}  // namespace
}  // namespace terrarch::data
