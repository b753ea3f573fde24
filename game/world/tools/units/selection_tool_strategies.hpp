// The information tools: pick the unit, or the settlement of the object, nearest to the touched tile in a
// disc around it, publish it through the Input context and open its information window.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/constant_names.hpp"
#include "game/world/tools/flow/radius_tool_strategies.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::ecs::core {
class IInputUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
template <typename TEntry>
class IQuadGridReadOnly;
using IMapGridReadOnly = IQuadGridReadOnly<ecs::generated::GameEntity*>;
}  // namespace terrarch::world::map

namespace terrarch::world::tools {

class SelectUnitToolStrategy final : public AInRadiusToolStrategy {
  public:
    static constexpr std::string_view kWindow = core::WindowNames::UNIT_INFORMATION;

    SelectUnitToolStrategy(const map::IMap& map, engine::di::SignalBus& signalBus, ecs::core::IInputUtils& inputUtils,
                           const map::IMapGridReadOnly& mapGrid)
        : AInRadiusToolStrategy(map), _signalBus(signalBus), _inputUtils(inputUtils), _mapGrid(mapGrid) {}
    data::EToolType Type() const override { return data::EToolType::SelectHuman; }

  protected:
    std::int32_t Radius() const override { return 4; }
    std::int32_t SqrRadius() const override { return 16; }
    /// The nearest unit; of equally near ones the one met last.
    ecs::generated::GameEntity* FindClosestEntity(core::Vector2Short clickPoint,
                                                  const std::vector<core::Vector2Short>& points) override;
    void ProcessEntity(ecs::generated::GameEntity& entity) override;

  private:
    engine::di::SignalBus& _signalBus;
    ecs::core::IInputUtils& _inputUtils;
    const map::IMapGridReadOnly& _mapGrid;
    std::vector<ecs::generated::GameEntity*> _objects;  // one tile's list, reused
};

class SelectSettlementToolStrategy final : public AInRadiusToolStrategy {
  public:
    static constexpr std::string_view kWindow = core::WindowNames::SETTLEMENT_INFORMATION;

    SelectSettlementToolStrategy(const map::IMap& map, engine::di::SignalBus& signalBus,
                                 ecs::core::ISettlementUtils& settlement, ecs::core::IInputUtils& inputUtils,
                                 const map::IMapGridReadOnly& mapGrid)
        : AInRadiusToolStrategy(map),
          _signalBus(signalBus),
          _settlement(settlement),
          _inputUtils(inputUtils),
          _mapGrid(mapGrid) {}
    data::EToolType Type() const override { return data::EToolType::SelectSettlement; }

  protected:
    std::int32_t Radius() const override { return 4; }
    std::int32_t SqrRadius() const override { return 16; }
    /// Stops at the first tile, in disc order, whose nearest object so far belongs to a settlement; the
    /// nearest distance carries over from tile to tile.
    ecs::generated::GameEntity* FindClosestEntity(core::Vector2Short clickPoint,
                                                  const std::vector<core::Vector2Short>& points) override;
    /// A settlement that is gone or destroyed opens nothing.
    void ProcessEntity(ecs::generated::GameEntity& entity) override;

  private:
    engine::di::SignalBus& _signalBus;
    ecs::core::ISettlementUtils& _settlement;
    ecs::core::IInputUtils& _inputUtils;
    const map::IMapGridReadOnly& _mapGrid;
    std::vector<ecs::generated::GameEntity*> _objects;
};

}  // namespace terrarch::world::tools
