// Work: one action in a brain, with its last weight, when it is next scored and its three streams.
#pragma once

#include <string>

#include "engine/rx/reactive_command.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::world::units::Impls {

class Work final : public IWork {
  public:
    explicit Work(IAction& action) : action_(&action) {}

    EActionType ActionType() const override { return action_->Type(); }
    IAction& Action() const override { return *action_; }
    bool InProcess() const override { return inProcess_; }
    float Weight() const override { return weight_; }
    engine::rx::Observable<engine::rx::Unit> BeginWork() const override { return begin_.AsObservable(); }
    engine::rx::Observable<ETaskStatus> ExecuteWork() const override { return execute_.AsObservable(); }
    engine::rx::Observable<ETaskStatus> EndWork() const override { return end_.AsObservable(); }

    float NextUpdateTime() const { return nextUpdateTime_; }
    ETaskStatus LastStatus() const { return lastStatus_; }
    /// "Action {0}, next update will be {1}, current weight {2}".
    std::string ToString() const;
    /// Works are equal when their actions have the same type.
    friend bool operator==(const Work& a, const Work& b) { return a.ActionType() == b.ActionType(); }

  private:
    friend class Brain;

    IAction* action_;
    bool inProcess_ = false;
    float nextUpdateTime_ = 0.0f;  // due at once: a new work is scored at the next run
    float weight_ = -1.0f;
    ETaskStatus lastStatus_ = ETaskStatus::Failure;
    engine::rx::ReactiveCommand<engine::rx::Unit> begin_;
    engine::rx::ReactiveCommand<ETaskStatus> execute_;
    engine::rx::ReactiveCommand<ETaskStatus> end_;
};

}  // namespace terrarch::world::units::Impls
