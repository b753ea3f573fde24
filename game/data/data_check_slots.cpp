// Data checker rules of the slot machine's tables, the daily-bonus calendar and the energy tables: what the
// slot machine, the reel-group switcher and the energy regeneration read without looking.
#include <algorithm>
#include <set>

#include "game/data/data_check_rules.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/slot_tables.hpp"

namespace terrarch::data::check {

namespace {

// An exact count for strips and timings, but only an upper limit for the coefficients of a winning
// row.
constexpr std::size_t kReels = 3;  // the machine is three reels of three rows

// Decides which rows the chance rules of CheckReelChanges apply to, both for the row at hand and
// for the earlier rows it is compared with.
bool IsRegularWin(const SlotReelChangeSetting& row) {
    return row.reelGroupView == EReelGroupView::RegularWins;
}

// Works in two passes: first the shape of the rows that exist, then whether the groups the machine
// can be switched to have any row at all.
void CheckReels(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.slotReels) return;
    FaultSink f(out, Impls::SlotReelDatabase::kTable);
    const auto& rows = s.slotReels->Settings();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Kept as a prefix for nested places: row 2 of Default with a bad first reel is reported
        // at "settings[2] (Default).reels[0]".
        const std::string row = Row("settings", i, rows[i].type);
        if (rows[i].reels.size() != kReels)
            f.At(row, "has {} reels; the machine spins {}", rows[i].reels.size(), kReels);
        // Runs over the reels present and not over kReels, so a row of two is not read past its
        // end and a fourth reel is still checked.
        for (std::size_t r = 0; r < rows[i].reels.size(); ++r) {
            const auto& symbols = rows[i].reels[r].reelSymbols;
            // all_of is true for an empty range, so a strip with no entries gets the same fault as
            // one whose entries are all empty.
            if (std::all_of(symbols.begin(), symbols.end(), [](const auto& e) { return e.IsEmpty(); }))
                f.At(row + "." + Row("reels", r), "has no symbol on its strip");
        }
    }
    // the machine starts on Default and may be switched to any group the reel-change table names
    std::set<EReelGroupType> named{EReelGroupType::Default};
    // A set, so a group named by several change rows is reported once. Without the reel-change
    // table only Default is required.
    if (s.slotReelChanges)
        for (const auto& change : s.slotReelChanges->Settings())
            named.insert(change.reelType);
    for (EReelGroupType group : named)
        if (s.slotReels->GetReelsSetting(group).empty())
            f.At("settings", "has no reels for the group {}", EnumToString(group));
}

// No symbol is exempt here: a member of EReelSymbolType without a row is a fault, and so is a
// second row for the same symbol.
void CheckWinnings(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.slotWinnings) return;
    FaultSink f(out, Impls::SlotWinningDatabase::kTable);
    const auto& rows = s.slotWinnings->GetWinningSettings();
    // the symbol is its row's index in the machine's pay table, which holds as many symbols as rows
    CheckEachMemberOnce<EReelSymbolType>(f, "winningSettings", rows, [](const auto& r) { return r.symbol; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string where = Row("winningSettings", i, rows[i].symbol);
        // One to three coefficients pass; four would be a fault.
        if (rows[i].coefficients.size() > kReels)
            f.At(where, "has {} coefficients; a line of {} reels pays at most {}",
                 rows[i].coefficients.size(), kReels, kReels);
        if (rows[i].coefficients.empty()) f.At(where, "has no coefficient; the screen shows its last one");
        // Zero is accepted as a coefficient. Several negative ones in a row still give one fault.
        if (std::any_of(rows[i].coefficients.begin(), rows[i].coefficients.end(),
                        [](int c) { return c < 0; }))
            f.At(where, "a coefficient must not be below 0");
    }
}

