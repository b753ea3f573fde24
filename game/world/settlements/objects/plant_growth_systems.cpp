// The plant growth, sprite and interaction systems.
#include "game/world/settlements/objects/plant_growth_systems.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "game/core/constant_names.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/plants.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

// Moves a plant through its levels and keeps its look in step. GrowSystem polls the growing group
// at its interval and writes the level and the time of the last change. PlantUpgradeSystem
// collects entities by their Level component, so a level written there leads to a new sprite
// without a direct call. InteractedAnimationSystem works alone, turning the Interacted flag into
// one animation request. The systems share no state except the components on the entities.
void GrowSystem::UpdateInterval() {
    const float now = _timeProvider.Time();
    ecs::core::GameEntityList growing = _gameUtils.GrowingGroup();
    for (GameEntity* entity : growing.List()) {
        if (!entity->HasLastLevelChange()) {
            entity->AddLastLevelChange(now);
            continue;
        }
        const data::PlantParametersVo& parameters = _plantsParametersDatabase.Get(entity->ObjectType().Value);
        const std::int32_t level = entity->HasLevel() ? entity->Level().Index : 0;
        // The limit is tested before the time, so a plant that has just reached it keeps its
        // growing flag until the next pass, which clears it without waiting for the level-change
        // time.
        if (level >= parameters.maxLevel) {
            entity->IsGrowing(false);
        } else if (now - entity->LastLevelChange().Value > parameters.levelChangeTime) {
            entity->ReplaceLevel(level + 1);
            // The wait restarts from now, not from the moment it ran out. With a time of 10 and a
            // last change at 100, a pass at 110.3 raises the level and the next rise needs a time
            // above 120.3.
            entity->ReplaceLastLevelChange(now);
        }
    }
}

std::unique_ptr<engine::ecs::Collector> PlantUpgradeSystem::GetTrigger(ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Level());
}

bool PlantUpgradeSystem::Filter(GameEntity& entity) {
    return entity.IsPlant() && entity.HasLevel() && !entity.IsDestroyed();
}

void PlantUpgradeSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        const data::EObjectType type = entity->ObjectType().Value;
        const std::int32_t level = entity->Level().Index;
        const std::vector<data::SpriteId>& sprites = _plantPrefabsDatabase.Get(type, level);
        const auto count = static_cast<std::int32_t>(sprites.size());
        if (count == 0)
            throw std::invalid_argument(
                fmt::format("[PlantUpgradeSystem] No sprites for {} at level {}", data::EnumName(type), level));
        std::int32_t index = entity->HasSpriteIndex() ? entity->SpriteIndex().Value : -1;
        // An index of 2 is kept for a level with three sprites but drawn again for a level with
        // two; -1 stands for no variant yet.
        if (index < 0 || index >= count) {
            index = _randomProvider.Range(count);
            entity->ReplaceSpriteIndex(index);
        }
        entity->ReplaceSprite(_sprites.Get(sprites[static_cast<std::size_t>(index)]));
    }
}

std::unique_ptr<engine::ecs::Collector> InteractedAnimationSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Interacted());
}

bool InteractedAnimationSystem::Filter(GameEntity& entity) {
    return !entity.IsDestroyed() && !entity.HasDestroyAfterTime() && entity.IsInteracted() && entity.IsPlant();
}

void InteractedAnimationSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        entity->ReplaceCurrentAnimation(std::string(core::AnimationKeys::PLANT_INTERACT));
        // Filter requires the flag, so clearing it here ends the request once the animation is
        // set.
        entity->IsInteracted(false);
    }
}

}  // namespace terrarch::world::settlements
