// The mana service.
#include "game/world/tools/mana_service.hpp"

#include "game/persistence/balance_state.hpp"
#include "game/progression/tutorial_service.hpp"

namespace terrarch::world::tools::Impls {

void ManaService::Initialize() {
    if (_tutorialService.IsFirstStart()) _balanceState.Mana().Set(kStartMana);
}

}  // namespace terrarch::world::tools::Impls
