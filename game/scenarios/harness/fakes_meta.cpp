// The harness's fakes of the meta-game.
#include "game/scenarios/harness/fakes_meta.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/enum_traits.hpp"

namespace terrarch::scenarios::harness::Mock {

namespace {

// Supplies fixed slot-machine and daily-energy tables keyed by era. The slot table is filled at
// construction, and its first-era queries share one search over whatever the entries hold at that
// moment, so edits to the switches take effect on the next call.
constexpr auto kEraCount = static_cast<std::int32_t>(data::kEnumCount<data::EEraType>);

template <typename On>
std::int32_t FirstEntryWith(const std::vector<data::SlotMachineSettings>& settings, On on) {
    const auto it = std::find_if(settings.begin(), settings.end(), on);
    // With the switch on from index 3 upward the answer is 3; with it on nowhere the answer is
    // kEraCount, one past the last era.
    return it == settings.end() ? kEraCount : static_cast<std::int32_t>(it - settings.begin());
}

}  // namespace

SlotMachineSettingDatabase::SlotMachineSettingDatabase() {
    _settings.reserve(kEraCount);
    for (std::int32_t era = 0; era < kEraCount; ++era)
        _settings.push_back({static_cast<data::EEraType>(era), true, true});
}

const data::SlotMachineSettings& SlotMachineSettingDatabase::Get(data::EEraType era) const {
    const auto index = static_cast<std::int32_t>(era);
    // The index stays signed until it is checked, because a negative one cast to size_t would turn
    // into a huge position.
    if (index < 0 || index >= static_cast<std::int32_t>(_settings.size()))
        throw std::out_of_range("[SlotMachineSettingDatabase] No entry at index " + std::to_string(index));
    return _settings[static_cast<std::size_t>(index)];
}

std::int32_t SlotMachineSettingDatabase::GetFirstEraForBet() const {
    return FirstEntryWith(_settings, [](const data::SlotMachineSettings& s) { return s.multipliersEnabled; });
}

std::int32_t SlotMachineSettingDatabase::GetFirstEraForAutoSpin() const {
    return FirstEntryWith(_settings, [](const data::SlotMachineSettings& s) { return s.autoSpinEnabled; });
}

const data::DailyEnergySettings& DailyEnergyDatabase::Get(data::EEraType era) const {
    if (_record.empty()) throw std::out_of_range("[DailyEnergyDatabase] No record set");
    // The single record is shared, so a reference kept from an earlier call shows the era of the
    // latest one.
    _record.front().era = era;
    return _record.front();
}

}  // namespace terrarch::scenarios::harness::Mock
