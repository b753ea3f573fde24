// IEraTaskStrategy: what counts the era tasks of one kind; IEraTaskStrategyLibrary finds the strategy of a
// kind.
#pragma once

#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/era_task_variables.hpp"

namespace terrarch::progression {

class EraTask;

class IEraTaskStrategy {
  public:
    virtual ~IEraTaskStrategy() = default;
    /// The kind of task it counts.
    virtual data::EEraTaskStrategy TaskStrategy() const = 0;
    /// Takes a task of its kind: sets its target from the task's row and counts it unless it is Completed.
    /// A task whose era and type have no row throws the database's error.
    virtual void Subscribe(const std::shared_ptr<EraTask>& task) = 0;
    /// Stops counting the task (its era is over); nothing when it is not counted.
    virtual void Unsubscribe(const EraTask& task) = 0;
};

class IEraTaskStrategyLibrary {
  public:
    virtual ~IEraTaskStrategyLibrary() = default;
    /// The strategy bound for the kind, or nullptr; a kind beyond the largest bound throws std::out_of_range.
    virtual IEraTaskStrategy* Get(data::EEraTaskStrategy taskStrategy) const = 0;
};

namespace Impls {

class EraTaskStrategyLibrary final : public IEraTaskStrategyLibrary {
  public:
    using Inject = engine::di::Inject<std::vector<IEraTaskStrategy*>>;
    using Contracts = engine::di::Contracts<IEraTaskStrategyLibrary>;
    /// One slot per kind up to the largest bound; of two strategies of one kind the later stays.
    /// An empty list throws std::invalid_argument.
    explicit EraTaskStrategyLibrary(const std::vector<IEraTaskStrategy*>& strategies);
    IEraTaskStrategy* Get(data::EEraTaskStrategy taskStrategy) const override;

  private:
    std::vector<IEraTaskStrategy*> _strategies;  // indexed by kind; nullptr where none is bound
};

}  // namespace Impls
}  // namespace terrarch::progression
