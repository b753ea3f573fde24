// ActionLibrary: the action objects bound for each type and the items-harvesting table's actions (its
// contract: game/world/units/contracts/action_library.hpp).
#pragma once

#include <array>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/item_type.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::data {
class IItemsHarvestingActionDatabase;
}

namespace terrarch::world::units {

/// The items one harvesting action gathers.
struct ItemHarvestAction {
    std::vector<data::EItemType> ItemTypes;
    IAction* Action = nullptr;
};

namespace Impls {

class ActionLibrary final : public IActionLibrary, public engine::di::IInitializable {
  public:
    /// Before the default order: every action's tree is built when the library fills, so bad trees stop
    /// the scene at start.
    static constexpr int kInitializationOrder = -100;

    using Inject = engine::di::Inject<engine::di::Lazy<std::vector<IAction*>>,
                                      const data::IItemsHarvestingActionDatabase&>;
    using Contracts = engine::di::Contracts<IActionLibrary>;
    ActionLibrary(engine::di::Lazy<std::vector<IAction*>> actions,
                  const data::IItemsHarvestingActionDatabase& harvesting);

    /// Fills the slots; two actions of one type throw "[ActionLibrary] Duplicate action with type {1}".
    void Initialize() override;
    IAction* Get(EActionType type) const override;
    IAction* GetForItemHarvest(data::EItemType itemType) const override;
    bool IsHarvestingAction(EActionType type) const override { return harvestingActions_.Contains(type); }

  private:
    static constexpr std::size_t kSlots = terrarch::core::kEnumInfo<EActionType>.members.size();

    std::array<IAction*, kSlots> actions_{};
    std::vector<ItemHarvestAction> itemHarvestActions_;
    ActionTypeSet harvestingActions_;
    engine::di::Lazy<std::vector<IAction*>> allActions_;
    const data::IItemsHarvestingActionDatabase& harvesting_;
};

}  // namespace Impls

}  // namespace terrarch::world::units
