// The status-effect table: lookups and their misses, and the per-type variables cache.
#include <gtest/gtest.h>

#include "game/data/effect_variables_database.hpp"
#include "game/data/effect_variables_records.hpp"

namespace terrarch::data {
namespace {

using Impls::EffectVariablesDatabase;

// Builds a small table in which each row stands for one situation: numbers as strings, plain
// numbers, a flag without text, a repeated type, a value out of range and cut-off JSON. The two
// bad rows do no harm to Initialize, because a row's text is parsed only when its variables are
// requested.
EffectVariablesDatabase MakeEffectVariables() {
    EffectVariablesDatabase::Data data;
    // After the type come isUnique and isFlag, in that order, then the variables text.
    data.effectVariables = {
        {EEffectType::Burning, true, false, R"({"damage":"0.05","tick":"1"})"},
        {EEffectType::Hunger, true, false, R"({"damage":2,"rate":5,"tick":3})"},
        {EEffectType::FireImmune, true, true, ""},
        {EEffectType::Burning, false, true, R"({"damage":9,"tick":9})"},  // never reached: first row wins
        {EEffectType::Plague, false, false, R"({"tick":0,"damage":1})"},
        {EEffectType::Cursing, false, false, R"({"healthModifier":)"},
    };
    EffectVariablesDatabase db(std::move(data));
    db.Initialize();
    return db;
}

TEST(EffectVariablesDatabase, LooksUpTheFirstRowOfAType) {
    EffectVariablesDatabase db = MakeEffectVariables();
    EXPECT_TRUE(db.Get(EEffectType::Burning).isUnique);
    EXPECT_FALSE(db.IsFlag(EEffectType::Burning));
    EXPECT_TRUE(db.IsFlag(EEffectType::FireImmune));
    // Compares the two lookups with each other and not with the row at hand. The second Burning
    // row has isFlag true, yet both lookups answer false from the first row, so it passes.
    for (const auto& row : db.GetData().effectVariables)
        EXPECT_EQ(db.IsFlag(row.type), db.Get(row.type).isFlag);

    // Written as try and catch because the message is checked as well as the type; FAIL is reached
    // only when nothing is thrown.
    try {
        db.Get(EEffectType::Madness);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[EffectVariablesDatabase] No variable for effect type Madness");
    }
    // The same missing type gives a different message here, as GetVariables reports the miss in
    // its own words.
    try {
        db.GetVariables<BurningVariables>(EEffectType::Madness);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[EffectVariablesDatabase] Cannot find effect variables type Madness");
    }
}

TEST(EffectVariablesDatabase, ParsesOncePerTypeAndRefusesAnotherRecordType) {
    EffectVariablesDatabase db = MakeEffectVariables();
    const auto burning = db.GetVariables<BurningVariables>(EEffectType::Burning);
    ASSERT_TRUE(burning);
    EXPECT_FLOAT_EQ(burning->damage, 0.05f);  // digit strings read as numbers
    EXPECT_FLOAT_EQ(burning->tick, 1.0f);
    EXPECT_EQ(db.GetVariables<BurningVariables>(EEffectType::Burning), burning);  // same record object
    // The first successful request fixes the record type for an effect type. Asking for another
    // type afterwards is refused, and the text is not parsed again.
    EXPECT_THROW(db.GetVariables<HungerVariables>(EEffectType::Burning), InvalidCastError);

    // Null is a valid answer here and not an error, so callers must be ready for it on rows
    // without text.
    EXPECT_EQ(db.GetVariables<HungerVariables>(EEffectType::FireImmune), nullptr);  // empty text: none, kept
    EXPECT_EQ(db.GetVariables<HungerVariables>(EEffectType::FireImmune), nullptr);

    // a second Initialize empties the cache: the next request parses again and may pick another type
    db.Initialize();
    const auto again = db.GetVariables<BurningVariables>(EEffectType::Burning);
    // The identity of the record is compared, not its contents: both hold a damage of 0.05 and a
    // tick of 1.
    EXPECT_NE(again, burning);
    db.Initialize();
    // The same Burning text can be read as another record type once the cache is empty. Without
    // the Initialize just before, this request would throw InvalidCastError.
    EXPECT_NO_THROW(db.GetVariables<LavaBurningVariables>(EEffectType::Burning));
}

TEST(EffectVariablesDatabase, BadVariablesAreFaultsAndNothingIsCached) {
    EffectVariablesDatabase db = MakeEffectVariables();
    // a tick of zero would make the ticking effect loop for ever
    EXPECT_THROW(db.GetVariables<PlagueVariables>(EEffectType::Plague), DataError);
    EXPECT_THROW(db.GetVariables<PlagueVariables>(EEffectType::Plague),
                 DataError);  // parsed again, fails again
    // Text that breaks off in the middle ends in the same exception type as a value that breaks a
    // rule.
    EXPECT_THROW(db.GetVariables<CursingVariables>(EEffectType::Cursing), DataError);
    // Values beyond either end of the enum give std::out_of_range, unlike Madness, which is a real
    // member without a row and gives a std::runtime_error.
    EXPECT_THROW(db.GetVariables<HungerVariables>(static_cast<EEffectType>(15)), std::out_of_range);
    EXPECT_THROW(db.GetVariables<HungerVariables>(static_cast<EEffectType>(-1)), std::out_of_range);

    // Hunger is a valid type, so what is refused here is the order of calls: Initialize has to
    // come before the first request.
    EffectVariablesDatabase uninitialised(EffectVariablesDatabase::Data{});
    EXPECT_THROW(uninitialised.GetVariables<HungerVariables>(EEffectType::Hunger), std::logic_error);
}

}  // namespace
}  // namespace terrarch::data
