// The earthquake: a paid tap sinks the ground of three fixed shapes around the touch, each listed tile
// at its own moment within the next second and a half.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/tool_settings.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class IBrushDatabase;
}
namespace terrarch::ecs::core {
class IRandomProvider;
class ITimeProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::world::map {
class ICameraShakeService;
class IMapEntityHolder;
class IMapMath;
class IMapService;
class ITileLayersService;
}  // namespace terrarch::world::map

namespace terrarch::world::tools {

class EarthquakeToolStrategy final : public IUseToolStrategy {
  public:
    static constexpr const char* kBrushName = "earthquake";
    static constexpr std::int32_t kShapeCount = 3;  // the brush's size types 0, 1 and 2, all applied
    static constexpr float kMaxDelay = 1.5f;        // seconds

    using Contracts = engine::di::Contracts<IUseToolStrategy>;
    using Inject = engine::di::Inject<const data::IBrushDatabase&, const ecs::core::ITimeProvider&,
                                      const ecs::core::IRandomProvider&, map::ICameraShakeService&,
                                      const map::IMapMath&, persistence::IBalanceState&, const map::IMapEntityHolder&,
                                      const map::ITileLayersService&, map::IMapService&, engine::di::SignalBus&,
                                      const data::IToolShakingDatabase&, const data::IToolsManaPriceDatabase&>;
    EarthquakeToolStrategy(const data::IBrushDatabase& brushDatabase, const ecs::core::ITimeProvider& timeProvider,
                           const ecs::core::IRandomProvider& randomProvider,
                           map::ICameraShakeService& cameraShakeService, const map::IMapMath& mapMath,
                           persistence::IBalanceState& balanceState, const map::IMapEntityHolder& mapEntityHolder,
                           const map::ITileLayersService& tileLayersService, map::IMapService& mapService,
                           engine::di::SignalBus& signalBus, const data::IToolShakingDatabase& shakings,
                           const data::IToolsManaPriceDatabase& prices);

    data::EToolType Type() const override { return data::EToolType::Earthquake; }
    /// Short of mana: the window opens and nothing else happens. Otherwise schedules every listed tile's
    /// sinking (a tile in several shapes once per shape), shakes the camera, plays the sound and charges.
    void Use(engine::scene::Vector2 worldPoint) override;
    /// Pushes UseToolEvent when a use since the last Stop was charged.
    void Stop() override;

  private:
    /// Sinks the tile by the layers its type calls for now: two for grass or snow, else one.
    void ChangeTile(core::Vector2Short position);

    const data::IBrushDatabase& _brushDatabase;
    const ecs::core::ITimeProvider& _timeProvider;
    const ecs::core::IRandomProvider& _randomProvider;
    map::ICameraShakeService& _cameraShakeService;
    const map::IMapMath& _mapMath;
    persistence::IBalanceState& _balanceState;
    const map::IMapEntityHolder& _mapEntityHolder;
    const map::ITileLayersService& _tileLayersService;
    map::IMapService& _mapService;
    engine::di::SignalBus& _signalBus;
    data::ToolShakingVo _shakingVo;
    std::vector<std::int32_t> _toolManaPrice;
    bool _charged = false;
};

}  // namespace terrarch::world::tools
