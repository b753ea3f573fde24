// The plant tools: one plant of the tool's kind per use, on the tile under the pointer, paid at once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/vector.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/world/tools/use_tool_strategy.hpp"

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
}  // namespace terrarch::world::map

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

}  // namespace terrarch::world::tools
