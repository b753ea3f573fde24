// The tree run and the builder.
#include "game/world/units/ai/behaviour_tree.hpp"

#include <stdexcept>

#include "game/world/units/ai/behaviour_tree_composites.hpp"

namespace terrarch::world::units {

// Turns a chain of builder calls into a tree and runs it against a unit's state list. Composites
// opened through the builder go into its owned list and, by raw pointer, under their parent; Build
// hands that list to the tree, and the nodes stay at the same heap addresses. Each update starts
// at the root and leaves its progress in the caller's list, so one tree can serve many units.
BehaviourTree::BehaviourTree(ITask& root, std::vector<std::unique_ptr<IParentTask>> owned)
    : root_(&root), owned_(std::move(owned)) {}

ETaskStatus BehaviourTree::Update(TaskState& taskState, GameEntity& entity, const ExecuteState& executeState) {
    const ETaskStatus result = root_->Update(taskState, 0, entity, executeState);
    // On Continue the slots stay, so the next update can resume from them.
    if (result == ETaskStatus::Continue) return result;
    taskState.clear();  // keeps the capacity: the list serves the unit for its lifetime
    return result;
}

using Builder = BehaviourTree::Builder;

Builder& Builder::Sequence() {
    return AddParentTask(std::make_unique<units::Sequence>());
}
Builder& Builder::SequenceRepeater() {
    return AddParentTask(std::make_unique<units::SequenceRepeater>());
}
Builder& Builder::Selector() {
    return AddParentTask(std::make_unique<units::Selector>());
}
Builder& Builder::SelectorRepeater() {
    return AddParentTask(std::make_unique<units::SelectorRepeater>());
}
Builder& Builder::Parallel() {
    return AddParentTask(std::make_unique<units::Parallel>());
}
Builder& Builder::ReturnFailure() {
    return AddParentTask(std::make_unique<units::ReturnFailure>());
}
Builder& Builder::ReturnSuccess() {
    return AddParentTask(std::make_unique<units::ReturnSuccess>());
}
Builder& Builder::RepeatUntilSuccess() {
    return AddParentTask(std::make_unique<units::RepeatUntilSuccess>());
}
Builder& Builder::RepeatUntilFailure() {
    return AddParentTask(std::make_unique<units::RepeatUntilFailure>());
}
Builder& Builder::RepeatForever() {
    return AddParentTask(std::make_unique<units::RepeatForever>());
}
Builder& Builder::Inverter() {
    return AddParentTask(std::make_unique<units::Inverter>());
}

Builder& Builder::AddParentTask(std::unique_ptr<IParentTask> task) {
    // Taken before the move below, which leaves task null.
    IParentTask& parent = *task;
    owned_.push_back(std::move(task));
    if (!openParents_.empty())
        openParents_.back()->AddChild(parent);
    else if (!root_)
        root_ = &parent;
    // Sequence().Selector().End().AddTask(t) leaves only the sequence open after End, so t becomes
    // its second child, behind the selector.
    openParents_.push_back(&parent);
    return *this;
}

Builder& Builder::AddTask(ITask& task) {
    if (openParents_.empty()) throw std::out_of_range("[BehaviourTree.Builder] No open parent for a task");
    openParents_.back()->AddChild(task);
    return *this;
}

Builder& Builder::End() {
    if (openParents_.empty()) throw std::out_of_range("[BehaviourTree.Builder] No open parent to end");
    openParents_.pop_back();
    return *this;
}

Builder& Builder::Splice(const IBehaviourTree& tree) {
    // Only a pointer to that root is stored, so the other tree must outlive this one.
    return AddTask(tree.Root());
}

std::unique_ptr<BehaviourTree> Builder::Build() {
    if (!root_) throw std::out_of_range("[BehaviourTree.Builder] No root task");
    auto tree = std::make_unique<BehaviourTree>(*root_, std::move(owned_));
    // Resets the builder, so a second Build without a new composite throws; composites still open
    // here need no End.
    root_ = nullptr;
    openParents_.clear();
    owned_.clear();
    return tree;
}

}  // namespace terrarch::world::units
