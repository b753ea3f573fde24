// The volcano systems.
#include "game/world/settlements/objects/volcano_systems.hpp"

#include "game/core/audio_engine.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

namespace {
// Reacts to new buildings and keeps standing volcanoes erupting. The collector gathers buildings
// of every kind, so the filter narrows them to volcanoes before effects and sound are applied. The
// eruption pass shares no state with that reaction: it scans the buildings group afresh at each
// interval, so a loaded volcano erupts too.
std::unique_ptr<engine::ecs::Collector> VolcanoBuildingAdded(ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Building());
}

// Presence is tested before the value is read, so an entity without an object type simply counts
// as no volcano.
bool IsVolcano(const GameEntity& entity) {
    return entity.HasObjectType() && entity.ObjectType().Value == data::EObjectType::Volcano;
}
}  // namespace

VolcanoCreatedSystem::VolcanoCreatedSystem(ecs::core::ICollectorFactory<GameEntity>& factory,
                                           units::IEffectService& effectService)
    : AReactiveSystemWithPool(factory, &VolcanoBuildingAdded), _effectService(effectService) {}

bool VolcanoCreatedSystem::Filter(GameEntity& entity) {
    return !entity.IsLoaded() && IsVolcano(entity) && !entity.IsDestroyed();
}

void VolcanoCreatedSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* volcano : entities) {
        const ecs::core::Uid uid = volcano->Uid().Value;
        _effectService.AddEffect(uid, data::EEffectType::FireImmune);
        _effectService.AddEffect(uid, data::EEffectType::LavaImmune);
        // Only the sound needs a position; a volcano without one still receives both immunities.
        if (volcano->HasPosition()) {
            const core::Vector2 p = volcano->Position().Value;
            core::AudioEngine::World().Play(kSound, {p.x, p.y, 0.0f});
        }
    }
}

void VolcanoEruptionSystem::UpdateInterval() {
    auto buildings = _gameUtils.BuildingsGroup();
    for (GameEntity* building : buildings.List()) {
        if (!IsVolcano(*building) || !building->HasMapPosition()) continue;
        const auto tile = building->MapPosition().Value;
        // The tile coordinates become floats and only y is raised: tile (10, 4) plays at (10,
        // 6.75).
        _particleEffectService.Play(data::EParticleEffectType::BallisticLava,
                                    {static_cast<float>(tile.x), static_cast<float>(tile.y) + kLumpHeight});
    }
}

}  // namespace terrarch::world::settlements
