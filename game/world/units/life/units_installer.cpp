// The units' bindings.
#include "game/world/units/units_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_service.hpp"
#include "game/world/map/tile_effect_services.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/settlements/building_tile_service.hpp"
#include "game/world/settlements/cooldown_service.hpp"
#include "game/world/settlements/settlement_material_service.hpp"
#include "game/world/tools/projectile_viewer_service.hpp"
#include "game/world/units/allow_for_moving_service.hpp"
#include "game/world/units/apply_damage_service.hpp"
#include "game/world/units/attack_strategies.hpp"
#include "game/world/units/combat_service.hpp"
#include "game/world/units/damage_service.hpp"
#include "game/world/units/effect_impl_repository.hpp"
#include "game/world/units/effect_impls_damage.hpp"
#include "game/world/units/effect_impls_modifiers.hpp"
#include "game/world/units/effect_service.hpp"
#include "game/world/units/border_point_find_service.hpp"
#include "game/world/units/health_service.hpp"
#include "game/world/units/move_service.hpp"
#include "game/world/units/path_finder.hpp"
#include "game/world/units/projectile_damage.hpp"
#include "game/world/units/projectile_damage_strategies.hpp"
#include "game/world/units/animation_service_impl.hpp"
#include "game/world/units/name_generator_service_impl.hpp"
#include "game/world/units/unit_service.hpp"
#include "game/world/units/unit_spawn_strategies.hpp"
#include "game/world/units/unit_state_service_impl.hpp"
#include "game/world/units/unit_tile_change_strategies.hpp"

namespace terrarch::world::units {

void UnitsInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::CombatService>().AsSingle();
    c.BindInterfacesTo<Impls::HealthService>().AsSingle();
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
    c.BindInterfacesTo<LavaProjectileDamageStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::ProjectileDamageApplyService>().AsSingle();

    c.BindInterfacesTo<Impls::EffectService>().AsSingle();
    c.BindInterfacesTo<Impls::PlagueService>().AsSingle();
    c.BindInterfacesTo<Impls::EffectApplyRuleService>().AsSingle();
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
    c.BindInterfacesTo<Impls::AllowForMovingService>().AsSingle();
    c.BindInterfacesTo<Impls::BorderPointFindService>().AsSingle();
    c.BindInterfacesTo<Impls::MoveService>().AsSingle();

    // the units' life around the world: the spawn queue, tile changes, animations, names
    c.BindInterfacesTo<Impls::UnitService>().AsSingle();
    c.BindInterfacesTo<Impls::PlaceInObjectService>().AsSingle();
    c.BindInterfacesTo<AcidSlimeTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<AcidGolemTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<GolemLavaTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<GolemSnowTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<GolemWaterTileChangeStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::UnitStateService>().AsSingle();
    c.BindInterfacesTo<AcidSlimeSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<AcidGolemSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<LavaGolemSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<GolemWaterSpawnStrategy>().AsSingle();
    c.BindInterfacesTo<AcidSlimeDeathStrategy>().AsSingle();
    c.BindInterfacesTo<HumanChangeAnimationByTaskStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::AnimationService>().AsSingle();
    c.BindInterfacesTo<Impls::NameGeneratorService>().AsSingle();
}

}  // namespace terrarch::world::units
