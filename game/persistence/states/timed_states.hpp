// The timed and unlock states: daily bonus ("daily_bonus"), daily energy ("daily_energy"), the energy
// reward timer ("reward_after_time"), tools unlocked for a time ("unlocked_tools") and the videos
// watched per world slot ("unlocked_world_slots"). Times are stored as ticks: 100-nanosecond units since
// 0001-01-01 00:00 of local time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/persistent_data.hpp"
#include "game/persistence/states/unlocked_world_slots_state.hpp"

namespace terrarch::persistence {

/// Ticks of 1970-01-01 00:00.
inline constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
inline constexpr std::int64_t kTicksPerHour = 36'000'000'000;

std::int64_t ToTicks(ecs::core::LocalDateTime time);
/// Ticks outside what the clock can hold (about 1678 to 2262) are held at its nearest end.
ecs::core::LocalDateTime FromTicks(std::int64_t ticks);
/// 0 ticks as the clock holds it, its earliest time: the daily energy's "no regeneration running".
inline ecs::core::LocalDateTime NoDateTime() {
    return FromTicks(0);
}

// ---- records

struct DailyBonusStateVo {
    std::int32_t currentDay = 0;  // the next calendar day to collect
    bool isTodayCollected = false;
    std::int64_t dateTimeTicks = 0;  // when a day was last collected
    TERRARCH_FIELDS(DailyBonusStateVo, currentDay, isTodayCollected, dateTimeTicks)
};

struct DailyEnergyStateVo {
    std::int64_t startRestoreDateTimeTicks = 0;
    TERRARCH_FIELDS(DailyEnergyStateVo, startRestoreDateTimeTicks)
};

struct RestoreEnergyStateVo {
    std::int64_t startRestoreEnergyRewardDateTimeTicks = 0;
    TERRARCH_FIELDS(RestoreEnergyStateVo, startRestoreEnergyRewardDateTimeTicks)
};

/// A reactive integer stored as {"value": n}. Copies share the one property.
struct StoredIntProperty {
    std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> property =
        std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(0);

    static void ReadJson(const nlohmann::json& j, StoredIntProperty& out, data::JsonReadContext& ctx);
    static nlohmann::json WriteJson(const StoredIntProperty& value);
};

struct UnlockedTool {
    data::EToolType toolType{};
    StoredIntProperty remainingTimeS;  // seconds left
    TERRARCH_FIELDS(UnlockedTool, toolType, remainingTimeS)

