// The health service.
#include "game/world/units/combat/health_service.hpp"

#include <algorithm>

#include "engine/app/log.hpp"

namespace terrarch::world::units::Impls {

namespace {
// A negative MaxHealth counts as 0, because std::clamp needs its lower bound not to exceed the
// upper. With MaxHealth 100, 130 gives 100 and -20 gives 0, so the result fits 32 bits again.
std::int32_t Clamped(const GameEntity& entity, std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::max(0, entity.MaxHealth().Value)));
}
// Both components are required: Clamped reads MaxHealth, and the callers read Health.
bool HasHealth(const GameEntity& entity) {
    return entity.HasHealth() && entity.HasMaxHealth();
}
}  // namespace

GameEntity* HealthService::Find(Uid entityUid) {
    GameEntity* entity = gameUtils_.GetEntityWithUid(entityUid);
    if (!entity) engine::app::Log::Error("[HealthService] Incorrect uid {}, entity is null", entityUid);
    return entity;
}

void HealthService::Set(Uid entityUid, std::int32_t value) {
    if (GameEntity* entity = Find(entityUid)) Set(*entity, value);
}

void HealthService::Set(GameEntity& entity, std::int32_t value) {
    if (!HasHealth(entity)) return;
    const std::int32_t health = Clamped(entity, value);
    if (health != entity.Health().Value) entity.ReplaceHealth(health);
}

bool HealthService::Add(Uid entityUid, std::int32_t value) {
    GameEntity* entity = Find(entityUid);
    // False covers both an unknown uid and a health left unchanged.
    return entity && Add(*entity, value);
}

bool HealthService::Add(GameEntity& entity, std::int32_t value) {
    if (!HasHealth(entity)) return false;
    const std::int32_t old = entity.Health().Value;
    const std::int32_t health = Clamped(entity, std::int64_t{old} + value);  // 64 bits: no overflow
    // The comparison is on the clamped result, not on `value`: adding 10 at 100 of 100 returns
    // false, while adding 0 at 120 of 100 lowers health to 100 and returns true.
    if (health == old) return false;
    entity.ReplaceHealth(health);
    return true;
}

}  // namespace terrarch::world::units::Impls
