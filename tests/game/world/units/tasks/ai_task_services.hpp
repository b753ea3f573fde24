// What a game scene gives the AI installer beyond the map fixture's scene: the units' movement, attack
// and cooldown services, and the settlement services the leaf tasks call (doubles where a double is
// simpler). Both the units' and the game's installer tests build their AI over it.
#pragma once

#include "engine/di/container.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/moving_layers.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/movement/move_service.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/harvest_doubles.hpp"
#include "tests/game/world/units/settlement_task_doubles.hpp"
#include "tests/game/world/units/skill_doubles.hpp"
#include "tests/game/world/units/task_service_fakes.hpp"

namespace terrarch::world::units::testing {

struct AiTaskServices {
    explicit AiTaskServices(ecs::core::Contexts& contexts) : harvest(contexts) {}

    /// Binds the services over the contexts the map fixture's container already holds; the bot's context
    /// holder only where no installer binds the real one.
    void Bind(engine::di::Container& c, ecs::core::Contexts& contexts, bool bindBotContexts = true) {
        c.Bind<settlements::ICooldownService>().FromInstance(static_cast<settlements::ICooldownService&>(cooldowns));
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        // the moving and targeting tasks
        ecs::core::BindContextFromInstance(c, contexts.Settlement());
        c.BindInterfacesTo<ecs::core::Impls::SettlementUtils>().AsSingle();
        c.BindInterfacesTo<Impls::AllowForMovingService>().AsSingle();
        c.BindInterfacesTo<Impls::BorderPointFindService>().AsSingle();
        c.BindInterfacesTo<Impls::MoveService>().AsSingle();
        c.BindInterfacesTo<Impls::AttackHelpingService>().AsSingle();
        c.Bind<settlements::ISettlementGridService>().FromInstance(static_cast<settlements::ISettlementGridService&>(grid));
        c.Bind<settlements::IConsumeFoodService>().FromInstance(static_cast<settlements::IConsumeFoodService&>(food));
        c.Bind<settlements::IBuildingPlacementService>().FromInstance(
            static_cast<settlements::IBuildingPlacementService&>(placement));
        // the fighting and skill tasks
        c.Bind<ISkillService>().FromInstance(static_cast<ISkillService&>(skills));
        c.Bind<IApplyDamageService>().FromInstance(static_cast<IApplyDamageService&>(damage));
        // the harvest tasks
        c.Bind<settlements::IItemService>().FromInstance(static_cast<settlements::IItemService&>(harvest.items));
        c.Bind<IPlagueService>().FromInstance(static_cast<IPlagueService&>(harvest.plague));
        if (bindBotContexts)
            c.Bind<settlements::ISettlementBotContextsHolder>().FromInstance(
                static_cast<settlements::ISettlementBotContextsHolder&>(harvest.botContexts));
        c.Bind<settlements::IGardenBedSettlementService>().FromInstance(
            static_cast<settlements::IGardenBedSettlementService&>(harvest.gardenBeds));
        // the settlement and creature tasks
        c.Bind<settlements::ISettlementService>().FromInstance(
            static_cast<settlements::ISettlementService&>(settlementTasks.settlementService));
        c.Bind<settlements::ISettlementBuildingService>().FromInstance(
            static_cast<settlements::ISettlementBuildingService&>(settlementTasks.settlementBuildings));
        c.Bind<settlements::ISettlementBuildingGroupCache>().FromInstance(
            static_cast<settlements::ISettlementBuildingGroupCache&>(settlementTasks.buildingGroups));
        c.Bind<settlements::ISettlementWalkwayService>().FromInstance(
            static_cast<settlements::ISettlementWalkwayService&>(settlementTasks.walkways));
        c.Bind<settlements::IBuildingResourceService>().FromInstance(
            static_cast<settlements::IBuildingResourceService&>(settlementTasks.buildingResources));
        c.Bind<settlements::IBuildingService>().FromInstance(
            static_cast<settlements::IBuildingService&>(settlementTasks.buildings));
        c.Bind<IUnitService>().FromInstance(static_cast<IUnitService&>(settlementTasks.units));
        c.Bind<IPlaceInObjectService>().FromInstance(
            static_cast<IPlaceInObjectService&>(settlementTasks.placeInObject));
    }

    ManualTime time;
    FakeCooldowns cooldowns{time};
    FakeSkillService skills;
    RecordingApplyDamage damage;
    test::ScriptedSettlementGrid grid;
    test::ScriptedFood food;
    test::SizedBuildingPlacement placement;
    HarvestWorld harvest;
    SettlementTaskServices settlementTasks;
};

}  // namespace terrarch::world::units::testing
