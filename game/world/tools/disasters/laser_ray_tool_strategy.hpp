// The laser ray: while dragged, a beam comes down from above; once it has reached the ground each action
// melts snow, dries grass, melts hills and rock to lava, turns ground to sand and sets everything there on
// fire.
#pragma once

#include <optional>

#include "engine/di/inject.hpp"
#include "engine/tween/tween.hpp"
#include "game/world/tools/flow/brush_tool_strategy.hpp"

namespace terrarch::data {
class ILaserRayDatabase;
}
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class IGrassService;
class ILaserRayMemoryPool;
class IMapEntityHolder;
// The alias below needs the template declared first. Its entry type is only a pointer, so the
// forward declaration of GameEntity is enough here.
template <typename TEntry>
class IQuadGridReadOnly;
using IMapGridReadOnly = IQuadGridReadOnly<ecs::generated::GameEntity*>;
class IMapService;
class ISnowService;
class ITileLayersService;
namespace Impls {
class LaserRayView;
}
}  // namespace terrarch::world::map
namespace terrarch::world::units {
class IEffectService;
}

namespace terrarch::world::tools {

// Combines the base's timed brush action with a pooled beam. ApplyTool drives the beam and holds
// the base back until it has landed, InternalModifyTiles does the work on the tiles, and Stop
// returns the view. One instance handles one beam at a time.
class LaserRayToolStrategy final : public AInterruptionToolStrategy {
  public:
    // Doubles as the lowest value of a new burn and as the limit up to which an old one is
    // replaced.
    static constexpr std::int32_t kBurntMin = 70;  // a burn above this is kept
    static constexpr std::int32_t kBurntMax = 95;  // exclusive

    using Contracts = engine::di::Contracts<IUseToolStrategy>;
    using Inject = engine::di::Inject<IBrushService&, const map::IMapMath&, const data::IToolsManaPriceDatabase&,
                                      persistence::IBalanceState&, engine::di::SignalBus&,
                                      const ecs::core::ITimeProvider&, const data::IParticleToolSettingsDatabase&,
                                      map::ILaserRayMemoryPool&, const data::ILaserRayDatabase&,
                                      const map::IMapEntityHolder&, const map::ITileLayersService&,
                                      const ecs::core::IRandomProvider&, map::IGrassService&, map::ISnowService&,
                                      units::IEffectService&, map::IMapService&, map::IMapGridReadOnly&>;
    LaserRayToolStrategy(IBrushService& brushes, const map::IMapMath& mapMath,
                         const data::IToolsManaPriceDatabase& prices, persistence::IBalanceState& balance,
                         engine::di::SignalBus& bus, const ecs::core::ITimeProvider& time,
                         const data::IParticleToolSettingsDatabase& settings,
                         map::ILaserRayMemoryPool& laserRayMemoryPool, const data::ILaserRayDatabase& laserRayDatabase,
                         const map::IMapEntityHolder& mapEntityHolder, const map::ITileLayersService& tileLayersService,
                         const ecs::core::IRandomProvider& randomProvider, map::IGrassService& grassService,
                         map::ISnowService& snowService, units::IEffectService& effectService,
                         map::IMapService& mapService, map::IMapGridReadOnly& mapGrid);

    data::EToolType Type() const override { return data::EToolType::LaserRay; }
    /// The base's stop, then the beam (if shown) is taken away without finishing its descent.
    void Stop() override;

    /// The beam is shown / has reached the ground.
    bool Started() const { return _started; }
    // True only while Started is true as well, because Stop clears both and the flag is set only
    // by a running beam's tween.
    bool CanUse() const { return _canUse; }

  protected:
    // Spawns the beam on the first call after a Stop, then passes the drag to the base only once
    // CanUse holds.
    void ApplyTool(engine::scene::Vector2 worldPoint, const data::Brush& brush) override;
    // Works through each covered tile, first the ground and then the objects on it. The counter is
    // left untouched, since ProcessTile pushes its own events.
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;

  private:
    // Call only while no beam is shown: _view is overwritten, and the former view could no longer
    // be despawned.
    void CreateBeam();
    // Call only while a beam is shown, whether it is still descending or has landed.
    void RemoveBeam();
    // Changes at most the top cover or one level of the tile per call.
    void ProcessTile(core::Vector2Short position);

    map::ILaserRayMemoryPool& _laserRayMemoryPool;
    const data::ILaserRayDatabase& _laserRayDatabase;
    const map::IMapEntityHolder& _mapEntityHolder;
    const map::ITileLayersService& _tileLayersService;
    const ecs::core::IRandomProvider& _randomProvider;
    map::IGrassService& _grassService;
    map::ISnowService& _snowService;
    units::IEffectService& _effectService;
    map::IMapService& _mapService;
    map::IMapGridReadOnly& _mapGrid;
    // Set from the first ApplyTool until Stop; while it is set, _view is not null.
    bool _started = false;
    // Set by the completion of the descent, never at the moment the beam is spawned.
    bool _canUse = false;
    // Borrowed from the pool and handed back by RemoveBeam, so it must not be deleted here.
    map::Impls::LaserRayView* _view = nullptr;
    // Holds a value only during the descent; empty means that there is nothing to kill.
    std::optional<engine::tween::Tween> _tweener;
    std::vector<ecs::generated::GameEntity*> _objects;  // reused per tile
};

}  // namespace terrarch::world::tools
