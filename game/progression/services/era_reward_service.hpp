// IEraRewardService: the bookkeeping behind the era-progress bar. Every era reached gets its entry in the
// era-rewards state, each task of an era that completes adds one to that era's counter, and the bars get
// an era's reward steps.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/data/era_type.hpp"

namespace terrarch::data {
class IEraRewardsDatabase;
struct EraRewardRequirement;
}  // namespace terrarch::data
namespace terrarch::persistence {
class IEraTaskState;
class IEraRewardsState;
class ITechnologiesState;
}  // namespace terrarch::persistence

namespace terrarch::progression {

class EraTask;

class IEraRewardService {
  public:
    virtual ~IEraRewardService() = default;
    /// The era's reward steps as the table stores them (the same list on every call).
    virtual const std::vector<data::EraRewardRequirement>& GetByEra(data::EEraType era) const = 0;
};

namespace Impls {

class EraRewardService final : public IEraRewardService,
                               public engine::di::IInitializable,
                               public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<persistence::IEraTaskState&, persistence::IEraRewardsState&,
                                      const data::IEraRewardsDatabase&, persistence::ITechnologiesState&>;
    using Contracts = engine::di::Contracts<IEraRewardService>;
    EraRewardService(persistence::IEraTaskState& eraTaskState, persistence::IEraRewardsState& eraRewardsState,
                     const data::IEraRewardsDatabase& eraRewardsDatabase,
                     persistence::ITechnologiesState& technologiesState)
        : _eraTaskState(eraTaskState),
          _eraRewardsState(eraRewardsState),
          _eraRewardsDatabase(eraRewardsDatabase),
          _technologiesState(technologiesState) {}

    /// Lists the current era and every later one; watches the tasks the state holds and every task added
    /// later, and forgets them all when the state drops its tasks (an era change).
    void Initialize() override;
    void Dispose() override;
    const std::vector<data::EraRewardRequirement>& GetByEra(data::EEraType era) const override;

  private:
    /// Counts the task's first completion for its era; a task completed already is not watched.
    void Watch(EraTask& task);

    persistence::IEraTaskState& _eraTaskState;
    persistence::IEraRewardsState& _eraRewardsState;
    const data::IEraRewardsDatabase& _eraRewardsDatabase;
    persistence::ITechnologiesState& _technologiesState;
    engine::rx::CompositeDisposable _disposables;
    engine::rx::CompositeDisposable _taskWatches;  // one per task still waiting for its completion
};

}  // namespace Impls
}  // namespace terrarch::progression
