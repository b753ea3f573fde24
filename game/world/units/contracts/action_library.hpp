// The action library: one action object per action type, and which actions harvest which items (built in
// game/world/units/ai/action_library_impl.hpp).
#pragma once

#include "game/data/item_type.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::world::units {

class IActionLibrary {
  public:
    virtual ~IActionLibrary() = default;
    /// The action of that type, or nullptr when none was bound for it.
    virtual IAction* Get(EActionType type) const = 0;
    /// The action of the first harvesting row whose items hold the item type, or nullptr.
    virtual IAction* GetForItemHarvest(data::EItemType itemType) const = 0;
    /// The type is a harvesting action of the items-harvesting-action table.
    virtual bool IsHarvestingAction(EActionType type) const = 0;
};

}  // namespace terrarch::world::units
