// The systems that react to the frame's tile changes: awakening of the neighbours, particles, units and
// objects on changed tiles, timeout expiry, the end-of-frame clearing, and the queued explosions.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/data/tile_layers.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/request_execute_system.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"


namespace terrarch::world::map {

/// Wakes, from the next frame on, the active-type neighbours of every changed tile: each frame drains
/// min(L, max(round(L / 10), 16)) of the L queued positions, then queues the frame's changes. The queue
/// is made once for the run and kept across world resets.
class TileAwakeningSystem final : public engine::ecs::IInitializeSystem, public engine::ecs::IUpdateSystem {
  public:
    static constexpr std::int32_t MIN_ITERATIONS = 16;
    static constexpr std::int32_t kInitialCapacity = 1024;

    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, IMapEntityHolder&, const data::ITileLayersDatabase&>;
    TileAwakeningSystem(ecs::core::ICommandsBuffer& commands, IMapEntityHolder& holder,
                        const data::ITileLayersDatabase& layers)
        : _commandsBuffer(commands), _mapEntityHolder(holder), _layers(layers) {}

    void Initialize() override;
    void Update() override;
    /// The positions waiting; 0 before the first initialization.
    std::size_t QueueLength() const { return _replacedTiles == nullptr ? 0 : _replacedTiles->size(); }

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    IMapEntityHolder& _mapEntityHolder;
    const data::ITileLayersDatabase& _layers;
    std::vector<core::Vector2Short>* _replacedTiles = nullptr;  // run-long storage
    std::vector<MapEntity> awakening_;                          // reused between frames
};

/// Plays the TileChange particle at every changed tile.
class TileChangeSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, tools::IParticleEffectService&>;
    TileChangeSystem(ecs::core::ICommandsBuffer& commands, tools::IParticleEffectService& particles)
        : _commandsBuffer(commands), _particleEffectService(particles) {}
    void Update() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    tools::IParticleEffectService& _particleEffectService;
};

/// Tells the unit state of every unit standing on a changed tile, from the frame after initialization.
class UnitSwimmingChangeTileSystem final : public ecs::core::AActiveAfterFrameExecuteSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, IMapGridReadOnly&, units::IUnitStateService&>;
    UnitSwimmingChangeTileSystem(ecs::core::ICommandsBuffer& commands, IMapGridReadOnly& grid,
                                 units::IUnitStateService& unitState)
        : _commandsBuffer(commands), _mapGrid(grid), _unitStateService(unitState) {}

  protected:
    void ActiveUpdate() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    IMapGridReadOnly& _mapGrid;
    units::IUnitStateService& _unitStateService;
};

/// Removes every timeout that game time has passed (a timeout equal to now stays).
class TimeoutClearSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, const ecs::core::ITimeProvider&>;
    TimeoutClearSystem(IMapEntityHolder& holder, const ecs::core::ITimeProvider& time)
        : _mapEntityHolder(holder), _timeProvider(time) {}
    void Update() override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    const ecs::core::ITimeProvider& _timeProvider;
};

/// At the end of the frame, destroys the objects that can no longer exist on their changed tiles and
/// frees tiles whose occupant is gone; a change by a tool is counted for progression.
class DestroyObjectsOnTileSystem final : public engine::ecs::ICleanupSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, IMapEntityHolder&, ecs::core::IGameUtils&,
                                      ITileLayersService&, settlements::IDestroyingVisualizeService&>;
    DestroyObjectsOnTileSystem(ecs::core::ICommandsBuffer& commands, IMapEntityHolder& holder,
                               ecs::core::IGameUtils& gameUtils, ITileLayersService& layers,
                               settlements::IDestroyingVisualizeService& destroying)
        : _commandsBuffer(commands),
          _mapEntityHolder(holder),
          _gameUtils(gameUtils),
          _tileLayersService(layers),
          _destroyingVisualizeService(destroying) {}
    void Cleanup() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    IMapEntityHolder& _mapEntityHolder;
    ecs::core::IGameUtils& _gameUtils;
    ITileLayersService& _tileLayersService;
    settlements::IDestroyingVisualizeService& _destroyingVisualizeService;
};

/// Clears the frame's tile commands and the change sets of fires, burns and timeouts.
class MapEntityTileChangeCollectorSystem final : public engine::ecs::ICleanupSystem {
  public:
    using Inject = engine::di::Inject<IMap&>;
    explicit MapEntityTileChangeCollectorSystem(IMap& map) : _map(map) {}
    void Cleanup() override { _map.ClearEventGroups(); }

  private:
    IMap& _map;
};

/// Runs the explosions queued for this frame.
class ExplosionRequestsSystem final : public ecs::core::ARequestExecuteSystem<IExplosionService> {
  public:
    using Inject = engine::di::Inject<IExplosionService&>;
    using ARequestExecuteSystem::ARequestExecuteSystem;
};

}  // namespace terrarch::world::map
