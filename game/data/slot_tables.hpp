// The slot machine's tables: the reel strips of each reel group, what each symbol pays, the bets, the
// per-era switches, the reel-group changes and the coins the reward animation shows.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/reel_group_type.hpp"
#include "game/data/symbol_flag.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_REEL_GROUP_VIEWS(X) X(Base, 0) X(RegularWins, 1) X(RegularMegaWins, 2) X(Tutorial, 3)
#define TERRARCH_SLOT_REWARD_TYPES(X) X(None, 1) X(Box, 2) X(Mana, 4)
#define TERRARCH_BET_TYPES(X) X(Default, 0) X(Super, 1) X(Extra, 2)
// clang-format on
/// What a reel-change row is for: the base stay, a regular win, a mega win or a tutorial spin.
TERRARCH_DEFINE_ENUM(EReelGroupView, std::int32_t, TERRARCH_REEL_GROUP_VIEWS)
/// What a spin pays in: coins (None), a box, or mana.
TERRARCH_DEFINE_ENUM(ESlotRewardType, std::uint8_t, TERRARCH_SLOT_REWARD_TYPES)
TERRARCH_DEFINE_ENUM(EBetType, std::int32_t, TERRARCH_BET_TYPES)
#undef TERRARCH_REEL_GROUP_VIEWS
#undef TERRARCH_SLOT_REWARD_TYPES
#undef TERRARCH_BET_TYPES

// ---- reel strips

/// `count` cells of one symbol on a strip.
struct ReelSymbolCount {
    EReelSymbolType symbol = EReelSymbolType::CoinsSmall;
    std::int32_t count = 0;
    bool IsEmpty() const { return count < 1; }
    TERRARCH_FIELDS(ReelSymbolCount, symbol, count)
};

/// One reel's strip: its entries expanded in order.
struct ReelSetting {
    std::vector<ReelSymbolCount> reelSymbols;
    TERRARCH_FIELDS(ReelSetting, reelSymbols)
};

/// The reels of one group, reel 0 first.
struct ReelsSetting {
    EReelGroupType type = EReelGroupType::Default;
    std::vector<ReelSetting> reels;
    TERRARCH_FIELDS(ReelsSetting, type, reels)
};

class ISlotReelDatabase {
  public:
    virtual ~ISlotReelDatabase() = default;
    virtual const std::vector<ReelsSetting>& Settings() const = 0;
    /// Every row of that group, in table order (none when the table has no row for it).
    virtual std::vector<const ReelsSetting*> GetReelsSetting(EReelGroupType type) const = 0;
};

// ---- winnings

/// What three reels of one symbol on the line pay: coefficient n - 1 pays n matching reels.
struct SlotWinningSettings {
    EReelSymbolType symbol = EReelSymbolType::CoinsSmall;
    std::vector<std::int32_t> coefficients;
    ESlotRewardType rewardType = ESlotRewardType::None;  // configuration that no operation reads
    ESymbolFlag symbolFlags = ESymbolFlag::None;
    ESymbolFlag symbolExclusionFlags = ESymbolFlag::None;
    TERRARCH_FIELDS(SlotWinningSettings, symbol, coefficients, rewardType, symbolFlags, symbolExclusionFlags)
};

class ISlotWinningDatabase {
  public:
    virtual ~ISlotWinningDatabase() = default;
    virtual const std::vector<SlotWinningSettings>& GetWinningSettings() const = 0;
};

// ---- bets

/// The bet levels: level i costs betCounts[i] energy a spin and is offered from needEnergy[i] energy on.
struct SlotBetsSettings {
    EBetType betType = EBetType::Default;
    std::vector<std::int32_t> betCounts;
    std::vector<std::int32_t> needEnergy;
    TERRARCH_FIELDS(SlotBetsSettings, betType, betCounts, needEnergy)
};

class ISlotBetsDatabase {
  public:
    virtual ~ISlotBetsDatabase() = default;
    virtual const std::vector<SlotBetsSettings>& BetSettings() const = 0;
    /// The first row of that type; std::out_of_range when there is none.
    virtual const SlotBetsSettings& GetBetSettingByType(EBetType type) const = 0;
};

// ---- per-era switches

