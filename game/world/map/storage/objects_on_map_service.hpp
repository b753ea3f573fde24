// IObjectsOnMapService: keeps the object grid in step with the objects' MapPosition components and asks
// for a sight refresh of an object that moved.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/vision_service.hpp"

namespace terrarch::world::map {

class IObjectsOnMapService {
  public:
    virtual ~IObjectsOnMapService() = default;
    /// Lays a new grid over a map of these sides; called at every world start before any registration.
    virtual void Initialize(std::int32_t width, std::int32_t height) = 0;
    /// Puts a new object on the grid now, or as soon as it gets a MapPosition, and follows it from then on
    /// until it is destroyed. Called once per object.
    virtual void RegisterEntity(ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

/// An object on the grid is retained, so that it is not recycled while the grid refers to it.
class ObjectsOnMapService final : public IObjectsOnMapService {
  public:
    using Inject = engine::di::Inject<IVisionService&, IMapGrid&>;
    using Contracts = engine::di::Contracts<IObjectsOnMapService>;

    ObjectsOnMapService(IVisionService& visionService, IMapGrid& mapGrid)
        : visionService_(visionService), mapGrid_(mapGrid) {}
    /// Gives back the holds on the objects still on the grid.
    ~ObjectsOnMapService() override;
    ObjectsOnMapService(const ObjectsOnMapService&) = delete;
    ObjectsOnMapService& operator=(const ObjectsOnMapService&) = delete;

    void Initialize(std::int32_t width, std::int32_t height) override {
        mapGrid_.InitializeGrid(width, height);
    }
    void RegisterEntity(ecs::generated::GameEntity& entity) override;
    /// Objects registered and not yet destroyed.
    std::size_t FollowedCount() const { return followedCount_; }

  private:
    enum class Stage : std::uint8_t { None, WaitingForPosition, OnGrid };

    void Listen(engine::ecs::ContextBase& context);
    Stage& StageOf(const engine::ecs::Entity& entity);
    void Enter(ecs::generated::GameEntity& entity);
    void Move(ecs::generated::GameEntity& entity, core::Vector2Short previous, core::Vector2Short current);
    void Leave(ecs::generated::GameEntity& entity, core::Vector2Short position);
    void RequestVision(ecs::generated::GameEntity& entity);

    IVisionService& visionService_;
    IMapGrid& mapGrid_;
    // by entity id: one subscription to each of the context's lists follows every object, where four
    // subscriptions of its own per object made each placed object allocate
    std::vector<Stage> stages_;
    std::vector<ecs::generated::GameEntity*> onGrid_;  // by entity id, for the holds given back at the end
    std::size_t followedCount_ = 0;
    engine::ecs::ContextBase* context_ = nullptr;
    engine::app::Connection added_, replaced_, removed_, destroyed_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
