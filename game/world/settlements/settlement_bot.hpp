// The settlement bot as the rest of the world sees it: the driver that runs one step of every
// settlement's bot, and the registry of the bots' per-settlement states.
#pragma once

#include <span>

#include "game/ecs/core/uid.hpp"

namespace terrarch::world::settlements {

/// The bot state of one settlement (its reservations, collectors and work actions).
class ISettlementBotContext;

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
};

}  // namespace terrarch::world::settlements
