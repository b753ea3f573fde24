// The settlement bot as the rest of the world sees it: the driver that runs one step of every
// settlement's bot, and the registry of the bots' per-settlement states.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "game/data/item_vo.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
class SettlementEntity;
}  // namespace terrarch::ecs::generated

namespace terrarch::world::settlements {

class IWorkAction;
class ReserveItemsAction;
struct RequiredItems;
/// The reservations in priority order, the food reserve first (the same type as ReserveItemsList).
using ReserveItemsList = std::list<ReserveItemsAction>;
/// The running work actions of one settlement, in creation order.
using WorkActionList = std::vector<std::unique_ptr<IWorkAction>>;

/// Game entities in creation order, so that a set of them walks in the order they were made.
struct GameEntityCreationOrder {
    bool operator()(const ecs::generated::GameEntity* a, const ecs::generated::GameEntity* b) const;
};
/// The workers sent to harvest each item type.
using ItemsCollectorsMap =
    std::map<data::EItemType, std::set<ecs::generated::GameEntity*, GameEntityCreationOrder>>;

/// The bot state of one settlement (its reservations, collectors and work actions). What the plans hand
/// back so far: items that join the settlement's free stock, after which its reservations are refilled.
class ISettlementBotContext {
  public:
    virtual ~ISettlementBotContext() = default;
    virtual void ItemsAdded(std::span<const data::ItemVo> items) = 0;
    virtual void ItemsAdded(data::ItemVo item) = 0;

    // read by the planners and processors
    /// The personality the bot steers its settlement towards.
    virtual data::BehaviourParameters Behaviour() const = 0;
    virtual void Behaviour(data::BehaviourParameters behaviour) = 0;
    /// The settlement this bot runs.
    virtual ecs::generated::SettlementEntity& SettlementEntity() = 0;
    /// The settlement's items that no reservation holds, one entry per type.
    virtual std::vector<data::ItemVo>& AvailableItems() = 0;
    /// What the reservations still lack, one entry per item type; sorted in place by the harvest.
    virtual std::vector<settlements::RequiredItems>& RequiredItems() = 0;
    /// The food reservation, always the first of the reservations.
    virtual ReserveItemsAction& FoodReserve() = 0;
    /// The workers sent to harvest each item type.
    virtual ItemsCollectorsMap& ItemsCollectors() = 0;
    /// The reservations in priority order; the first node is always the food reserve.
    virtual ReserveItemsList& ReserveItemsActions() = 0;
    /// The running work actions, in creation order.
    virtual WorkActionList& WorkActions() = 0;
    /// The next work id of this settlement; the first is 1.
    virtual std::int32_t GetNextWorkId() = 0;
};

class ISettlementBotExecutor {
  public:
    virtual ~ISettlementBotExecutor() = default;
    /// One step of the bot over the given contexts, in list order.
    virtual void Execute(std::span<ISettlementBotContext* const> contexts) = 0;
};

class ISettlementBotContextsHolder {
  public:
    virtual ~ISettlementBotContextsHolder() = default;
    /// Every settlement's context; read it, do not keep it across a change of the holder.
    virtual std::span<ISettlementBotContext* const> Contexts() const = 0;
    /// The context of that settlement, or nullptr.
    virtual ISettlementBotContext* Find(ecs::core::Uid settlementUid) const = 0;
    /// Appends the context.
    virtual void Add(std::unique_ptr<ISettlementBotContext> context) = 0;
    /// Takes the first context of that settlement out, moving the last context into its slot; nullptr when
    /// the settlement has none.
    virtual std::unique_ptr<ISettlementBotContext> Remove(ecs::core::Uid settlementUid) = 0;
    virtual void Clear() = 0;
};

/// Gives each configured settlement its bot and takes it away again.
class ISettlementBotManager {
  public:
    virtual ~ISettlementBotManager() = default;
    /// A new context for the settlement, listening to its items; called once per settlement.
    virtual void AddBotFor(ecs::generated::SettlementEntity& settlement) = 0;
    /// Drops the settlement's context, if it has one.
    virtual void RemoveBotFor(ecs::generated::SettlementEntity& settlement) = 0;
    /// The unit leaves the settlement (or is destroyed): the bot lets go of it.
    virtual void RemoveUnitFromSettlement(ecs::generated::SettlementEntity& settlement,
                                          ecs::generated::GameEntity& unit) = 0;
};

}  // namespace terrarch::world::settlements
