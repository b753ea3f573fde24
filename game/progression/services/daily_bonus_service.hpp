// IDailyBonusService: the daily-bonus calendar, seven collections at a time; a day number counts
// collections, not dates, so a missed day loses nothing. IBonusRewardIndicationService: whether a bonus
// waits, from the bonus window to the HUD's bonus button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/progression_types.hpp"
#include "game/progression/contracts/era_task.hpp"

namespace terrarch::data {
class IDailyBonusDatabase;
}
namespace terrarch::persistence {
class IDailyBonusState;
}

namespace terrarch::progression {

/// One day of the calendar as the bonus window shows it.
class DailyBonus {
  public:
    DailyBonus(std::int32_t dayNumber, EBonusState state, const std::vector<data::Reward>& rewards);

    /// The collection it pays, from 0.
    std::int32_t DayNumber() const { return _dayNumber; }
    engine::rx::ReactiveProperty<EBonusState>& State() { return _state; }
    engine::rx::ReactiveCollection<data::Reward>& Rewards() { return _rewards; }

  private:
    std::int32_t _dayNumber;
    engine::rx::ReactiveProperty<EBonusState> _state;
    engine::rx::ReactiveCollection<data::Reward> _rewards;
};

class IDailyBonusService {
  public:
    static constexpr std::int32_t COUNT_DAY_IN_WEEK = 7;
    virtual ~IDailyBonusService() = default;
    /// The seven days of the week holding the next collection, each a new snapshot of the state: the days
    /// before it Completed, it Available unless today's bonus was collected, the later ones NonAvailable.
    virtual std::vector<std::shared_ptr<DailyBonus>> GetItemsForWeek() const = 0;
    /// Marks the day Completed, records the collection and sends "daily.bonus"; the caller pays the rewards
    /// and offers this for an Available day only.
    virtual void SetCollect(DailyBonus& dailyBonus) = 0;
};

class IBonusRewardIndicationService {
  public:
    virtual ~IBonusRewardIndicationService() = default;
    /// The flag, its current value at once and then every change.
    virtual engine::rx::Observable<bool> IsRewardAvailable() const = 0;
    virtual void SetAvailable(bool value) = 0;
};

namespace Impls {

class DailyBonusService final : public IDailyBonusService {
  public:
    using Inject = engine::di::Inject<const data::IDailyBonusDatabase&, persistence::IDailyBonusState&>;
    using Contracts = engine::di::Contracts<IDailyBonusService>;
    DailyBonusService(const data::IDailyBonusDatabase& database, persistence::IDailyBonusState& state)
        : _database(database), _state(state) {}

    std::vector<std::shared_ptr<DailyBonus>> GetItemsForWeek() const override;
    void SetCollect(DailyBonus& dailyBonus) override;

  private:
    EBonusState StateOf(std::int32_t dayNumber) const;

    const data::IDailyBonusDatabase& _database;
    persistence::IDailyBonusState& _state;
};

class BonusRewardIndicationService final : public IBonusRewardIndicationService {
  public:
    using Contracts = engine::di::Contracts<IBonusRewardIndicationService>;
    engine::rx::Observable<bool> IsRewardAvailable() const override {
        return _isRewardAvailable.AsObservable();
    }
    void SetAvailable(bool value) override { _isRewardAvailable.Set(value); }

  private:
    engine::rx::ReactiveProperty<bool> _isRewardAvailable{false};
};

}  // namespace Impls
}  // namespace terrarch::progression
