// Tree records into trees: splices of named trees, task builders by name, the cache and the refusals of
// data the trees cannot run.
#include "game/world/units/ai/behaviour_tree_factory.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "game/data/unit_ai.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"
#include "game/world/units/ai/behaviour_tree_composites.hpp"

namespace terrarch::world::units::Impls {

namespace {

// Takes the tree off the building path also when its build throws.
struct BuildingGuard {
    std::vector<std::string>& path;
    ~BuildingGuard() { path.pop_back(); }
};

}  // namespace

BehaviourTreeFactory::BehaviourTreeFactory(const data::IBehaviourTreesDatabase& database,
                                           ITaskBuildersLibrary& builders)
    : database_(database), builders_(builders) {}

BehaviourTreeFactory::~BehaviourTreeFactory() = default;

IBehaviourTree& BehaviourTreeFactory::Create(std::string_view treeName) {
    if (auto it = trees_.find(treeName); it != trees_.end()) return *it->second;
    // a tree asked for again while it is being built splices itself through the trees in between:
    // building on would never end
    if (auto on = std::find(building_.begin(), building_.end(), treeName); on != building_.end())
        throw std::runtime_error(fmt::format("[BehaviourTreeFactory] Trees splice each other in a cycle: {} -> {}",
                                             fmt::join(on, building_.end(), " -> "), treeName));
    const data::BTreeTaskVo* root = database_.Get(treeName);
    if (!root) throw std::runtime_error(fmt::format("[BehaviourTreeFactory] No tree {}", treeName));
    building_.emplace_back(treeName);
    BuildingGuard guard{building_};
    BehaviourTree::Builder builder;
    BuildTree(building_.back(), builder, *root);
    std::unique_ptr<BehaviourTree> tree = builder.Build();
    IBehaviourTree& result = *tree;
    trees_.emplace(std::string(treeName), std::move(tree));
    return result;
}

void BehaviourTreeFactory::BuildTree(const std::string& treeName, BehaviourTree::Builder& builder,
                                     const data::BTreeTaskVo& task) {
    // a tree name wins over a task of the same name; the reference's own children are ignored
    if (database_.Get(task.taskName)) {
        builder.Splice(Create(task.taskName));
        return;
    }
    ITaskBuilder* taskBuilder = builders_.Get(task.taskName);
    if (!taskBuilder)
        throw std::runtime_error("[BehaviourTreeFactory] No task builder " + task.taskName + " for tree " + treeName);
    const IParentTask* before = builder.OpenParent();
    taskBuilder->Fill(builder);
    if (task.childTasks)
        for (const data::BTreeTaskVo& child : *task.childTasks)
            BuildTree(treeName, builder, child);
    const IParentTask* opened = builder.OpenParent();
    if (opened != before && dynamic_cast<const Parallel*>(opened) &&
        opened->ChildTask().size() > Parallel::MAX_CHILDREN)
        throw std::runtime_error(fmt::format(
            "[BehaviourTreeFactory] A parallel of tree {} has {} children; its mask holds at most {}", treeName,
            opened->ChildTask().size(), Parallel::MAX_CHILDREN));
    taskBuilder->End(builder);
}

}  // namespace terrarch::world::units::Impls
