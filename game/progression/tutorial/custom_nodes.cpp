// The game's own behaviour-tree nodes.
#include "game/progression/tutorial/custom_nodes.hpp"

#include <memory>
#include <utility>

#include "game/ecs/core/providers.hpp"

namespace terrarch::progression {

using engine::bt::TaskStatus;

// childIndex_ is where the last Continue came from. With it at 2, children 0 and 1 are reset and
// run again, while child 2 is updated without a reset and keeps its progress. If child 0 now
// returns Continue, the index drops to 0 and child 2 is not updated on this tick. With no children
// the result is Success.
TaskStatus SequenceRepeater::OnUpdate() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (i < childIndex_) children_[i]->Reset();
        const TaskStatus status = children_[i]->Update();
        if (status == TaskStatus::Success) continue;
        if (status == TaskStatus::Continue) childIndex_ = i;
        return status;
    }
    return TaskStatus::Success;
}

TaskStatus SelectorRepeater::OnUpdate() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (i < childIndex_) children_[i]->Reset();
        const TaskStatus status = children_[i]->Update();
        if (status == TaskStatus::Failure) continue;
        // Success stores the index as well as Continue, so on a later update the children before
        // the chosen one are reset and get another try. With no children the result is Failure.
        childIndex_ = i;
        return status;
    }
    return TaskStatus::Failure;
}

TaskStatus ParallelRepeater::OnUpdate() {
    std::size_t successes = 0;
    std::size_t failures = 0;
    // The counts start from zero on each tick and the loop does not stop early, so a failure still
    // lets the later siblings update. Two successes and one Continue out of three give Continue;
    // one failure outweighs any number of successes.
    for (auto& child : children_) {
        const TaskStatus status = child->Update();
        if (status == TaskStatus::Success) ++successes;
        if (status == TaskStatus::Failure) ++failures;
    }
    if (successes == children_.size() || failures > 0) {
        for (auto& child : children_) child->End();
        return failures > 0 ? TaskStatus::Failure : TaskStatus::Success;
    }
    return TaskStatus::Continue;
}

void ParallelRepeater::OnExit() {
    for (auto& child : children_) child->End();
}

// The deadline is fixed here, so changing Time during the wait has no effect. Started at 10 with
// Time 1, it continues at 10.9 and succeeds at 11.
void CustomWaitTime::OnStart() { _exceedTime = _timeProvider.Time() + Time; }

TaskStatus CustomWaitTime::OnUpdate() {
    return _timeProvider.Time() < _exceedTime ? TaskStatus::Continue : TaskStatus::Success;
}

void RepeatAfterTimeUntilSuccess::Reset() {
    Task::Reset();
    _timePassed = 0.0f;
}

TaskStatus RepeatAfterTimeUntilSuccess::OnUpdate() {
    // The pause also comes before the first try, and a running child is updated only once per
    // pause. With Time 2 and ticks of 0.5, the child runs on the fourth tick and again on the
    // eighth. Without a child the node never finishes.
    _timePassed += _timeProvider.DeltaTime();
    if (_timePassed < Time || !child_) return TaskStatus::Continue;
    const TaskStatus status = child_->Update();
    if (status == TaskStatus::Success) return TaskStatus::Success;
    _timePassed = 0.0f;
    // A finished child keeps its answer until it is reset: one that failed is reset so that the next try
    // runs it again. A running child goes on where it stands.
    if (status == TaskStatus::Failure) child_->Reset();
    return TaskStatus::Continue;
}

namespace BehaviorTreeExtensions {

Builder& Do(Builder& builder, std::string name, std::function<void()> startLogic,
            std::function<TaskStatus()> updateLogic) {
    return builder.Do(std::move(name), std::move(startLogic), std::move(updateLogic));
}

Builder& Do(Builder& builder, std::string name, std::function<void()> startLogic,
            std::function<TaskStatus()> updateLogic, std::function<void()> exitLogic) {
    return builder.Do(std::move(name), std::move(startLogic), std::move(updateLogic), std::move(exitLogic));
}

Builder& SequenceRepeater(Builder& builder, std::string name) {
    // The qualifier is needed: inside this namespace the plain name means the builder function,
    // not the node class.
    return builder.OpenComposite(std::make_unique<progression::SequenceRepeater>(std::move(name)));
}

Builder& SelectorRepeater(Builder& builder, std::string name) {
    return builder.OpenComposite(std::make_unique<progression::SelectorRepeater>(std::move(name)));
}

Builder& ParallelRepeater(Builder& builder, std::string name) {
    return builder.OpenComposite(std::make_unique<progression::ParallelRepeater>(std::move(name)));
}

Builder& CustomWaitTime(Builder& builder, const ecs::core::ITimeProvider& timeProvider, float time) {
    return builder.AddNode(std::make_unique<progression::CustomWaitTime>(timeProvider, time));
}

Builder& RepeatAfterTimeUntilFailure(Builder& builder, const ecs::core::ITimeProvider& timeProvider, float time) {
    return builder.OpenParent(std::make_unique<RepeatAfterTimeUntilSuccess>(timeProvider, time));
}

}  // namespace BehaviorTreeExtensions
}  // namespace terrarch::progression