// Judges the first Default row only; rows of other bet types are not examined.
void CheckBets(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.slotBets) return;
    FaultSink f(out, Impls::SlotBetsDatabase::kTable);
    const auto& rows = s.slotBets->BetSettings();
    const auto isDefault = [](const auto& r) { return r.betType == EBetType::Default; };
    const auto first = std::find_if(rows.begin(), rows.end(), isDefault);
    // Must return here: first equals end(), and the lines below dereference it.
    if (first == rows.end()) {
        f.At("betSettings", "has no Default row; the slot machine bets by it");
        return;
    }
    const std::string where =
        Row("betSettings", static_cast<std::size_t>(first - rows.begin()), first->betType);
    // betCounts and needEnergy are parallel lists, so 4 bets with 3 thresholds is a fault.
    // Emptiness is tested apart because two empty lists have equal sizes and would otherwise pass.
    if (first->betCounts.empty() || first->betCounts.size() != first->needEnergy.size())
        f.At(where, "needs as many energy thresholds as bets, and at least one bet");
    // Bounded by betCounts and reads nothing from needEnergy, so it stays in range even after a
    // size mismatch was reported.
    for (std::size_t i = 0; i < first->betCounts.size(); ++i)
        if (first->betCounts[i] < 1) f.At(where + "." + Row("betCounts", i), "a bet must cost at least 1");
}

// The rows are read by era value, so their position counts as well as their presence: a full table
// with two rows swapped gives two faults.
void CheckMachineSettings(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.slotMachineSettings) return;
    FaultSink f(out, Impls::SlotMachineSettingsDatabase::kTable);
    CheckIndexedRows<EEraType>(f, "settings", s.slotMachineSettings->Settings(),
                               [](const auto& r) { return r.era; });
}

// Checks all timing sets, because a spin may pick any of them.
void CheckReelTimings(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.slotReelTimings) return;
    FaultSink f(out, Impls::SlotReelTimingDatabase::kTable);
    const auto& sets = s.slotReelTimings->Sets();
    if (sets.empty()) f.At("sets", "is empty; a spin picks one set");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::string set = Row("sets", i);
        if (sets[i].reels.size() != kReels)
            f.At(set, "has {} reels; the machine spins {}", sets[i].reels.size(), kReels);
        for (std::size_t r = 0; r < sets[i].reels.size(); ++r) {
            const ReelTiming& reel = sets[i].reels[r];
            const std::string where = set + "." + Row("reels", r);
            // Written as a negated comparison so that a NaN would be refused too. The offset and
            // the speed below may be 0, but the time may not.
            if (!(reel.timeS > 0)) f.At(where, "timeS {} is not above 0", reel.timeS);
            if (reel.offsetTimeS < 0) f.At(where, "offsetTimeS {} is below 0", reel.offsetTimeS);
            if (reel.speed < 0) f.At(where, "speed {} is below 0", reel.speed);
            // The size test comes first because front() and back() need a key to read. The end
            // points are compared exactly, so a curve ending at 0.999 is a fault, while the keys
            // between are not judged: (0, 0), (0.4, 0.8), (1, 1) passes.
            const auto& keys = reel.declineCurve;
            // the roll must start on the reel's symbol and end on the target: the curve runs 0 to 1
            if (keys.size() < 2 || keys.front().time != 0 || keys.front().value != 0 || keys.back().time != 1 ||
                keys.back().value != 1)
                f.At(where, "declineCurve does not run from (0, 0) to (1, 1)");
        }
    }
}

