// The skills' bindings.
#include "game/world/units/skills/skills_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/skills/skills.hpp"

namespace terrarch::world::units {

void SkillsInstaller::InstallBindings(engine::di::Container& c) {
    // the service indexes the strategies in this order; a later one of a type would replace an earlier
    c.BindInterfacesTo<SummonSkeletonsSkillStrategy>().AsSingle();
    c.BindInterfacesTo<HealSkillStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::SkillService>().AsSingle();
}

}  // namespace terrarch::world::units
