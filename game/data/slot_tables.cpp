// The slot machine's tables.
#include "game/data/slot_tables.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/random.hpp"

namespace terrarch::data::Impls {

namespace {

/// The index of the first row that has the switch on, or the number of eras when none has.
template <typename Rows, typename On>
std::int32_t FirstEraWith(const Rows& rows, On on) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (on(rows[i])) return static_cast<std::int32_t>(i);
    // The fallback is the number of eras and not of rows, so it lies one past the last era even
    // when the table is shorter.
    return static_cast<std::int32_t>(kEnumCount<EEraType>);
}

}  // namespace

// The pointers refer to rows inside data_ and are valid as long as the database lives. Rows keep
// their table order, and a type without rows gives an empty list.
std::vector<const ReelsSetting*> SlotReelDatabase::GetReelsSetting(EReelGroupType type) const {
    std::vector<const ReelsSetting*> rows;
    for (const ReelsSetting& row : data_.settings)
        if (row.type == type) rows.push_back(&row);
    return rows;
}

// The first row of the type wins; a missing type throws, so the reference is always to a real row.
const SlotBetsSettings& SlotBetsDatabase::GetBetSettingByType(EBetType type) const {
    for (const SlotBetsSettings& row : data_.betSettings)
        if (row.betType == type) return row;
    throw std::out_of_range(fmt::format("[SlotBetsDatabase] No bet row of type {}", EnumToString(type)));
}

// The era's number is the row index, so the rows have to stand in era order: era number 2 reads
// the third row.
const SlotMachineSettings& SlotMachineSettingsDatabase::Get(EEraType era) const {
    const auto index = static_cast<std::size_t>(ToUnderlying(era));
    if (ToUnderlying(era) < 0 || index >= data_.settings.size())
        throw std::out_of_range(
            fmt::format("[SlotMachineSettingsDatabase] No settings for era {}", EnumToString(era)));
    return data_.settings[index];
}

// The result is an era number, since row index and era number are the same here.
std::int32_t SlotMachineSettingsDatabase::GetFirstEraForBet() const {
    return FirstEraWith(data_.settings, [](const SlotMachineSettings& s) { return s.multipliersEnabled; });
}

std::int32_t SlotMachineSettingsDatabase::GetFirstEraForAutoSpin() const {
    return FirstEraWith(data_.settings, [](const SlotMachineSettings& s) { return s.autoSpinEnabled; });
}

// Keys are 100 minus the chance, so a chance of 30 is stored under 70 and the map runs from the
// likeliest group to the rarest.
std::map<std::int32_t, EReelGroupType> SlotReelChangeDatabase::GetRegularWinChances() const {
    std::map<std::int32_t, EReelGroupType> chances;
    for (const SlotReelChangeSetting& row : data_.reelChangeSettings) {
        if (row.reelGroupView != EReelGroupView::RegularWins) continue;
        // emplace leaves an existing key alone and reports false; without this check the second of
        // two equal chances would vanish silently.
        if (!chances.emplace(100 - row.chance, row.reelType).second)
            throw std::invalid_argument(
                fmt::format("[SlotReelChangeDatabase] Two regular-win rows have the chance {}", row.chance));
    }
    return chances;
}

std::vector<MegaWinCounterSpin> SlotReelChangeDatabase::GetMegaWinCounterSpins() const {
    std::vector<MegaWinCounterSpin> counters;
    for (const SlotReelChangeSetting& row : data_.reelChangeSettings)
        if (row.reelGroupView == EReelGroupView::RegularMegaWins)
            counters.push_back({0, row.minSpins, row.maxSpins, row.reelType});
    return counters;
}

// Draws anew on every call, so a caller has to keep the target it got. The first row of the group
// is used whatever its reelGroupView.
std::int32_t SlotReelChangeDatabase::GetRegularWinSpinsTarget(EReelGroupType reelGroupType) const {
    for (const SlotReelChangeSetting& row : data_.reelChangeSettings)
        if (row.reelType == reelGroupType) return engine::app::Random::Range(row.minSpins, row.maxSpins + 1);
    throw std::out_of_range(fmt::format("[SlotReelChangeDatabase] No reel-change row for the group {}",
                                        EnumToString(reelGroupType)));
}

// The table order of the tutorial rows is the order of the returned groups.
std::vector<EReelGroupType> SlotReelChangeDatabase::GetTutorialReels() const {
    std::vector<EReelGroupType> groups;
    for (const SlotReelChangeSetting& row : data_.reelChangeSettings)
        if (row.reelGroupView == EReelGroupView::Tutorial) groups.push_back(row.reelType);
    return groups;
}

// The match is exact by reel, so (0, 0, 1) does not find a row for (1, 0, 0). An unlisted
// combination gets the default count and does not throw.
std::int32_t SlotRewardEffectDatabase::GetCoinsCount(const SymbolsCombination& combination) const {
    for (const RewardEffectData& row : data_.effectDatas)
        if (row.combination == combination) return row.count;
    return data_.defaultCoinsCount;
}

}  // namespace terrarch::data::Impls
