// ConsumeFoodService and its four strategies (berries, fish, grass, meat): a strategy searches one group of
// the eater's sight for the nearest object made of its kind of food, else the nearest tile of it, and eats
// the plan it left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/item_vo.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"

namespace terrarch::data {
class ICombatDatabase;
class IObjectParametersDatabase;
class ITileEatingTransformationDatabase;
class IUnitConsumableDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IMapService;
}
namespace terrarch::world::units {
class IPlagueService;
}

namespace terrarch::world::settlements {

class IItemService;

namespace Impls {

/// What every strategy shares. The last search's result lives in the strategy, so one strategy serves one
/// search at a time (all on the main thread).
class AConsumeFoodStrategy : public IConsumeFoodStrategy {
  public:
    using Inject = engine::di::Inject<const data::IObjectParametersDatabase&, IItemService&, units::IPlagueService&,
                                      ecs::core::IGameUtils&, const data::ITileEatingTransformationDatabase&,
                                      map::IMapService&>;

    AConsumeFoodStrategy(const data::IObjectParametersDatabase& objectParametersDatabase, IItemService& itemService,
                         units::IPlagueService& plagueService, ecs::core::IGameUtils& gameUtils,
                         const data::ITileEatingTransformationDatabase& tileEatingTransformationDatabase,
                         map::IMapService& mapService)
        : ObjectParametersDatabase(objectParametersDatabase),
          _itemService(itemService),
          _plagueService(plagueService),
          _gameUtils(gameUtils),
          _tileEatingTransformationDatabase(tileEatingTransformationDatabase),
          _mapService(mapService) {}

    bool FindTargetForConsumed(ecs::generated::GameEntity& entity) override;
    bool ConsumeGameEntity(ecs::generated::GameEntity& entity) override;
    /// Gains the smaller of the plan and the eater's room, then the tile becomes what eating leaves of it.
    bool ConsumeTile(ecs::generated::GameEntity& entity) override;

  protected:
    /// The group of the eater's sight searched for objects.
    virtual map::EVisibleObjectGroup ConsumedItemGroup() const = 0;
    /// The item a tile of this kind yields.
    virtual data::EItemType ItemFromTile() const { return data::EItemType::None; }
    /// Not destroyed, and nobody is eating it already.
    virtual bool TargetFilter(ecs::generated::GameEntity& entity, ecs::generated::GameEntity& target);

    const data::IObjectParametersDatabase& ObjectParametersDatabase;

  private:
    IItemService& _itemService;
    units::IPlagueService& _plagueService;
    ecs::core::IGameUtils& _gameUtils;
    const data::ITileEatingTransformationDatabase& _tileEatingTransformationDatabase;
    map::IMapService& _mapService;
    ecs::core::Uid _closestTargetUid;
    data::ItemVo _closestTargetItem;
    // the tile types this strategy eats, read from the table at the first search: a search a frame
    // asked the table for a new list each time
    std::vector<data::ETileType> edible_;
    bool edibleRead_ = false;
};

class BerryConsumeFoodStrategy final : public AConsumeFoodStrategy {
  public:
    using AConsumeFoodStrategy::AConsumeFoodStrategy;
    using Contracts = engine::di::Contracts<IConsumeFoodStrategy>;
    data::EConsumeFoodStrategy ConsumeFoodStrategy() const override { return data::EConsumeFoodStrategy::Berry; }

  protected:
    map::EVisibleObjectGroup ConsumedItemGroup() const override { return map::EVisibleObjectGroup::Plants; }
    /// Also: the bush has finished growing.
    bool TargetFilter(ecs::generated::GameEntity& entity, ecs::generated::GameEntity& target) override;
};

class FishConsumeFoodStrategy final : public AConsumeFoodStrategy {
  public:
    using AConsumeFoodStrategy::AConsumeFoodStrategy;
    using Contracts = engine::di::Contracts<IConsumeFoodStrategy>;
    data::EConsumeFoodStrategy ConsumeFoodStrategy() const override { return data::EConsumeFoodStrategy::Fish; }

