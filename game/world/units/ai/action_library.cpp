// Filling the action library from every bound action and the harvesting table.
#include "game/world/units/ai/action_library_impl.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/data/unit_ai.hpp"

namespace terrarch::world::units::Impls {

// Indexes the bound actions by the numeric value of their type, then resolves the harvesting table
// against that index. The constructor only keeps its sources; Initialize has to run before the
// lookups, which until then find nothing.
ActionLibrary::ActionLibrary(engine::di::Lazy<std::vector<IAction*>> actions,
                             const data::IItemsHarvestingActionDatabase& harvesting)
    : allActions_(std::move(actions)), harvesting_(harvesting) {}

void ActionLibrary::Initialize() {
    // The lazy list is resolved here and not in the constructor, so building the library does not
    // yet ask for the actions.
    const std::vector<IAction*>& actions = allActions_.Value();
    for (IAction* action : actions) {
        const auto slot = static_cast<std::size_t>(action->Type());
        if (slot >= kSlots) throw std::out_of_range(fmt::format("[ActionLibrary] No slot for action type {}", slot));
        // Also means Initialize can run only once: a second run would meet its own filled slots
        // and throw.
        if (actions_[slot])
            throw std::runtime_error(fmt::format("[{0}] Duplicate action with type {1}", "ActionLibrary",
                                                 terrarch::core::EnumToString(action->Type())));
        actions_[slot] = action;
    }
    // Has to follow the loop above, because Get reads the slots it fills. A row whose action is
    // not bound stores a null action.
    for (const data::HarvestingAction& row : harvesting_.HarvestingActions()) {
        itemHarvestActions_.push_back({row.items, Get(row.action)});
        harvestingActions_.Add(row.action);
    }
}

IAction* ActionLibrary::Get(EActionType type) const {
    const auto slot = static_cast<std::size_t>(type);
    if (slot >= kSlots) throw std::out_of_range(fmt::format("[ActionLibrary] No slot for action type {}", slot));
    return actions_[slot];
}

IAction* ActionLibrary::GetForItemHarvest(data::EItemType itemType) const {
    // Rows are searched in table order, so an item listed in two rows gets the action of the
    // first.
    for (const ItemHarvestAction& entry : itemHarvestActions_)
        if (std::find(entry.ItemTypes.begin(), entry.ItemTypes.end(), itemType) != entry.ItemTypes.end())
            return entry.Action;
    return nullptr;
}

}  // namespace terrarch::world::units::Impls
