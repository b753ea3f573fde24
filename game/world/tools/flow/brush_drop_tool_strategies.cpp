// The drop bases of the brush tools: how many drops, where they land, what a landing changes.
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/data/particle_effect_type.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"

namespace terrarch::world::tools {

// Has to run before the first application: until then the chance table is empty and
// InternalModifyTiles throws for whatever brush size it gets.
void ARandomInterruptionTool::Initialize() {
    AInterruptionToolStrategy::Initialize();
    _chances = ParticleToolSettings().GetSettings(Type()).chances;
}

// The brush itself is ignored here; its shape matters only through the covered tiles, whose number
// scales the drops.
void ARandomInterruptionTool::InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize,
                                                  const data::Brush& /*brush*/,
                                                  const std::vector<core::Vector2Short>& tilePositions,
                                                  core::Counter& changedTilesCounter) {
    // The brush size is the index into the table, so a table of 4 chances serves sizes 0 to 3.
    // Anything else throws before a single drop is made.
    if (brushSize < 0 || static_cast<std::size_t>(brushSize) >= _chances.size()) {
        throw std::out_of_range(fmt::format("[ARandomInterruptionTool] No drop chance of brush size {} for: {}",
                                            brushSize, data::EnumToString(Type())));
    }
    // A chance of 0.25 over 9 tiles gives 2.25, rounded up to 3 drops; over 2 tiles it gives 0.5,
    // which the lower bound lifts to 1, so a small brush still drops something.
    const float drops = std::max(1.0f, _chances[static_cast<std::size_t>(brushSize)] *
                                           static_cast<float>(tilePositions.size()));
    const auto count = static_cast<std::int32_t>(std::ceil(drops));
    for (std::int32_t i = 0; i < count; ++i)
        Execute(worldPoint, tilePositions, changedTilesCounter);
}

AInterruptionDropToolStrategy::AInterruptionDropToolStrategy(
    const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
    const ecs::core::IRandomProvider& randomProvider, IParticleEffectService& particleEffectService,
    const map::IMapEntityHolder& mapEntityHolder)
    : ARandomInterruptionTool(services, particleToolSettingsDatabase),
      _randomProvider(randomProvider),
      _particleEffectService(particleEffectService),
      _mapEntityHolder(mapEntityHolder) {}

void AInterruptionDropToolStrategy::Execute(engine::scene::Vector3 /*worldPoint*/,
                                            const std::vector<core::Vector2Short>& tilePositions,
                                            core::Counter& changedTilesCounter) {
    // Drawn afresh for each drop, so several drops of one application may pick the same tile.
    const auto index = _randomProvider.Range(0, static_cast<std::int32_t>(tilePositions.size()));
    const core::Vector2Short tile = tilePositions[static_cast<std::size_t>(index)];
    // The tile is captured by value because the landing may come after the list of covered tiles
    // is gone. The tool and the counter are captured by address, so both must outlive the
    // particle.
    _particleEffectService.Play(ParticleType(), engine::scene::Vector2{float(tile.x), float(tile.y)})
        .Subscribe([this, tile, &changedTilesCounter] { ApplyParticle(tile, changedTilesCounter); });
}

void AInterruptionDropToolStrategy::ApplyParticle(core::Vector2Short tilePosition,
                                                  core::Counter& changedTilesCounter) {
    // A position without a map entity yields Empty; that landing changes nothing and adds nothing
    // to the counter.
    const map::MapEntity entity = _mapEntityHolder.GetEntityOrEmpty(tilePosition);
    if (entity != map::MapEntity::Empty) changedTilesCounter.Add(ChangeTilesOverMapEntity(entity));
}

// Replaces the single-tile landing: a landing at (5, 5) with the offset (-1, 0) changes (4, 5).
// The landing tile itself changes only if the pattern contains (0, 0).
void AFormToolStrategy::ApplyParticle(core::Vector2Short tilePosition, core::Counter& changedTilesCounter) {
    for (const core::Vector2Short offset : Form()) {
        // Looked up offset by offset, so a pattern that hangs over the map's edge still changes
        // its tiles on the map.
        const map::MapEntity entity = MapEntityHolder().GetEntityOrEmpty(tilePosition + offset);
        if (entity != map::MapEntity::Empty) changedTilesCounter.Add(ChangeTilesOverMapEntity(entity));
    }
}

}  // namespace terrarch::world::tools