  protected:
    map::EVisibleObjectGroup ConsumedItemGroup() const override { return map::EVisibleObjectGroup::Units; }
};

class GrassConsumeFoodStrategy final : public AConsumeFoodStrategy {
  public:
    using AConsumeFoodStrategy::AConsumeFoodStrategy;
    using Contracts = engine::di::Contracts<IConsumeFoodStrategy>;
    data::EConsumeFoodStrategy ConsumeFoodStrategy() const override { return data::EConsumeFoodStrategy::Grass; }

  protected:
    map::EVisibleObjectGroup ConsumedItemGroup() const override { return map::EVisibleObjectGroup::Plants; }
    data::EItemType ItemFromTile() const override { return data::EItemType::Straw; }
};

class MeatConsumeFoodStrategy final : public AConsumeFoodStrategy {
  public:
    /// A prey may be at most this many size steps smaller than its eater.
    static constexpr std::int32_t MAX_DIFFERENCE_SIZE = 2;

    using Inject = engine::di::Inject<const data::IObjectParametersDatabase&, IItemService&, units::IPlagueService&,
                                      ecs::core::IGameUtils&, const data::ITileEatingTransformationDatabase&,
                                      map::IMapService&, const data::ICombatDatabase&>;
    using Contracts = engine::di::Contracts<IConsumeFoodStrategy>;

    MeatConsumeFoodStrategy(const data::IObjectParametersDatabase& objectParametersDatabase, IItemService& itemService,
                            units::IPlagueService& plagueService, ecs::core::IGameUtils& gameUtils,
                            const data::ITileEatingTransformationDatabase& tileEatingTransformationDatabase,
                            map::IMapService& mapService, const data::ICombatDatabase& combatDatabase)
        : AConsumeFoodStrategy(objectParametersDatabase, itemService, plagueService, gameUtils,
                               tileEatingTransformationDatabase, mapService),
          _combatDatabase(combatDatabase) {}

    data::EConsumeFoodStrategy ConsumeFoodStrategy() const override { return data::EConsumeFoodStrategy::Meat; }

  protected:
    map::EVisibleObjectGroup ConsumedItemGroup() const override { return map::EVisibleObjectGroup::Units; }
    /// Also: the prey is not too small, the eater does damage, and they share no settlement or unit group.
    bool TargetFilter(ecs::generated::GameEntity& entity, ecs::generated::GameEntity& target) override;

  private:
    const data::ICombatDatabase& _combatDatabase;
};

class ConsumeFoodService final : public IConsumeFoodService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IItemService&, units::IPlagueService&,
                                      const data::IUnitConsumableDatabase&, std::vector<IConsumeFoodStrategy*>>;
    using Contracts = engine::di::Contracts<IConsumeFoodService>;

    /// Each strategy takes the slot of its kind; of two for one kind the later wins. A kind outside the
    /// enumeration throws std::out_of_range.
    ConsumeFoodService(ecs::core::IGameUtils& gameUtils, IItemService& itemService,
                       units::IPlagueService& plagueService, const data::IUnitConsumableDatabase& unitConsumableDatabase,
                       std::vector<IConsumeFoodStrategy*> strategies);

    bool FindFood(ecs::generated::GameEntity& entity) override;
    std::int32_t ConsumeFood(ecs::core::Uid consumer, ecs::core::Uid owner, std::int32_t amount) override;
    bool ConsumeFood(ecs::generated::GameEntity& entity, data::EConsumeFoodStrategy strategy) override;
    bool ConsumeTile(ecs::generated::GameEntity& entity, data::EConsumeFoodStrategy strategy) override;

  private:
    /// The strategy of the kind; an empty slot is a configuration error (std::runtime_error).
    IConsumeFoodStrategy& Strategy(data::EConsumeFoodStrategy strategy) const;

    static constexpr std::size_t kSlots = core::kEnumInfo<data::EConsumeFoodStrategy>.members.size();

    ecs::core::IGameUtils& _gameUtils;
    IItemService& _itemService;
    units::IPlagueService& _plagueService;
    const data::IUnitConsumableDatabase& _unitConsumableDatabase;
    std::array<IConsumeFoodStrategy*, kSlots> _eatingStrategies{};
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
