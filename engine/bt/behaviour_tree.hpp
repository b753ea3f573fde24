// The behaviour-tree builder library: tasks that answer Success, Failure or Continue, composites over them,
// a tree that ticks its root, and a builder that puts them together.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace terrarch::engine::bt {

/// The library's own answers (not the game's task statuses).
enum class TaskStatus { Success = 0, Failure = 1, Continue = 2 };

/// A node. Update runs the start logic the first time after a reset, then the update logic; an answer
/// other than Continue runs the exit logic once, and the task keeps that answer until it is reset.
class Task {
  public:
    explicit Task(std::string name) : name_(std::move(name)) {}
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    const std::string& Name() const { return name_; }
    TaskStatus Update();
    /// The next Update starts afresh.
    virtual void Reset();
    /// Runs the exit logic of a task that is still running.
    void End();

  protected:
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnExit() {}

  private:
    std::string name_;
    bool started_ = false;
    bool finished_ = false;
    TaskStatus last_ = TaskStatus::Continue;
};

/// The generic action: optional start and exit callbacks around an update function.
class Action final : public Task {
  public:
    Action(std::string name, std::function<TaskStatus()> update, std::function<void()> start = {},
           std::function<void()> exit = {});

  protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnExit() override;

  private:
    std::function<TaskStatus()> update_;
    std::function<void()> start_;
    std::function<void()> exit_;
};

/// A node that takes children: what the builder can open as the current parent.
class ParentTask : public Task {
  public:
    using Task::Task;
    virtual void AddChild(std::unique_ptr<Task> child) = 0;
};

/// A node with ordered children; ChildIndex is where it stands (0 after a reset).
class Composite : public ParentTask {
  public:
    using ParentTask::ParentTask;
    void AddChild(std::unique_ptr<Task> child) override { children_.push_back(std::move(child)); }
    const std::vector<std::unique_ptr<Task>>& Children() const { return children_; }
    std::size_t ChildIndex() const { return childIndex_; }
    /// Resets itself and every child.
    void Reset() override;

  protected:
    /// Ends the child that is running, if any.
    void OnExit() override;

    std::vector<std::unique_ptr<Task>> children_;
    std::size_t childIndex_ = 0;
};

/// Tries its children in order from where it stands: a Failure passes on to the next child, Success or
/// Continue ends the update with that answer (Continue keeps the child for the next update); when the
/// last child fails, or there is none, it answers Failure.
class Selector final : public Composite {
  public:
    using Composite::Composite;

  protected:
    TaskStatus OnUpdate() override;
};

/// Runs its children in order from where it stands: a Success passes on to the next child, Failure or
/// Continue ends the update with that answer (Continue keeps the child for the next update); when the last
/// child succeeds, or there is none, it answers Success.
class Sequence final : public Composite {
  public:
    using Composite::Composite;

  protected:
    TaskStatus OnUpdate() override;
};

/// Updates every child on every update, in order (a finished child keeps its answer until the parallel is
/// reset): Success once every child has succeeded, Failure as soon as one fails (the children still running
/// are ended), else Continue. With no children it answers Success.
class Parallel final : public Composite {
  public:
    using Composite::Composite;

  protected:
    TaskStatus OnUpdate() override;
    /// Ends every child still running.
    void OnExit() override;
};

/// A node over one child, which the builder gives it as the next node added. Resetting it resets the child.
class Decorator : public ParentTask {
  public:
    using ParentTask::ParentTask;
    /// Throws std::logic_error when the decorator has a child already.
    void AddChild(std::unique_ptr<Task> child) override;
    Task* Child() const { return child_.get(); }
    void Reset() override;

  protected:
    /// Ends the child if it is running.
    void OnExit() override;

    std::unique_ptr<Task> child_;
};

/// Answers the child's answer with Success and Failure swapped (Continue stays).
class Inverter final : public Decorator {
  public:
    using Decorator::Decorator;

  protected:
    TaskStatus OnUpdate() override;
};

/// The timed wait: Continue until `seconds` of scaled game time have passed since it started, then
/// Success. The time is the scaled clock of the running frame loop (FrameLoop::Current), so pausing or
/// scaling the game stretches the wait; with no loop running it throws std::logic_error.
class WaitTime final : public Task {
  public:
    WaitTime(std::string name, float seconds) : Task(std::move(name)), seconds_(seconds) {}
    float Seconds() const { return seconds_; }

  protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

  private:
    float seconds_;
    float endTime_ = 0.0f;
};

/// A built tree. Each Tick updates the root once; after any answer but Continue the whole tree is reset,
/// so the next tick starts from the beginning.
class BehaviourTree {
  public:
    explicit BehaviourTree(std::unique_ptr<Task> root);
    ~BehaviourTree();
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    TaskStatus Tick();
    /// The status of the last tick (Success before the first).
    TaskStatus LastStatus() const { return last_; }
    const Task& Root() const { return *root_; }

  private:
    std::unique_ptr<Task> root_;
    TaskStatus last_ = TaskStatus::Success;
};

/// Builds a tree: a composite call opens a parent that takes the following nodes until End(). Calls chain.
/// Misuse (a second root, End with nothing open, Build with nothing built or a parent still open) throws
/// std::logic_error naming the builder.
class BehaviourTreeBuilder {
  public:
    BehaviourTreeBuilder();
    ~BehaviourTreeBuilder();

    BehaviourTreeBuilder& Selector(std::string name);
    BehaviourTreeBuilder& Sequence(std::string name);
    BehaviourTreeBuilder& Parallel(std::string name);
    /// An inverter, opened: the next node added is its child.
    BehaviourTreeBuilder& Inverter(std::string name);
    /// The timed wait of `seconds` of scaled game time.
    BehaviourTreeBuilder& Wait(float seconds);
    BehaviourTreeBuilder& Do(std::string name, std::function<TaskStatus()> update);
    BehaviourTreeBuilder& Do(std::string name, std::function<void()> start, std::function<TaskStatus()> update,
                             std::function<void()> exit = {});
    /// Adds any node: the way later node kinds join the builder.
    BehaviourTreeBuilder& AddNode(std::unique_ptr<Task> node);
    /// Adds a composite and opens it as the current parent.
    BehaviourTreeBuilder& OpenComposite(std::unique_ptr<Composite> composite);
    /// Adds any parent (a custom composite or decorator) and opens it: the following nodes are its
    /// children until End().
    BehaviourTreeBuilder& OpenParent(std::unique_ptr<ParentTask> parent);
    BehaviourTreeBuilder& End();
    std::shared_ptr<BehaviourTree> Build();

  private:
    Task& Place(std::unique_ptr<Task> node);

    std::unique_ptr<Task> root_;
    std::vector<ParentTask*> open_;
};

}  // namespace terrarch::engine::bt
