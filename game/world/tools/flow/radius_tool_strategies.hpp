// The bases of the tools that act on a disc of tiles around the touched point instead of the brush:
// AInRadiusToolStrategy picks one object in the disc and processes it; ARadiusToolStrategy offers the disc
// as a pooled list and leaves the use to the tool. Neither charges mana nor pushes events.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/core/list_pool.hpp"
#include "game/core/vector2_short.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class IMap;
class IMapEntityHolder;
}  // namespace terrarch::world::map

namespace terrarch::world::tools {

class AInRadiusToolStrategy : public IUseToolStrategy {
  public:
    /// The disc of squared radius SqrRadius around the touched tile (halves to even), clipped to the map and
    /// listed column by column from the lowest x, each column from the lowest y; then the entity the tool
    /// picks among those tiles (asked also with an empty list), processed when there is one.
    void Use(engine::scene::Vector2 worldPoint) final;
    void Stop() final {}

  protected:
    explicit AInRadiusToolStrategy(const map::IMap& map) : _map(map) {}

    virtual std::int32_t Radius() const = 0;
    /// The squared radius of the disc test x² + y² ≤ SqrRadius.
    virtual std::int32_t SqrRadius() const = 0;
    /// The object to process among the disc's tiles, or nullptr.
    virtual ecs::generated::GameEntity* FindClosestEntity(core::Vector2Short clickPoint,
                                                          const std::vector<core::Vector2Short>& points) = 0;
    virtual void ProcessEntity(ecs::generated::GameEntity& entity) = 0;

  private:
    const map::IMap& _map;
};

class ARadiusToolStrategy : public IUseToolStrategy {
  public:
    void Stop() override {}

  protected:
    explicit ARadiusToolStrategy(const map::IMapEntityHolder& mapEntityHolder) : _mapEntityHolder(mapEntityHolder) {}

    virtual const std::vector<std::int32_t>& ToolManaPrice() const = 0;
    virtual std::int32_t Radius() const = 0;
    /// The tiles of the disc of Radius around the world point, on the map, row by row from the lowest dy,
    /// each row from the lowest dx; the caller disposes the list. The centre is rounded once (halves to
    /// even) and the whole offsets added to it, so no tile is listed twice or skipped.
    [[nodiscard]] core::IReusable<core::Vector2Short> GetPooledPointsInRadius(engine::scene::Vector2 worldPoint) const;

  private:
    const map::IMapEntityHolder& _mapEntityHolder;
};

}  // namespace terrarch::world::tools
