/*
 * Keeps timers, counters and timed tool unlocks in memory and hands them to the save machinery of
 * APersistentData. Each state fills its record `_vo` from its DAO in Initialize, which has to run
 * before the getters mean anything. Later edits to the record are paired with SetDirty, and the
 * base class obtains the record through ConvertToVo. Dates pass between the local clock and stored
 * ticks through ToTicks and FromTicks. The state destructors flush, so a change still pending gets
 * a last chance to be written.
 */
#include "game/persistence/states/timed_states.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "game/data/json_fields.hpp"

namespace terrarch::persistence {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using ClockDuration = ecs::core::LocalDateTime::duration;

// Exists only to give the integer its {"value": n} shape while reading; the live value sits in a
// reactive property, which is not a plain field.
struct StoredInt {
    std::int32_t value = 0;
    TERRARCH_FIELDS(StoredInt, value)
};

}  // namespace

// Parts of a tick are cut off, so a round trip through FromTicks can lose them. One hour after the
// epoch gives 621'355'968'000'000'000 + 36'000'000'000 = 621'356'004'000'000'000.
std::int64_t ToTicks(ecs::core::LocalDateTime time) {
    return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kTicksAtUnixEpoch;
}

ecs::core::LocalDateTime FromTicks(std::int64_t ticks) {
    // the clock counts finer units than ticks: keep the value inside what it can hold
    constexpr std::int64_t kUnitsPerTick = std::chrono::duration_cast<ClockDuration>(Ticks(1)).count();
    // With a nanosecond clock a tick is 100 units, so the limit is 92'233'720'368'547'758 ticks
    // either side of 1970. Ticks of 0 lie far below that and are held at the lower end; without
    // the clamp the conversion would overflow.
    constexpr std::int64_t kLimit = std::numeric_limits<ClockDuration::rep>::max() / kUnitsPerTick;
    std::int64_t sinceEpoch = 0;
    if (__builtin_sub_overflow(ticks, kTicksAtUnixEpoch, &sinceEpoch))
        sinceEpoch = ticks < 0 ? -kLimit : kLimit;
    sinceEpoch = std::clamp(sinceEpoch, -kLimit, kLimit);
    return ecs::core::LocalDateTime(std::chrono::duration_cast<ClockDuration>(Ticks(sinceEpoch)));
}

void StoredIntProperty::ReadJson(const nlohmann::json& j, StoredIntProperty& out,
                                 data::JsonReadContext& ctx) {
    StoredInt stored;
    data::ReadJsonRecord(j, stored, ctx);
    // Makes a new property instead of setting the old one, because copies share it and would
    // change along with this one.
    out.property = std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(stored.value);
}

nlohmann::json StoredIntProperty::WriteJson(const StoredIntProperty& value) {
    return nlohmann::json{{"value", value.property->Value()}};
}

UnlockedTool::UnlockedTool(data::EToolType type, std::int32_t seconds)
    : toolType(type), remainingTimeS{std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(seconds)} {}

// ---- daily bonus

DailyBonusState::DailyBonusState(IDailyBonusStateDao& dao,
                                 const ecs::core::IDateTimeProvider& dateTimeProvider,
                                 ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao), _dateTimeProvider(dateTimeProvider) {}

// The flush belongs here and not in the base destructor: by then `_vo` is destroyed and
// ConvertToVo no longer dispatches to this class.
DailyBonusState::~DailyBonusState() {
    FlushPendingSaveNoThrow();
}

void DailyBonusState::Initialize() {
    // The clock is read once, so a default record stamped with `now` gives a span of exactly zero
    // below and counts as not collected.
    const std::int64_t now = ToTicks(_dateTimeProvider.Now());
    _vo = _dao.Load(DailyBonusStateVo{0, false, now});
    _collectedDateTime = _vo.dateTimeTicks;
    _vo.isTodayCollected = IsCollectedToday(now, _collectedDateTime);  // saved with the next change
}

// A rolling window, not a calendar date: 23 h 59 min divides to 23 and still counts, 24 h gives 24
// and does not. A negative span, after the clock was set back, is below 24 and counts as
// collected.
bool DailyBonusState::IsCollectedToday(std::int64_t nowTicks, std::int64_t collectedTicks) {
    std::int64_t span = 0;
    // a span beyond 64 bits is thousands of years either way: its sign decides
    if (__builtin_sub_overflow(nowTicks, collectedTicks, &span)) return nowTicks < collectedTicks;
    if (span == 0) return false;
    return span / kTicksPerHour < 24;  // whole days × 24 + hours, truncated toward zero
}

// Advances the day whatever the flag held before, so deciding whether a collection is due is left
// to the caller.
void DailyBonusState::SetCurrentDayCollected(bool) {
    _vo.dateTimeTicks = ToTicks(_dateTimeProvider.Now());
    _vo.isTodayCollected = true;
    _vo.currentDay += 1;
    SetDirty();
}

// ---- daily energy

DailyEnergyState::DailyEnergyState(IDailyEnergyStateDao& dao,
                                   const ecs::core::IDateTimeProvider& dateTimeProvider,
                                   ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao), _dateTimeProvider(dateTimeProvider) {}

DailyEnergyState::~DailyEnergyState() {
    FlushPendingSaveNoThrow();
}

