// The mana service.
#include "game/world/tools/flow/mana_service.hpp"

#include "game/persistence/states/balance_state.hpp"
#include "game/progression/contracts/tutorial_service.hpp"

namespace terrarch::world::tools::Impls {

// Gives the player kStartMana on the tutorial's first start; the balance is overwritten, so mana
// already held is replaced, not added to.
void ManaService::Initialize() {
    if (_tutorialService.IsFirstStart()) _balanceState.Mana().Set(kStartMana);
}

}  // namespace terrarch::world::tools::Impls
