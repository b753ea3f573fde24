// Tool locks.
#include "game/world/tools/flow/tool_lock_service.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"

namespace terrarch::world::tools::Impls {

// Tells whether a tool still waits for its technology by combining the lock table with the unlocks
// held in memory. UnlockByTechnology records an unlock before announcing it, so a subscriber that
// calls GetLockType from its handler already gets None.
data::ELockType ToolLockService::GetLockType(data::EToolType toolType) const {
    const data::UnlockToolSetting* setting = _lockedToolsDatabase.Get(toolType);
    if (!setting) return data::ELockType::None;
    if (setting->lockType != data::ELockType::Technology) return data::ELockType::None;
    const bool unlocked =
        std::find(_unlockedByTechnology.begin(), _unlockedByTechnology.end(), toolType) != _unlockedByTechnology.end();
    return unlocked ? data::ELockType::None : data::ELockType::Technology;
}

void ToolLockService::UnlockByTechnology(data::EToolType toolType) {
    const data::UnlockToolSetting* setting = _lockedToolsDatabase.Get(toolType);
    // GetLockType reads a missing row as no lock; here the same gap throws.
    if (!setting)
        throw std::runtime_error(fmt::format("[ToolLockService] No lock setting for the tool {}, which a "
                                             "technology unlocks",
                                             core::EnumToString(toolType)));
    if (setting->lockType != data::ELockType::Technology) return;
    // Repeated unlocks add further entries and signal again, but the answer of GetLockType stays
    // the same.
    _unlockedByTechnology.push_back(toolType);
    _toolUnlockedCommand.Execute({toolType, data::ELockType::Technology});
}

}  // namespace terrarch::world::tools::Impls