void DailyEnergyState::Initialize() {
    _vo = _dao.Load(DailyEnergyStateVo{ToTicks(_dateTimeProvider.Today())});
    _startRestoreDateTime = FromTicks(_vo.startRestoreDateTimeTicks);
}

// Converting NoDateTime() with ToTicks would store 529'122'247'631'452'242 on a nanosecond clock,
// not 0, because FromTicks had clamped it. Hence the separate case for the earliest time.
void DailyEnergyState::StartRestoreDateTime(ecs::core::LocalDateTime value) {
    _startRestoreDateTime = value;
    // the clock cannot reach year 1: its earliest time stands for 0 ticks, and is stored as such
    _vo.startRestoreDateTimeTicks = value <= NoDateTime() ? 0 : ToTicks(value);
    SetDirty();
}

// ---- energy reward timer

RestoreEnergyState::RestoreEnergyState(IRestoreEnergyStateDao& dao,
                                       const ecs::core::IDateTimeProvider& dateTimeProvider,
                                       ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao), _dateTimeProvider(dateTimeProvider) {}

RestoreEnergyState::~RestoreEnergyState() {
    FlushPendingSaveNoThrow();
}

void RestoreEnergyState::Initialize() {
    _vo = _dao.Load(RestoreEnergyStateVo{ToTicks(_dateTimeProvider.Now())});
    _startRestoreRewardDateTime = FromTicks(_vo.startRestoreEnergyRewardDateTimeTicks);
    // Comes after the load so that the record being saved is the loaded one; a default start time
    // is thereby kept for later starts.
    SetDirty();
}

void RestoreEnergyState::StartRestoreRewardDateTime(ecs::core::LocalDateTime value) {
    _startRestoreRewardDateTime = value;
    _vo.startRestoreEnergyRewardDateTimeTicks = ToTicks(value);
    SetDirty();
}

// ---- tools unlocked for a time

UnlockToolState::UnlockToolState(IUnlockedToolsDao& dao, ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao) {}

UnlockToolState::~UnlockToolState() {
    FlushPendingSaveNoThrow();
}

void UnlockToolState::Initialize() {
    _vo = _dao.Load(UnlockedToolsVo{});
}

void UnlockToolState::Add(data::EToolType toolType, std::int32_t remainingTimeS) {
    SetDirty();
    if (auto* seconds = GetUnlockEndTimeS(toolType)) {
        // Reuses the existing property, so watchers already subscribed see the new seconds.
        seconds->Set(remainingTimeS);
        return;
    }
    _vo.tools.emplace_back(toolType, remainingTimeS);
}

bool UnlockToolState::Remove(data::EToolType toolType) {
    auto& tools = _vo.tools;
    const auto it = std::find_if(tools.begin(), tools.end(),
                                 [toolType](const UnlockedTool& t) { return t.toolType == toolType; });
    if (it == tools.end()) return false;
    // Taken out of the list before Dispose, so a watcher reacting to the completion no longer
    // finds the tool, and changes it makes to the list cannot disturb a pending erase.
    UnlockedTool removed = std::move(*it);
    tools.erase(it);
    removed.Dispose();
    SetDirty();
    return true;
}

// Marks the state dirty even when the list was already empty, unlike Remove for a tool without an
// entry.
void UnlockToolState::Clear() {
    for (UnlockedTool& tool : _vo.tools)
        tool.Dispose();
    _vo.tools.clear();
    SetDirty();
}

// The value is seconds left, not a moment in time. The pointer does not own the property: it
// survives growth of the list, but not necessarily the entry's removal.
engine::rx::ReactiveProperty<std::int32_t>* UnlockToolState::GetUnlockEndTimeS(data::EToolType toolType) {
    for (UnlockedTool& tool : _vo.tools)
        if (tool.toolType == toolType) return tool.remainingTimeS.property.get();
    return nullptr;
}

// ---- videos watched per world slot

UnlockedWorldSlotsState::UnlockedWorldSlotsState(IDao<UnlockedWorldSlotsVo>& dao, ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao) {}

UnlockedWorldSlotsState::~UnlockedWorldSlotsState() {
    FlushPendingSaveNoThrow();
}

void UnlockedWorldSlotsState::Initialize() {
    _vo = _dao.Load(UnlockedWorldSlotsVo{});
}

std::int32_t UnlockedWorldSlotsState::GetWatched(std::int32_t slotId) const {
    for (const UnlockedWorldSlot& slot : _vo.slots)
        if (slot.slotId == slotId) return slot.watched;
    return 0;
}

// An unknown slot gets an entry and answers 1, the next call answers 2; at 2147483647 the count
// stays but the state is still marked dirty.
std::int32_t UnlockedWorldSlotsState::IncrementWatched(std::int32_t slotId) {
    std::int32_t count = 1;
    const auto it = std::find_if(_vo.slots.begin(), _vo.slots.end(),
                                 [slotId](const UnlockedWorldSlot& s) { return s.slotId == slotId; });
    if (it == _vo.slots.end()) {
        _vo.slots.push_back(UnlockedWorldSlot{slotId, count});
    } else {
        // a stored count at the limit stays there rather than wrapping negative
        if (it->watched < std::numeric_limits<std::int32_t>::max()) it->watched += 1;
        count = it->watched;
    }
    SetDirty();
    return count;
}

}  // namespace terrarch::persistence
