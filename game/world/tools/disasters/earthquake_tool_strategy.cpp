// The earthquake.
#include "game/world/tools/disasters/earthquake_tool_strategy.hpp"

#include <utility>

#include "game/core/audio_engine.hpp"
#include "game/core/list_pool.hpp"
#include "game/core/spatial_extensions.hpp"
#include "game/data/brush_database.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/tools/flow/one_shot_tool_payment.hpp"

namespace terrarch::world::tools {

using data::EToolType;

// Handles a paid tap in two stages: the tap collects the tiles of all the shapes and schedules one
// delayed task per listed tile, and each task later sinks its tile through the map service.
// Payment is checked before anything happens and charged once everything is scheduled. A flag
// carries the fact of a charge from use to stop, where the tool event is pushed. Pending tasks
// hold a pointer to this strategy, so it must outlive them.
EarthquakeToolStrategy::EarthquakeToolStrategy(
    const data::IBrushDatabase& brushDatabase, const ecs::core::ITimeProvider& timeProvider,
    const ecs::core::IRandomProvider& randomProvider, map::ICameraShakeService& cameraShakeService,
    const map::IMapMath& mapMath, persistence::IBalanceState& balanceState,
    const map::IMapEntityHolder& mapEntityHolder, const map::ITileLayersService& tileLayersService,
    map::IMapService& mapService, engine::di::SignalBus& signalBus, const data::IToolShakingDatabase& shakings,
    const data::IToolsManaPriceDatabase& prices)
    : _brushDatabase(brushDatabase),
      _timeProvider(timeProvider),
      _randomProvider(randomProvider),
      _cameraShakeService(cameraShakeService),
      _mapMath(mapMath),
      _balanceState(balanceState),
      _mapEntityHolder(mapEntityHolder),
      _tileLayersService(tileLayersService),
      _mapService(mapService),
      _signalBus(signalBus),
      _shakingVo(shakings.GetToolShaking(EToolType::Earthquake)),
      _toolManaPrice(prices.GetToolManaPrice(EToolType::Earthquake)) {}

void EarthquakeToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const std::int32_t price = _toolManaPrice.at(0);  // a tool without prices is a data error
    if (!CanPayOrOpenWindow(_balanceState, _signalBus, price)) return;
    // Drawn once for all three shapes, so they turn together and keep their places relative to
    // each other.
    const std::int32_t rotation = _randomProvider.Range(4);
    const core::Vector2Short centre = core::VectorExtensions::RoundVector2Short(worldPoint);
    auto tiles = core::ListPool<core::Vector2Short>::Instance().Obtain();
    for (std::int32_t size = 0; size < kShapeCount; ++size)
        _mapMath.GetTilePositionsWithRotate(centre, _brushDatabase.GetBrush(kBrushName, size), tiles.List(), rotation);
    // Read once, so all the delays count from the same moment: at 20.0 a delay of 0.6 sinks the
    // tile at 20.6.
    const float now = _timeProvider.Time();
    for (const core::Vector2Short tile : tiles.List()) {
        const float delay = _randomProvider.Range(kMaxDelay);
        // The tile is captured by value because the pooled list is given back before the tasks
        // run.
        ecs::core::SchedulerTask<ecs::core::ScheduledAction>::New().Set(now + delay, [this, tile] { ChangeTile(tile); });
    }
    tiles.Dispose();
    _cameraShakeService.Shake(_shakingVo.amplitude, _shakingVo.duration, _shakingVo.vibration);
    core::AudioEngine::World().Play("Earthquake", {worldPoint.x, worldPoint.y, 0.0f});
    ChargeOneShot(_balanceState, EToolType::Earthquake, price);
    // Several charged uses before one Stop still lead to a single event.
    _charged = true;
}

void EarthquakeToolStrategy::ChangeTile(core::Vector2Short position) {
    // The type is read when the task runs, not at the tap. A tile listed twice is therefore judged
    // anew the second time, by whatever the first sinking left there.
    const map::MapEntity tile = _mapEntityHolder.GetEntity(position);
    const data::ETileType type = tile.TileType();
    const std::int32_t depth = _tileLayersService.IsGrassLayer(type) || _tileLayersService.IsSnowLayer(type) ? -2 : -1;
    _mapService.ChangeTileLevel(tile, depth, ecs::core::EReasonType::Player, EToolType::Earthquake);
}

void EarthquakeToolStrategy::Stop() {
    // Reads and clears the flag in one step, so a second Stop without a new charge pushes nothing.
    if (!std::exchange(_charged, false)) return;
    PushUseToolEvent(EToolType::Earthquake);
}

}  // namespace terrarch::world::tools
