// The spawn queue and the placing of units inside buildings.
#include "game/world/units/life/unit_service.hpp"

#include <string>

#include "game/core/audio_engine.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::world::units::Impls {

void UnitService::Spawn(data::EObjectType unitType, core::Vector2 position, std::int32_t level,
                        OnUnitSpawn onSpawn) {
    _requests.push_back({position, unitType, level, std::move(onSpawn)});
}

void UnitService::ExecuteRequests() {
    // by index and on the size of each step: a callback may queue more, which spawn in this pass
    for (std::size_t i = 0; i < _requests.size(); ++i) {
        // taken out first: a callback's push may move the queue's elements
        Request request = std::move(_requests[i]);
        ecs::generated::GameEntity& unit = SpawnUnit(request);
        if (request.OnSpawn) request.OnSpawn(unit);
    }
    _requests.clear();
}

ecs::generated::GameEntity& UnitService::SpawnUnit(const Request& request) {
    core::AudioEngine::World().Play(std::string(data::EnumName(request.Type)),
                                    {request.Position.x, request.Position.y, 0.0f});
    return _gameUtils.CreateUnit(request.Type, request.Position, request.Level);
}

bool PlaceInObjectService::PlaceInside(ecs::core::Uid insideEntityUid, ecs::generated::GameEntity& entity) {
    ecs::generated::GameEntity* building = _game.GetEntityWithUid(insideEntityUid);
    if (building == nullptr || !building->IsBuilding() || entity.HasInside()) return false;
    const auto inside = static_cast<std::int32_t>(_game.GetEntitiesWithInside(insideEntityUid).Count());
    const std::int32_t level = building->HasLevel() ? building->Level().Index : 0;
    if (inside >= _resourceBuildingSettingsDatabase.GetWorkersAmount(building->ObjectType().Value, level))
        return false;
    entity.ReplaceInside(insideEntityUid);
    return true;
}

}  // namespace terrarch::world::units::Impls
