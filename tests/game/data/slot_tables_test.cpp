// The slot, daily-bonus and energy tables: their lookups, the values the shipped ones hold for the tasks and
// achievements, and the faults the data checker names in them.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/app/random.hpp"
#include "game/data/data_check.hpp"
#include "game/data/database_set.hpp"
#include "tests/game/data/broken_copy.hpp"

namespace terrarch::data {
namespace {

// Checks the tables at three levels: small ones built in place for the lookups, the shipped folder
// loaded whole, and edited copies run through the data checker. The lookup cases need no files and
// pin both the answers and the exception types of the misses. The shipped-data test follows links
// between tables, from reel changes to the reels they name. The fault test edits one table per
// case and searches the checker's text, which this helper builds with one fault per line, for the
// expected fragment.
std::string SlotTableFaults(const std::filesystem::path& folder) {
    std::string out;
    for (const auto& f : CheckDataFolder(folder))
        out += f.ToString() + "\n";
    return out;
}

TEST(SlotTables, Lookups) {
    // Each row holds the group, its view, its chance and the lowest and highest number of spins.
    const Impls::SlotReelChangeDatabase changes({{
        {EReelGroupType::Default, EReelGroupView::Base, 0, 4, 6},
        {EReelGroupType::Small, EReelGroupView::RegularWins, 30, 1, 1},
        {EReelGroupType::Big, EReelGroupView::RegularWins, 70, 1, 1},
        {EReelGroupType::SpinJackpot, EReelGroupView::RegularMegaWins, 0, 9, 12},
        {EReelGroupType::Tutorial2, EReelGroupView::Tutorial, 0, 1, 1},
        {EReelGroupType::Default, EReelGroupView::Base, 0, 50, 50},  // never reached
    }});
    // The keys are not the chances themselves: Big has chance 70 and comes out under key 30, as
    // 100 - 70 gives. Ascending key order therefore puts the largest chance in front.
    const auto chances = changes.GetRegularWinChances();
    ASSERT_EQ(chances.size(), 2u);
    EXPECT_EQ(chances.begin()->first, 30);  // the highest chance first
    EXPECT_EQ(chances.begin()->second, EReelGroupType::Big);
    EXPECT_EQ(changes.GetTutorialReels(), (std::vector<EReelGroupType>{EReelGroupType::Tutorial2}));
    const auto mega = changes.GetMegaWinCounterSpins();
    ASSERT_EQ(mega.size(), 1u);
    EXPECT_EQ(mega[0].MinSpin, 9);
    EXPECT_EQ(mega[0].MaxSpin, 12);
    // A fixed seed makes the 50 draws the same on each run. Both ends of 4 to 6 are allowed, and a
    // draw of 50 would show that the second Default row had been used.
    engine::app::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        const std::int32_t spins = changes.GetRegularWinSpinsTarget(EReelGroupType::Default);
        EXPECT_TRUE(spins >= 4 && spins <= 6) << spins;
    }
    EXPECT_THROW(changes.GetRegularWinSpinsTarget(EReelGroupType::Mana), std::out_of_range);
    // Equal chances would fall on the same key, so the lookup throws instead of silently losing
    // one of the groups.
    const Impls::SlotReelChangeDatabase twice(
        {{{EReelGroupType::Small, EReelGroupView::RegularWins, 30, 1, 1},
          {EReelGroupType::Big, EReelGroupView::RegularWins, 30, 1, 1}}});
    EXPECT_THROW(twice.GetRegularWinChances(), std::invalid_argument);

    // The first flag of a row is auto spin and the second is bets. Bets are first allowed in the
    // Primal row, giving 1, and auto spin in the Agricultural row, giving 2.
    const Impls::SlotMachineSettingsDatabase eras({{{EEraType::Prehistoric, false, false},
                                                    {EEraType::Primal, false, true},
                                                    {EEraType::Agricultural, true, true}}});
    EXPECT_EQ(eras.GetFirstEraForBet(), 1);
    EXPECT_EQ(eras.GetFirstEraForAutoSpin(), 2);
    EXPECT_THROW(eras.Get(EEraType::Medieval), std::out_of_range);
    // An empty table answers 7 here where Get would throw, so a caller can't take the result as
    // proof that a row allows bets.
    EXPECT_EQ(Impls::SlotMachineSettingsDatabase({}).GetFirstEraForBet(), 7);

