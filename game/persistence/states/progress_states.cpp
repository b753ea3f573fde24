/*
 * Keeps the achievements, the era tasks and the era-reward track in memory and turns them back
 * into records for saving. Initialize loads each record and has to run before the state is used.
 * Achievements and era tasks become live objects whose changes mark the state dirty, and
 * ConvertToVo rebuilds the stored list from them. The reward track works on its record directly
 * and copies the first entry into reactive properties, so a change to that entry has to update
 * both.
 */
#include "game/persistence/states/progress_states.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/data/era_task_database.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/technologies_state.hpp"

namespace terrarch::persistence {

// ---- achievements

AchievementState::AchievementState(IAchievementDao& dao, ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao) {}

AchievementState::~AchievementState() {
    // The flush belongs in this destructor, not in the base class: a save needs ConvertToVo, and
    // once the base destructor runs, this class's override and members are gone. It must not
    // throw, since an exception leaving a destructor ends the program. The other two states do the
    // same.
    FlushPendingSaveNoThrow();
}

void AchievementState::Initialize() {
    // Run this once: Add does not look for duplicates and nothing empties the collection first.
    // The loop reads the list that ConvertToVo clears, so SetDirty, called by Add, must only
    // schedule the save and not perform it on the spot.
    _vo = _dao.Load(AchievementStateVo{});
    for (const progression::AchievementVo& stored : _vo.achievements)
        Add(std::make_shared<progression::Achievement>(stored.type, stored.level, stored.currentProgress,
                                                       stored.rewardedLevels, stored.parameters,
                                                       stored.isCompleted));
}

bool AchievementState::HasAchievement(data::EAchievementType type) const {
    return std::any_of(_achievements.begin(), _achievements.end(),
                       [type](const auto& achievement) { return achievement->Type() == type; });
}

void AchievementState::Add(std::shared_ptr<progression::Achievement> achievement) {
    // the model publishes on subscription too, so each addition schedules a save
    _disposables.Add(
        achievement->SubscribeOnChange().Subscribe([this](const engine::rx::Unit&) { SetDirty(); }));
    // The pointer is moved only now because the subscription above still needs it; it must not be
    // null.
    _achievements.Add(std::move(achievement));
    SetDirty();
}

void AchievementState::Dispose() {
    APersistentData::Dispose();
    _disposables.Dispose();
}

const AchievementStateVo& AchievementState::ConvertToVo() {
    // The list is rebuilt for each save. Without the clear, three achievements would be stored as
    // six on the second save.
    _vo.achievements.clear();
    for (const auto& achievement : _achievements)
        _vo.achievements.push_back(achievement->GetState());
    return _vo;
}

// ---- era tasks

EraTaskState::EraTaskState(IEraTaskStateDao& dao, ITechnologiesState& technologiesState,
                           const data::IEraTaskIconsDatabase& eraTaskIconsDatabase,
                           ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker),
      _dao(dao),
      _technologiesState(technologiesState),
      _eraTaskIconsDatabase(eraTaskIconsDatabase) {}

EraTaskState::~EraTaskState() {
    FlushPendingSaveNoThrow();
}

void EraTaskState::Initialize() {
    EraTaskStateVo defaults;
    // The fallback record takes the player's current era, so a state that starts from it does not
    // begin in Prehistoric by default.
    defaults.eraType = _technologiesState.Era().Value();
    _vo = _dao.Load(std::move(defaults));
    // Each task is rebuilt with the one era of the record, and its icon is looked up by task type.
    for (const progression::EraTaskVo& stored : _vo.eraTasks)
        Add(std::make_shared<progression::EraTask>(_vo.eraType, stored.type, stored.currentProgress,
                                                   stored.state, stored.parameters,
                                                   _eraTaskIconsDatabase.GetEraTaskIconSprite(stored.type)));
}

void EraTaskState::Add(std::shared_ptr<progression::EraTask> eraTask) {
    _eraTaskDisposables.Add(
        eraTask->OnChangeObservable().Subscribe([this](const engine::rx::Unit&) { SetDirty(); }));
    _eraTasks.Add(std::move(eraTask));
    SetDirty();
}

void EraTaskState::UpdateEra(data::EEraType era) {
    // Clear and not Dispose, because the container has to accept the subscriptions of the tasks
    // added for the new era. It comes first, so the dropped tasks can no longer mark this state
    // dirty.
    _eraTaskDisposables.Clear();
    _eraTasks.Clear();
    _vo.eraType = era;
    SetDirty();
}

void EraTaskState::Dispose() {
    APersistentData::Dispose();
    _eraTaskDisposables.Dispose();
}

const EraTaskStateVo& EraTaskState::ConvertToVo() {
    _vo.eraTasks.clear();
    for (const auto& task : _eraTasks)
        _vo.eraTasks.push_back(task->GetTaskState());
    return _vo;
}

// ---- era rewards

EraRewardsState::EraRewardsState(IEraRewardsStateDao& dao,
                                 const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                                 ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao), _technologyTreeDatabase(technologyTreeDatabase) {}

EraRewardsState::~EraRewardsState() {
    FlushPendingSaveNoThrow();
}

EraRewardsStateVo EraRewardsState::DefaultRecord() const {
    const std::vector<data::EEraType>& eras = _technologyTreeDatabase.EraToLearn();
    // front() on an empty list would be undefined behaviour, hence the exception. Initialize
    // builds the default before loading, so an empty tree stops it even when a stored record
    // exists.
    if (eras.empty()) throw std::logic_error("[EraRewardsState] The technology tree lists no era to learn");
    EraRewardsStateVo record;
    record.eraProgresses.push_back(EraRewardVo{eras.front(), 0, -1});
    return record;
}

void EraRewardsState::Initialize() {
    EraRewardsStateVo defaults = DefaultRecord();
    // Passed without a move because the same record may be needed again below.
    _vo = _dao.Load(defaults);
    if (_vo.eraProgresses.empty()) {
        // the list is never written empty; the mirrors need a first entry to show
        engine::app::Log::Error(
            "[EraRewardsState] \"eraProgresses\" holds no era: starting from the first era to learn");
        _vo = std::move(defaults);
    }
    MirrorFirst();
}

void EraRewardsState::MirrorFirst() {
    // A copy, so the four values published below belong together even if a subscriber changes the
    // list meanwhile. The whole entry is set last, when the three single values already match it.
    const EraRewardVo first = _vo.eraProgresses.front();
    _eraTypeProperty.Set(first.eraType);
    _completedTaskCountProperty.SetValueAndForceNotify(first.completedTasksCounter);
    _lastReceivedRewardIndex.SetValueAndForceNotify(first.lastReceivedRewardIndex);
    _firstEraRewardProperty.Set(first);
}

std::ptrdiff_t EraRewardsState::Find(data::EEraType era) const {
    const auto& list = _vo.eraProgresses;
    const auto it =
        std::find_if(list.begin(), list.end(), [era](const EraRewardVo& e) { return e.eraType == era; });
    return it == list.end() ? -1 : it - list.begin();
}

void EraRewardsState::AddEraReward(data::EEraType era) {
    // Appending leaves the first entry alone, as the list is not empty after Initialize, so the
    // mirrors need no update.
    _vo.eraProgresses.push_back(EraRewardVo{era, 0, -1});
    SetDirty();
}

bool EraRewardsState::HasEraReward(data::EEraType era) const {
    return Find(era) >= 0;
}

std::int32_t EraRewardsState::GetCompletedTasks(data::EEraType era) const {
    const std::ptrdiff_t i = Find(era);
    return i < 0 ? 0 : _vo.eraProgresses[static_cast<std::size_t>(i)].completedTasksCounter;
}

std::int32_t EraRewardsState::GetLastReceivedRewardIndex(data::EEraType era) const {
    const std::ptrdiff_t i = Find(era);
    return i < 0 ? 0 : _vo.eraProgresses[static_cast<std::size_t>(i)].lastReceivedRewardIndex;
}

void EraRewardsState::IncreaseCompletedTasks(data::EEraType era) {
    const std::ptrdiff_t i = Find(era);
    if (i < 0) {
        // Starts at 1 because the task being reported already counts.
        _vo.eraProgresses.push_back(EraRewardVo{era, 1, -1});
    } else {
        EraRewardVo& entry = _vo.eraProgresses[static_cast<std::size_t>(i)];
        entry.completedTasksCounter += 1;
        // Only index 0 is mirrored. If the first era goes from 2 to 3 tasks, the properties
        // publish 3; for a later era only the record changes.
        if (i == 0) {
            _completedTaskCountProperty.SetValueAndForceNotify(entry.completedTasksCounter);
            _firstEraRewardProperty.Set(entry);
        }
    }
    SetDirty();
}

void EraRewardsState::SetLastReceivedReward(data::EEraType era, std::int32_t value) {
    const std::ptrdiff_t i = Find(era);
    if (i < 0)
        throw std::out_of_range(fmt::format("[EraRewardsState] Index out of range: no era reward of {}",
                                            data::EnumToString(era)));
    EraRewardVo& entry = _vo.eraProgresses[static_cast<std::size_t>(i)];
    entry.lastReceivedRewardIndex = value;
    if (i == 0) {
        _lastReceivedRewardIndex.SetValueAndForceNotify(value);
        _firstEraRewardProperty.Set(entry);
    }
    SetDirty();
}

void EraRewardsState::RemoveFirstEraReward() {
    // Keeps at least one entry, which MirrorFirst relies on. With two eras listed, the second
    // moves to index 0 and is mirrored; with one, nothing changes and no save is requested.
    if (_vo.eraProgresses.size() <= 1) return;
    _vo.eraProgresses.erase(_vo.eraProgresses.begin());
    MirrorFirst();
    SetDirty();
}

}  // namespace terrarch::persistence
