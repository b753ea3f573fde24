/*
 * Runs trees of tasks that are polled tick by tick, and builds them through chained calls. Tick
 * updates the root, each parent's OnUpdate updates its children, and the answers travel back up to
 * decide what runs next. A finished task repeats its answer until it is reset, which Tick does for
 * the whole tree once the root finishes. End travels down the same way to stop children left
 * running. While building, Place moves each node into the innermost open parent, or makes it the
 * root, and a stack of plain pointers tracks the open parents.
 */
#include "engine/bt/behaviour_tree.hpp"

#include <stdexcept>
#include <utility>

#include "engine/app/frame_loop.hpp"

namespace terrarch::engine::bt {

TaskStatus Task::Update() {
    if (finished_) return last_;
    if (!started_) {
        started_ = true;
        OnStart();
    }
    last_ = OnUpdate();
    if (last_ != TaskStatus::Continue) {
        // Set before OnExit, so an End call made from the exit logic does not run it a second
        // time.
        finished_ = true;
        OnExit();
    }
    return last_;
}

// Runs no exit logic: a task that is still running must be ended first if its OnExit matters. In
// Tick the root has already finished, and its OnExit has ended what ran below it.
void Task::Reset() {
    started_ = false;
    finished_ = false;
    last_ = TaskStatus::Continue;
}

void Task::End() {
    // A task that never started or has finished is left alone. An ended one keeps the answer
    // Continue until it is reset.
    if (started_ && !finished_) {
        finished_ = true;
        OnExit();
    }
}

Action::Action(std::string name, std::function<TaskStatus()> update, std::function<void()> start,
               std::function<void()> exit)
    : Task(std::move(name)), update_(std::move(update)), start_(std::move(start)), exit_(std::move(exit)) {
    if (!update_) throw std::invalid_argument("[Action] " + Name() + " has no update logic");
}

void Action::OnStart() {
    if (start_) start_();
}

TaskStatus Action::OnUpdate() { return update_(); }

void Action::OnExit() {
    if (exit_) exit_();
}

void Composite::Reset() {
    Task::Reset();
    childIndex_ = 0;
    for (auto& child : children_) child->Reset();
}

void Composite::OnExit() {
    // The index is at the running child when the composite is ended from outside, at the child
    // that decided the answer, for which End does nothing, or past the end.
    if (childIndex_ < children_.size()) children_[childIndex_]->End();
}

TaskStatus Selector::OnUpdate() {
    for (std::size_t i = childIndex_; i < children_.size(); ++i) {
        const TaskStatus status = children_[i]->Update();
        if (status == TaskStatus::Failure) continue;
        // The next update resumes here: if child 0 fails and child 1 continues, the index becomes
        // 1 and child 0 is not tried again before a reset.
        childIndex_ = i;
        return status;
    }
    childIndex_ = children_.size();
    return TaskStatus::Failure;
}

TaskStatus Sequence::OnUpdate() {
    for (std::size_t i = childIndex_; i < children_.size(); ++i) {
        const TaskStatus status = children_[i]->Update();
        if (status == TaskStatus::Success) continue;
        childIndex_ = i;
        return status;
    }
    childIndex_ = children_.size();
    return TaskStatus::Success;
}

TaskStatus Parallel::OnUpdate() {
    bool allSucceeded = true;
    for (auto& child : children_) {
        const TaskStatus status = child->Update();
        // Children after the failed one are not updated this time; OnExit then ends those still
        // running from earlier updates.
        if (status == TaskStatus::Failure) return TaskStatus::Failure;
        if (status != TaskStatus::Success) allSucceeded = false;
    }
    return allSucceeded ? TaskStatus::Success : TaskStatus::Continue;
}

void Parallel::OnExit() {
    // Several children may be running at once, so the single child index of Composite is not
    // enough here.
    for (auto& child : children_) child->End();
}

void Decorator::AddChild(std::unique_ptr<Task> child) {
    if (child_) throw std::logic_error("[Decorator] " + Name() + " has a child already");
    child_ = std::move(child);
}

void Decorator::Reset() {
    Task::Reset();
    if (child_) child_->Reset();
}

void Decorator::OnExit() {
    if (child_) child_->End();
}

TaskStatus Inverter::OnUpdate() {
    // Build accepts an inverter without a child; it is caught here, at its first update.
    if (!child_) throw std::logic_error("[Inverter] " + Name() + " has no child");
    const TaskStatus status = child_->Update();
    if (status == TaskStatus::Success) return TaskStatus::Failure;
    if (status == TaskStatus::Failure) return TaskStatus::Success;
    return status;
}

namespace {
float ScaledTime() {
    const app::FrameLoop* loop = app::FrameLoop::Current();
    if (!loop) throw std::logic_error("[WaitTime] No frame loop is running");
    return loop->GetClock().Time();
}
}  // namespace

// Started at 12.0 with 1.5 seconds, the wait succeeds at the first update at or after 13.5. A wait
// of 0 succeeds in the update that starts it.
void WaitTime::OnStart() { endTime_ = ScaledTime() + seconds_; }

TaskStatus WaitTime::OnUpdate() { return ScaledTime() < endTime_ ? TaskStatus::Continue : TaskStatus::Success; }

BehaviourTree::BehaviourTree(std::unique_ptr<Task> root) : root_(std::move(root)) {
    if (!root_) throw std::invalid_argument("[BehaviourTree] A tree needs a root");
}

BehaviourTree::~BehaviourTree() = default;

TaskStatus BehaviourTree::Tick() {
    last_ = root_->Update();
    // The answer is saved first, because Reset puts the root's own status back to Continue.
    if (last_ != TaskStatus::Continue) root_->Reset();
    return last_;
}

BehaviourTreeBuilder::BehaviourTreeBuilder() = default;
BehaviourTreeBuilder::~BehaviourTreeBuilder() = default;

Task& BehaviourTreeBuilder::Place(std::unique_ptr<Task> node) {
    if (!node) throw std::logic_error("[BehaviourTreeBuilder] A node is missing");
    // Moving the pointer does not move the node, so this reference stays good after ownership
    // passes on.
    Task& placed = *node;
    if (!open_.empty()) {
        open_.back()->AddChild(std::move(node));
    } else if (!root_) {
        root_ = std::move(node);
    } else {
        throw std::logic_error("[BehaviourTreeBuilder] " + placed.Name() + " would be a second root");
    }
    return placed;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Selector(std::string name) {
    // The bt:: is needed because inside the builder the plain name means this method.
    return OpenComposite(std::make_unique<bt::Selector>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Sequence(std::string name) {
    return OpenComposite(std::make_unique<bt::Sequence>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Parallel(std::string name) {
    return OpenComposite(std::make_unique<bt::Parallel>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Inverter(std::string name) {
    return OpenParent(std::make_unique<bt::Inverter>(std::move(name)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Wait(float seconds) {
    return AddNode(std::make_unique<WaitTime>("wait", seconds));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Do(std::string name, std::function<TaskStatus()> update) {
    return AddNode(std::make_unique<Action>(std::move(name), std::move(update)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Do(std::string name, std::function<void()> start,
                                               std::function<TaskStatus()> update, std::function<void()> exit) {
    // Action takes the update function before the start function, unlike this call.
    return AddNode(std::make_unique<Action>(std::move(name), std::move(update), std::move(start), std::move(exit)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::AddNode(std::unique_ptr<Task> node) {
    Place(std::move(node));
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::OpenComposite(std::unique_ptr<Composite> composite) {
    return OpenParent(std::move(composite));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::OpenParent(std::unique_ptr<ParentTask> parent) {
    ParentTask* raw = parent.get();
    Place(std::move(parent));
    // Opened only after it is placed, or the parent would be added to itself; if Place throws, the
    // stack is unchanged.
    open_.push_back(raw);
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::End() {
    if (open_.empty()) throw std::logic_error("[BehaviourTreeBuilder] End with no parent open");
    // Only the pointer goes; the tree owns the node. Decorators need their End too, as receiving a
    // child does not close them.
    open_.pop_back();
    return *this;
}

std::shared_ptr<BehaviourTree> BehaviourTreeBuilder::Build() {
    if (!root_) throw std::logic_error("[BehaviourTreeBuilder] Build with nothing built");
    if (!open_.empty())
        throw std::logic_error("[BehaviourTreeBuilder] Build with " + open_.back()->Name() + " still open");
    // The root moves out, leaving the builder empty: it can start another tree, and a second Build
    // right away throws.
    return std::make_shared<BehaviourTree>(std::move(root_));
}

}  // namespace terrarch::engine::bt
