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

/// A node with ordered children; ChildIndex is where it stands (0 after a reset).
class Composite : public Task {
  public:
    using Task::Task;
    void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }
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
    BehaviourTreeBuilder& Do(std::string name, std::function<TaskStatus()> update);
    BehaviourTreeBuilder& Do(std::string name, std::function<void()> start, std::function<TaskStatus()> update,
                             std::function<void()> exit = {});
    /// Adds any node: the way later node kinds join the builder.
    BehaviourTreeBuilder& AddNode(std::unique_ptr<Task> node);
    /// Adds a composite and opens it as the current parent.
    BehaviourTreeBuilder& OpenComposite(std::unique_ptr<Composite> composite);
    BehaviourTreeBuilder& End();
    std::shared_ptr<BehaviourTree> Build();

  private:
    Task& Place(std::unique_ptr<Task> node);

    std::unique_ptr<Task> root_;
    std::vector<Composite*> open_;
};

}  // namespace terrarch::engine::bt
