// The AI tables.
#include "game/data/unit_ai.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"

namespace terrarch::data {
namespace Impls {

const std::vector<EActionType>& BrainActionsDatabase::GetActionTypes(EObjectType type) const {
    // Static, so the reference returned for a type without a row stays valid after the call.
    static const std::vector<EActionType> kNone;
    for (const auto& row : data_.datas)
        if (row.unitType == type) return row.actions;
    engine::app::Log::Error("[BrainActionsDatabase] No actions for unit " + EnumToString(type));
    return kNone;
}

void BehaviourTreesDatabase::Initialize() {
    // Built aside, since a conversion may throw midway. A second call replaces the whole list, so
    // pointers handed out by Get before it no longer hold.
    std::vector<BTreeVo> trees;
    trees.reserve(data_.graphs.size());
    for (const auto& graph : data_.graphs)
        trees.push_back(graph.ToVo());
    bTrees_ = std::move(trees);
    initialized_ = true;
}

const BTreeTaskVo* BehaviourTreesDatabase::Get(std::string_view name) const {
    // The flag, not an empty list, marks readiness: a table without graphs is valid and yields
    // nullptr.
    if (!initialized_)
        throw std::logic_error("[BehaviourTreesDatabase] A tree was asked for before Initialize");
    for (const auto& tree : bTrees_)
        if (tree.name == name) return &tree.task;
    return nullptr;
}

}  // namespace Impls
}  // namespace terrarch::data
