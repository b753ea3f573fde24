// The plant spreading and plant command systems.
#include "game/world/settlements/objects/plant_systems.hpp"

#include <string>

#include "game/core/audio_engine.hpp"
#include "game/core/constant_names.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/plants.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"

namespace terrarch::world::settlements {

namespace Events = progression::Events;
using progression::GameEventService;

// Starts wild plants at random places over time and carries out the queued plant requests.
// PlantSpreadSystem keeps one due time per strategy, at the same index in both vectors, and
// Initialize must fill them before the first Update. Its attempts go through the plant service,
// which queues PlacePlant commands. PlacePlantCommandsSystem takes those commands, has the service
// create the plants, and adds animation, sound and events.
void PlantSpreadSystem::Initialize() {
    const data::MapSetting& setting = _mapSettings.MapSetting();
    _width = setting.width;
    _height = setting.height;
    const float now = _timeProvider.Time();
    _cooldowns.assign(_strategies.size(), 0.0f);
    for (std::size_t i = 0; i < _strategies.size(); ++i) {
        _strategies[i]->Initialize();
        // Due times are absolute: at time 100 a drawn wait of 30 stores 130, and Update acts once
        // the clock has reached 130.
        _cooldowns[i] = now + _strategies[i]->Interruption();
    }
}

void PlantSpreadSystem::Update() {
    const float now = _timeProvider.Time();
    for (std::int32_t iteration = 0; iteration < MAX_ITERATIONS; ++iteration) {
        for (std::size_t i = 0; i < _strategies.size(); ++i) {
            if (_cooldowns[i] > now) continue;
            // A success moves the due time forward, so later rounds skip the strategy while it
            // lies ahead. After 20 unfit tiles the old due time stays and the next update tries
            // again.
            if (TryExecuteStrategy(*_strategies[i])) _cooldowns[i] = now + _strategies[i]->Interruption();
        }
    }
}

bool PlantSpreadSystem::TryExecuteStrategy(ISpreadStrategy& strategy) {
    _tempV2Int.x = _randomProvider.Range(_width);
    _tempV2Int.y = _randomProvider.Range(_height);
    return _plantService.ExecuteStrategy(strategy, _tempV2Int, false);
}

void PlacePlantCommandsSystem::Execute(std::span<ecs::core::PlacePlant> commands) {
    for (const ecs::core::PlacePlant& command : commands) {
        ecs::generated::GameEntity* plant = _plantService.PlacePlant(command.PlantType, command.PlacePosition);
        // A refused request gives no plant, and one without animation needs nothing more, so
        // neither reaches the sound or the events.
        if (!plant || !command.AnimateAppear) continue;
        plant->ReplaceCurrentAnimation(std::string(core::AnimationKeys::PLANT_APPEAR));
        const bool isTree = _parameters.Get(command.PlantType).plantType == data::EPlantType::Tree;
        const core::Vector2Short at = plant->MapPosition().Value;
        core::AudioEngine::World().Play(isTree ? kTreeSound : kBushSound,
                                        {static_cast<float>(at.x), static_cast<float>(at.y), 0.0f});
        if (!command.IsToolStrategy) continue;
        GameEventService::Push<Events::UseToolEvent>(
            [](Events::UseToolEvent& e) { e.Set(data::EToolType::PlantSeeds); });
        // The type is copied so that the lambda captures a value and not a reference into the
        // command span.
        const data::EObjectType type = command.PlantType;
        GameEventService::Push<Events::GrowPlantEvent>([type](Events::GrowPlantEvent& e) { e.Set(type); });
    }
}

}  // namespace terrarch::world::settlements
