// Name styles sorted once by style, and item icons found by the first row.
#include <gtest/gtest.h>

#include "game/data/name_and_icons.hpp"

namespace terrarch::data {
namespace {

// Checks that name styles are found by style whatever order their rows arrive in, and that the
// first icon row of an item answers. The style table is initialized before it is asked, as that
// step sorts its rows.
TEST(NameGeneratorSettings, AnswersEachStyleWithItsOwnRowAfterSorting) {
    Impls::NameGeneratorSettingsDatabase::Data data;
    for (ENameConfig style : {ENameConfig::Asian, ENameConfig::Roman, ENameConfig::Vantor,
                              ENameConfig::Fantasy, ENameConfig::HumanSettlement}) {
        NameGeneratorSettingsVo row;
        row.type = style;
        // The prefix repeats the style's name, so the check below can tell which row really
        // answered.
        row.prefixes = {std::string(EnumName(style))};
        data.configs.push_back(row);
    }
    Impls::NameGeneratorSettingsDatabase db(std::move(data));
    db.Initialize();
    for (const auto& m : kEnumInfo<ENameConfig>.members) {
        EXPECT_EQ(db.GetSettings(m.value).type, m.value);
        EXPECT_EQ(db.GetSettings(m.value).prefixes.front(), m.name);
    }
    EXPECT_THROW(db.GetSettings(static_cast<ENameConfig>(5)), std::out_of_range);
}

TEST(ItemIcons, TheFirstRowWinsAndAMissIsNothing) {
    Impls::ItemIconsDatabase db({"view_item", {{"wood_a", EItemType::Wood}, {"wood_b", EItemType::Wood}}});
    EXPECT_EQ(db.GetIcon(EItemType::Wood), "wood_a");
    // An item without a row gives an empty optional, whereas an unknown style throws.
    EXPECT_EQ(db.GetIcon(EItemType::Stone), std::nullopt);
    EXPECT_EQ(db.ItemView(), "view_item");
}

}  // namespace
}  // namespace terrarch::data
