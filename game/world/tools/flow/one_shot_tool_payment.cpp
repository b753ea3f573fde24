// The payment of the once-per-use tools.
#include "game/world/tools/flow/one_shot_tool_payment.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "game/data/tool_settings.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/tools/flow/brush_tool_strategy.hpp"

namespace terrarch::world::tools {

// Prices and charges the tools paid once per use, through free functions that keep no state.
// OneShotPrice gives the amount, CanPayOrOpenWindow must approve it, and only then should
// ChargeOneShot run, as it does not check the balance itself. PushUseToolEvent is a separate step
// left to the caller.
std::int32_t OneShotPrice(const data::IToolsManaPriceDatabase& prices, data::EToolType type) {
    const std::vector<std::int32_t>& list = prices.GetToolManaPrice(type);
    // front() on an empty vector is undefined behaviour, so a missing price becomes an exception
    // that names the tool.
    if (list.empty()) {
        throw std::logic_error(fmt::format("[OneShotTool] No mana price for: {}", data::EnumToString(type)));
    }
    return list.front();
}

bool CanPayOrOpenWindow(persistence::IBalanceState& balance, engine::di::SignalBus& bus, std::int32_t price) {
    // An exact balance is enough: 50 mana pays a price of 50 and leaves 0.
    if (balance.Mana().Value() >= price) return true;
    ui::framework::OpenWindow(bus, ABrushToolStrategy::kNotEnoughManaWindow, ui::framework::EWindowLayer::Local);
    return false;
}

void ChargeOneShot(persistence::IBalanceState& balance, data::EToolType type, std::int32_t price) {
    balance.Mana().Sub(price)();  // the change signal is raised at once
    // Reported after the subtraction, so a charge that throws is not reported.
    platform::AnalyticsEvents::ManaSpend(platform::EPlaceType::Tools, type);
}

void PushUseToolEvent(data::EToolType type) {
    progression::GameEventService::Push<progression::Events::UseToolEvent>(
        [type](progression::Events::UseToolEvent& e) { e.Set(type); });
}

}  // namespace terrarch::world::tools
