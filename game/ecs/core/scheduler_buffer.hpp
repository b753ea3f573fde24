// The scheduler buffer: parameterless actions run once game time reaches their due time. Producers append
// a task to a process-wide buffer; one update system runs and removes the due tasks every frame.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/buffer_storage.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

/// A task with a due time in seconds of the game clock (ITimeProvider::Time).
template <typename T>
concept IScheduledTask = std::default_initializable<T> && std::movable<T> && requires(const T& task) {
    { task.LeadTimeS() } -> std::convertible_to<float>;
};

/// A task whose work is a callback.
template <typename T>
concept IScheduledAction = IScheduledTask<T> && requires(const T& task) {
    { task.Action() } -> std::convertible_to<const std::function<void()>&>;
};

/// A delayed action: fill it with Set(timeProvider.Time() + delay, action).
class ScheduledAction {
  public:
    float LeadTimeS() const { return leadTimeS_; }
    const std::function<void()>& Action() const { return action_; }
    void Set(float leadTimeS, std::function<void()> action) {
        leadTimeS_ = leadTimeS;
        action_ = std::move(action);
    }

  private:
    float leadTimeS_ = 0.0f;
    std::function<void()> action_;
};

/// The clear-all of every task buffer made so far.
class SchedulerTaskUtils {
  public:
    static ClearAllNotification& ClearAllPools();
    static void ClearAll() { ClearAllPools().Raise(); }
};

/// The process-wide buffer of one task type, made at its first use and kept for the run. Tasks sit in no
/// meaningful order.
template <IScheduledTask TTask>
class SchedulerTask {
  public:
    static constexpr std::int32_t POOL_SIZE = BufferStorage<TTask>::kInitialSize;

    /// A fresh slot at the end, to be filled at once; valid until the next New, Clear or pass.
    static TTask& New() { return Storage().New(); }
    static bool HasTasks() { return Storage().Count() > 0; }
    /// The number of tasks.
    static std::int32_t AllocatedIndex() { return Storage().Count(); }
    static std::int32_t Capacity() { return Storage().Capacity(); }
    /// The tasks, in place; valid until the next New, Clear or pass.
    static std::span<TTask> AsSlice() { return Storage().Items(); }
    /// Drops every task without running it.
    static void Clear() {
        Storage().Clear();
        ++Clears();
    }

    /// One pass: every task present now whose due time is at or before `now` is removed, then handed to
    /// `execute`. A removal moves the last unexamined task into the freed place, which is examined next
    /// (three due tasks at 0, 1, 2 run in the order 0, 2, 1). Tasks appended during the pass stay for a
    /// later pass; a clear during the pass ends it.
    template <typename TExecute>
    static void RunDue(float now, TExecute&& execute);

  private:
    static BufferStorage<TTask>& Storage() {
        return SharedStorage<TTask, SchedulerTaskUtils, &SchedulerTask::Clear>();
    }
    static std::uint64_t& Clears() {
        static std::uint64_t clears = 0;
        return clears;
    }
};

template <IScheduledTask TTask>
template <typename TExecute>
void SchedulerTask<TTask>::RunDue(float now, TExecute&& execute) {
    BufferStorage<TTask>& s = Storage();
    const std::int32_t examined = s.Count();  // tasks at or beyond this index were appended by actions
    const std::uint64_t clears = Clears();
    // On every way out, an exception included, the appended tasks move down behind the kept ones, so
    // none is lost and none is examined twice.
    struct Compact {
        BufferStorage<TTask>& s;
        std::int32_t examined;
        std::int32_t kept;
        std::uint64_t clears;
        ~Compact() {
            if (Clears() != clears) return;  // cleared meanwhile: the storage is already consistent
            const std::int32_t appended = s.Count() - examined;
            if (kept != examined) {
                for (std::int32_t k = 0; k < appended; ++k)
                    s[kept + k] = std::move(s[examined + k]);
            }
            s.Truncate(kept + appended);
        }
    } compact{s, examined, examined, clears};

    std::int32_t i = 0;
    while (i < compact.kept) {
        if (now < s[i].LeadTimeS()) {
            ++i;
            continue;
        }
        const std::int32_t last = --compact.kept;
        TTask due = std::move(s[i]);
        if (i != last) s[i] = std::move(s[last]);
        s[last] = TTask{};
        execute(due);
        if (Clears() != clears) return;
    }
}

/// Empties every task buffer when the world is reset and when the game scene ends.
class SchedulersService final : public IResetable, public engine::di::IDisposable {
  public:
    using Contracts = engine::di::Contracts<IResetable>;
    void Reset() override { SchedulerTaskUtils::ClearAll(); }
    void Dispose() override { SchedulerTaskUtils::ClearAll(); }
};

/// Base of the system that runs the due tasks of one type in each update. An empty buffer costs one
/// test and does not read the clock.
template <IScheduledTask TTask>
class ASchedulerTaskSystem : public engine::ecs::IUpdateSystem {
  public:
    void Update() override {
        if (!SchedulerTask<TTask>::HasTasks()) return;
        const float now = timeProvider_.Time();
        SchedulerTask<TTask>::RunDue(now, [this](TTask& task) { ExecuteTask(task); });
    }

  protected:
    /// `timeProvider` must outlive the system.
    explicit ASchedulerTaskSystem(const ITimeProvider& timeProvider) : timeProvider_(timeProvider) {}
    /// Runs a task that was already taken out of the buffer.
    virtual void ExecuteTask(TTask& task) = 0;

  private:
    const ITimeProvider& timeProvider_;
};

/// Runs the action of each due task; a task without an action does nothing.
template <IScheduledAction TTask>
class ASchedulerActionSystem : public ASchedulerTaskSystem<TTask> {
  protected:
    using ASchedulerTaskSystem<TTask>::ASchedulerTaskSystem;
    void ExecuteTask(TTask& task) override {
        if (task.Action()) task.Action()();
    }
};

/// The scheduler system of the game: runs the due ScheduledAction tasks.
class SchedulerActionSystem final : public ASchedulerActionSystem<ScheduledAction> {
  public:
    using Inject = engine::di::Inject<const ITimeProvider&>;
    explicit SchedulerActionSystem(const ITimeProvider& timeProvider)
        : ASchedulerActionSystem(timeProvider) {}
};

}  // namespace terrarch::ecs::core
