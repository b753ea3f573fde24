// Background work of the saves: the file-work queue (one worker, items in order) and the throttled
// thread of one long conversion. Results go back to the main thread only through the frame loop's
// dispatcher, and only while their owner is alive.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
/// never half-queued), joins the worker and delivers nothing more to the main thread. Once warm, queuing
/// an item whose functions fit their own storage allocates nothing on the calling thread.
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
    struct State;
    void Run();

    GuardedPoster poster_;
    std::shared_ptr<State> state_;  // shared with the tickets' weak pointers, which may outlive the queue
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
    friend class ThrottledWorker;
    using Clock = std::chrono::steady_clock;
    Throttle(std::chrono::microseconds slice, std::chrono::microseconds pause) : slice_(slice), pause_(pause) {}
    void Cancel();
    /// A new job starts: not cancelled, its first slice from now.
    void Restart();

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

/// One long-lived thread for long jobs that must not take the processor from the game, one job at a
/// time, each working in slices with pauses between them (`Throttle::Step`) as a `ThrottledThread` does;
/// a job started on it makes no thread, so a job whose function fits its own storage allocates nothing
/// on the calling thread. What a job reports goes through a poster of its owner's.
class ThrottledWorker {
  public:
    using Job = std::function<void(Throttle&)>;

    ThrottledWorker(std::chrono::microseconds slice = ThrottledThread::kWorkSlice,
                    std::chrono::microseconds pause = ThrottledThread::kPause);
    /// Cancels the job held, as `Cancel` does, and joins the thread.
    ~ThrottledWorker();
    ThrottledWorker(const ThrottledWorker&) = delete;
    ThrottledWorker& operator=(const ThrottledWorker&) = delete;

    /// Hands `job` to the worker, which starts it at once; false, and the job is not taken, while another
    /// is still held.
    bool Start(Job job);
    /// A job not started yet never starts; a running one is cancelled (a pause cut short) and this
    /// returns once it has returned. Nothing when no job is held.
    void Cancel();
    /// A job is held: handed over and not yet returned.
    bool Busy() const;

  private:
    void Run();

    Throttle throttle_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Job job_;
    bool held_ = false;     // a job was handed over and has not returned
    bool running_ = false;  // the thread runs it
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace terrarch::engine::app
