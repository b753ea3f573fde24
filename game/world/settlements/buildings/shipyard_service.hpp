// Piers and shipyards: where each shipyard's line of up to three wooden piers starts, which way it runs and
// how many piers stand on it. Rebuilt from the entities at every start and load; nothing is saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IMapEntityHolder;
class ITileLayersService;
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {

class IPierService {
  public:
    virtual ~IPierService() = default;
    virtual bool IsPier(const ecs::generated::GameEntity& entity) const = 0;
};

struct ShipyardData {
    ecs::core::Uid EntityUid;
    core::Vector2Short PierPosition{-1, -1};  // the tile of the first pier
    core::Vector2Short Orientation{0, 0};     // the step from one pier to the next
    std::int32_t CurrentPierCount = 0;        // piers standing on the line
    bool operator==(const ShipyardData&) const = default;
};

class IShipyardService {
  public:
    virtual ~IShipyardService() = default;
    virtual void AddShipyard(ecs::generated::GameEntity& entity) = 0;
    virtual bool RemoveShipyard(ecs::core::Uid shipyard) = 0;
    virtual void Clear() = 0;
    virtual std::optional<ShipyardData> Get(ecs::core::Uid shipyardUid) const = 0;
    virtual bool CanBuildPier(ecs::core::Uid shipyardUid) const = 0;
    virtual std::optional<core::Vector2Short> GetNextPierPosition(ecs::core::Uid shipyardUid) const = 0;
    /// The shipyard whose pier line (its first tile plus up to two steps) holds the tile.
    virtual std::optional<ecs::core::Uid> GetShipyardByPierPosition(core::Vector2Short position) const = 0;
    /// Throws std::runtime_error "[ShipyardService] No shipyard with such uid" for an unknown uid.
    virtual void RecountPierCount(ecs::core::Uid shipyard) = 0;
};

namespace Impls {

class PierService final : public IPierService {
  public:
    using Contracts = engine::di::Contracts<IPierService>;
    bool IsPier(const ecs::generated::GameEntity& entity) const override;
};

class ShipyardService final : public IShipyardService {
  public:
    static constexpr std::int32_t kMaxPiers = 3;
    /// The pier sites, offsets from the shipyard's tile tried in this order, and their directions.
    static constexpr std::array<core::Vector2Short, 4> PierPositions{{{0, 4}, {0, -1}, {-3, 1}, {2, 2}}};
    static constexpr std::array<core::Vector2Short, 4> PierOrientation{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

    using Inject = engine::di::Inject<const map::ITileLayersService&, const map::IMapEntityHolder&,
                                      ecs::core::IGameUtils&, const IPierService&>;
    using Contracts = engine::di::Contracts<IShipyardService>;
    ShipyardService(const map::ITileLayersService& tileLayersService, const map::IMapEntityHolder& mapEntityHolder,
                    ecs::core::IGameUtils& gameUtils, const IPierService& pierService)
        : _tileLayersService(tileLayersService),
          _mapEntityHolder(mapEntityHolder),
          _gameUtils(gameUtils),
          _pierService(pierService) {}

    void AddShipyard(ecs::generated::GameEntity& entity) override;
    bool RemoveShipyard(ecs::core::Uid shipyard) override;
    void Clear() override { _datas.clear(); }
    std::optional<ShipyardData> Get(ecs::core::Uid shipyardUid) const override;
    bool CanBuildPier(ecs::core::Uid shipyardUid) const override;
    std::optional<core::Vector2Short> GetNextPierPosition(ecs::core::Uid shipyardUid) const override;
    std::optional<ecs::core::Uid> GetShipyardByPierPosition(core::Vector2Short position) const override;
    void RecountPierCount(ecs::core::Uid shipyard) override;

  private:
    bool InMap(core::Vector2Short position) const;
    bool HoldsPier(core::Vector2Short position) const;
    std::int32_t CountPiers(const ShipyardData& data) const;
    static bool CanBuildPier(const ShipyardData& data);

    const map::ITileLayersService& _tileLayersService;
    const map::IMapEntityHolder& _mapEntityHolder;
    ecs::core::IGameUtils& _gameUtils;
    const IPierService& _pierService;
    std::vector<ShipyardData> _datas;
};

}  // namespace Impls

/// Each new or loaded shipyard gets its record; its destruction removes it; a reset clears them all.
class ShipyardInitializeSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity>,
                                       public ecs::core::IResetable,
                                       public ecs::generated::IGameDestroyedAddedListener {
  public:
    using Inject =
        engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&, IShipyardService&>;
    using Contracts = engine::di::Contracts<ecs::core::IResetable>;
    ShipyardInitializeSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory,
                             IShipyardService& shipyardService);
    void Reset() override { _shipyardService.Clear(); }
    void OnDestroyedAdded(ecs::generated::GameEntity& entity) override;

  protected:
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    IShipyardService& _shipyardService;
};

/// A new or loaded pier recounts the piers of the shipyard whose line holds it, and so does its destruction.
class PierInitializeSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity>,
                                   public ecs::generated::IGameDestroyedAddedListener {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&, IShipyardService&,
                                      const IPierService&>;
    PierInitializeSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory,
                         IShipyardService& shipyardService, const IPierService& pierService);
    void OnDestroyedAdded(ecs::generated::GameEntity& entity) override { Recount(entity); }

  protected:
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    /// True when a shipyard's line holds the pier.
    bool Recount(ecs::generated::GameEntity& pier);

    IShipyardService& _shipyardService;
    const IPierService& _pierService;
};

}  // namespace terrarch::world::settlements