    UnlockedTool() = default;
    UnlockedTool(data::EToolType type, std::int32_t seconds);
    /// Completes the watchers of the seconds.
    void Dispose() { remainingTimeS.property->Dispose(); }
};

struct UnlockedToolsVo {
    std::vector<UnlockedTool> tools;
    TERRARCH_FIELDS(UnlockedToolsVo, tools)
};

struct UnlockedWorldSlot {
    std::int32_t slotId = 0;
    std::int32_t watched = 0;  // rewarded videos watched for the slot
    TERRARCH_FIELDS(UnlockedWorldSlot, slotId, watched)
};

struct UnlockedWorldSlotsVo {
    std::vector<UnlockedWorldSlot> slots;
    TERRARCH_FIELDS(UnlockedWorldSlotsVo, slots)
};

class IDailyBonusStateDao : public IDao<DailyBonusStateVo> {};
class IDailyEnergyStateDao : public IDao<DailyEnergyStateVo> {};
class IRestoreEnergyStateDao : public IDao<RestoreEnergyStateVo> {};
class IUnlockedToolsDao : public IDao<UnlockedToolsVo> {};

// ---- daily bonus

class IDailyBonusState {
  public:
    virtual ~IDailyBonusState() = default;
    virtual std::int32_t CurrentDayIndex() const = 0;
    virtual bool IsTodayBonusCollected() const = 0;
    /// Not stored; the debug settings switch it.
    virtual bool IsBonusTurnOff() const = 0;
    virtual void IsBonusTurnOff(bool value) = 0;
    /// Stamps now, marks today collected and moves to the next day; the argument is not used.
    virtual void SetCurrentDayCollected(bool state) = 0;
};

class DailyBonusState final : public APersistentData<DailyBonusStateVo>,
                              public IDailyBonusState,
                              public engine::di::IInitializable {
  public:
    using Inject =
        engine::di::Inject<IDailyBonusStateDao&, const ecs::core::IDateTimeProvider&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IDailyBonusState>;
    DailyBonusState(IDailyBonusStateDao& dao, const ecs::core::IDateTimeProvider& dateTimeProvider,
                    ICrashChecker& crashChecker);
    ~DailyBonusState() override;

    void Initialize() override;
    std::int32_t CurrentDayIndex() const override { return _vo.currentDay; }
    bool IsTodayBonusCollected() const override { return _vo.isTodayCollected; }
    bool IsBonusTurnOff() const override { return _isBonusTurnOff; }
    void IsBonusTurnOff(bool value) override { _isBonusTurnOff = value; }
    void SetCurrentDayCollected(bool state) override;

    /// Whether a collection at `collectedTicks` counts as today's at `nowTicks`: less than 24 whole hours
    /// ago, or in the future; a span of exactly zero (a fresh profile) does not.
    static bool IsCollectedToday(std::int64_t nowTicks, std::int64_t collectedTicks);

  private:
    const DailyBonusStateVo& ConvertToVo() override { return _vo; }

    IDailyBonusStateDao& _dao;
    const ecs::core::IDateTimeProvider& _dateTimeProvider;
    DailyBonusStateVo _vo;
    std::int64_t _collectedDateTime = 0;  // ticks, as loaded
    bool _isBonusTurnOff = false;
};

// ---- daily energy

class IDailyEnergyState {
  public:
    virtual ~IDailyEnergyState() = default;
    /// The start of the running regeneration interval, local time; NoDateTime() (0 ticks) when none runs.
    virtual ecs::core::LocalDateTime StartRestoreDateTime() const = 0;
    /// NoDateTime(), or any time the clock cannot tell from it, is stored as 0 ticks.
    virtual void StartRestoreDateTime(ecs::core::LocalDateTime value) = 0;
};

class DailyEnergyState final : public APersistentData<DailyEnergyStateVo>,
                               public IDailyEnergyState,
                               public engine::di::IInitializable {
  public:
    using Inject =
        engine::di::Inject<IDailyEnergyStateDao&, const ecs::core::IDateTimeProvider&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IDailyEnergyState>;
    DailyEnergyState(IDailyEnergyStateDao& dao, const ecs::core::IDateTimeProvider& dateTimeProvider,
                     ICrashChecker& crashChecker);
    ~DailyEnergyState() override;

    /// Nothing is saved until the time is set.
    void Initialize() override;
    ecs::core::LocalDateTime StartRestoreDateTime() const override { return _startRestoreDateTime; }
    void StartRestoreDateTime(ecs::core::LocalDateTime value) override;

  private:
    const DailyEnergyStateVo& ConvertToVo() override { return _vo; }

    IDailyEnergyStateDao& _dao;
    const ecs::core::IDateTimeProvider& _dateTimeProvider;
    ecs::core::LocalDateTime _startRestoreDateTime{};
    DailyEnergyStateVo _vo;
};

// ---- energy reward timer

class IRestoreEnergyState {
  public:
    virtual ~IRestoreEnergyState() = default;
    virtual ecs::core::LocalDateTime StartRestoreRewardDateTime() const = 0;
    virtual void StartRestoreRewardDateTime(ecs::core::LocalDateTime value) = 0;
};

class RestoreEnergyState final : public APersistentData<RestoreEnergyStateVo>,
                                 public IRestoreEnergyState,
                                 public engine::di::IInitializable {
  public:
    using Inject =
        engine::di::Inject<IRestoreEnergyStateDao&, const ecs::core::IDateTimeProvider&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IRestoreEnergyState>;
    RestoreEnergyState(IRestoreEnergyStateDao& dao, const ecs::core::IDateTimeProvider& dateTimeProvider,
                       ICrashChecker& crashChecker);
    ~RestoreEnergyState() override;

    /// Saves once even when nothing changed, so the file exists from the first start on.
    void Initialize() override;
    ecs::core::LocalDateTime StartRestoreRewardDateTime() const override {
        return _startRestoreRewardDateTime;
    }
    void StartRestoreRewardDateTime(ecs::core::LocalDateTime value) override;

  private:
    const RestoreEnergyStateVo& ConvertToVo() override { return _vo; }

    IRestoreEnergyStateDao& _dao;
    const ecs::core::IDateTimeProvider& _dateTimeProvider;
    RestoreEnergyStateVo _vo;
    ecs::core::LocalDateTime _startRestoreRewardDateTime{};
};

// ---- tools unlocked for a time

class IUnlockToolState {
  public:
    virtual ~IUnlockToolState() = default;
    /// The live entries. Lowering an entry's seconds does not save by itself: the countdown marks the
    /// state dirty through IPersistentData.
    virtual std::vector<UnlockedTool>& Tools() = 0;
    /// Sets the seconds of the tool's entry, appending one if it has none.
    virtual void Add(data::EToolType toolType, std::int32_t remainingTimeS) = 0;
    /// False (and nothing saved) when the tool has no entry.
    virtual bool Remove(data::EToolType toolType) = 0;
    virtual void Clear() = 0;
    /// The seconds of the tool's entry, or nullptr.
    virtual engine::rx::ReactiveProperty<std::int32_t>* GetUnlockEndTimeS(data::EToolType toolType) = 0;
};

class UnlockToolState final : public APersistentData<UnlockedToolsVo>,
                              public IUnlockToolState,
                              public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IUnlockedToolsDao&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IUnlockToolState>;
    UnlockToolState(IUnlockedToolsDao& dao, ICrashChecker& crashChecker);
    ~UnlockToolState() override;

    void Initialize() override;
    std::vector<UnlockedTool>& Tools() override { return _vo.tools; }
    void Add(data::EToolType toolType, std::int32_t remainingTimeS) override;
    bool Remove(data::EToolType toolType) override;
    void Clear() override;
    engine::rx::ReactiveProperty<std::int32_t>* GetUnlockEndTimeS(data::EToolType toolType) override;

  private:
    const UnlockedToolsVo& ConvertToVo() override { return _vo; }

    IUnlockedToolsDao& _dao;
    UnlockedToolsVo _vo;
};

// ---- videos watched per world slot

class UnlockedWorldSlotsState final : public APersistentData<UnlockedWorldSlotsVo>,
                                      public IUnlockedWorldSlotsState,
                                      public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IDao<UnlockedWorldSlotsVo>&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IUnlockedWorldSlotsState>;
    UnlockedWorldSlotsState(IDao<UnlockedWorldSlotsVo>& dao, ICrashChecker& crashChecker);
    ~UnlockedWorldSlotsState() override;

    void Initialize() override;
    std::int32_t GetWatched(std::int32_t slotId) const override;
    std::int32_t IncrementWatched(std::int32_t slotId) override;

  private:
    const UnlockedWorldSlotsVo& ConvertToVo() override { return _vo; }

    IDao<UnlockedWorldSlotsVo>& _dao;
    UnlockedWorldSlotsVo _vo;
};

}  // namespace terrarch::persistence