struct SlotMachineSettings {
    EEraType era = EEraType::Prehistoric;
    bool autoSpinEnabled = false;
    bool multipliersEnabled = false;
    TERRARCH_FIELDS(SlotMachineSettings, era, autoSpinEnabled, multipliersEnabled)
};

class ISlotMachineSettingsDatabase {
  public:
    virtual ~ISlotMachineSettingsDatabase() = default;
    virtual const std::vector<SlotMachineSettings>& Settings() const = 0;
    /// The row at index `era` (one row per era, in era order); std::out_of_range past the table.
    virtual const SlotMachineSettings& Get(EEraType era) const = 0;
    /// The index of the first row with the bet multipliers on, or 7 (the number of eras) when none is.
    virtual std::int32_t GetFirstEraForBet() const = 0;
    /// The index of the first row with auto spin on, or 7 when none is.
    virtual std::int32_t GetFirstEraForAutoSpin() const = 0;
};

// ---- reel-group changes

struct SlotReelChangeSetting {
    EReelGroupType reelType = EReelGroupType::Default;
    EReelGroupView reelGroupView = EReelGroupView::Base;
    std::int32_t chance = 0;    // percent: how often a regular win picks this group
    std::int32_t minSpins = 0;  // the stay on the group, or the position of a mega win in its cycle
    std::int32_t maxSpins = 0;
    TERRARCH_FIELDS(SlotReelChangeSetting, reelType, reelGroupView, chance, minSpins, maxSpins)
};

/// One mega-win group and the spin of the current cycle it lands on.
struct MegaWinCounterSpin {
    std::int32_t CurrentSpin = 0;
    std::int32_t MinSpin = 0;
    std::int32_t MaxSpin = 0;
    EReelGroupType ReelType = EReelGroupType::Default;
    friend bool operator<(const MegaWinCounterSpin& a, const MegaWinCounterSpin& b) {
        return a.CurrentSpin < b.CurrentSpin;
    }
};

class ISlotReelChangeDatabase {
  public:
    virtual ~ISlotReelChangeDatabase() = default;
    virtual const std::vector<SlotReelChangeSetting>& Settings() const = 0;
    /// The regular-win groups by 100 - chance, so that walking the map meets the highest chance first.
    /// Two regular-win rows of one chance throw std::invalid_argument.
    virtual std::map<std::int32_t, EReelGroupType> GetRegularWinChances() const = 0;
    /// One counter per mega-win row, in table order, none drawn yet.
    virtual std::vector<MegaWinCounterSpin> GetMegaWinCounterSpins() const = 0;
    /// A draw in [minSpins, maxSpins] of the group's first row, from the engine's generator;
    /// std::out_of_range when the group has no row.
    virtual std::int32_t GetRegularWinSpinsTarget(EReelGroupType reelGroupType) const = 0;
    /// The groups of the tutorial rows, in table order.
    virtual std::vector<EReelGroupType> GetTutorialReels() const = 0;
};

// ---- reward animation

struct RewardEffectData {
    SymbolsCombination combination;
    std::int32_t count = 0;
    TERRARCH_FIELDS(RewardEffectData, combination, count)
};

class ISlotRewardEffectDatabase {
  public:
    virtual ~ISlotRewardEffectDatabase() = default;
    virtual std::int32_t DefaultCoinsCount() const = 0;
    virtual const std::vector<RewardEffectData>& EffectDatas() const = 0;
    /// The count of the first row of that combination, else the default.
    virtual std::int32_t GetCoinsCount(const SymbolsCombination& combination) const = 0;
};

// ---- reel timings of the slot screen

/// One key of a keyed (Hermite) curve: the value at a time and the slopes arriving and leaving.
struct CurveKeyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    TERRARCH_FIELDS(CurveKeyframe, time, value, inTangent, outTangent)
};

/// How one reel of the slot screen rolls: its direction, delay, laps a second, duration and the eased
/// progress of the roll (time progress 0..1 to roll progress 0..1).
struct ReelTiming {
    bool invert = false;
    float offsetTimeS = 0;
    float speed = 1;
    float timeS = 1;
    std::vector<CurveKeyframe> declineCurve;
    TERRARCH_FIELDS(ReelTiming, invert, offsetTimeS, speed, timeS, declineCurve)
};

