// The processors a settlement bot runs once per frame over every settlement's bot context, and the base of
// those that act only on every n-th call.
#pragma once

#include <cstdint>
#include <span>

#include "game/world/settlements/bot/settlement_bot.hpp"

namespace terrarch::world::settlements {

template <typename TContext>
class IBotProcessor {
  public:
    virtual ~IBotProcessor() = default;
    /// One call of the processor over the contexts, in list order.
    virtual void Execute(std::span<TContext* const> contexts) = 0;
};

using ISettlementBotProcessor = IBotProcessor<ISettlementBotContext>;

// They add nothing; the bot's driver holds one of each.
class IHarvestSettlementBotProcessor : public ISettlementBotProcessor {};
class ICombatSettlementBotProcessor : public ISettlementBotProcessor {};
class IProductionSettlementBotProcessor : public ISettlementBotProcessor {};

/// Counts calls, not time: acts on every Frequency()-th call, for every context at once. The count lives
/// as long as the processor, so a world reset does not restart it. `TInterface` is the processor contract
/// the subclass is bound by.
template <typename TInterface = ISettlementBotProcessor>
class ASettlementBotProcessor : public TInterface {
  public:
    static constexpr std::int32_t kDefaultFrequency = 10;

    void Execute(std::span<ISettlementBotContext* const> contexts) override {
        ++_ticks;
        if (_ticks % Frequency() != 0) return;
        _ticks = 0;
        for (ISettlementBotContext* context : contexts)
            InternalExecute(*context);
    }
    virtual std::int32_t Frequency() const { return _frequency; }

  protected:
    /// One settlement's turn.
    virtual void InternalExecute(ISettlementBotContext& context) = 0;

  private:
    std::int32_t _ticks = 0;
    std::int32_t _frequency = kDefaultFrequency;
};

}  // namespace terrarch::world::settlements
