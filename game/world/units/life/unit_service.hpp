// IUnitService, the spawn queue through which every unit enters the world, and IPlaceInObjectService,
// which puts a unit inside a building.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/spatial_types.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::data {
class IResourceBuildingSettingsDatabase;
}

namespace terrarch::world::units {

/// Called with the new unit once it exists; may queue further spawns.
using OnUnitSpawn = std::function<void(ecs::generated::GameEntity&)>;

class IUnitService {
  public:
    virtual ~IUnitService() = default;
    /// Queues a unit; it exists only after the next ExecuteRequests. `onSpawn` may be empty.
    virtual void Spawn(data::EObjectType unitType, core::Vector2 position, std::int32_t level,
                       OnUnitSpawn onSpawn) = 0;
    void Spawn(data::EObjectType unitType, core::Vector2 position, std::int32_t level) {
        Spawn(unitType, position, level, {});
    }
    /// Spawns the queued requests in order, also those that callbacks queue meanwhile, then empties the
    /// queue. Called once per frame by the unit spawn system.
    virtual void ExecuteRequests() = 0;
};

class IPlaceInObjectService {
  public:
    virtual ~IPlaceInObjectService() = default;
    /// Puts the unit inside the building of `insideEntityUid` when it is a building with a free place and
    /// the unit is inside nothing yet; false otherwise.
    virtual bool PlaceInside(ecs::core::Uid insideEntityUid, ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

/// Its queue is emptied when the world is reset: requests of the world left behind, and their callbacks,
/// must not reach the next one.
class UnitService final : public IUnitService, public ecs::core::IResetable {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    using Contracts = engine::di::Contracts<IUnitService, ecs::core::IResetable>;
    explicit UnitService(ecs::core::IGameUtils& gameUtils) : _gameUtils(gameUtils) {}

    using IUnitService::Spawn;
    void Spawn(data::EObjectType unitType, core::Vector2 position, std::int32_t level,
               OnUnitSpawn onSpawn) override;
    void ExecuteRequests() override;
    void Reset() override { _requests.clear(); }
    std::size_t RequestCount() const { return _requests.size(); }

  private:
    struct Request {
        core::Vector2 Position;  // world units
        data::EObjectType Type;
        std::int32_t Level;
        OnUnitSpawn OnSpawn;  // may be empty
    };
    /// Plays the type's sound where the unit appears, then creates it.
    ecs::generated::GameEntity& SpawnUnit(const Request& request);

    std::vector<Request> _requests;  // in order of arrival
    ecs::core::IGameUtils& _gameUtils;
};

class PlaceInObjectService final : public IPlaceInObjectService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const data::IResourceBuildingSettingsDatabase&>;
    using Contracts = engine::di::Contracts<IPlaceInObjectService>;
    PlaceInObjectService(ecs::core::IGameUtils& game,
                         const data::IResourceBuildingSettingsDatabase& resourceBuildingSettingsDatabase)
        : _game(game), _resourceBuildingSettingsDatabase(resourceBuildingSettingsDatabase) {}

    bool PlaceInside(ecs::core::Uid insideEntityUid, ecs::generated::GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& _game;
    const data::IResourceBuildingSettingsDatabase& _resourceBuildingSettingsDatabase;
};

}  // namespace Impls
}  // namespace terrarch::world::units
