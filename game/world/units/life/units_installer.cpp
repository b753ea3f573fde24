// The units' bindings.
#include "game/world/units/life/units_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/combat/apply_damage_service.hpp"
#include "game/world/units/combat/attack_strategies.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/effects/effect_impl_repository.hpp"
#include "game/world/units/effects/effect_impls_damage.hpp"
#include "game/world/units/effects/effect_impls_modifiers.hpp"
#include "game/world/units/effects/effect_service_impl.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/movement/move_service.hpp"
#include "game/world/units/movement/path_finder.hpp"
#include "game/world/units/combat/projectile_damage.hpp"
#include "game/world/units/combat/projectile_damage_strategies.hpp"
#include "game/world/units/life/animation_service_impl.hpp"
#include "game/world/units/life/name_generator_service_impl.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/life/unit_spawn_strategies.hpp"
#include "game/world/units/life/unit_state_service_impl.hpp"
#include "game/world/units/life/unit_tile_change_strategies.hpp"

namespace terrarch::world::units {

// Registers the unit services and strategies with the container, each as a single shared instance
// under the interfaces its class offers. The bindings run in groups: combat and damage, projectile
// damage, effects, movement, and finally the units' life in the world. Strategies are bound one
// class at a time and reach their users as lists, so a new strategy class takes effect only once
// it has a line here. Services in one group lean on those in another; the tile-change strategies,
// for example, take the damage service bound near the top.
void UnitsInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::CombatService>().AsSingle();
    c.BindInterfacesTo<Impls::HealthService>().AsSingle();
    // The tile-change strategies take this service by reference and kill through it, so it is
    // needed well beyond combat.
    c.BindInterfacesTo<Impls::DamageService>().AsSingle();
    c.BindInterfacesTo<NoneAttackStrategy>().AsSingle();
    c.BindInterfacesTo<MeleeAttackStrategy>().AsSingle();
    c.BindInterfacesTo<RangeAttackStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::ApplyDamageService>().AsSingle();

    c.BindInterfacesTo<ArrowProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<NecroBallProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<AcidBallProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<SnowBallProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<LavaBallProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<WaterBallProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<FireBallProjectileDamageStrategy>().AsSingle();
    // Not a repeat of the LavaBall line above: these are two classes with similar names, and
    // removing either line would drop a binding.
    c.BindInterfacesTo<LavaProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::ProjectileDamageApplyService>().AsSingle();

    c.BindInterfacesTo<Impls::EffectService>().AsSingle();
    // The service and the PlagueEffectImpl bound below are separate classes, and each has its own
    // line.
    c.BindInterfacesTo<Impls::PlagueService>().AsSingle();
    c.BindInterfacesTo<Impls::EffectApplyRuleService>().AsSingle();
    // Ten effect implementations follow, one class per line. ExpandSettlement3 and
    // ExpandSettlement4 are distinct classes, as are Burning and LavaBurning, so none of these
    // lines stands in for another.
    c.BindInterfacesTo<HungerEffectImpl>().AsSingle();
    c.BindInterfacesTo<PlagueEffectImpl>().AsSingle();
    c.BindInterfacesTo<BurningEffectImpl>().AsSingle();
    c.BindInterfacesTo<ExpandSettlement3EffectImpl>().AsSingle();
    c.BindInterfacesTo<ExpandSettlement4EffectImpl>().AsSingle();
    c.BindInterfacesTo<LavaBurningEffectImpl>().AsSingle();
    c.BindInterfacesTo<BlessingEffectImpl>().AsSingle();
    c.BindInterfacesTo<CursingEffectImpl>().AsSingle();
    c.BindInterfacesTo<AcceleratingEffectImpl>().AsSingle();
    c.BindInterfacesTo<DeceleratingEffectImpl>().AsSingle();
    c.BindInterfacesTo<Impls::EffectImplRepository>().AsSingle();

    c.BindInterfacesTo<Impls::PathFinder>().AsSingle();
    // BorderPointFindService, bound next, asks this service whether a candidate tile can be
    // entered, so a change to the walkability rule also changes which border points are found.
    c.BindInterfacesTo<Impls::AllowForMovingService>().AsSingle();
    c.BindInterfacesTo<Impls::BorderPointFindService>().AsSingle();
    c.BindInterfacesTo<Impls::MoveService>().AsSingle();

    // the units' life around the world: the spawn queue, tile changes, animations, names
    c.BindInterfacesTo<Impls::UnitService>().AsSingle();
    c.BindInterfacesTo<Impls::PlaceInObjectService>().AsSingle();
    // Five tile-change strategies, all under IUnitTileChangeStrategy and told apart by Type(). One
    // instance serves all units of its type, with the unit and the tile passed in on each call, so
    // these classes must not store anything about a particular unit.
    c.BindInterfacesTo<AcidSlimeTileChangeStrategy>().AsSingle();
    // The class says AcidGolem while its Type() is EObjectType::GolemAcid; the enum value is what
    // is matched, not the class name.
    c.BindInterfacesTo<AcidGolemTileChangeStrategy>().AsSingle();
    // Takes the fire service besides the three services the strategies share, so a scene that uses
    // this installer must bind IFireService as well. The water golem's strategy needs
    // IWaterService in the same way.
    c.BindInterfacesTo<GolemLavaTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<GolemSnowTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<GolemWaterTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::UnitStateService>().AsSingle();
    // Spawn strategies run for the first match only, unlike the tile-change and death strategies,
    // where every match runs. A second spawn strategy for a type already covered would therefore
    // not run beside the first. No spawn strategy is bound here for the snow golem, although it
    // has a tile-change strategy.
    c.BindInterfacesTo<AcidSlimeSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<AcidGolemSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<LavaGolemSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<GolemWaterSpawnStrategy>().AsSingle();
    // The one death strategy in this list; the golems above have none bound here.
    c.BindInterfacesTo<AcidSlimeDeathStrategy>().AsSingle();
    c.BindInterfacesTo<HumanChangeAnimationByTaskStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::AnimationService>().AsSingle();
    c.BindInterfacesTo<Impls::NameGeneratorService>().AsSingle();
}

}  // namespace terrarch::world::units
