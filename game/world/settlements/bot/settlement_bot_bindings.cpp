// The settlement bot's bindings.
#include "game/world/settlements/bot/settlement_bot_bindings.hpp"

#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/settlements/bot/building_planners.hpp"
#include "game/world/settlements/bot/needs_planners.hpp"
#include "game/world/settlements/bot/production_processor.hpp"
#include "game/world/settlements/bot/settlement_bot_driver.hpp"
#include "game/world/settlements/bot/settlement_bot_managers.hpp"
#include "game/world/settlements/bot/settlement_bot_processors.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"

namespace terrarch::world::settlements {

// Registers the settlement bot's objects in the dependency container, each as one shared instance
// reached through its interfaces. The first function binds the context holder and the managers,
// the second the processors, the driver that calls them and the planners. No bot logic runs here;
// constructors take references to interfaces, and the container supplies them. The order of the
// planner lines matters, because the planning manager walks its planners in that order.
void BindSettlementBotManagers(engine::di::Container& c) {
    // Must stay a single instance: the bot manager adds and removes contexts through its
    // reference, and other users see those changes only in the same object.
    c.BindInterfacesTo<Impls::SettlementBotContextsHolder>().AsSingle();
    // substitutable so that a test can watch which settlements get and lose a bot
    core::ResourceSubstitute::BindSubstituteInterfacesTo<ISettlementBotManager, Impls::SettlementBotManager>(c)
        .AsSingle();
    c.BindInterfacesTo<Impls::AvailableBuildingManager>().AsSingle();
    c.BindInterfacesTo<Impls::AvailableUnitManager>().AsSingle();
    // The built-in scenarios may put a scripted planning manager in its place.
    core::ResourceSubstitute::BindSubstituteInterfacesTo<IPlanningSettlementBotManager,
                                                         Impls::PlanningSettlementBotManager>(c)
        .AsSingle();
    c.BindInterfacesTo<Impls::WorkManager>().AsSingle();
    c.BindInterfacesTo<Impls::UnitManager>().AsSingle();
    c.BindInterfacesTo<Impls::ItemsManager>().AsSingle();
}

void BindSettlementBotProcessors(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::ProductionSettlementBotProcessor>().AsSingle();
    // The order of these three processor lines does not set the order of a step;
    // SettlementBotExecutor::Execute runs harvest before combat.
    c.BindInterfacesTo<CombatSettlementBotProcessor>().AsSingle();
    c.BindInterfacesTo<HarvestSettlementBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementBotExecutor>().AsSingle();
    // Planners append to one shared list in this order, and the heap sort by weight is not stable.
    // Moving a line can therefore change which of two equally heavy plans becomes work first.
    c.BindInterfacesTo<Impls::BuildingConstructionSettlementBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingProduceSettlementBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingUpgradeSettlementBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::UnitProduceSettlementBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::FarmingProduceBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::FoodBufferBotProcessor>().AsSingle();
    c.BindInterfacesTo<Impls::ResourceProduceSettlementBotProcessor>().AsSingle();
}

}  // namespace terrarch::world::settlements
