// The heroes' band and the zombie house.
#include "game/world/tools/units/unit_band_tool_strategies.hpp"

#include <algorithm>

#include "game/core/list_pool.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::tools {

using core::Vector2;
using core::Vector2Short;
using ecs::generated::GameEntity;

namespace {
// Captures the type by value, so the callback does not depend on the strategy that pushed it.
void PushUseTool(data::EToolType type) {
    progression::GameEventService::Push<progression::Events::UseToolEvent>(
        [type](progression::Events::UseToolEvent& e) { e.Set(type); });
}
}  // namespace

void ASeveralUnitToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const data::EToolType type = Type();
    if (!_services.CanPay(type)) return;
    const Vector2 p = _services.Clamp(worldPoint);
    const std::vector<data::EObjectType> units = UnitsType();
    // The empty test must come first, because front() on an empty vector is undefined.
    if (units.empty() || !_services.allowForMovingService.CanMove(units.front(), _services.TileOf(p))) {
        _services.Refuse(p);
        return;
    }
    auto tiles = core::ListPool<Vector2Short>::Instance().Obtain();  // back to the pool on a throw
    _mapMath.GetTilePositions(p, kBrushName, kBrushSize, tiles.List());
    std::vector<Vector2Short>& candidates = tiles.List();
    // Fetched once per tap, so all units of the band share one callback.
    const units::OnUnitSpawn onSpawn = SpawnCallback();
    bool requested = false;
    // Ends when every kind is placed or the candidates run out (the band may come short of its five).
    while (static_cast<std::size_t>(_heroCurrentIndex) < units.size() && !candidates.empty()) {
        // The index is drawn anew on each pass because the list may have shrunk. A tile that took
        // a unit stays in the list, so several units can land on the same one.
        const std::int32_t pick = _services.randomProvider.Range(0, static_cast<std::int32_t>(candidates.size()));
        const Vector2Short t = candidates[static_cast<std::size_t>(pick)];
        const data::EObjectType kind = units[static_cast<std::size_t>(_heroCurrentIndex)];
        if (_services.allowForMovingService.CanMove(kind, t)) {
            _services.unitService.Spawn(kind, Vector2{static_cast<float>(t.x), static_cast<float>(t.y)}, 0, onSpawn);
            requested = true;
            ++_heroCurrentIndex;
        } else {
            // A refused tile is dropped for the later kinds too, and the same kind tries again.
            // Each pass either advances the index or shortens the list, which guarantees that the
            // loop ends.
            candidates.erase(std::find(candidates.begin(), candidates.end(), t));
        }
    }
    // Reset before the early return below, so the next tap begins with the first kind. If the
    // tiles ran out after three of five, the index goes from 3 back to 0.
    _heroCurrentIndex = 0;
    if (!requested) return;
    _isSpawned = true;
    // One charge covers the whole tap, however many units were requested.
    _services.Charge(type);
}

void ASeveralUnitToolStrategy::Stop() {
    // The exchange clears the flag while reading it, so a second Stop without a new placement
    // pushes nothing.
    if (std::exchange(_isSpawned, false)) PushUseTool(Type());
}

void LegendaryHeroesToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    // Drawn before the base Use runs, since that calls SpawnCallback, which copies the uid.
    _groupUid = ecs::core::UidGenerator::Next();
    ASeveralUnitToolStrategy::Use(worldPoint);
}

std::vector<data::EObjectType> LegendaryHeroesToolStrategy::UnitsType() const {
    return {data::EObjectType::HumanHeroArcher, data::EObjectType::HumanHeroWarrior,
            data::EObjectType::HumanHeroWizard, data::EObjectType::HumanHeroHeavyWarrior,
            data::EObjectType::HumanHeroPriest};
}

units::OnUnitSpawn LegendaryHeroesToolStrategy::SpawnCallback() {
    // A local copy is captured instead of `this`, so a later change of _groupUid cannot reach
    // callbacks already handed out.
    const ecs::core::Uid group = _groupUid;
    return [group](GameEntity& entity) { entity.ReplaceUnitGroup(group); };
}

void ZombieHouseToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    if (!_services.CanPay(Type())) return;
    const Vector2Short t = Vector2Short::RoundToInt(worldPoint);
    if (!_buildingPlacementService.CanPlaceDefault(data::EObjectType::ZombieHouse, t)) return;
    // Both tests precede the command, so a refused tile leaves no command, charge or event behind.
    if (!_mapEntityHolder.MapRect().Contains(t)) return;
    _commandsBuffer.New<ecs::core::CreateBuilding>().Build(data::EObjectType::ZombieHouse, t, true, 0,
                                                           ecs::core::Uid::Empty);
    _services.Charge(Type());
    PushUseTool(Type());
}

}  // namespace terrarch::world::tools
