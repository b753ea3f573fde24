// The harness's fakes of the meta-game: the slot machine's per-era switches and its state, the daily-bonus
// progress, the daily energy and the energy a rewarded video restores. Scenarios register them in the
// substitution registry before a game starts, so neither the editor-set tables nor a saved profile nor
// the date decide what a scenario sees.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/era_type.hpp"
#include "game/data/reel_group_type.hpp"
#include "game/data/slot_tables.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/timed_states.hpp"

namespace terrarch::scenarios::harness::Mock {

/// One entry per era, in era order, with auto spin and the bet multipliers on; a scenario switches
/// entries off through the writable Settings() before the game starts.
class SlotMachineSettingDatabase final : public data::ISlotMachineSettingsDatabase {
  public:
    SlotMachineSettingDatabase();
    const std::vector<data::SlotMachineSettings>& Settings() const override { return _settings; }
    std::vector<data::SlotMachineSettings>& Settings() { return _settings; }
    /// The entry at the era's index; std::out_of_range outside the table.
    const data::SlotMachineSettings& Get(data::EEraType era) const override;
    /// The index of the first entry with the multipliers on, else the number of eras (7).
    std::int32_t GetFirstEraForBet() const override;
    /// The index of the first entry with auto spin on, else the number of eras (7).
    std::int32_t GetFirstEraForAutoSpin() const override;

  private:
    std::vector<data::SlotMachineSettings> _settings;
};

/// A fresh slot state: no wins, the default reels, and both announcements counted as shown until the
/// game writes the flags.
class SlotMachineState final : public persistence::ISlotMachineState {
  public:
    engine::rx::ReactiveProperty<std::int32_t>& SpinsWin() override { return _spinsWin; }
    engine::rx::ReactiveProperty<std::int32_t>& SpinsMegaWin() override { return _spinsMegaWin; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& PreviousReelsType() override { return _previousReelsType; }
    engine::rx::ReactiveProperty<data::EReelGroupType>& CurrentReelsType() override { return _currentReelsType; }
    bool WasBetMultipliersEnabledShow() const override { return _wasBetMultipliersEnabledShow; }
    void WasBetMultipliersEnabledShow(bool value) override { _wasBetMultipliersEnabledShow = value; }
    bool WasAutoSpinEnabledShow() const override { return _wasAutoSpinEnabledShow; }
    void WasAutoSpinEnabledShow(bool value) override { _wasAutoSpinEnabledShow = value; }

  private:
    engine::rx::ReactiveProperty<std::int32_t> _spinsWin{0};
    engine::rx::ReactiveProperty<std::int32_t> _spinsMegaWin{0};
    engine::rx::ReactiveProperty<data::EReelGroupType> _previousReelsType{data::EReelGroupType::Default};
    engine::rx::ReactiveProperty<data::EReelGroupType> _currentReelsType{data::EReelGroupType::Default};
    bool _wasBetMultipliersEnabledShow = true;
    bool _wasAutoSpinEnabledShow = true;
};

/// Daily-bonus progress that never moves by itself: the game's collection changes nothing, so today's
/// day stays available on every start until the scenario moves the day index.
class DailyBonusState final : public persistence::IDailyBonusState {
  public:
    std::int32_t CurrentDayIndex() const override { return _currentDayIndex; }
    void CurrentDayIndex(std::int32_t value) { _currentDayIndex = value; }
    bool IsTodayBonusCollected() const override { return _isTodayBonusCollected; }
    void IsTodayBonusCollected(bool value) { _isTodayBonusCollected = value; }
    bool IsBonusTurnOff() const override { return _isBonusTurnOff; }
    void IsBonusTurnOff(bool value) override { _isBonusTurnOff = value; }
    /// Does nothing: neither the day index nor the collected flag changes.
    void SetCurrentDayCollected(bool) override {}

  private:
    std::int32_t _currentDayIndex = 0;
    bool _isTodayBonusCollected = false;
    bool _isBonusTurnOff = false;
};

/// The energy a rewarded video restores and the cool-down after it.
class RestoreEnergyDatabase final : public data::IRestoreEnergyDatabase {
  public:
    RestoreEnergyDatabase(std::int32_t cooldownSeconds, std::int32_t energy)
        : _cooldownSeconds(cooldownSeconds), _energy(energy) {}
    std::int32_t EnergyRewardByVideo() const override { return _energy; }
    std::int64_t EnergyRewardByVideoRestoreSeconds() const override { return _cooldownSeconds; }

  private:
    std::int32_t _cooldownSeconds;
    std::int32_t _energy;
};

/// One daily-energy record handed to every era: Get writes the asked era into it. The bonuses are 0.
class DailyEnergyDatabase final : public data::IDailyEnergyDatabase {
  public:
    std::int64_t RestoreTimeS() const override { return _restoreTimeS; }
    void RestoreTimeS(std::int64_t value) { _restoreTimeS = value; }
    std::int32_t RestoreEnergyCount() const override { return _restoreEnergyCount; }
    void RestoreEnergyCount(std::int32_t value) { _restoreEnergyCount = value; }
    std::int32_t RestoreEnergyBonus() const override { return 0; }
    std::int32_t LimitBonus() const override { return 0; }
    /// The record, or nothing before one was set.
    const std::vector<data::DailyEnergySettings>& Settings() const override { return _record; }
    /// The record every era receives.
    void DailyEnergySettings(const data::DailyEnergySettings& settings) { _record = {settings}; }
    /// The record with the era written into it; std::out_of_range before a record was set.
    const data::DailyEnergySettings& Get(data::EEraType era) const override;

  private:
    std::int64_t _restoreTimeS = 0;
    std::int32_t _restoreEnergyCount = 0;
    mutable std::vector<data::DailyEnergySettings> _record;  // none or one
};

}  // namespace terrarch::scenarios::harness::Mock
