// Enumeration values from text: the short-text rule, trimming, digits, flags lists and unknown names.
#include <gtest/gtest.h>

#include "game/data/string_extensions.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/touch_state.hpp"

namespace terrarch::data {
namespace {

TEST(ToEnum, ParsesNamesDigitsAndShortTexts) {
    struct Case {
        std::string_view text;
        ETileType expected;
    };
    const Case cases[] = {
        {"", ETileType::GroundDeepOcean},   // empty: value 0 without parsing
        {"A", ETileType::GroundDeepOcean},  // one character: value 0 without parsing
        {"Z", ETileType::GroundDeepOcean},  {"Plain", ETileType::Plain},
        {"  Forest\t", ETileType::Forest},  // white space around the name is ignored
        {"24", ETileType::SnowRock},        // digits name a declared value
        {" 13 ", ETileType::Plain},         {"+9", ETileType::Sand},
        {"00", ETileType::GroundDeepOcean},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToEnum<ETileType>(c.text), c.expected) << "'" << c.text << "'";
}

TEST(ToEnum, RefusesWhatNamesNoMember) {
    const std::string_view bad[] = {"plain",         "PLAIN", "Plains", "25", "-1", "99999999999999999999",
                                    "Plain, Forest", "  ",    "1.5",    "+-3"};
    for (std::string_view text : bad) {
        EXPECT_THROW(ToEnum<ETileType>(text), std::invalid_argument) << "'" << text << "'";
    }
    try {
        ToEnum<ETileType>("Lavva");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[StringExtensions] Requested value 'Lavva' was not found in ETileType");
    }
}

TEST(ToEnum, FlagsTakeListsOfDeclaredBits) {
    EXPECT_EQ(ToEnum<ETouchState>("Begin, Drag"), ETouchState::Begin | ETouchState::Drag);
    EXPECT_EQ(ToEnum<ETouchState>("End"), ETouchState::End);
    EXPECT_EQ(ToEnum<ETouchState>("15"),
              ETouchState::Begin | ETouchState::Drag | ETouchState::End | ETouchState::Update);
    EXPECT_THROW(ToEnum<ETouchState>("16"), std::invalid_argument);
    EXPECT_THROW(ToEnum<ETouchState>("Begin, Tap"), std::invalid_argument);
}

TEST(ToEnum, CountsCharactersNotBytes) {
    // the tool spelled with a Cyrillic letter parses by its exact name, and only by it
    EXPECT_EQ(ToEnum<EToolType>("BlackНole"), EToolType::BlackНole);
    EXPECT_EQ(static_cast<int>(EToolType::BlackНole), 60);
    EXPECT_EQ(EnumName(EToolType::BlackНole), "BlackНole");
    EXPECT_THROW(ToEnum<EToolType>("BlackHole"), std::invalid_argument);
    EXPECT_EQ(ToEnum<EToolType>("Н"), EToolType::Down);  // one character, two bytes
}

TEST(EnumNames, UndeclaredValuesAreOutOfRange) {
    EXPECT_EQ(EnumName(ETileType::Rock), "Rock");
    EXPECT_THROW(EnumName(static_cast<ETileType>(25)), std::out_of_range);
    EXPECT_THROW(EnumFromNumber<ETileType>(-1), std::out_of_range);
    EXPECT_EQ(EnumFromNumber<ETileType>(7), ETileType::Acid);
    EXPECT_EQ(EnumToString(static_cast<ETileType>(40)), "40");
    EXPECT_EQ(EnumToString(ETouchState::Begin | ETouchState::End), "Begin, End");
    EXPECT_EQ(kEnumCount<ETileType>, 25u);
    EXPECT_EQ(kEnumCount<EToolType>, 70u);
    EXPECT_EQ(EnumSlotCount<ETileType>(), 25u);
}

}  // namespace
}  // namespace terrarch::data
