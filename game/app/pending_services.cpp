// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <utility>

#include "engine/app/log.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::app {

bool PendingTutorialService::IsFirstStart() const {
    if (!std::exchange(told_, true))
        engine::app::Log::Info("[PendingTutorialService] The tutorial is not built yet: no first start");
    return false;
}

}  // namespace terrarch::app