// Checks the rows one by one while two flags record whether the required rows were seen. The flags
// are judged after the loop, so an empty table yields both of those faults.
void CheckReelChanges(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (!s.slotReelChanges) return;
    FaultSink f(out, Impls::SlotReelChangeDatabase::kTable);
    const auto& rows = s.slotReelChanges->Settings();
    bool hasDefault = false;
    bool hasMegaWin = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("reelChangeSettings", i, r.reelType);
        hasDefault = hasDefault || r.reelType == EReelGroupType::Default;
        hasMegaWin = hasMegaWin || r.reelGroupView == EReelGroupView::RegularMegaWins;
        // Equal bounds are a valid range: 5 to 5 passes, 10 to 5 does not. Once both tests pass,
        // maxSpins cannot be negative either.
        if (r.minSpins < 0 || r.maxSpins < r.minSpins)
            f.At(where, "spins {} to {} are no range from 0 up", r.minSpins, r.maxSpins);
        if (IsRegularWin(r) && (r.chance < 1 || r.chance > 100))
            f.At(where, "a regular win's chance {} is not a percentage from 1 to 100", r.chance);
        // Everything above this line applies to all rows, everything below to regular wins only. A
        // rule meant for all rows has to go above it.
        if (!IsRegularWin(r)) continue;
        // Looks back at earlier rows only, so a clash is reported at the later row and only
        // against the first match. With regular wins of chance 20, 50, 20, row 2 is reported
        // against row 0.
        for (std::size_t j = 0; j < i; ++j)
            if (IsRegularWin(rows[j]) && rows[j].chance == r.chance) {
                f.At(where, "has the chance {} of row {}; regular wins are told apart by their chance",
                     r.chance, j);
                break;
            }
    }
    if (!hasDefault) f.At("reelChangeSettings", "has no row for Default; its stay is drawn from it");
    if (!hasMegaWin) f.At("reelChangeSettings", "has no RegularMegaWins row; the mega-win count reads one");
}

// Covers three tables that do not depend on one another; any of them may be null.
void CheckDailyTables(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.dailyBonuses) {
        FaultSink f(out, Impls::DailyBonusDatabase::kTable);
        const auto& rows = s.dailyBonuses->DailyBonuses();
        if (rows.empty()) f.At("dailyBonuses", "has no day; the calendar repeats its last row");
        // Day numbers must differ, but gaps and the order of the rows are not judged.
        CheckNoDuplicateKeys(f, "dailyBonuses", rows, [](const auto& r) { return r.dayNumber; });
        // A fault is added for each reward that pays nothing, so one day can be reported several
        // times. A day with no rewards passes.
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& reward : rows[i].rewards)
                if (reward.value <= 0)
                    f.At(Row("dailyBonuses", i, rows[i].dayNumber), "a reward must pay more than 0");
        if (s.dailyBonuses->AddingPercentForEnergy() < 0)
            f.At("addingPercentForEnergy", "must not be below 0");
    }
    if (s.dailyEnergy) {
        FaultSink f(out, Impls::DailyEnergyDatabase::kTable);
        const auto& db = *s.dailyEnergy;
        if (db.RestoreTimeS() < 1) f.At("restoreTimeS", "an interval must last at least a second");
        if (db.RestoreEnergyCount() < 1) f.At("restoreEnergyCount", "an interval must restore energy");
        CheckNoDuplicateKeys(f, "settings", db.Settings(), [](const auto& r) { return r.era; });
        // Together with the line above this asks for exactly one row per era, in any order, unlike
        // the slot machine settings, which are read by position.
        CheckEveryMemberHasRow<EEraType>(f, "settings", db.Settings(), [](const auto& r) { return r.era; });
        for (std::size_t i = 0; i < db.Settings().size(); ++i)
            if (db.Settings()[i].limit < 1)
                f.At(Row("settings", i, db.Settings()[i].era),
                     "a limit must be at least 1; the energy bar divides by it");
    }
    if (s.restoreEnergy) {
        FaultSink f(out, Impls::RestoreEnergyDatabase::kTable);
        // The reward must be at least 1, while the wait checked next may be 0.
        if (s.restoreEnergy->EnergyRewardByVideo() < 1)
            f.At("energyRewardByVideo", "a video must restore energy");
        if (s.restoreEnergy->EnergyRewardByVideoRestoreSeconds() < 0)
            f.At("energyRewardByVideoRestoreSeconds", "must not be below 0");
    }
}

}  // namespace

// The order of the calls only sets the order of the faults. CheckReels reads the reel-change table
// itself and does not need CheckReelChanges to have run.
void CheckSlotsAndEnergy(const StaticDatabases& s, std::vector<DataFault>& out) {
    CheckReels(s, out);
    CheckWinnings(s, out);
    CheckBets(s, out);
    CheckMachineSettings(s, out);
    CheckReelChanges(s, out);
    CheckReelTimings(s, out);
    CheckDailyTables(s, out);
}

}  // namespace terrarch::data::check
