// Heat dries and melts the brush area while held; lightning burns a small disc and kills what stands in
// it; the volcano tool asks for a volcano on the tapped tile.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/tool_settings.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "game/world/tools/flow/radius_tool_strategies.hpp"

namespace terrarch::ecs::core {
class ICommandsBuffer;
class IGameUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
class ICameraShakeService;
class IFireService;
class IGrassService;
class IMapService;
class ISnowService;
class ITileLayersService;
}  // namespace terrarch::world::map
namespace terrarch::world::units {
class IDamageService;
}

namespace terrarch::world::tools {

/// Each drop heats one covered tile picked at random: snow melts, grass dries off, dirt becomes sand
/// (uncounted), water sinks one layer (counted) and may steam.
class HeatToolStrategy final : public ARandomInterruptionTool {
  public:
    static constexpr float STEAM_CHANCE = 0.085f;

    using Contracts = engine::di::Contracts<IUseToolStrategy>;
    using Inject = engine::di::Inject<IBrushService&, const map::IMapMath&, const data::IToolsManaPriceDatabase&,
                                      persistence::IBalanceState&, engine::di::SignalBus&,
                                      const ecs::core::ITimeProvider&, const data::IParticleToolSettingsDatabase&,
                                      IParticleEffectService&, const ecs::core::IRandomProvider&,
                                      const map::IMapEntityHolder&, const map::ITileLayersService&, map::ISnowService&,
                                      map::IGrassService&, map::IMapService&>;
    HeatToolStrategy(IBrushService& brushes, const map::IMapMath& mapMath, const data::IToolsManaPriceDatabase& prices,
                     persistence::IBalanceState& balance, engine::di::SignalBus& bus,
                     const ecs::core::ITimeProvider& time, const data::IParticleToolSettingsDatabase& settings,
                     IParticleEffectService& particleEffectService, const ecs::core::IRandomProvider& randomProvider,
                     const map::IMapEntityHolder& mapEntityHolder, const map::ITileLayersService& tileLayersService,
                     map::ISnowService& snowService, map::IGrassService& grassService, map::IMapService& mapService)
        : ARandomInterruptionTool({brushes, mapMath, prices, balance, bus, time}, settings),
          _particleEffectService(particleEffectService),
          _randomProvider(randomProvider),
          _mapEntityHolder(mapEntityHolder),
          _tileLayersService(tileLayersService),
          _snowService(snowService),
          _grassService(grassService),
          _mapService(mapService) {}
    data::EToolType Type() const override { return data::EToolType::Heat; }
    /// The base's stop, then the heat's loop sound stops.
    void Stop() override;

  protected:
    void Execute(engine::scene::Vector3 worldPoint, const std::vector<core::Vector2Short>& tilePositions,
                 core::Counter& changedTilesCounter) override;

  private:
    void HeatTile(core::Vector2Short position, core::Counter& changedTilesCounter);

    IParticleEffectService& _particleEffectService;
    const ecs::core::IRandomProvider& _randomProvider;
    const map::IMapEntityHolder& _mapEntityHolder;
    const map::ITileLayersService& _tileLayersService;
    map::ISnowService& _snowService;
    map::IGrassService& _grassService;
    map::IMapService& _mapService;
};

/// A tap burns the disc of radius 4 and kills the plants and units placed on it, then every unit within
/// 4 tiles of the touch by distance; buildings on the disc are spared. Paid at once; pushes no event.
class LightingToolDrawStrategy final : public ARadiusToolStrategy {
  public:
    static constexpr std::int32_t kRadius = 4;

    using Contracts = engine::di::Contracts<IUseToolStrategy>;
    using Inject = engine::di::Inject<units::IDamageService&, const map::IMapEntityHolder&, IParticleEffectService&,
                                      map::ICameraShakeService&, map::IFireService&, ecs::core::IGameUtils&,
                                      const data::IToolsManaPriceDatabase&, const data::IToolShakingDatabase&,
                                      persistence::IBalanceState&, engine::di::SignalBus&>;
    LightingToolDrawStrategy(units::IDamageService& damageService, const map::IMapEntityHolder& mapEntityHolder,
                             IParticleEffectService& particleEffectService, map::ICameraShakeService& cameraShakeService,
                             map::IFireService& fireService, ecs::core::IGameUtils& gameUtils,
                             const data::IToolsManaPriceDatabase& toolsManaPriceDatabase,
                             const data::IToolShakingDatabase& shakings, persistence::IBalanceState& balanceState,
                             engine::di::SignalBus& signalBus);
    data::EToolType Type() const override { return data::EToolType::Lightning; }
    void Use(engine::scene::Vector2 worldPoint) override;

  protected:
    const std::vector<std::int32_t>& ToolManaPrice() const override;
    std::int32_t Radius() const override { return kRadius; }

  private:
    void Strike(engine::scene::Vector2 worldPoint);

    units::IDamageService& _damageService;
    const map::IMapEntityHolder& _mapEntityHolder;
    IParticleEffectService& _particleEffectService;
    map::ICameraShakeService& _cameraShakeService;
    map::IFireService& _fireService;
    ecs::core::IGameUtils& _gameUtils;
    const data::IToolsManaPriceDatabase& _toolsManaPriceDatabase;
    persistence::IBalanceState& _balanceState;
    engine::di::SignalBus& _signalBus;
    data::ToolShakingVo _shakingVo;
};

/// A tap on a map tile queues a completed volcano there (whether it fits is decided when the command
/// runs); a tap off the map does nothing and costs nothing. Stop reports a use only after a charged tap.
class VolcanoToolStrategy final : public IUseToolStrategy {
  public:
    using Contracts = engine::di::Contracts<IUseToolStrategy>;
    using Inject = engine::di::Inject<const map::IMapEntityHolder&, ecs::core::ICommandsBuffer&,
                                      const data::IToolsManaPriceDatabase&, persistence::IBalanceState&,
                                      engine::di::SignalBus&>;
    VolcanoToolStrategy(const map::IMapEntityHolder& mapEntityHolder, ecs::core::ICommandsBuffer& commandsBuffer,
                        const data::IToolsManaPriceDatabase& toolsManaPriceDatabase,
                        persistence::IBalanceState& balanceState, engine::di::SignalBus& signalBus)
        : _mapEntityHolder(mapEntityHolder),
          _commandsBuffer(commandsBuffer),
          _toolsManaPriceDatabase(toolsManaPriceDatabase),
          _balanceState(balanceState),
          _signalBus(signalBus) {}
    data::EToolType Type() const override { return data::EToolType::Volcano; }
    void Use(engine::scene::Vector2 worldPoint) override;
    void Stop() override;

  private:
    const map::IMapEntityHolder& _mapEntityHolder;
    ecs::core::ICommandsBuffer& _commandsBuffer;
    const data::IToolsManaPriceDatabase& _toolsManaPriceDatabase;
    persistence::IBalanceState& _balanceState;
    engine::di::SignalBus& _signalBus;
    bool _charged = false;  // a use since the last Stop was paid
};

}  // namespace terrarch::world::tools
