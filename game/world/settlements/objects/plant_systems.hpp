// The plant systems: the wild kinds' spreading on random tiles, and the plant requests carried out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/settlements/objects/plant_service_impl.hpp"

namespace terrarch::data {
class IMapSettings;
}
namespace terrarch::ecs::core {
class ITimeProvider;
}

namespace terrarch::world::settlements {

/// Each update, every kind whose waiting time ran out gets up to 20 random tiles until one is neither
/// burning nor burnt; then it waits again. The waiting times are set once, when the container starts:
/// a world reset keeps them.
class PlantSpreadSystem final : public engine::ecs::IUpdateSystem, public engine::di::IInitializable {
  public:
    static constexpr std::int32_t MAX_ITERATIONS = 20;
    using Inject = engine::di::Inject<const data::IMapSettings&, const ecs::core::ITimeProvider&,
                                      const ecs::core::IRandomProvider&, IPlantService&,
                                      std::vector<Impls::ASpreadStrategy*>>;
    PlantSpreadSystem(const data::IMapSettings& mapSettings, const ecs::core::ITimeProvider& timeProvider,
                      const ecs::core::IRandomProvider& randomProvider, IPlantService& plantService,
                      std::vector<Impls::ASpreadStrategy*> strategies)
        : _mapSettings(mapSettings),
          _timeProvider(timeProvider),
          _randomProvider(randomProvider),
          _plantService(plantService),
          _strategies(std::move(strategies)) {}
    void Initialize() override;
    void Update() override;
    const std::vector<float>& Cooldowns() const { return _cooldowns; }

  private:
    bool TryExecuteStrategy(ISpreadStrategy& strategy);

    const data::IMapSettings& _mapSettings;
    const ecs::core::ITimeProvider& _timeProvider;
    const ecs::core::IRandomProvider& _randomProvider;
    IPlantService& _plantService;
    std::vector<Impls::ASpreadStrategy*> _strategies;
    std::vector<float> _cooldowns;
    std::int16_t _width = 0;
    std::int16_t _height = 0;
    core::Vector2Short _tempV2Int;
};

/// Carries out the queued plant requests in order: the plant, and for an animated one its appearing
/// animation and sound; an animated tool plant also reports the tool's use and the growth.
class PlacePlantCommandsSystem final : public ecs::core::ACommandsBufferSystem<ecs::core::PlacePlant> {
  public:
    static constexpr const char* kTreeSound = "TreeSpawn";
    static constexpr const char* kBushSound = "BushSpawn";
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, IPlantService&, const data::IPlantsParametersDatabase&>;
    PlacePlantCommandsSystem(ecs::core::ICommandsBuffer& commandsBuffer, IPlantService& plantService,
                             const data::IPlantsParametersDatabase& parameters)
        : ACommandsBufferSystem(commandsBuffer), _plantService(plantService), _parameters(parameters) {}

  protected:
    void Execute(std::span<ecs::core::PlacePlant> commands) override;

  private:
    IPlantService& _plantService;
    const data::IPlantsParametersDatabase& _parameters;
};

}  // namespace terrarch::world::settlements
