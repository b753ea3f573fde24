// Brain: the utility selector over an entity's works. Each run re-scores the works that are due, keeps
// them sorted highest first and runs the first usable one; a work that continues keeps the unit.
#pragma once

#include <memory>
#include <vector>

#include "game/world/units/ai/brain_work.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::ecs::core {
class ITimeProvider;
}

namespace terrarch::world::units::Impls {

class Brain final : public IBrain {
  public:
    Brain(ecs::generated::GameEntity& entity, const ecs::core::ITimeProvider& time);
    ~Brain() override;

    std::vector<const IWork*> Works() const override;
    const ActionTypeSet& FailedActions() const override { return failedActions_; }
    std::string WorkName() const override;
    bool IsStopped() const override { return stopCounter_ > 0; }
    void SetStop(bool isStopped) override;
    bool IsCurrentAction(EActionType actionType) const override;
    IWork& AddWork(IAction& action) override;
    /// Room for `count` works, so a new unit's works are filed without moving the list.
    void ReserveWorks(std::size_t count) { works_.reserve(count); }
    void Execute() override;
    void RemoveWork(EActionType actionType) override;
    void RemoveAllWorks() override;

    /// The works themselves, in their current order.
    const std::vector<std::unique_ptr<Work>>& WorkList() const { return works_; }
    /// The work that has begun and not yet ended, or nullptr.
    const Work* CurrentWork() const { return currentWork_; }

  private:
    void UpdateWorkWeights();
    void EndWork(Work& work);

    ecs::generated::GameEntity& entity_;
    const ecs::core::ITimeProvider& time_;
    std::vector<std::unique_ptr<Work>> works_;  // highest weight first once scored
    ActionTypeSet failedActions_;
    std::int32_t stopCounter_ = 0;
    Work* currentWork_ = nullptr;
    Work* executing_ = nullptr;                   // the work whose action runs now
    std::unique_ptr<Work> removedWhileExecuting_;  // kept until its step has returned
};

}  // namespace terrarch::world::units::Impls
