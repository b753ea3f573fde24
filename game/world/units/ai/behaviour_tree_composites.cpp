// The composites exactly as they run: what each reads from and writes to its slot, and when it drops it.
#include "game/world/units/ai/behaviour_tree_composites.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace terrarch::world::units {

namespace {

using Status = ETaskStatus;

// Appends the composite's slot when the list does not reach its depth yet. Siblings under a parallel
// share a slot and may have shortened the list by more than one: fill up to the depth, never index past
// the end.
void MakeSlot(TaskState& state, std::int32_t depth) {
    while (static_cast<std::int32_t>(state.size()) <= depth)
        state.push_back(0);
}

void WriteSlot(TaskState& state, std::int32_t depth, std::int32_t value) {
    MakeSlot(state, depth);
    state[static_cast<std::size_t>(depth)] = value;
}

bool HasSlot(const TaskState& state, std::int32_t depth) {
    return depth < static_cast<std::int32_t>(state.size());
}

// Drops the last element, which is the composite's own slot once its running children have finished.
Status Finish(TaskState& state, Status result) {
    if (!state.empty()) state.pop_back();
    return result;
}

ITask& FirstChild(const AParentTask& task) {
    const auto& children = task.ChildTask();
    if (children.empty())
        throw std::out_of_range(fmt::format("[{}] A {} needs a child", task.Name(), task.Name()));
    return *children.front();
}

std::int32_t ChildCount(const AParentTask& task) {
    return static_cast<std::int32_t>(task.ChildTask().size());
}

// Sequence and selector: resume at the slot's child; `stop` ends the composite with itself, the other
// finished result goes on with the next child.
Status RunResuming(AParentTask& task, TaskState& state, std::int32_t depth, GameEntity& entity, Status stop) {
    std::int32_t i = 0;
    if (HasSlot(state, depth))
        i = state[static_cast<std::size_t>(depth)];
    else
        MakeSlot(state, depth);
    if (i < 0) i = 0;  // a sibling's parallel mask can reach a shared slot
    const std::int32_t count = ChildCount(task);
    while (i < count) {
        WriteSlot(state, depth, i);
        const Status result = task.ChildTask()[static_cast<std::size_t>(i)]->Update(state, depth + 1, entity, {});
        if (result == stop) return Finish(state, stop);
        if (result == Status::Continue) {
            WriteSlot(state, depth, i);
            return Status::Continue;
        }
        ++i;
    }
    return Finish(state, stop == Status::Failure ? Status::Success : Status::Failure);
}

// A one-child composite: Continue passes through and keeps the slot; a finished child maps to `onSuccess`
// or `onFailure`, where Continue means "keep going" and anything else finishes with it.
Status RunDecorator(AParentTask& task, TaskState& state, std::int32_t depth, GameEntity& entity,
                    Status onSuccess, Status onFailure) {
    MakeSlot(state, depth);
    const Status result = FirstChild(task).Update(state, depth + 1, entity, {});
    if (result == Status::Continue) return Status::Continue;
    const Status mapped = result == Status::Success ? onSuccess : onFailure;
    if (mapped == Status::Continue) return Status::Continue;
    return Finish(state, mapped);
}

}  // namespace

Status Sequence::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity, const ExecuteState&) {
    return RunResuming(*this, taskState, depth, entity, Status::Failure);
}

Status Selector::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity, const ExecuteState&) {
    return RunResuming(*this, taskState, depth, entity, Status::Success);
}

Status SequenceRepeater::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                                  const ExecuteState&) {
    MakeSlot(taskState, depth);
    const std::int32_t count = ChildCount(*this);
    for (std::int32_t i = 0; i < count; ++i) {
        WriteSlot(taskState, depth, i);
        const Status result = ExecuteChildTask(*ChildTask()[static_cast<std::size_t>(i)], taskState, depth, entity);
        if (result == Status::Continue) return Status::Continue;
        if (result == Status::Failure) return Finish(taskState, Status::Failure);
    }
    return Finish(taskState, Status::Success);
}

Status SelectorRepeater::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                                  const ExecuteState&) {
    MakeSlot(taskState, depth);
    for (ITask* child : ChildTask()) {
        const Status result = ExecuteChildTask(*child, taskState, depth, entity);
        if (result == Status::Continue) return Status::Continue;
        if (result == Status::Success) return Finish(taskState, Status::Success);
    }
    return Finish(taskState, Status::Failure);
}

Status Parallel::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity, const ExecuteState&) {
    const std::size_t count = ChildTask().size();
    if (count > MAX_CHILDREN)
        throw std::out_of_range(fmt::format("[Parallel] {} children; the mask holds {}", count, MAX_CHILDREN));
    // the mask lives in the unit's slot, not in the node, which every unit shares
    std::uint32_t mask = 0;
    if (HasSlot(taskState, depth))
        mask = static_cast<std::uint32_t>(taskState[static_cast<std::size_t>(depth)]);
    else
        MakeSlot(taskState, depth);
    std::size_t done = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        if (mask & bit) {
            ++done;
            continue;
        }
        switch (ExecuteChildTask(*ChildTask()[i], taskState, depth, entity)) {
            case Status::Failure:
                return Finish(taskState, Status::Failure);
            case Status::Success:
                mask |= bit;
                ++done;
                break;
            case Status::Continue:
                break;
            default:
                throw std::out_of_range("[Parallel] A child answered no task status");
        }
    }
    if (done == count) return Finish(taskState, Status::Success);
    WriteSlot(taskState, depth, static_cast<std::int32_t>(mask));
    return Status::Continue;
}

Status Inverter::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity, const ExecuteState&) {
    return RunDecorator(*this, taskState, depth, entity, Status::Failure, Status::Success);
}

Status RepeatForever::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                               const ExecuteState&) {
    MakeSlot(taskState, depth);
    ExecuteChildTask(FirstChild(*this), taskState, depth, entity);
    return Status::Continue;
}

Status RepeatUntilFailure::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                                    const ExecuteState&) {
    return RunDecorator(*this, taskState, depth, entity, Status::Continue, Status::Failure);
}

Status RepeatUntilSuccess::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                                    const ExecuteState&) {
    return RunDecorator(*this, taskState, depth, entity, Status::Success, Status::Continue);
}

Status ReturnFailure::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                               const ExecuteState&) {
    return RunDecorator(*this, taskState, depth, entity, Status::Failure, Status::Failure);
}

Status ReturnSuccess::OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                               const ExecuteState&) {
    return RunDecorator(*this, taskState, depth, entity, Status::Success, Status::Success);
}

}  // namespace terrarch::world::units
