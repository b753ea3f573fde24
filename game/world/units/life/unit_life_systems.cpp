// Acid damage, regeneration, death and what follows it, and the animation of moving units.
#include "game/world/units/life/unit_life_systems.hpp"

#include <vector>

#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/map_position_mirror.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/animation_service.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

void AcidDamageSystem::UpdateInterval() {
    // The map bounds are read once per pass and used for every unit.
    const core::RectPoints rect = _mapEntityHolder.MapRect();
    // the tile's type read from the map the handles read, without reading the tile's handle first
    map::IMap& map = _mapEntityHolder.Map();
    auto units = _gameUtils.UnitsOnMapGroup();
    for (GameEntity* unit : units.List()) {
        core::Vector2Short tile;
        if (!ecs::core::TryGetMapPosition(*unit, tile)) continue;
        // The bounds test must precede the tile read below, so that the type layer is only asked
        // for tiles inside the map.
        if (!rect.Contains(tile)) continue;
        if (map.TileTypes().Get(tile) != data::ETileType::Acid) continue;
        // The effect lookup comes after the tile test, so it is made only for units that actually
        // stand on acid.
        if (_effectService.HasEffect(unit->Uid().Value, data::EEffectType::AcidImmune)) continue;
        _damageService.Damage(unit, kDamage);
    }
}

bool FedRegenerationSystem::IsFed(const GameEntity& unit) {
    if (!unit.HasHunger() || !unit.HasMaxHunger()) return false;
    // Widened to 64 bits so that the multiplications by 10 and 3 cannot overflow. With a maximum
    // of 100, hunger 70 gives 300 <= 300 and counts as fed, while 69 gives 310 <= 300 and does
    // not.
    const std::int64_t hunger = unit.Hunger().Value;
    const std::int64_t maxHunger = unit.MaxHunger().Value;
    // Without this guard a unit with 0 of 0 would pass the comparison as 0 <= 0 and count as fed.
    if (maxHunger <= 0) return false;
    // 1 - hunger / max > 0.3 skips the unit; in integers, so that exactly 70 % is fed
    return 10 * (maxHunger - hunger) <= 3 * maxHunger;
}

void FedRegenerationSystem::UpdateInterval() {
    auto units = _gameUtils.UnitsOnMapGroup();
    for (GameEntity* unit : units.List()) {
        if (!IsFed(*unit)) continue;
        if (!unit->HasHealth() || !unit->HasMaxHealth() || unit->MaxHealth().Value <= 0) continue;
        if (_cooldownService.HasCooldown(unit->Uid().Value, settlements::ECooldownType::Regeneration)) continue;
        // Healing is requested one point at a time and only below the maximum, so a full unit is
        // left alone and its Health is not touched.
        if (unit->Health().Value < unit->MaxHealth().Value) _healthService.Add(*unit, 1);
    }
}

std::unique_ptr<engine::ecs::Collector> LowUnitHealthSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Health());
}

// Units already Dead are refused, so a further Health change on a dying unit does not start its
// end a second time. HasHealth is checked because Execute reads the component directly.
bool LowUnitHealthSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && !entity.IsDestroyed() && entity.HasHealth() && !entity.IsDead();
}

void LowUnitHealthSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* unit : entities) {
        // The trigger covers Health in general, so healed or lightly hurt units arrive here too;
        // only those at 0 or below go on.
        if (unit->Health().Value >= 1) continue;
        // The Dead mark is what the chief, brain and hunger systems below collect on, so setting
        // it here sets off the rest of the death handling.
        unit->IsDead(true);
        _destroyingVisualizeService.Destroy(*unit);
    }
}

std::unique_ptr<engine::ecs::Collector> DeathChiefSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Dead());
}

bool DeathChiefSystem::Filter(GameEntity& entity) {
    // IsUnit is tested before ObjectType is read, so that component is needed only on units.
    return !entity.IsDestroyed() && entity.IsUnit() && entity.ObjectType().Value == data::EObjectType::Necromancer;
}

void DeathChiefSystem::Execute(std::span<GameEntity* const> entities) {
    // One buffer serves all chiefs of the pass and is cleared for each, which reuses its capacity.
    std::vector<GameEntity*> followers;
    for (GameEntity* chief : entities) {
        // copied: a follower's own death may change the owner index under the walk
        followers.clear();
        for (GameEntity* follower : _gameUtils.GetEntitiesWithOwner(chief->Uid().Value))
            followers.push_back(follower);
        for (GameEntity* follower : followers) {
            // Followers are not filtered by type, so whatever the necromancer owns is marked. The
            // mark feeds the same Dead trigger, so a follower that is itself a necromancer can
            // pass this system's Filter and take its own followers along.
            follower->IsDead(true);
            _destroyingVisualizeService.Destroy(*follower);
        }
    }
}

std::unique_ptr<engine::ecs::Collector> DisableAiFromDeadSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Dead());
}

bool DisableAiFromDeadSystem::Filter(GameEntity& entity) {
    return entity.HasBrain() && entity.IsDead() && !entity.IsDestroyed();
}

void DisableAiFromDeadSystem::Execute(std::span<GameEntity* const> entities) {
    // Filter only proves that the Brain component exists; the pointer inside it may still be null.
    for (GameEntity* entity : entities)
        if (entity->Brain().Value) entity->Brain().Value->SetStop(true);
}

std::unique_ptr<engine::ecs::Collector> RemoveHungerEffectFromDeadSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Dead());
}

bool RemoveHungerEffectFromDeadSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.IsDead() && !entity.IsDestroyed();
}

void RemoveHungerEffectFromDeadSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* unit : entities) {
        const ecs::core::Uid uid = unit->Uid().Value;
        // Removal is requested only when the effect is present, so units that die well fed cause
        // no call to RemoveEffect.
        if (_effectService.HasEffect(uid, data::EEffectType::Hunger))
            _effectService.RemoveEffect(uid, data::EEffectType::Hunger);
    }
}

void UpdateMovingAnimationSystem::Update() {
    auto moving = _gameUtils.PathGroup();
    // Dead entities may still have a Path; skipping them keeps the task animation from replacing
    // whatever they play at their end.
    for (GameEntity* entity : moving.List())
        if (!entity->IsDead()) _animationService.UpdateAnimation(*entity);
}

}  // namespace terrarch::world::units
