// IReelsChangingService: shapes the slot machine's odds by switching its reel group: from a base group to a
// regular-win group for a drawn number of spins and back, and now and then to a mega-win group for one
// spin. The groups and counters are kept in the slot-machine state, so they survive restarts.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/slot_tables.hpp"

namespace terrarch::persistence {
class ISlotMachineState;
}

namespace terrarch::progression {

class ISlotMachineService;

class IReelsChangingService {
  public:
    virtual ~IReelsChangingService() = default;
    /// Counts one allowed spin, before the machine spins it, so that a switch applies to that spin. The
    /// groups and counters are written to the slot-machine state (saved at the end of the frame).
    virtual void SpinCounterUpdate() = 0;
    /// Writes the groups and counters to the slot-machine state (the slot screen's close button).
    virtual void SaveState() = 0;
};

/// Default and SpinMedTry: the machine's resting groups.
bool IsBaseReelGroup(data::EReelGroupType group);
/// Small, Medium, Big, Extra1, Extra2 and Mana.
bool IsRegularWinReelGroup(data::EReelGroupType group);
/// SpinJackpot and SpinHighTry: one spin each.
bool IsMegaWinReelGroup(data::EReelGroupType group);

namespace Impls {

class ReelsChangingService final : public IReelsChangingService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<ISlotMachineService&, persistence::ISlotMachineState&,
                                      const data::ISlotReelChangeDatabase&>;
    using Contracts = engine::di::Contracts<IReelsChangingService>;
    ReelsChangingService(ISlotMachineService& slotMachineService, persistence::ISlotMachineState& state,
                         const data::ISlotReelChangeDatabase& reelChanges)
        : _slotMachineService(slotMachineService), _state(state), _reelChanges(reelChanges) {}

    /// Draws the mega-win positions and the regular-win target, resumes the stored groups and counters and
    /// switches the machine to the current group. Runs after the slot machine's own start.
    void Initialize() override;
    void SpinCounterUpdate() override;
    void SaveState() override;

  private:
    void DrawMegaWinCounters();
    void DrawRegularWinTarget();
    void RegularWinStep();
    void MegaWinStep();
    void SwitchReels();

    ISlotMachineService& _slotMachineService;
    persistence::ISlotMachineState& _state;
    const data::ISlotReelChangeDatabase& _reelChanges;
    data::EReelGroupType _currentReelsType = data::EReelGroupType::Default;
    data::EReelGroupType _previousReelsType = data::EReelGroupType::Default;
    std::int32_t _regularWinCounter = 0;
    std::int32_t _regularWinSpinsTarget = 0;
    data::EReelGroupType _regularWinTargetType = data::EReelGroupType::Default;
    std::map<std::int32_t, data::EReelGroupType> _regularWinChances;  // by 100 - chance
    std::int32_t _regularMegaWinCounter = 0;
    std::vector<data::MegaWinCounterSpin> _megaWinCounterValues;  // drawn and sorted by position
    std::vector<data::MegaWinCounterSpin> _megaWinWorkingList;    // this cycle's, consumed from the front
};

}  // namespace Impls
}  // namespace terrarch::progression
