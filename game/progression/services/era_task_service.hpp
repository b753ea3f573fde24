// IEraTaskService: keeps the current era's tasks in the era-task state and hands each to the strategy that
// counts it: it creates the era's tasks on a first start, hands the saved ones over on later starts, and
// replaces them when the era changes. In Sandbox it does nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/data/era_type.hpp"

namespace terrarch::data {
class IEraTaskDatabase;
class IEraTaskIconsDatabase;
struct EraTaskExecuteSettings;
enum class EEraTaskType : std::uint16_t;
}  // namespace terrarch::data
namespace terrarch::persistence {
class IEraTaskState;
class ITechnologiesState;
class IGameModeService;
}  // namespace terrarch::persistence

namespace terrarch::progression {

class EraTask;
class IEraTaskStrategyLibrary;

/// Its work is its start and its end, run by the container.
class IEraTaskService {
  public:
    virtual ~IEraTaskService() = default;
};

namespace Impls {

class EraTaskService final : public IEraTaskService,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<data::IEraTaskDatabase&, persistence::IEraTaskState&,
                                      IEraTaskStrategyLibrary&, persistence::ITechnologiesState&,
                                      const data::IEraTaskIconsDatabase&, persistence::IGameModeService&>;
    using Contracts = engine::di::Contracts<IEraTaskService>;
    EraTaskService(data::IEraTaskDatabase& eraTaskDatabase, persistence::IEraTaskState& eraTaskState,
                   IEraTaskStrategyLibrary& strategyLibrary,
                   persistence::ITechnologiesState& technologiesState,
                   const data::IEraTaskIconsDatabase& eraTaskIconsDatabase,
                   persistence::IGameModeService& gameModeService);

    /// Classic: drops the saved tasks that no row names (logged), creates the current era's tasks when
    /// none is left, otherwise hands the saved ones over in stored order; then follows the era.
    void Initialize() override;
    void Dispose() override;

  private:
    /// The row of that era and type, or nullptr.
    const data::EraTaskExecuteSettings* FindRow(data::EEraType era, data::EEraTaskType type) const;
    void DropTasksWithoutRow();
    void InitializeTasksForCurrentEra(data::EEraType era);
    void SubscribeEraTaskOnEvent(const std::shared_ptr<EraTask>& task);
    /// An era change: the old tasks leave their strategies, then the state holds the new era's.
    void OnEraChanged(data::EEraType era);

    data::IEraTaskDatabase& _eraTaskDatabase;
    persistence::IEraTaskState& _eraTaskState;
    IEraTaskStrategyLibrary& _strategyLibrary;
    persistence::ITechnologiesState& _technologiesState;
    const data::IEraTaskIconsDatabase& _eraTaskIconsDatabase;
    persistence::IGameModeService& _gameModeService;
    engine::rx::Disposable _eraSubscription;
};

}  // namespace Impls
}  // namespace terrarch::progression
