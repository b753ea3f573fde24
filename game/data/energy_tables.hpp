// The daily tables: the daily-bonus calendar, the regeneration of energy with its limit per era, and the
// energy a watched rewarded video restores.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

// ---- daily bonus

struct DailyBonusVariablesVo {
    std::int32_t dayNumber = 0;  // the collection it pays, from 0
    std::vector<Reward> rewards;
    TERRARCH_FIELDS(DailyBonusVariablesVo, dayNumber, rewards)
};

class IDailyBonusDatabase {
  public:
    virtual ~IDailyBonusDatabase() = default;
    virtual const std::vector<DailyBonusVariablesVo>& DailyBonuses() const = 0;
    /// The first row of that day; the last row for a day no row names (later days repeat it);
    /// std::out_of_range for an empty table.
    virtual const DailyBonusVariablesVo& GetByDayNumber(std::int32_t dayNumber) const = 0;
    /// The percentage both energy bonuses grow by, in every game mode.
    virtual std::int32_t AddingPercentForEnergy() const = 0;
};

// ---- daily energy

struct DailyEnergySettings {
    EEraType era = EEraType::Prehistoric;
    std::int32_t limit = 0;  // what regeneration fills up to
    TERRARCH_FIELDS(DailyEnergySettings, era, limit)
};

class IDailyEnergyDatabase {
  public:
    virtual ~IDailyEnergyDatabase() = default;
    /// Seconds of one regeneration interval.
    virtual std::int64_t RestoreTimeS() const = 0;
    /// Energy each elapsed interval adds.
    virtual std::int32_t RestoreEnergyCount() const = 0;
    /// The base of the bonus added to each interval's energy.
    virtual std::int32_t RestoreEnergyBonus() const = 0;
    /// The flat bonus the slot screen's energy bar adds to the limit.
    virtual std::int32_t LimitBonus() const = 0;
    virtual const std::vector<DailyEnergySettings>& Settings() const = 0;
    /// The first row of the era; std::out_of_range "[DailyEnergyDatabase] No settings for era <era>" without.
    virtual const DailyEnergySettings& Get(EEraType era) const = 0;
};

// ---- energy for a rewarded video

class IRestoreEnergyDatabase {
  public:
    virtual ~IRestoreEnergyDatabase() = default;
    virtual std::int32_t EnergyRewardByVideo() const = 0;
    /// Seconds before the restore button offers the next video.
    virtual std::int64_t EnergyRewardByVideoRestoreSeconds() const = 0;
};

namespace Impls {

class DailyBonusDatabase final : public IDailyBonusDatabase {
  public:
    struct Data {
        std::int32_t addingPercentForEnergy = 0;
        std::vector<DailyBonusVariablesVo> dailyBonuses;
        TERRARCH_FIELDS(Data, addingPercentForEnergy, dailyBonuses)
    };
    static constexpr std::string_view kTable = "daily_bonuses";
    explicit DailyBonusDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<DailyBonusVariablesVo>& DailyBonuses() const override { return data_.dailyBonuses; }
    const DailyBonusVariablesVo& GetByDayNumber(std::int32_t dayNumber) const override;
    std::int32_t AddingPercentForEnergy() const override { return data_.addingPercentForEnergy; }

  private:
    Data data_;
};

class DailyEnergyDatabase final : public IDailyEnergyDatabase {
  public:
    struct Data {
        std::int64_t restoreTimeS = 0;
        std::int32_t restoreEnergyCount = 0;
        std::int32_t restoreEnergyBonus = 0;
        std::int32_t limitBonus = 0;
        std::vector<DailyEnergySettings> settings;
        TERRARCH_FIELDS(Data, restoreTimeS, restoreEnergyCount, restoreEnergyBonus, limitBonus, settings)
    };
    static constexpr std::string_view kTable = "daily_energy_settings";
    explicit DailyEnergyDatabase(Data data) : data_(std::move(data)) {}
    std::int64_t RestoreTimeS() const override { return data_.restoreTimeS; }
    std::int32_t RestoreEnergyCount() const override { return data_.restoreEnergyCount; }
    std::int32_t RestoreEnergyBonus() const override { return data_.restoreEnergyBonus; }
    std::int32_t LimitBonus() const override { return data_.limitBonus; }
    const std::vector<DailyEnergySettings>& Settings() const override { return data_.settings; }
    const DailyEnergySettings& Get(EEraType era) const override;

  private:
    Data data_;
};

class RestoreEnergyDatabase final : public IRestoreEnergyDatabase {
  public:
    struct Data {
        std::int32_t energyRewardByVideo = 0;
        std::int64_t energyRewardByVideoRestoreSeconds = 0;
        TERRARCH_FIELDS(Data, energyRewardByVideo, energyRewardByVideoRestoreSeconds)
    };
    static constexpr std::string_view kTable = "restore_energy";
    explicit RestoreEnergyDatabase(Data data) : data_(std::move(data)) {}
    std::int32_t EnergyRewardByVideo() const override { return data_.energyRewardByVideo; }
    std::int64_t EnergyRewardByVideoRestoreSeconds() const override {
        return data_.energyRewardByVideoRestoreSeconds;
    }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
