// IVisionService: sight refreshed on request through a square window around the observer, requests
// queued without duplicates and drained once a frame.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "game/core/hash_queue.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/vision.hpp"

namespace terrarch::world::map {

class IVisionService {
  public:
    virtual ~IVisionService() = default;
    /// Queues a refresh of the observer's sight; no effect when it already waits.
    virtual void RequestUpdate(ecs::core::Uid uid) = 0;
    /// Drops a waiting request, wherever it waits.
    virtual void RemoveRequest(ecs::core::Uid uid) = 0;
    /// Takes `entities` out of what `currentEntity` sees (as units, else plants, else buildings).
    virtual void RemoveVisibleEntities(ecs::generated::GameEntity& currentEntity,
                                       std::span<ecs::generated::GameEntity* const> entities) = 0;
    /// Serves the requests in order; a request whose entity is gone ends the draining for this frame.
    virtual void Update() = 0;
};

namespace Impls {

class VisionService final : public IVisionService {
  public:
    using Inject =
        engine::di::Inject<ecs::core::IGameUtils&, IMapEntityHolder&, IMapGridReadOnly&, IMapMath&>;
    using Contracts = engine::di::Contracts<IVisionService>;

    VisionService(ecs::core::IGameUtils& gameUtils, IMapEntityHolder& mapEntityHolder,
                  IMapGridReadOnly& mapGrid, IMapMath& mapMath)
        : gameUtils_(gameUtils), mapEntityHolder_(mapEntityHolder), mapGrid_(mapGrid), mapMath_(mapMath) {}

    void RequestUpdate(ecs::core::Uid uid) override { entitiesQueue_.Enqueue(uid); }
    void RemoveRequest(ecs::core::Uid uid) override { entitiesQueue_.Remove(uid); }
    void RemoveVisibleEntities(ecs::generated::GameEntity& currentEntity,
                               std::span<ecs::generated::GameEntity* const> entities) override;
    void Update() override;
    /// Requests waiting.
    std::int32_t PendingCount() const { return entitiesQueue_.Count(); }

    /// The observer's window, side x side tiles whose lower-left tile is p - (side / 2, side / 2)
    /// (halved toward zero), before clipping.
    static core::RectPoints Window(core::Vector2Short p, std::int16_t side);

  private:
    void UpdateVision(ecs::generated::GameEntity& entity);

    ecs::core::IGameUtils& gameUtils_;
    IMapEntityHolder& mapEntityHolder_;
    IMapGridReadOnly& mapGrid_;
    IMapMath& mapMath_;
    core::HashQueue<ecs::core::Uid> entitiesQueue_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
