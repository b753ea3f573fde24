// The base of the achievement strategies: it tracks the open achievements of its strategy type, listens to
// one stream of values, lets the concrete strategy count each value for each tracked achievement, and moves
// an achievement on to its next level (or completes it) when a level is done.
// AAchievementGameEventStrategy listens to one record type of the event bus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "game/data/achievement_database.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/progression/contracts/game_event_service.hpp"

namespace terrarch::progression {

/// What counts the achievement levels of one strategy type.
class IAchievementStrategy {
  public:
    virtual ~IAchievementStrategy() = default;
    virtual data::EAchievementStrategyType Type() const = 0;
    /// Starts tracking the achievement; a completed one is ignored.
    virtual void Initialize(const std::shared_ptr<Achievement>& achievement) = 0;
    /// The target (Count) of that level.
    virtual std::int32_t GetTotalValue(data::EAchievementType type, int level) = 0;
};

/// What every strategy does on a done level, and the shared record lookup.
class AchievementLevels {
  public:
    /// The level's record; an empty variables text (no record) is a data error and throws.
    template <typename TVariable>
    static std::shared_ptr<const TVariable> Variables(data::IAchievementDatabase& database,
                                                      data::EAchievementType type, int level) {
        std::shared_ptr<const TVariable> variables = database.GetVariablesByType<TVariable>(type, level);
        if (!variables) ThrowNoVariables(type, level);
        return variables;
    }
    /// Sends "achievement" {type: level}.
    static void SendCompleted(const Achievement& achievement);
    /// Removes the achievement by moving the last one into its place; false when it is not tracked.
    static bool SwapBackRemove(std::vector<std::shared_ptr<Achievement>>& achievements,
                               const Achievement& achievement);

  private:
    [[noreturn]] static void ThrowNoVariables(data::EAchievementType type, int level);
};

/// TVariable: the level's record (its Count is the target); TValue: what one value of the stream carries.
/// The stream is subscribed in Initialize(), after the achievement service has handed every achievement
/// over and the technology service has replayed the learned technologies, and left in Dispose().
template <typename TVariable, typename TValue>
class AAchievementStrategy : public IAchievementStrategy,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<data::IAchievementDatabase&>;
    using Contracts = engine::di::Contracts<IAchievementStrategy>;

    explicit AAchievementStrategy(data::IAchievementDatabase& achievementDatabase)
        : _achievementDatabase(achievementDatabase) {}
    AAchievementStrategy(const AAchievementStrategy&) = delete;
    AAchievementStrategy& operator=(const AAchievementStrategy&) = delete;

    void Initialize(const std::shared_ptr<Achievement>& achievement) override {
        if (!achievement->IsCompleted()) _subscribedItems.push_back(achievement);
    }
    void Initialize() override {
        _subscription = GetObservable().Subscribe([this](const TValue& value) { OnEvent(value); });
    }
    void Dispose() override { _subscription.Dispose(); }

    std::int32_t GetTotalValue(data::EAchievementType type, int level) override {
        return Variables(type, level)->Count();
    }
    std::int32_t GetTotalValue(const Achievement& achievement) {
        return GetTotalValue(achievement.Type(), achievement.Level());
    }

  protected:
    virtual engine::rx::IObservable<TValue>& GetObservable() = 0;
    /// Counts one value for one achievement; sets `isDone` when its level is done.
    virtual void ProcessEvent(Achievement& achievement, const TVariable& variable, const TValue& value,
                              bool& isDone) = 0;
    /// The next level is current; the progress carries over (the levels' targets are running totals).
    virtual void SetNewLevelParameters(Achievement& achievement) {
        achievement.SetLevel(achievement.Level() + 1);
    }

    /// The common counting step of a value that passed the strategy's filter.
    void AddProgress(Achievement& achievement, std::int32_t increment, bool& isDone) {
        achievement.SetCurrentProgress(achievement.CurrentProgress() + increment);
        isDone = achievement.CurrentProgress() >= GetTotalValue(achievement);
    }

  private:
    std::shared_ptr<const TVariable> Variables(data::EAchievementType type, int level) {
        return AchievementLevels::Variables<TVariable>(_achievementDatabase, type, level);
    }

    /// Offers the value to every achievement tracked when it came, once each, in list order: a walk over a
    /// snapshot, since a last level's completion removes its achievement from the list mid-walk.
    void OnEvent(const TValue& value) {
        std::vector<std::shared_ptr<Achievement>> nested;  // a value pushed while one is walked walks its own
        std::vector<std::shared_ptr<Achievement>>& snapshot = _walking ? nested : _snapshot;
        snapshot.assign(_subscribedItems.begin(), _subscribedItems.end());
        const bool outer = !_walking;
        _walking = true;
        struct Done {
            AAchievementStrategy& self;
            bool outer;
            ~Done() {
                if (!outer) return;
                self._walking = false;
                self._snapshot.clear();  // keeps its room: later values allocate nothing
            }
        } done{*this, outer};
        for (const std::shared_ptr<Achievement>& achievement : snapshot) {
            const std::shared_ptr<const TVariable> variable =
                Variables(achievement->Type(), achievement->Level());
            bool isDone = false;
            ProcessEvent(*achievement, *variable, value, isDone);
            if (!isDone) continue;
            achievement->AddRewardedLevel(achievement->Level());
            UpgradeLevel(*achievement);
        }
    }

    void UpgradeLevel(Achievement& achievement) {
        AchievementLevels::SendCompleted(achievement);
        if (_achievementDatabase.HasNextLevel(achievement.Type(), achievement.Level())) {
            SetNewLevelParameters(achievement);
            return;
        }
        achievement.SetCompleted(true);
        AchievementLevels::SwapBackRemove(_subscribedItems, achievement);
    }

    data::IAchievementDatabase& _achievementDatabase;
    std::vector<std::shared_ptr<Achievement>> _subscribedItems;  // the tracked achievements
    std::vector<std::shared_ptr<Achievement>> _snapshot;         // the outer walk's copy of them
    bool _walking = false;
    engine::rx::Disposable _subscription;
};

/// A strategy that counts one record type of the in-game event bus.
template <typename TVariable, typename TEvent>
class AAchievementGameEventStrategy : public AAchievementStrategy<TVariable, TEvent> {
  public:
    using AAchievementStrategy<TVariable, TEvent>::AAchievementStrategy;

  protected:
    engine::rx::IObservable<TEvent>& GetObservable() override {
        return GameEventService::OnEventObservable<TEvent>();
    }
};

}  // namespace terrarch::progression
