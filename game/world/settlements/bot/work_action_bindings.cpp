// BindWorkActionFactories.
#include "game/world/settlements/bot/work_action_bindings.hpp"

#include "engine/di/container.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/bot/building_work_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/unit_work_actions.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_spawn_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::settlements {

// Registers with the container, for each kind of bot work action, which concrete nested Factory
// answers a request for the matching factory contract. Whoever needs an action asks for the
// contract and so never names the concrete action class. No bind uses the result of another, so
// their order here carries no meaning.
void BindWorkActionFactories(engine::di::Container& c) {
    // The pattern for every line below: the contract goes into Bind, the Factory nested in the
    // action class into To, and AsSingle makes all requesters share one factory. A new kind of
    // work action needs its own line here.
    c.Bind<BuildingPlacementWorkActionFactory>().To<BuildingPlacementWorkAction::Factory>().AsSingle();
    c.Bind<UnitCreateWorkActionFactory>().To<UnitCreateWorkAction::Factory>().AsSingle();
    c.Bind<UnitUpgradeWorkActionFactory>().To<UnitUpgradeWorkAction::Factory>().AsSingle();
    c.Bind<GardenBedCreationWorkActionFactory>().To<GardenBedCreationWorkAction::Factory>().AsSingle();
    c.Bind<PlantWorkActionFactory>().To<PlantWorkAction::Factory>().AsSingle();
    c.Bind<BuildingConstructionWorkActionFactory>().To<BuildingConstructionWorkAction::Factory>().AsSingle();
    c.Bind<BuildingUpgradeWorkActionFactory>().To<BuildingUpgradeWorkAction::Factory>().AsSingle();
    c.Bind<UnitEatWorkActionFactory>().To<UnitEatWorkAction::Factory>().AsSingle();
    c.Bind<BuildingProduceResourceWorkActionFactory>().To<BuildingProduceResourceWorkAction::Factory>().AsSingle();
}

}  // namespace terrarch::world::settlements
