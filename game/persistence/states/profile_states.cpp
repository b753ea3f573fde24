/*
 * Keeps the live balance, happiness, technologies and slot machine values, and moves them to and
 * from their stored records. Each state loads its record in the constructor, copies it into
 * observable properties and then subscribes to them, so that a later change calls SetDirty. When
 * the save falls due, the base class calls ConvertToVo, which copies the live values back into the
 * record. The destructors write what is still unsaved. BalanceStateFactory picks the balance class
 * by game mode.
 */
#include "game/persistence/states/profile_states.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/rx/observable.hpp"
#include "game/core/signal_payloads.hpp"

namespace terrarch::persistence {

// The numeral properties differ here in the signal they fire; event type and value go out together
// as one payload.
void CoinProperty::InvokeEvent(engine::di::SignalBus& signalBus, core::ENumeralEventType eventType,
                               std::int32_t value) {
    signalBus.Fire(core::SignalCoinChange{eventType, value});
}

void ManaProperty::InvokeEvent(engine::di::SignalBus& signalBus, core::ENumeralEventType eventType,
                               std::int32_t value) {
    signalBus.Fire(core::SignalManaChange{eventType, value});
}

void HappinessProperty::InvokeEvent(engine::di::SignalBus& signalBus, core::ENumeralEventType eventType,
                                    std::int32_t value) {
    signalBus.Fire(core::SignalHappinessChange{eventType, value});
}

// ---- balance

BalanceState::BalanceState(IBalanceStateDao& dao, engine::di::SignalBus& signalBus,
                           ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao), _coins(signalBus, 0), _mana(signalBus, 0) {
    // With no file yet, the field defaults of BalanceVo become the starting balance. The record
    // calls the coins "points".
    _vo = _dao.Load(BalanceVo{});
    _coins.Set(_vo.points);
    _energy.Set(_vo.energy);
    _mana.Set(_vo.mana);
    // Subscribed after the Set calls above, so that copying the loaded values in does not count as
    // a change. If coins and energy both change in one frame, the second SetDirty returns at once
    // because a save is already pending.
    auto dirty = [this](std::int32_t) { SetDirty(); };
    _disposables.Add(_coins.Subscribe(dirty));
    _disposables.Add(_energy.Subscribe(dirty));
    _disposables.Add(_mana.Subscribe(dirty));
}

BalanceState::~BalanceState() {
    // Has to happen here and not in the base destructor: saving calls the virtual ConvertToVo, and
    // by then this class's override and its properties would be gone. After a Dispose whose write
    // succeeded, with no change since, it writes nothing.
    FlushPendingSaveNoThrow();
}

void BalanceState::Dispose() {
    // The pending save is flushed first, then the subscriptions end; from there on a changed
    // property no longer schedules a save.
    APersistentData::Dispose();
    _disposables.Dispose();
}

const BalanceVo& BalanceState::ConvertToVo() {
    _vo.points = _coins.Value();
    _vo.energy = _energy.Value();
    _vo.mana = _mana.Value();
    // Returns a reference to the member record, which stays alive while the store serializes it.
    return _vo;
}

engine::rx::Observable<std::int32_t> SandboxManaProperty::UseFailObservable() const {
    // Empty completes without emitting a value, so listeners for failed mana use get no failure in
    // the sandbox.
    return engine::rx::Empty<std::int32_t>();
}

// The classic state comes from the container's factory, which supplies its store, signal bus and
// crash checker. The sandbox state is made directly and is handed none of these.
std::unique_ptr<IBalanceState> BalanceStateFactory::Create() {
    const EGameMode mode = _gameModeService.GameMode();
    switch (mode) {
        case EGameMode::Classic:
            return _balanceStateFactory.Create();
        case EGameMode::Sandbox:
            return std::make_unique<SandboxBalanceState>();
    }
    // Reached by a number outside the enumeration, such as 2. Leaving out a default label lets the
    // compiler warn when a new mode has no case.
    throw std::out_of_range(
        fmt::format("[BalanceStateFactory] Unknown game mode {}", static_cast<int>(mode)));
}

// ---- happiness

HappinessState::HappinessState(IHappinessStateDao& dao, engine::di::SignalBus& signalBus,
                               ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao), _happiness(signalBus, 0) {
    _vo = _dao.Load(HappinessVo{});
    _happiness.Set(_vo.happinessPoints);
    _disposables.Add(_happiness.Subscribe([this](std::int32_t) { SetDirty(); }));
}

HappinessState::~HappinessState() {
    FlushPendingSaveNoThrow();
}

void HappinessState::Dispose() {
    APersistentData::Dispose();
    _disposables.Dispose();
}

const HappinessVo& HappinessState::ConvertToVo() {
    _vo.happinessPoints = _happiness.Value();
    return _vo;
}

// ---- technologies

TechnologiesState::TechnologiesState(ITechnologiesStateDao& technologiesStateDao, ICrashChecker& crashChecker)
    : APersistentData(technologiesStateDao, crashChecker), _technologiesStateDao(technologiesStateDao) {
    _vo = _technologiesStateDao.Load(TechnologiesVo{});
    _eraProperty.Set(_vo.era);
    // Stored ids 3, 7, 3 become the list 3, 7; the order of first appearance is kept and goes back
    // into the file on the next save.
    for (const StoredTechnologyId& stored : _vo.technologies) {
        const data::TechnologyId id(stored.value);
        if (!IsLearned(id)) _technologies.push_back(id);  // a file listing one twice holds it once
    }
    _eraSubscription = _eraProperty.Subscribe([this](data::EEraType era) {
        _vo.era = era;
        SetDirty();
    });
}

TechnologiesState::~TechnologiesState() {
    FlushPendingSaveNoThrow();
}

// A linear search, run for each id while loading and again in SetLearned.
bool TechnologiesState::IsLearned(data::TechnologyId id) const {
    return std::find(_technologies.begin(), _technologies.end(), id) != _technologies.end();
}

void TechnologiesState::SetLearned(data::TechnologyId id) {
    if (!IsLearned(id)) _technologies.push_back(id);
    // The id is in the list before the command runs, so a listener that asks IsLearned gets true.
    // The command and the save also happen for an id that was already learned.
    _learnedCommand.Execute(id);
    SetDirty();
}

const TechnologiesVo& TechnologiesState::ConvertToVo() {
    _vo.era = _eraProperty.Value();
    // The record still holds the ids from the load or the last save. Without clearing, two
    // technologies would be stored as four entries, then six.
    _vo.technologies.clear();
    for (const data::TechnologyId id : _technologies)
        _vo.technologies.push_back(StoredTechnologyId{id.value});
    return _vo;
}

// ---- slot machine

SlotMachineState::SlotMachineState(ISlotMachineStateDao& dao, ICrashChecker& crashChecker)
    : APersistentData(dao, crashChecker), _dao(dao) {
    _vo = _dao.Load(SlotMachineStateVo{});
    _spinsWin.Set(_vo.spinsWin);
    _spinsMegaWin.Set(_vo.spinsMegaWin);
    _previousReelsType.Set(_vo.previousReelsType);
    _currentReelsType.Set(_vo.currentReelsType);
    // Four separate subscriptions feed the same SetDirty, since the counters and the reel types
    // hand over different argument types.
    _disposables.Add(_spinsWin.Subscribe([this](std::int32_t) { SetDirty(); }));
    _disposables.Add(_spinsMegaWin.Subscribe([this](std::int32_t) { SetDirty(); }));
    _disposables.Add(_previousReelsType.Subscribe([this](data::EReelGroupType) { SetDirty(); }));
    _disposables.Add(_currentReelsType.Subscribe([this](data::EReelGroupType) { SetDirty(); }));
}

SlotMachineState::~SlotMachineState() {
    FlushPendingSaveNoThrow();
}

void SlotMachineState::WasBetMultipliersEnabledShow(bool value) {
    // This flag has no property: it lives in the record itself, so the setter has to call SetDirty
    // by hand.
    _vo.wasBetMultipliersEnabledShow = value;
    SetDirty();
}

void SlotMachineState::WasAutoSpinEnabledShow(bool value) {
    _vo.wasAutoSpinEnabledShow = value;
    SetDirty();
}

void SlotMachineState::Dispose() {
    APersistentData::Dispose();
    _disposables.Dispose();
}

// Refreshes the four values backed by properties; the two "was shown" flags are already current in
// the record.
const SlotMachineStateVo& SlotMachineState::ConvertToVo() {
    _vo.spinsWin = _spinsWin.Value();
    _vo.spinsMegaWin = _spinsMegaWin.Value();
    _vo.previousReelsType = _previousReelsType.Value();
    _vo.currentReelsType = _currentReelsType.Value();
    return _vo;
}

}  // namespace terrarch::persistence
