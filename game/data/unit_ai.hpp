// The AI tables: the brain actions each unit type chooses from, the items each harvesting action
// gathers, and the behaviour trees the actions run, built once from their graphs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/action_graph.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/unit_enums.hpp"

namespace terrarch::data {

struct UnitActionVo {
    std::vector<EActionType> actions;  // one brain work each, in this order
    EObjectType unitType = EObjectType::None;
    TERRARCH_FIELDS(UnitActionVo, actions, unitType)
};

class IBrainActionsDatabase {
  public:
    virtual ~IBrainActionsDatabase() = default;
    /// The actions of the first row of the type; without one an error is logged and the list is empty.
    virtual const std::vector<EActionType>& GetActionTypes(EObjectType type) const = 0;
};

struct HarvestingAction {
    EActionType action = EActionType::HarvestTree;
    std::vector<EItemType> items;  // what the action gathers
    TERRARCH_FIELDS(HarvestingAction, action, items)
};

class IItemsHarvestingActionDatabase {
  public:
    virtual ~IItemsHarvestingActionDatabase() = default;
    virtual const std::vector<HarvestingAction>& HarvestingActions() const = 0;
};

class IBehaviourTreesDatabase : public engine::di::IInitializable {
  public:
    /// The root task of the first tree of that name (exact text), or nullptr: the tree factory also asks
    /// it whether a task name names a tree.
    virtual const BTreeTaskVo* Get(std::string_view name) const = 0;
};

namespace Impls {

class BrainActionsDatabase final : public IBrainActionsDatabase {
  public:
    struct Data {
        std::vector<UnitActionVo> datas;
        TERRARCH_FIELDS(Data, datas)
    };
    static constexpr std::string_view kTable = "brain_actions";

    explicit BrainActionsDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<EActionType>& GetActionTypes(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ItemsHarvestingActionDatabase final : public IItemsHarvestingActionDatabase {
  public:
    struct Data {
        std::vector<HarvestingAction> harvestingActions;
        TERRARCH_FIELDS(Data, harvestingActions)
    };
    static constexpr std::string_view kTable = "items_harvesting_actions";

    explicit ItemsHarvestingActionDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<HarvestingAction>& HarvestingActions() const override {
        return data_.harvestingActions;
    }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class BehaviourTreesDatabase final : public IBehaviourTreesDatabase {
  public:
    struct Data {
        std::vector<ActionGraph> graphs;  // one per tree
        TERRARCH_FIELDS(Data, graphs)
    };
    static constexpr std::string_view kTable = "behaviour_trees";

    explicit BehaviourTreesDatabase(Data data) : data_(std::move(data)) {}
    /// Converts every graph, in order; a broken graph throws and leaves the trees as they were.
    void Initialize() override;
    const BTreeTaskVo* Get(std::string_view name) const override;
    /// The converted trees, one per graph in graph order.
    const std::vector<BTreeVo>& Trees() const { return bTrees_; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
    std::vector<BTreeVo> bTrees_;
    bool initialized_ = false;
};

}  // namespace Impls
}  // namespace terrarch::data
