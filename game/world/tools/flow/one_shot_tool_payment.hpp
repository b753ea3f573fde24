// The payment of the tools that are paid once per use (lightning, volcano, earthquake, meteorite): the
// price is entry 0 of the tool's price list, a short balance opens "UnlockToolByMana" at once, and a charge
// reports "mana.spend" at the moment it is made.
#pragma once

#include <cstdint>

#include "game/data/tool_type.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class IToolsManaPriceDatabase;
}
namespace terrarch::persistence {
class IBalanceState;
}

namespace terrarch::world::tools {

/// Entry 0 of the tool's prices; a tool without prices is a configuration error of the database.
std::int32_t OneShotPrice(const data::IToolsManaPriceDatabase& prices, data::EToolType type);

/// True when the mana covers the price; otherwise opens the not-enough-mana window on the local layer.
bool CanPayOrOpenWindow(persistence::IBalanceState& balance, engine::di::SignalBus& bus, std::int32_t price);

/// Takes the price from the mana and sends "mana.spend" {"Tools": tool}.
void ChargeOneShot(persistence::IBalanceState& balance, data::EToolType type, std::int32_t price);

/// Pushes UseToolEvent for the tool.
void PushUseToolEvent(data::EToolType type);

}  // namespace terrarch::world::tools
