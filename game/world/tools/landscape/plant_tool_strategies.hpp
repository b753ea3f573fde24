// The plant tools: one plant of the tool's kind per use, on the tile under the pointer, paid at once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/vector.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::core {
class ISceneCamera;
}
namespace terrarch::data {
class IToolsManaPriceDatabase;
}
namespace terrarch::ecs::core {
class ICommandsBuffer;
}
namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::world::map {
class IMapEntityHolder;
class IMapMath;
class IPlacementService;
class IPlacedOnTileService;
class IMapService;
class ITileLayersService;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IPlantService;
class ISpreadStrategy;
}  // namespace terrarch::world::settlements
namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::tools {

/// Where the pointer is on the screen (pixels from the bottom left); nothing when there is no input.
class IPointerScreenPosition {
  public:
    virtual ~IPointerScreenPosition() = default;
    virtual std::optional<engine::scene::Vector2> ScreenPosition() const = 0;
};

namespace Impls {
/// The pointer of the engine's current input.
class InputPointerScreenPosition final : public IPointerScreenPosition {
  public:
    std::optional<engine::scene::Vector2> ScreenPosition() const override;
};
}  // namespace Impls

/// The services every plant tool holds.
struct PlantToolServices {
    const IPointerScreenPosition& pointer;
    const core::ISceneCamera& camera;
    map::IMapEntityHolder& mapEntityHolder;
    const map::IMapMath& mapMath;
    ecs::core::ICommandsBuffer& commandsBuffer;
    const data::IToolsManaPriceDatabase& prices;
    persistence::IBalanceState& balanceState;
    engine::di::SignalBus& signalBus;
    // the tests PlacePlant makes, asked before anything is appended or charged
    const map::IPlacementService& placement;
    const map::IPlacedOnTileService& placedOnTile;
};

class APlantToolStrategy : public IUseToolStrategy {
  public:
    explicit APlantToolStrategy(PlantToolServices services) : _services(services) {}

    /// The plant the tool asks for.
    virtual data::EObjectType PlantType() const = 0;
    /// The tile is taken from the pointer, not from `worldPoint`: the world point of a touch is the
    /// stroke's, the pointer is where the finger is now.
    void Use(engine::scene::Vector2 worldPoint) override;
    void Stop() override {}

    /// The tile (round(x) − 1, round(y) − 1) of the pointer's world point, halves to even; nothing off the map.
    std::optional<core::Vector2Short> PointerTile();

  private:
    PlantToolServices _services;
    std::vector<core::Vector2Short> _tiles;  // reused between uses
};

template <data::EToolType TTool, data::EObjectType TPlant>
class PlantToolStrategy : public APlantToolStrategy {
  public:
    using APlantToolStrategy::APlantToolStrategy;
    data::EToolType Type() const override { return TTool; }
    data::EObjectType PlantType() const override { return TPlant; }
};

class BushToolStrategy final : public PlantToolStrategy<data::EToolType::Bush, data::EObjectType::Bush> {
    using PlantToolStrategy::PlantToolStrategy;
};
class CactusToolStrategy final : public PlantToolStrategy<data::EToolType::Cactus, data::EObjectType::Cactus> {
    using PlantToolStrategy::PlantToolStrategy;
};
class PalmToolStrategy final : public PlantToolStrategy<data::EToolType::Palm, data::EObjectType::Palm> {
    using PlantToolStrategy::PlantToolStrategy;
};
class TreeToolStrategy final : public PlantToolStrategy<data::EToolType::Tree, data::EObjectType::Tree> {
    using PlantToolStrategy::PlantToolStrategy;
};
class CristmasTreeToolStrategy final
    : public PlantToolStrategy<data::EToolType::ChristmasTree, data::EObjectType::ChristmasTree> {
    using PlantToolStrategy::PlantToolStrategy;
};

/// Seeds fall on the brush area; where one lands on grass ground it first grows grass, then every spread
/// kind tries the tile once, from a random one on. Burnt or burning tiles are left alone.
class PlantSeedsToolStrategy final : public AInterruptionDropToolStrategy {
  public:
    struct Services {
        std::vector<settlements::ISpreadStrategy*> spreadStrategies;  // in binding order
        const map::ITileLayersService& tileLayersService;
        settlements::IPlantService& plantService;
        map::IMapService& mapService;
        const ecs::core::IRandomProvider& randomProvider;
    };
    PlantSeedsToolStrategy(const BrushToolServices& services, const DropToolServices& drops, Services seeds);
    data::EToolType Type() const override { return data::EToolType::PlantSeeds; }

  protected:
    data::EParticleEffectType ParticleType() const override;
    /// The number of spread kinds that tried the tile.
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;

  private:
    Services _seeds;
};

}  // namespace terrarch::world::tools