    // The leading 4 is the coin count for a combination without a row of its own. Jackpot has a
    // row and gives 30, while the mixed combination falls back to 4.
    const Impls::SlotRewardEffectDatabase effects({4, {{SymbolsCombination::Jackpot, 30}}});
    EXPECT_EQ(effects.GetCoinsCount(SymbolsCombination::Jackpot), 30);
    EXPECT_EQ(effects.GetCoinsCount(SymbolsCombination(0, 1, 2)), 4);

    // Day 40 lies past both rows and gets the last one, day 1; wrapping round two rows would have
    // given day 0. An empty table has no last day to fall back on and throws.
    const Impls::DailyBonusDatabase days(
        {0, {{0, {}}, {1, {{ERewardType::Currency, ECurrencyRewardType::Coin, 9}}}}});
    EXPECT_EQ(days.GetByDayNumber(40).dayNumber, 1);
    EXPECT_THROW(Impls::DailyBonusDatabase({}).GetByDayNumber(0), std::out_of_range);
    const Impls::DailyEnergyDatabase energy({300, 1, 0, 0, {{EEraType::Primal, 40}}});
    EXPECT_EQ(energy.Get(EEraType::Primal).limit, 40);
    // The exception is caught by hand because its text matters as well as its type: the message
    // has to name the era, not its number.
    try {
        energy.Get(EEraType::Prehistoric);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "[DailyEnergyDatabase] No settings for era Prehistoric");
    }
}

// This reads the real data, so an edit to a shipped table can fail it with no change in the code.
TEST(SlotTables, TheShippedMachineServesTheTasksAndAchievements) {
    auto set = StaticDatabases::Load(DefaultDataFolder());
    // auto spin by the era whose tasks ask for it, bet multipliers before it
    EXPECT_EQ(set->slotMachineSettings->GetFirstEraForAutoSpin(), static_cast<int>(EEraType::Agricultural));
    EXPECT_LE(set->slotMachineSettings->GetFirstEraForBet(), static_cast<int>(EEraType::Agricultural));
    // every combination the tasks and achievements count has a group whose reels can show it
    for (EReelSymbolType symbol :
         {EReelSymbolType::Extra1, EReelSymbolType::CoinsBig, EReelSymbolType::Extra2,
          EReelSymbolType::Jackpot, EReelSymbolType::Mana}) {
        // One group is enough, but in that group each reel must hold the symbol, since a
        // combination needs it on all of them at once.
        bool reachable = false;
        for (const auto& change : set->slotReelChanges->Settings()) {
            // A group that appears under another view, such as Tutorial or Base, does not count
            // towards reaching a symbol.
            if (change.reelGroupView != EReelGroupView::RegularWins &&
                change.reelGroupView != EReelGroupView::RegularMegaWins)
                continue;
            for (const ReelsSetting* group : set->slotReels->GetReelsSetting(change.reelType)) {
                bool onEveryReel = true;
                for (const auto& reel : group->reels) {
                    bool onReel = false;
                    // A cell may name the symbol and still be empty; such a cell does not count.
                    for (const auto& cell : reel.reelSymbols)
                        onReel = onReel || (cell.symbol == symbol && !cell.IsEmpty());
                    onEveryReel = onEveryReel && onReel;
                }
                reachable = reachable || onEveryReel;
            }
        }
        EXPECT_TRUE(reachable) << EnumName(symbol);
    }
    // the guided spins: three tutorial groups of one symbol per strip
    const auto tutorial = set->slotReelChanges->GetTutorialReels();
    EXPECT_EQ(tutorial.size(), 3u);
    // With a single cell on a strip, the symbol shown does not depend on where the strip stops.
    // The at(0) call makes a group without reels fail with an exception.
    for (EReelGroupType group : tutorial)
        for (const auto& reel : set->slotReels->GetReelsSetting(group).at(0)->reels)
            EXPECT_EQ(reel.reelSymbols.size(), 1u) << EnumName(group);
    // no energy bonus, so the slot screen's bar and the service agree
    EXPECT_EQ(set->dailyBonuses->AddingPercentForEnergy(), 0);
    EXPECT_EQ(set->dailyEnergy->RestoreEnergyBonus(), 0);
    EXPECT_EQ(set->dailyEnergy->LimitBonus(), 0);
}

