// The landing of unit projectiles and lava balls.
#include "game/world/units/combat/projectile_damage_strategies.hpp"

#include "game/core/list_pool.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::units {

void AUnitProjectileDamageStrategy::InternalApply(const ProjectileDamage& damage) {
    GameEntity& attacker = damage.AttackerEntity();
    // Settlement and damage are read now, so later changes to the attacker do not alter this hit.
    // An attacker without Damage throws with 0: the target loses no health, but the post effect
    // still runs.
    Applicable hit{&mapGrid_,
                   &damage_,
                   attacker.HasInSettlement() ? attacker.InSettlement().Uid : ecs::core::Uid::Empty,
                   damage.EndPoint(),
                   attacker.HasDamage() ? attacker.Damage().Value : 0,
                   [this](GameEntity& target) { ApplyPostEffect(target); }};
    // The closure owns the hit, so neither the record nor the attacker is needed at landing. The
    // strategy, the grid and the damage service are still reached by pointer and must outlive the
    // flight.
    damage.Completable().Subscribe([hit = std::move(hit)] { hit.Apply(); });
}

void AUnitProjectileDamageStrategy::ApplyPostEffect(GameEntity&) {}

void AUnitProjectileDamageStrategy::Applicable::Apply() const {
    auto objects = core::ListPool<GameEntity*>::Instance().Obtain();  // given back also when a step throws
    mapGrid->Get(endPoint, objects.List());
    for (GameEntity* object : objects.List()) {
        // Objects without a settlement are never skipped. With a thrower from settlement A and a
        // tile listing a unit of A, then one of B, then a wild one, the unit of B is hit.
        if (object->HasInSettlement() && object->InSettlement().Uid == settlementUid) continue;
        // The plain damage overload, not a strike: no attacker is passed, so no plague passes and
        // no kill is counted.
        damageService->Damage(object, damage);
        postEffect(*object);
        // One projectile hits one object at most.
        return;
    }
}

void FireBallProjectileDamageStrategy::ApplyPostEffect(GameEntity& target) {
    const ecs::core::Uid uid = target.Uid().Value;
    if (!effects_.HasEffect(uid, data::EEffectType::Burning)) effects_.AddEffect(uid, data::EEffectType::Burning);
}

void LavaProjectileDamageStrategy::InternalApply(const LavaProjectileDamage& damage) {
    const core::Vector2Short endPoint = damage.EndPoint();
    // The landing tile is copied, so the record may be gone when the flight ends.
    damage.Completable().Subscribe([this, endPoint] {
        for (const core::Vector2Short offset : Form) {
            // A landing at (10, 5) visits (10, 4), (9, 5), (10, 6), (11, 5) and lastly (10, 5)
            // itself.
            const map::MapEntity tile = tiles_.GetEntityOrEmpty(endPoint + offset);
            if (tile == map::MapEntity::Empty) continue;  // off the map
            mapService_.UpdateTileType(tile, data::ETileType::YellowLava, map::EReasonType::World, std::nullopt);
        }
    });
}

}  // namespace terrarch::world::units
