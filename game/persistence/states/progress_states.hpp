// The progress states of the Classic meta-game: achievements ("achievements"), the era tasks of the
// current era ("eraTasks") and the era-reward track ("eraProgresses").
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_fields.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/persistent_data.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/progression/contracts/era_task.hpp"

namespace terrarch::data {
class IEraTaskIconsDatabase;
class ITechnologyTreeDatabase;
}  // namespace terrarch::data

namespace terrarch::persistence {

class ITechnologiesState;

// ---- records

struct AchievementStateVo {
    std::vector<progression::AchievementVo> achievements;
    TERRARCH_FIELDS(AchievementStateVo, achievements)
};

struct EraTaskStateVo {
    data::EEraType eraType = data::EEraType::Prehistoric;
    std::vector<progression::EraTaskVo> eraTasks;
    TERRARCH_FIELDS(EraTaskStateVo, eraType, eraTasks)
};

struct EraRewardVo {
    data::EEraType eraType = data::EEraType::Prehistoric;
    std::int32_t completedTasksCounter = 0;
    std::int32_t lastReceivedRewardIndex = -1;  // no reward taken yet
    TERRARCH_FIELDS(EraRewardVo, eraType, completedTasksCounter, lastReceivedRewardIndex)
    friend bool operator==(const EraRewardVo&, const EraRewardVo&) = default;
};

struct EraRewardsStateVo {
    std::vector<EraRewardVo> eraProgresses;
    TERRARCH_FIELDS(EraRewardsStateVo, eraProgresses)
};

class IAchievementDao : public IDao<AchievementStateVo> {};
class IEraTaskStateDao : public IDao<EraTaskStateVo> {};
class IEraRewardsStateDao : public IDao<EraRewardsStateVo> {};

// ---- achievements

using AchievementCollection = engine::rx::ReactiveCollection<std::shared_ptr<progression::Achievement>>;

class IAchievementState {
  public:
    virtual ~IAchievementState() = default;
    /// In load-then-add order.
    virtual const AchievementCollection& Achievements() const = 0;
    virtual bool HasAchievement(data::EAchievementType type) const = 0;
    /// Appends without a duplicate check and saves on each of its changes.
    virtual void Add(std::shared_ptr<progression::Achievement> achievement) = 0;
};

class AchievementState final : public APersistentData<AchievementStateVo>,
                               public IAchievementState,
                               public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IAchievementDao&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IAchievementState>;
    AchievementState(IAchievementDao& dao, ICrashChecker& crashChecker);
    ~AchievementState() override;

    void Initialize() override;
    const AchievementCollection& Achievements() const override { return _achievements; }
    bool HasAchievement(data::EAchievementType type) const override;
    void Add(std::shared_ptr<progression::Achievement> achievement) override;
    void Dispose() override;

  private:
    const AchievementStateVo& ConvertToVo() override;

    IAchievementDao& _dao;
    AchievementCollection _achievements;
    engine::rx::CompositeDisposable _disposables;
    AchievementStateVo _vo;
};

// ---- era tasks

using EraTaskCollection = engine::rx::ReactiveCollection<std::shared_ptr<progression::EraTask>>;

class IEraTaskState {
  public:
    virtual ~IEraTaskState() = default;
    virtual data::EEraType EraType() const = 0;
    virtual const EraTaskCollection& EraTasks() const = 0;
    virtual void Add(std::shared_ptr<progression::EraTask> eraTask) = 0;
    /// Drops every task and moves the record to `era`; the era-task service then adds the new ones.
    virtual void UpdateEra(data::EEraType era) = 0;
};

class EraTaskState final : public APersistentData<EraTaskStateVo>,
                           public IEraTaskState,
                           public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IEraTaskStateDao&, ITechnologiesState&,
                                      const data::IEraTaskIconsDatabase&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IEraTaskState>;
    EraTaskState(IEraTaskStateDao& dao, ITechnologiesState& technologiesState,
                 const data::IEraTaskIconsDatabase& eraTaskIconsDatabase, ICrashChecker& crashChecker);
    ~EraTaskState() override;

    void Initialize() override;
    data::EEraType EraType() const override { return _vo.eraType; }
    const EraTaskCollection& EraTasks() const override { return _eraTasks; }
    void Add(std::shared_ptr<progression::EraTask> eraTask) override;
    void UpdateEra(data::EEraType era) override;
    void Dispose() override;

  private:
    const EraTaskStateVo& ConvertToVo() override;

    IEraTaskStateDao& _dao;
    ITechnologiesState& _technologiesState;
    const data::IEraTaskIconsDatabase& _eraTaskIconsDatabase;
    EraTaskStateVo _vo;
    engine::rx::CompositeDisposable _eraTaskDisposables;
    EraTaskCollection _eraTasks;
};