TEST_F(BrokenCopy, TheSlotAndEnergyFaultsAreNamedByTheirTableAndRow) {
    struct Case {
        std::string table;
        std::function<void(nlohmann::json&)> change;
        std::string expected;
    };
    // Finds a row by its group name, so these cases survive a reordering of the shipped rows. A
    // missing name throws, which separates a broken test setup from a checker that reports
    // nothing.
    const auto regularRow = [](const nlohmann::json& j, const char* group) {
        for (std::size_t i = 0; i < j["reelChangeSettings"].size(); ++i)
            if (j["reelChangeSettings"][i]["reelType"] == group) return i;
        throw std::logic_error("no such row");
    };
    // Cases that use a plain index rely on the shipped order: erasing settings[9] of slot_reels,
    // for example, must remove SpinJackpot. Moving rows in those tables means updating the index
    // and the expected text together.
    const Case cases[] = {
        {"slot_reel_changes",
         [&](auto& j) {
             // Copying Small's chance to Medium creates the clash that GetRegularWinChances
             // refuses. The 35 in the expected text is Small's shipped chance, so changing that
             // value changes this case too.
             j["reelChangeSettings"][regularRow(j, "Medium")]["chance"] =
                 j["reelChangeSettings"][regularRow(j, "Small")]["chance"];
         },
         "has the chance 35 of row"},
        {"slot_bets", [](auto& j) { j["betSettings"][0]["betType"] = "Super"; },
         "slot_bets: betSettings: has no Default row"},
        {"slot_bets", [](auto& j) { j["betSettings"][0]["needEnergy"].erase(0); },
         "slot_bets: betSettings[0] (Default): needs as many energy thresholds as bets"},
        {"slot_winnings", [](auto& j) { j["winningSettings"][2]["coefficients"].push_back(9); },
         "slot_winnings: winningSettings[2] (CoinsBig): has 4 coefficients"},
        {"slot_winnings", [](auto& j) { j["winningSettings"].erase(5); },
         "slot_winnings: winningSettings: has no row for Jackpot"},
        {"slot_machine_settings", [](auto& j) { j["settings"].erase(6); },
         "slot_machine_settings: settings: holds 6 rows"},
        {"slot_reels", [](auto& j) { j["settings"][0]["reels"].erase(2); },
         "slot_reels: settings[0] (Default): has 2 reels; the machine spins 3"},
        {"slot_reels", [](auto& j) { j["settings"].erase(9); },
         "slot_reels: settings: has no reels for the group SpinJackpot"},
        {"slot_reel_changes",
         [&](auto& j) {
             // Both rows have to leave the view, because one remaining RegularMegaWins row would
             // satisfy the checker.
             j["reelChangeSettings"][regularRow(j, "SpinJackpot")]["reelGroupView"] = "Base";
             j["reelChangeSettings"][regularRow(j, "SpinHighTry")]["reelGroupView"] = "Base";
         },
         "slot_reel_changes: reelChangeSettings: has no RegularMegaWins row"},
        {"slot_reel_changes", [&](auto& j) { j["reelChangeSettings"].erase(regularRow(j, "Default")); },
         "slot_reel_changes: reelChangeSettings: has no row for Default"},
        {"daily_energy_settings", [](auto& j) { j["settings"].erase(3); },
         "daily_energy_settings: settings: has no row for EMedieval"},
        {"daily_energy_settings", [](auto& j) { j["settings"][0]["limit"] = 0; },
         "daily_energy_settings: settings[0] (Prehistoric): a limit must be at least 1"},
        {"daily_energy_settings", [](auto& j) { j["restoreTimeS"] = 0; },
         "daily_energy_settings: restoreTimeS: an interval must last at least a second"},
        {"daily_bonuses", [](auto& j) { j["dailyBonuses"] = nlohmann::json::array(); },
         "daily_bonuses: dailyBonuses: has no day"},
        {"slot_reel_timings", [](auto& j) { j["sets"][1]["reels"].erase(0); },
         "slot_reel_timings: sets[1]: has 2 reels; the machine spins 3"},
        {"slot_reel_timings", [](auto& j) { j["sets"][0]["reels"][2]["timeS"] = 0; },
         "slot_reel_timings: sets[0].reels[2]: timeS 0 is not above 0"},
        {"slot_reel_timings", [](auto& j) { j["sets"][2]["reels"][1]["declineCurve"].back()["value"] = 0.8; },
         "slot_reel_timings: sets[2].reels[1]: declineCurve does not run from (0, 0) to (1, 1)"},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once for the whole test, so it is called again here to keep the
        // edit of one case from carrying over into the next.
        SetUp();
        Edit(c.table, c.change);
        const std::string text = SlotTableFaults(dir_);
        // A search is used instead of equality because one edit may cause several faults. On a
        // miss the whole checker text is printed beside the wanted fragment.
        EXPECT_NE(text.find(c.expected), std::string::npos) << "wanted: " << c.expected << "\ngot:\n" << text;
    }
}

}  // namespace
}  // namespace terrarch::data
