// The settlement bot's bindings, in the AI installer's order: the managers first, then (after the nine
// work-action factories, bound apart) the processors, the driver and the seven planners.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::settlements {

/// The contexts holder, the bot manager, the unlock managers, the planning manager (substitutable), the
/// work, unit and items managers; each single, by its interfaces.
void BindSettlementBotManagers(engine::di::Container& c);
/// The production, combat and harvest processors, the driver, then the planners in the order the planning
/// manager receives them; each single, by its interfaces.
void BindSettlementBotProcessors(engine::di::Container& c);

}  // namespace terrarch::world::settlements
