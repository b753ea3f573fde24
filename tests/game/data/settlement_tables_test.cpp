// The settlement tables and the debug settings: names from their text, grid margins, collect weights and
// the start-balance overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "game/data/debug_settings.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/data/table_file.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::data {
namespace {

// Checks names parsed on demand from a text inside the table, margins that widen a building's
// footprint, collect weights found by item, and the debug overrides of start values. The names
// tests build their table from a text through this helper, so parsing happens at the first
// GetNames and not at construction.
Impls::SettlementNamesDatabase Names(std::string text) {
    return Impls::SettlementNamesDatabase(Impls::SettlementNamesDatabase::Data{TextAsset{std::move(text)}});
}

TEST(SettlementNames, ReadOnceFromTheText) {
    auto db = Names(R"({"names": ["Ashford", "Brightwater"], "other": 1})");
    const auto& names = db.GetNames();
    EXPECT_EQ(names, (std::vector<std::string>{"Ashford", "Brightwater"}));
    // The same address shows that the second call returns the stored list.
    EXPECT_EQ(&db.GetNames(), &names);

    auto none = Names(R"({"titles": ["A"]})");
    EXPECT_TRUE(none.GetNames().empty());
    auto broken = Names(R"({"names": ["A",)");
    EXPECT_THROW(broken.GetNames(), DataError);
    // Asked again because a failed parse must not be remembered as an empty list of names.
    EXPECT_THROW(broken.GetNames(), DataError);
}

TEST(SettlementNames, ATextWithoutNamesIsReadOnceToo) {
    // Both texts give an empty list, so emptiness can't serve as the sign that the text is still
    // unread.
    for (const char* text : {R"({"titles": ["A", "B"]})", R"({"names": []})"}) {
        SCOPED_TRACE(text);
        auto none = Names(text);
        // This call does the one parse and must come before the allocation counter starts.
        EXPECT_TRUE(none.GetNames().empty());
        bool empty = true;
        const terrarch::testing::AllocationScope scope;
        for (int i = 0; i < 10; ++i)
            empty = empty && none.GetNames().empty();
        // The count is taken before the checks that follow, so allocations made by the test
        // library are not included.
        const long allocations = scope.Count();
        EXPECT_TRUE(empty);
        EXPECT_EQ(allocations, 0) << "the text was parsed again";
    }
}

TEST(SettlementNames, TheTextMayBeWrittenAsJsonInTheTable) {
    const auto file = std::filesystem::temp_directory_path() / "terrarch_settlement_names.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // table is read.
    std::ofstream(file) << R"({"namesJson": {"names": ["Oakenshaw"]}})";
    Impls::SettlementNamesDatabase db(
        ReadTableFile<Impls::SettlementNamesDatabase::Data>(file, "settlement_names"));
    // The table is already in memory, so the file can go before the names are asked for.
    std::filesystem::remove(file);
    EXPECT_EQ(db.GetNames(), std::vector<std::string>{"Oakenshaw"});
}

TEST(SettlementGrid, MarginsGrowTheFootprintOnEachSide) {
    const GridSettingsVo row{EObjectType::HumanHut, {1, 2}, {3, 0}};
    const core::RectPoints footprint(0, 0, 2, 2);
    // The margin counts on both sides: the origin moves by -1 and -2, and the size grows to 2 + 2
    // * 1 = 4 and 2 + 2 * 2 = 6.
    EXPECT_EQ(row.OccupiedRect(footprint), core::RectPoints(-1, -2, 4, 6));
    EXPECT_EQ(row.SettlementRect(footprint), core::RectPoints(-3, 0, 8, 2));
    EXPECT_EQ(GridSettingsVo::Grow(core::RectPoints(5, 7, 1, 3), {0, 0}), core::RectPoints(5, 7, 1, 3));

    Impls::SettlementGridSettingsDatabase db({{row, {EObjectType::HumanHut, {9, 9}, {9, 9}}}});
    EXPECT_EQ(db.Get(EObjectType::HumanHut).occupiedArea, core::Vector2Short(1, 2));
    EXPECT_THAT([&] { db.Get(EObjectType::HumanMine); },
                ::testing::ThrowsMessage<std::runtime_error>(
                    ::testing::StrEq("GridSettingsVo for HumanMine is not found")));
}

TEST(ItemsCollectWeights, RowsOfOneItemAreEqualAndTheFirstIsFound) {
    const ResourceCollectWeight wood{EItemType::Wood, 1, 2};
    const ResourceCollectWeight otherWood{EItemType::Wood, 5, 5};
    // Only the item is compared, so rows with different weights are still equal.
    EXPECT_EQ(wood, otherWood);
    EXPECT_EQ(wood.GetHashCode(), 2);
    EXPECT_FALSE(wood == (ResourceCollectWeight{EItemType::Stone, 1, 2}));
    Impls::ItemsCollectWeightDatabase db({{wood, otherWood}});
    // The first Wood row answers with 2; the second would give 5.
    EXPECT_EQ(db.GetWeight(EItemType::Wood).collectorWeight, 2.0f);
    EXPECT_THAT([&] { db.GetWeight(EItemType::Crystall); },
                ::testing::ThrowsMessage<std::runtime_error>(
                    ::testing::StrEq("[ItemsCollectWeightDatabase] No weight for item Crystall")));
}

TEST(DebugSettings, OverridesAreEnabledByTheirValues) {
    EXPECT_FALSE(DebugStartMana(0).isEnabled);
    // Mana is overridden only by a value above zero: both 0 and -3 leave it off.
    EXPECT_TRUE(DebugStartMana(5).isEnabled);
    EXPECT_EQ(DebugStartMana(5).value, 5);
    EXPECT_FALSE(DebugStartMana(-3).isEnabled);
    // For energy, zero is a real override; only leaving out the value keeps it disabled.
    EXPECT_TRUE(DebugStartEnergy(0).isEnabled);
    EXPECT_FALSE(DebugStartEnergy().isEnabled);
    const Impls::DebugSettingsDatabase::Data fresh;
    EXPECT_TRUE(fresh.enableTutorial);
    EXPECT_FALSE(fresh.alwaysStartTutorial);
}

}  // namespace
}  // namespace terrarch::data
