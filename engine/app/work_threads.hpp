// Background work of the saves: the file-work queue (one worker, items in order) and the throttled
// thread of one long conversion. Results go back to the main thread only through the frame loop's
// dispatcher, and only while their owner is alive.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/app/connection.hpp"
#include "engine/app/dispatcher.hpp"

namespace terrarch::engine::app {

/// Posts work to the main thread on behalf of an owner: once `Revoke` ran (on the main thread, or at
/// the owner's end), posted work that has not run yet is dropped when its turn comes. Copies share the
/// same revocation.
class GuardedPoster {
  public:
    explicit GuardedPoster(Dispatcher& dispatcher)
        : dispatcher_(&dispatcher), alive_(std::make_shared<std::atomic<bool>>(true)) {}

    /// Callable from any thread; `work` runs on the main thread at the next drain unless revoked.
    void Post(std::function<void()> work) const;
    void Revoke() const { alive_->store(false); }
    bool Alive() const { return alive_->load(); }

  private:
    Dispatcher* dispatcher_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

/// One worker thread running work items in the order they were queued. The ticket of an item, disposed
/// before the item has started, keeps it from running; disposed later, it keeps the item's completion
/// from being delivered. The queue's end runs every item already queued and not cancelled (a save is
/// never half-queued), joins the worker and delivers nothing more to the main thread.
class FileWorkQueue {
  public:
    explicit FileWorkQueue(Dispatcher& dispatcher);
    ~FileWorkQueue();
    FileWorkQueue(const FileWorkQueue&) = delete;
    FileWorkQueue& operator=(const FileWorkQueue&) = delete;

    /// Queues `work` (run on the worker); `onDone`, when given, runs on the main thread afterwards with
    /// what `work` answered. A work item that throws answers false.
    [[nodiscard]] Connection Enqueue(std::function<bool()> work, std::function<void(bool)> onDone = {});
    /// Blocks until every item queued so far has run or been cancelled (their completions are posted,
    /// not run). Main thread.
    void WaitIdle();
    /// Items queued and not yet finished, the running one included.
    std::size_t Pending() const;

  private:
    struct Item {
        std::function<bool()> work;
        std::function<void(bool)> onDone;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    void Run();

    GuardedPoster poster_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Item> items_;
    bool running_ = false;  // the worker holds an item
    bool stopping_ = false;
    std::thread worker_;
};

/// What a throttled job calls between two pieces of its work.
class Throttle {
  public:
    /// After more than the work slice since the start or the last pause, waits for the pause (cut short
    /// by cancellation). Answers false once the job is cancelled: the job should return at once.
    bool Step();
    bool Cancelled() const { return cancelled_.load(); }

  private:
    friend class ThrottledThread;
    using Clock = std::chrono::steady_clock;
    Throttle(std::chrono::microseconds slice, std::chrono::microseconds pause) : slice_(slice), pause_(pause) {}
    void Cancel();

    std::chrono::microseconds slice_;
    std::chrono::microseconds pause_;
    Clock::time_point since_ = Clock::now();
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
};

/// A thread of its own for one long job that must not take the processor from the game: the job works
/// in slices and pauses between them (`Throttle::Step`). Disposal (or destruction) cancels the job, cuts
/// a pause short and joins the thread; the job's result, posted through `GuardedPoster`, is then dropped.
class ThrottledThread {
  public:
    static constexpr std::chrono::milliseconds kWorkSlice{10};
    static constexpr std::chrono::milliseconds kPause{100};

    /// Starts `job` at once. `poster` delivers what the job posts; it is revoked at disposal.
    ThrottledThread(Dispatcher& dispatcher, std::function<void(Throttle&, const GuardedPoster&)> job,
                    std::chrono::microseconds slice = kWorkSlice, std::chrono::microseconds pause = kPause);
    ~ThrottledThread() { Dispose(); }
    ThrottledThread(const ThrottledThread&) = delete;
    ThrottledThread& operator=(const ThrottledThread&) = delete;

    /// Main thread. Later calls do nothing.
    void Dispose();

  private:
    GuardedPoster poster_;
    Throttle throttle_;
    std::thread thread_;
};

}  // namespace terrarch::engine::app