/// The timings of the three reels of one spin, left to right.
struct SpinTimings {
    std::vector<ReelTiming> reels;
    TERRARCH_FIELDS(SpinTimings, reels)
};

class ISlotReelTimingDatabase {
  public:
    virtual ~ISlotReelTimingDatabase() = default;
    /// The sets a spin picks one of.
    virtual const std::vector<SpinTimings>& Sets() const = 0;
};

namespace Impls {

class SlotReelTimingDatabase final : public ISlotReelTimingDatabase {
  public:
    struct Data {
        std::vector<SpinTimings> sets;
        TERRARCH_FIELDS(Data, sets)
    };
    static constexpr std::string_view kTable = "slot_reel_timings";
    explicit SlotReelTimingDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<SpinTimings>& Sets() const override { return data_.sets; }

  private:
    Data data_;
};

class SlotReelDatabase final : public ISlotReelDatabase {
  public:
    struct Data {
        std::vector<ReelsSetting> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "slot_reels";
    explicit SlotReelDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<ReelsSetting>& Settings() const override { return data_.settings; }
    std::vector<const ReelsSetting*> GetReelsSetting(EReelGroupType type) const override;

  private:
    Data data_;
};

class SlotWinningDatabase final : public ISlotWinningDatabase {
  public:
    struct Data {
        std::vector<SlotWinningSettings> winningSettings;
        TERRARCH_FIELDS(Data, winningSettings)
    };
    static constexpr std::string_view kTable = "slot_winnings";
    explicit SlotWinningDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<SlotWinningSettings>& GetWinningSettings() const override {
        return data_.winningSettings;
    }

  private:
    Data data_;
};

class SlotBetsDatabase final : public ISlotBetsDatabase {
  public:
    struct Data {
        std::vector<SlotBetsSettings> betSettings;
        TERRARCH_FIELDS(Data, betSettings)
    };
    static constexpr std::string_view kTable = "slot_bets";
    explicit SlotBetsDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<SlotBetsSettings>& BetSettings() const override { return data_.betSettings; }
    const SlotBetsSettings& GetBetSettingByType(EBetType type) const override;

  private:
    Data data_;
};

class SlotMachineSettingsDatabase final : public ISlotMachineSettingsDatabase {
  public:
    struct Data {
        std::vector<SlotMachineSettings> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "slot_machine_settings";
    explicit SlotMachineSettingsDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<SlotMachineSettings>& Settings() const override { return data_.settings; }
    const SlotMachineSettings& Get(EEraType era) const override;
    std::int32_t GetFirstEraForBet() const override;
    std::int32_t GetFirstEraForAutoSpin() const override;

  private:
    Data data_;
};

class SlotReelChangeDatabase final : public ISlotReelChangeDatabase {
  public:
    struct Data {
        std::vector<SlotReelChangeSetting> reelChangeSettings;
        TERRARCH_FIELDS(Data, reelChangeSettings)
    };
    static constexpr std::string_view kTable = "slot_reel_changes";
    explicit SlotReelChangeDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<SlotReelChangeSetting>& Settings() const override { return data_.reelChangeSettings; }
    std::map<std::int32_t, EReelGroupType> GetRegularWinChances() const override;
    std::vector<MegaWinCounterSpin> GetMegaWinCounterSpins() const override;
    std::int32_t GetRegularWinSpinsTarget(EReelGroupType reelGroupType) const override;
    std::vector<EReelGroupType> GetTutorialReels() const override;

  private:
    Data data_;
};

class SlotRewardEffectDatabase final : public ISlotRewardEffectDatabase {
  public:
    struct Data {
        std::int32_t defaultCoinsCount = 0;
        std::vector<RewardEffectData> effectDatas;
        TERRARCH_FIELDS(Data, defaultCoinsCount, effectDatas)
    };
    static constexpr std::string_view kTable = "slot_reward_effects";
    explicit SlotRewardEffectDatabase(Data data) : data_(std::move(data)) {}
    std::int32_t DefaultCoinsCount() const override { return data_.defaultCoinsCount; }
    const std::vector<RewardEffectData>& EffectDatas() const override { return data_.effectDatas; }
    std::int32_t GetCoinsCount(const SymbolsCombination& combination) const override;

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
