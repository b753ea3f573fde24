// The base of the era-task strategies: it keeps the open tasks of its kind, listens to one stream of
// values, lets the concrete strategy advance each open task on every value, and completes a task once its
// progress reaches its target. AEraTaskGameEventStrategy listens to one record type of the event bus.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "game/data/era_task_database.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/progression/services/era_task_strategy_library.hpp"
#include "game/progression/contracts/game_event_service.hpp"

namespace terrarch::progression {

/// Completion as every strategy does it.
class EraTaskCompletion {
  public:
    /// False, changing nothing, while the task's progress is below its target; otherwise completes it
    /// (progress := target, Completed, TaskCompleted executed, Parameters emptied, in this order) and
    /// returns true, also for a task completed before.
    static bool IsCompleted(EraTask& task);
    /// Sends "era.tasks" {era: task type}.
    static void SendCompleted(const EraTask& task);
    /// Removes the task by moving the last one into its place; false when it is not in `tasks`.
    static bool SwapBackRemove(std::vector<std::shared_ptr<EraTask>>& tasks, const EraTask& task);
};

/// TVariable: the task's record in the era-task table (its Count is the target); TValue: what one value of
/// the stream carries. The stream is subscribed in Initialize, after the era-task service has handed
/// every task over, and left in Dispose.
template <typename TVariable, typename TValue>
class AEraTaskStrategy : public IEraTaskStrategy,
                         public engine::di::IInitializable,
                         public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<data::IEraTaskDatabase&>;
    using Contracts = engine::di::Contracts<IEraTaskStrategy>;

    explicit AEraTaskStrategy(data::IEraTaskDatabase& eraTaskDatabase) : _eraTaskDatabase(eraTaskDatabase) {}
    AEraTaskStrategy(const AEraTaskStrategy&) = delete;
    AEraTaskStrategy& operator=(const AEraTaskStrategy&) = delete;

    void Subscribe(const std::shared_ptr<EraTask>& task) override {
        const TVariable& variable = VariableOf(*task);
        InitializeTask(*task, variable);
        // a restored task completed before is never counted again
        if (task->State() != EBonusState::Completed) _subscribedItems.push_back(task);
    }
    void Unsubscribe(const EraTask& task) override {
        EraTaskCompletion::SwapBackRemove(_subscribedItems, task);
    }

    void Initialize() override {
        _disposable = GetObservable().Subscribe([this](const TValue& value) { OnEvent(value); });
        OnInitialize();
    }
    void Dispose() override { _disposable.Dispose(); }

    static bool IsCompleted(EraTask& task) { return EraTaskCompletion::IsCompleted(task); }

  protected:
    /// A hook for further subscriptions, run after the stream's.
    virtual void OnInitialize() {}
    virtual engine::rx::IObservable<TValue>& GetObservable() = 0;
    virtual void InitializeTask(EraTask& task, const TVariable& variable) {
        task.SetTotalProgress(variable.Count());
        OnInitializedTask(task, variable);
    }
    virtual void OnInitializedTask(EraTask& task, const TVariable& variable) {
        static_cast<void>(task);
        static_cast<void>(variable);
    }
    /// Advances one open task by one value.
    virtual void ProcessEvent(EraTask& task, const TVariable& variable, const TValue& value) = 0;

    /// Completes a task outside a value (no analytics event), dropping it from the open tasks.
    void CompleteEvent(EraTask& task) {
        if (IsCompleted(task)) EraTaskCompletion::SwapBackRemove(_subscribedItems, task);
    }
    static void AddProgress(EraTask& task, std::int32_t amount) {
        task.SetCurrentProgress(task.CurrentProgress() + amount);
    }

  private:
    /// The table's own record, not a copy: the names it converts are converted once, not on every value.
    const TVariable& VariableOf(const EraTask& task) {
        return _eraTaskDatabase.template GetVariablesRefByEraAndType<TVariable>(task.Era(), task.Type());
    }

    /// Every open task sees the value and is tested after it, whether or not it changed; a completed one
    /// leaves by swap-back, and the task moved into its place is visited in the same pass.
    void OnEvent(const TValue& value) {
        std::size_t i = 0;
        while (i < _subscribedItems.size()) {
            EraTask& task = *_subscribedItems[i];
            const TVariable& variable = VariableOf(task);  // read again for every task and every value
            ProcessEvent(task, variable, value);
            if (!IsCompleted(task)) {
                ++i;
                continue;
            }
            std::shared_ptr<EraTask> done = std::move(_subscribedItems[i]);  // alive until it is reported
            _subscribedItems[i] = std::move(_subscribedItems.back());
            _subscribedItems.pop_back();
            EraTaskCompletion::SendCompleted(*done);
        }
    }

    data::IEraTaskDatabase& _eraTaskDatabase;
    std::vector<std::shared_ptr<EraTask>> _subscribedItems;  // the open tasks; order carries no meaning
    engine::rx::Disposable _disposable;
};

/// A strategy that counts one record type of the in-game event bus.
template <typename TVariable, typename TEvent>
class AEraTaskGameEventStrategy : public AEraTaskStrategy<TVariable, TEvent> {
  public:
    using AEraTaskStrategy<TVariable, TEvent>::AEraTaskStrategy;

  protected:
    engine::rx::IObservable<TEvent>& GetObservable() override {
        return GameEventService::OnEventObservable<TEvent>();
    }
};

}  // namespace terrarch::progression
