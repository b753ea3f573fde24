// The reel-group switcher.
#include "game/progression/services/reels_changing_service.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/app/random.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/progression/services/slot_machine_service.hpp"

namespace terrarch::progression {

using data::EReelGroupType;

bool IsBaseReelGroup(EReelGroupType group) {
    return group == EReelGroupType::Default || group == EReelGroupType::SpinMedTry;
}

bool IsRegularWinReelGroup(EReelGroupType group) {
    switch (group) {
        case EReelGroupType::Small:
        case EReelGroupType::Medium:
        case EReelGroupType::Big:
        case EReelGroupType::Extra1:
        case EReelGroupType::Extra2:
        case EReelGroupType::Mana:
            return true;
        default:
            return false;
    }
}

bool IsMegaWinReelGroup(EReelGroupType group) {
    return group == EReelGroupType::SpinJackpot || group == EReelGroupType::SpinHighTry;
}

namespace Impls {

void ReelsChangingService::Initialize() {
    _regularWinChances = _reelChanges.GetRegularWinChances();
    _megaWinCounterValues = _reelChanges.GetMegaWinCounterSpins();
    if (_megaWinCounterValues.empty())
        throw std::out_of_range("[ReelsChangingService] The reel-change table has no RegularMegaWins row");
    DrawMegaWinCounters();
    _previousReelsType = _state.PreviousReelsType().Value();
    _currentReelsType = _state.CurrentReelsType().Value();
    _regularWinCounter = _state.SpinsWin().Value();
    _regularMegaWinCounter = _state.SpinsMegaWin().Value();
    DrawRegularWinTarget();
    SwitchReels();
}

void ReelsChangingService::DrawMegaWinCounters() {
    for (data::MegaWinCounterSpin& counter : _megaWinCounterValues)
        counter.CurrentSpin = engine::app::Random::Range(counter.MinSpin, counter.MaxSpin + 1);
    // stable: two rows that drew one position fire in table order
    std::stable_sort(_megaWinCounterValues.begin(), _megaWinCounterValues.end());
    // The working copy is consumed from the front; the full list stays, so the next draw has every
    // row again.
    _megaWinWorkingList = _megaWinCounterValues;
}

void ReelsChangingService::DrawRegularWinTarget() {
    const std::int32_t draw = engine::app::Random::Range(1, 101);
    std::int32_t sum = 0;
    for (const auto& [key, group] : _regularWinChances) {
        // A key is 100 minus the chance, so 100 - key gives the chance back, and the map runs from
        // the likeliest group down. With chances 50, 30 and 20 (keys 50, 70 and 80) a draw of 65
        // passes the sum 50 and stops at 80, on the second group.
        sum += 100 - key;
        if (sum >= draw) {
            _regularWinTargetType = group;
            break;
        }
    }
    _regularWinSpinsTarget = _reelChanges.GetRegularWinSpinsTarget(_currentReelsType);
}

void ReelsChangingService::SpinCounterUpdate() {
    if (IsBaseReelGroup(_currentReelsType) || IsRegularWinReelGroup(_currentReelsType)) {
        RegularWinStep();
        // Comes second: when both steps switch on one spin, the mega win stores the group the
        // regular step has just chosen and later returns to it.
        MegaWinStep();
    } else if (IsMegaWinReelGroup(_currentReelsType)) {
        // a mega win lasts one spin; the spin back counts for neither counter
        _currentReelsType = _previousReelsType;
        SwitchReels();
    } else {
        return;  // a tutorial group, or one of no class
    }
    SaveState();
}

void ReelsChangingService::RegularWinStep() {
    // With a target of 3, two calls only count and the third switches. The count comes before the
    // spin, so that third spin already plays on the new group; a win group with a target of 2 gets
    // the switching spin and one more.
    if (++_regularWinCounter < _regularWinSpinsTarget) return;
    if (IsRegularWinReelGroup(_currentReelsType)) {
        _currentReelsType = EReelGroupType::Default;
        // The current group must be Default by now, since the draw also looks up the spins target
        // of _currentReelsType.
        DrawRegularWinTarget();
    } else {
        _previousReelsType = _currentReelsType;
        _currentReelsType = _regularWinTargetType;
        _regularWinSpinsTarget = _reelChanges.GetRegularWinSpinsTarget(_regularWinTargetType);
    }
    _regularWinCounter = 0;
    SwitchReels();
}

void ReelsChangingService::MegaWinStep() {
    // The counter runs on through the whole list, as positions count from the start of the cycle:
    // 10 and 25 fire on the 10th and the 25th counted spin. It goes back to 0 only after the last
    // position, together with a new draw. The unchecked front() relies on the list never being
    // empty, which Initialize and the redraw ensure.
    if (++_regularMegaWinCounter < _megaWinWorkingList.front().CurrentSpin) return;
    _previousReelsType = _currentReelsType;
    _currentReelsType = _megaWinWorkingList.front().ReelType;
    SwitchReels();
    if (_megaWinWorkingList.size() > 1) {
        _megaWinWorkingList.erase(_megaWinWorkingList.begin());
        return;
    }
    DrawMegaWinCounters();
    _regularMegaWinCounter = 0;
}

void ReelsChangingService::SwitchReels() {
    _slotMachineService.SetReelsType(_currentReelsType, true);
}

// The spin targets and the mega-win positions are not stored; Initialize draws them anew.
void ReelsChangingService::SaveState() {
    _state.PreviousReelsType().Set(_previousReelsType);
    _state.CurrentReelsType().Set(_currentReelsType);
    _state.SpinsWin().Set(_regularWinCounter);
    _state.SpinsMegaWin().Set(_regularMegaWinCounter);
}

}  // namespace Impls
}  // namespace terrarch::progression