// ---- era rewards

class IEraRewardsState {
  public:
    virtual ~IEraRewardsState() = default;
    // mirrors of the first entry, the era whose rewards the player works on
    virtual engine::rx::IReadOnlyReactiveProperty<EraRewardVo>& FirstEraReward() = 0;
    virtual engine::rx::IReadOnlyReactiveProperty<data::EEraType>& EraType() = 0;
    virtual engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CompletedTaskCount() = 0;
    virtual engine::rx::IReadOnlyReactiveProperty<std::int32_t>& LastReceivedRewardIndex() = 0;

    virtual bool HasNextEraReward() const = 0;
    /// Appends {era, 0, -1}, also for an era already listed.
    virtual void AddEraReward(data::EEraType era) = 0;
    virtual bool HasEraReward(data::EEraType era) const = 0;
    /// Of the first entry of the era; 0 when none.
    virtual std::int32_t GetCompletedTasks(data::EEraType era) const = 0;
    /// Of the first entry of the era; 0 (not -1) when none.
    virtual std::int32_t GetLastReceivedRewardIndex(data::EEraType era) const = 0;
    /// Counts one more completed task of the era, listing it (with 1) when it is not.
    virtual void IncreaseCompletedTasks(data::EEraType era) = 0;
    /// std::out_of_range, and no change, for an era that is not listed.
    virtual void SetLastReceivedReward(data::EEraType era, std::int32_t value) = 0;
    /// Drops the first entry unless it is the only one.
    virtual void RemoveFirstEraReward() = 0;
};

class EraRewardsState final : public APersistentData<EraRewardsStateVo>,
                              public IEraRewardsState,
                              public engine::di::IInitializable {
  public:
    using Inject =
        engine::di::Inject<IEraRewardsStateDao&, const data::ITechnologyTreeDatabase&, ICrashChecker&>;
    using Contracts = engine::di::Contracts<IEraRewardsState>;
    EraRewardsState(IEraRewardsStateDao& dao, const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                    ICrashChecker& crashChecker);
    ~EraRewardsState() override;

    void Initialize() override;
    engine::rx::IReadOnlyReactiveProperty<EraRewardVo>& FirstEraReward() override {
        return _firstEraRewardProperty;
    }
    engine::rx::IReadOnlyReactiveProperty<data::EEraType>& EraType() override { return _eraTypeProperty; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CompletedTaskCount() override {
        return _completedTaskCountProperty;
    }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& LastReceivedRewardIndex() override {
        return _lastReceivedRewardIndex;
    }
    bool HasNextEraReward() const override { return _vo.eraProgresses.size() > 1; }
    void AddEraReward(data::EEraType era) override;
    bool HasEraReward(data::EEraType era) const override;
    std::int32_t GetCompletedTasks(data::EEraType era) const override;
    std::int32_t GetLastReceivedRewardIndex(data::EEraType era) const override;
    void IncreaseCompletedTasks(data::EEraType era) override;
    void SetLastReceivedReward(data::EEraType era, std::int32_t value) override;
    void RemoveFirstEraReward() override;

  private:
    const EraRewardsStateVo& ConvertToVo() override { return _vo; }
    EraRewardsStateVo DefaultRecord() const;
    /// The index of the first entry of the era, or -1.
    std::ptrdiff_t Find(data::EEraType era) const;
    /// The mirrors show the first entry; the counter and the index are published even when equal.
    void MirrorFirst();

    IEraRewardsStateDao& _dao;
    const data::ITechnologyTreeDatabase& _technologyTreeDatabase;
    EraRewardsStateVo _vo;
    engine::rx::ReactiveProperty<EraRewardVo> _firstEraRewardProperty;
    engine::rx::ReactiveProperty<data::EEraType> _eraTypeProperty{data::EEraType::Prehistoric};
    engine::rx::ReactiveProperty<std::int32_t> _completedTaskCountProperty{0};
    engine::rx::ReactiveProperty<std::int32_t> _lastReceivedRewardIndex{-1};
};

}  // namespace terrarch::persistence
