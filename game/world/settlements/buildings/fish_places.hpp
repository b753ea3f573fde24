// Fish places: water tiles where fish gather for 10 to 20 s, renewed so that the world keeps about one per
// 3300 tiles. Their entities are saved with the world, their expiry is not.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IMap;
}

namespace terrarch::world::settlements {

struct FishPlaceData {
    float Time = 0.0f;  // game seconds at which the fish place expires
    ecs::core::Uid Target;
};

class IFishPlaceService {
  public:
    virtual ~IFishPlaceService() = default;
    virtual int Count() const = 0;
    /// One attempt at a uniformly drawn tile; the new fish place, or nullptr when the tile does not suit
    /// or no entity was made.
    virtual ecs::generated::GameEntity* TryPlaceFishPlace() = 0;
    /// Lists an existing fish place with a fresh expiry.
    virtual void AddFishPlace(ecs::generated::GameEntity& entity) = 0;
    /// Unlists the expired ones and flags their entities Destroyed.
    virtual void ClearExpiredFishPlaces() = 0;
    /// Empties the list; the entities stay.
    virtual void Clear() = 0;
};

namespace Impls {

class FishPlaceService final : public IFishPlaceService, public ecs::generated::IGameDestroyedAddedListener {
  public:
    static constexpr float kMinLifetime = 10.0f;
    static constexpr float kMaxLifetime = 20.0f;
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const ecs::core::ITimeProvider&, map::IMap&,
                                      const ecs::core::IRandomProvider&, IBuildingPlacementService&,
                                      PlacementBuilder::Factory&>;
    using Contracts = engine::di::Contracts<IFishPlaceService>;
    FishPlaceService(ecs::core::IGameUtils& gameUtils, const ecs::core::ITimeProvider& timeProvider, map::IMap& map,
                     const ecs::core::IRandomProvider& randomProvider,
                     IBuildingPlacementService& buildingPlacementService, PlacementBuilder::Factory& builderFactory);

    int Count() const override { return static_cast<int>(_fishPlaces.size()); }
    ecs::generated::GameEntity* TryPlaceFishPlace() override;
    void AddFishPlace(ecs::generated::GameEntity& entity) override;
    void ClearExpiredFishPlaces() override;
    void Clear() override { _fishPlaces.clear(); }
    /// A listed fish place destroyed by anything leaves the list at once.
    void OnDestroyedAdded(ecs::generated::GameEntity& entity) override;

    const std::vector<FishPlaceData>& FishPlaces() const { return _fishPlaces; }

  private:
    ecs::core::IGameUtils& _gameUtils;
    const ecs::core::ITimeProvider& _timeProvider;
    map::IMap& _map;
    const ecs::core::IRandomProvider& _randomProvider;
    IBuildingPlacementService& _buildingPlacementService;
    std::vector<FishPlaceData> _fishPlaces;
    std::vector<ecs::core::Uid> _expired;  // the room of the last clearing's list, for the next one
    std::unique_ptr<PlacementBuilder> _builder;  // the tile-type test only: occupants are not tested
    core::Vector2Short _temp;
};

}  // namespace Impls

/// At start: the target of one fish place per 3300 tiles, and either the loaded fish places listed anew or
/// up to 40 attempts at new ones. Then every second: the expired ones go, and one attempt while the count
/// is not above the target.
class FishPlaceGenerationSystem final : public ecs::core::IntervalExecuteSystem, public ecs::core::IResetable {
  public:
    static constexpr float kInterval = 1.0f;
    static constexpr std::int32_t kTilesPerFishPlace = 3300;
    static constexpr std::int32_t kStartAttempts = 40;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, map::IMap&, ecs::core::IGameUtils&,
                                      IFishPlaceService&>;
    using Contracts = engine::di::Contracts<ecs::core::IResetable>;
    FishPlaceGenerationSystem(const ecs::core::ITimeProvider& timeProvider, map::IMap& map,
                              ecs::core::IGameUtils& gameUtils, IFishPlaceService& fishPlaceService)
        : IntervalExecuteSystem(timeProvider, kInterval, "FishPlaceGenerationSystem"),
          _map(map),
          _gameUtils(gameUtils),
          _fishPlaceService(fishPlaceService) {}

    void Initialize() override;
    void Reset() override;
    std::int32_t TargetAmount() const { return _targetAmount; }

  protected:
    void UpdateInterval() override;

  private:
    void ComputeTarget();

    map::IMap& _map;
    ecs::core::IGameUtils& _gameUtils;
    IFishPlaceService& _fishPlaceService;
    std::int32_t _targetAmount = 0;
};

}  // namespace terrarch::world::settlements
