// The melee and range attacks.
#include "game/world/units/combat/attack_strategies.hpp"

#include "game/core/tile_math.hpp"
#include "game/core/vector2_short.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/combat/projectile_damage.hpp"

namespace terrarch::world::units {

// Turns a strike into damage, at once for melee and by way of a projectile for range. Melee hands
// both entities to the damage service, which reads the attacker's own Damage component, so the
// combat row is not used.
void MeleeAttackStrategy::ExecuteAttack(GameEntity& executor, GameEntity& target,
                                        const data::CombatLevelSettings&) {
    damage_.Damage(&executor, &target);
}

void RangeAttackStrategy::ExecuteAttack(GameEntity& executor, GameEntity& target,
                                        const data::CombatLevelSettings& settings) {
    const core::Vector2 from = executor.Position().Value;
    const core::Vector2 start{from.x, from.y + settings.attackOffset};
    const core::Vector2 end = target.Position().Value;
    core::ICompletable& arrival =
        viewer_.Play(settings.projectileType, start, end, static_cast<float>(settings.projectileSpeed));
    // A target at (2.5, -2.5) gives tile (3, -3).
    const core::Vector2Short endTile = core::Vector2Short::RoundToInt(end, core::MidpointRounding::AwayFromZero);
    // The throw has to come first, since it yields the arrival passed on here. The tile is passed
    // instead of the target, so a target that walks off is not followed.
    projectiles_.Apply(ProjectileDamage(executor, settings.projectileType, arrival, endTile));
}

}  // namespace terrarch::world::units
