// The unit actions' bindings.
#include "game/world/units/ai/unit_actions_installer.hpp"

#include "engine/di/container.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/ai/unit_actions.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::units {

// Registers what the units' brains need to weigh and run their actions: first the two helping
// services, then the actions through BindUnitActions. The services are injected into the actions'
// constructors, as the Inject lists of the action classes show. The remaining constructor
// arguments, such as the tree factory, the effect service and the random provider, are not bound
// here and must come from other bindings in the same container.
void UnitActionsInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::WeightHelpingService>().AsSingle();
    c.BindInterfacesTo<Impls::AttackHelpingService>().AsSingle();

    BindUnitActions(c);
}

// Each action is bound through its interfaces and as a single instance, so one object serves all
// units and must keep no state of a particular unit in its fields. A new action type needs a line
// here as well as its class.
void BindUnitActions(engine::di::Container& c) {
    // The fixed-weight aliases are separate template instantiations, so each counts as a type of
    // its own and gets its own binding.
    c.BindInterfacesTo<AttackEnemySettlement>().AsSingle();
    c.BindInterfacesTo<EatAction>().AsSingle();
    c.BindInterfacesTo<AvoidEnemyAction>().AsSingle();
    c.BindInterfacesTo<HerbivorousWandering>().AsSingle();
    c.BindInterfacesTo<MadnessAction>().AsSingle();
    c.BindInterfacesTo<CockroachHuntingAction>().AsSingle();
    c.BindInterfacesTo<ZombieHuntingAction>().AsSingle();
    c.BindInterfacesTo<SelfDefenceAction>().AsSingle();
    c.BindInterfacesTo<FoundationPlacementTreeAction>().AsSingle();
    c.BindInterfacesTo<MoveToGameEntityAction>().AsSingle();
    c.BindInterfacesTo<BuildingConstructionAction>().AsSingle();
    c.BindInterfacesTo<BuildingUpgradeAction>().AsSingle();
    c.BindInterfacesTo<WheatPlantingAction>().AsSingle();
    c.BindInterfacesTo<WalkwayMakingAction>().AsSingle();
    c.BindInterfacesTo<HarvestTreeAction>().AsSingle();
    c.BindInterfacesTo<HarvestStrawAction>().AsSingle();
    c.BindInterfacesTo<ProtectInhabitantAction>().AsSingle();
    c.BindInterfacesTo<AttackPredatorInRangeAction>().AsSingle();
    c.BindInterfacesTo<GardenBedCreationAction>().AsSingle();
    // A class of its own rather than a HarvestBotTreeAction like the wood and straw harvests,
    // because its weight is 500 and not the common job weight.
    c.BindInterfacesTo<HarvestWheatAction>().AsSingle();
    c.BindInterfacesTo<SettlementWanderingAction>().AsSingle();
    c.BindInterfacesTo<SettlementEatAction>().AsSingle();
    c.BindInterfacesTo<MoveToEndPointAction>().AsSingle();
    c.BindInterfacesTo<SlimeHuntingAction>().AsSingle();
    c.BindInterfacesTo<AttackEnemyBuildingAction>().AsSingle();
    c.BindInterfacesTo<TowerDefenceAction>().AsSingle();
    c.BindInterfacesTo<BuildingProduceResourceAction>().AsSingle();
    c.BindInterfacesTo<DeliverResourceAction>().AsSingle();
    c.BindInterfacesTo<AttackAnyHumanBuildingAction>().AsSingle();
    c.BindInterfacesTo<AttackAnyHumanAction>().AsSingle();
    c.BindInterfacesTo<AttackAnyoneExceptAnimalAction>().AsSingle();
    c.BindInterfacesTo<UseSkillAction>().AsSingle();
    c.BindInterfacesTo<JoinToClosestSettlementAction>().AsSingle();
    // Shares its template and its rule with ProtectOwnerGroupAction; only the action type, and
    // with it the tree, differs.
    c.BindInterfacesTo<ProtectSubordinatesAction>().AsSingle();
    c.BindInterfacesTo<WanderingAroundOwnerAction>().AsSingle();
    c.BindInterfacesTo<ProtectOwnerGroupAction>().AsSingle();
}

}  // namespace terrarch::world::units
