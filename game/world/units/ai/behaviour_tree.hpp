// The units' own behaviour trees: task interfaces and bases, the tree, and the builder that assembles
// one. Nodes keep no per-unit state; a unit's Memory list holds one slot per running composite depth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ecs/fields/task_types.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;
/// A unit's tree state: index d is the slot of the composite running at depth d.
using TaskState = std::vector<std::int32_t>;

class ITaskUpdatable {
  public:
    virtual ~ITaskUpdatable() = default;
    virtual ETaskStatus Update(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                               const ExecuteState& executeState) = 0;
};

class ITask : public ITaskUpdatable {
  public:
    virtual std::string_view IconPath() const = 0;
    /// The name trees use for the task.
    virtual std::string_view Name() const = 0;
};

class IParentTask : public virtual ITask {
  public:
    /// The children in order; a spliced tree's root is shared, not owned.
    virtual const std::vector<ITask*>& ChildTask() const = 0;
    /// Appends a child; the tree's owner keeps it alive.
    virtual void AddChild(ITask& child) = 0;
};

class IBehaviourTree {
  public:
    virtual ~IBehaviourTree() = default;
    virtual ITask& Root() const = 0;
    /// Runs the root at depth 0; unless it answers Continue, the state list is emptied.
    virtual ETaskStatus Update(TaskState& taskState, GameEntity& entity, const ExecuteState& executeState) = 0;
};

/// Every task's base: the editor icon and the name.
class ABaseTask : public virtual ITask {
  public:
    static constexpr std::string_view RESOURCES_ROOT = "BTree/Icons/Tasks";
    std::string_view IconPath() const override { return "BTree/Icons/Tasks/Play"; }
};

/// A leaf: ignores the state list, the depth and the snapshot.
class AActionTask : public ABaseTask {
  public:
    ETaskStatus Update(TaskState&, std::int32_t, GameEntity& entity, const ExecuteState&) final {
        return OnUpdate(entity);
    }
    virtual ETaskStatus OnUpdate(GameEntity& entity) = 0;
};

/// A leaf test: Success when the condition holds, else Failure; never Continue.
class AConditionTask : public AActionTask {
  public:
    ETaskStatus OnUpdate(GameEntity& entity) override {
        return Condition(entity) ? ETaskStatus::Success : ETaskStatus::Failure;
    }
    virtual bool Condition(GameEntity& entity) = 0;
};

/// A composite: children run one depth below it and share the slot there.
class AParentTask : public ABaseTask, public IParentTask {
  public:
    const std::vector<ITask*>& ChildTask() const override { return children_; }
    void AddChild(ITask& child) override { children_.push_back(&child); }
    ETaskStatus Update(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                       const ExecuteState& executeState) override {
        return OnUpdate(taskState, depth, entity, executeState);
    }
    virtual ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                                 const ExecuteState& executeState) = 0;

  protected:
    /// Runs a child one depth down with a new empty snapshot.
    static ETaskStatus ExecuteChildTask(ITask& task, TaskState& taskState, std::int32_t depth,
                                        GameEntity& entity) {
        return task.Update(taskState, depth + 1, entity, ExecuteState{});
    }

  private:
    std::vector<ITask*> children_;
};

/// A built tree. It owns the composites it opened; leaves and spliced roots belong to others.
class BehaviourTree final : public IBehaviourTree {
  public:
    class Builder;

    BehaviourTree(ITask& root, std::vector<std::unique_ptr<IParentTask>> owned);
    ITask& Root() const override { return *root_; }
    ETaskStatus Update(TaskState& taskState, GameEntity& entity, const ExecuteState& executeState) override;

  private:
    ITask* root_;
    std::vector<std::unique_ptr<IParentTask>> owned_;
};

/// Assembles a tree: composites open and close like brackets; leaves go to the innermost open one.
class BehaviourTree::Builder {
  public:
    Builder& Sequence();
    Builder& SequenceRepeater();
    Builder& Selector();
    Builder& SelectorRepeater();
    Builder& Parallel();
    Builder& ReturnFailure();
    Builder& ReturnSuccess();
    Builder& RepeatUntilSuccess();
    Builder& RepeatUntilFailure();
    Builder& RepeatForever();
    Builder& Inverter();

    /// Adds the composite as the innermost open parent's last child (or as the root) and opens it.
    Builder& AddParentTask(std::unique_ptr<IParentTask> task);
    /// Adds a leaf to the innermost open parent. Throws std::out_of_range when none is open.
    Builder& AddTask(ITask& task);
    /// Closes the innermost open parent. Throws std::out_of_range when none is open.
    Builder& End();
    /// Adds the other tree's root as a leaf: its nodes are shared, not copied.
    Builder& Splice(const IBehaviourTree& tree);
    /// The innermost open parent, or nullptr.
    IParentTask* OpenParent() const { return openParents_.empty() ? nullptr : openParents_.back(); }
    /// The tree under the first composite opened. Throws std::out_of_range when nothing was opened.
    std::unique_ptr<BehaviourTree> Build();

  private:
    std::vector<IParentTask*> openParents_;
    IParentTask* root_ = nullptr;
    std::vector<std::unique_ptr<IParentTask>> owned_;
};

}  // namespace terrarch::world::units
