// Work: one action in a brain, with its last weight, when it is next scored and its three streams.
#pragma once

#include <memory>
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
    engine::rx::Observable<engine::rx::Unit> BeginWork() const override { return Streams().begin.AsObservable(); }
    engine::rx::Observable<ETaskStatus> ExecuteWork() const override { return Streams().execute.AsObservable(); }
    engine::rx::Observable<ETaskStatus> EndWork() const override { return Streams().end.AsObservable(); }

    float NextUpdateTime() const { return nextUpdateTime_; }
    ETaskStatus LastStatus() const { return lastStatus_; }
    /// "Action {0}, next update will be {1}, current weight {2}".
    std::string ToString() const;
    /// Works are equal when their actions have the same type.
    friend bool operator==(const Work& a, const Work& b) { return a.ActionType() == b.ActionType(); }

  private:
    friend class Brain;

    struct StreamCommands {
        engine::rx::ReactiveCommand<engine::rx::Unit> begin;
        engine::rx::ReactiveCommand<ETaskStatus> execute;
        engine::rx::ReactiveCommand<ETaskStatus> end;
    };
    // The streams are made when first asked for: most works are never watched, and a stream nobody
    // watches fires to nobody, so a run need not reach three separately kept subjects to learn it.
    StreamCommands& Streams() const {
        if (!streams_) {
            streams_ = std::make_unique<StreamCommands>();
            if (disposed_) DisposeStreams();  // asked for after the work was removed: complete, as they were
        }
        return *streams_;
    }
    void Begun() {
        if (streams_) streams_->begin.Execute();
    }
    void Stepped(ETaskStatus status) {
        if (streams_) streams_->execute.Execute(status);
    }
    void Ended(ETaskStatus status) {
        if (streams_) streams_->end.Execute(status);
    }
    /// Completes the three streams, in this order; later asks get completed streams.
    void DisposeStreams() const {
        disposed_ = true;
        if (!streams_) return;
        streams_->begin.Dispose();
        streams_->execute.Dispose();
        streams_->end.Dispose();
    }

    IAction* action_;
    bool inProcess_ = false;
    mutable bool disposed_ = false;
    float nextUpdateTime_ = 0.0f;  // due at once: a new work is scored at the next run
    float weight_ = -1.0f;
    ETaskStatus lastStatus_ = ETaskStatus::Failure;
    mutable std::unique_ptr<StreamCommands> streams_;
};

}  // namespace terrarch::world::units::Impls
