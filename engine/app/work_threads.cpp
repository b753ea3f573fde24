// The file-work queue and the throttled thread.
#include "engine/app/work_threads.hpp"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/app/log.hpp"

namespace terrarch::engine::app {

void GuardedPoster::Post(std::function<void()> work) const {
    // The flag is captured by shared pointer, so it can still be read after the owner is gone. It
    // is tested when the work's turn comes, not when it is posted, which is how a Revoke in
    // between drops it.
    dispatcher_->Post([alive = alive_, work = std::move(work)] {
        if (alive->load()) work();
    });
}

/// What the worker and the tickets share. Items and completions keep their lists' room, so a warm queue
/// takes new items without allocating.
struct FileWorkQueue::State {
    struct Item {
        std::uint64_t id;
        std::function<bool()> work;
        std::function<void(bool)> onDone;
    };
    struct Done {  // a completion posted to the main thread and not delivered yet
        std::uint64_t id;
        bool ok;
        std::function<void(bool)> onDone;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<Item> items;  // in the order queued
    std::vector<Done> done;   // in the order posted
    // Raised before use, so the first item gets 1 and 0 stays free to mean no running item.
    std::uint64_t nextId = 0;
    std::uint64_t runningId = 0;  // of the item the worker holds; 0 while none
    bool running = false;
    bool runningCancelled = false;  // its ticket went while it ran: no completion
    bool stopping = false;

    State() {
        // a save's write and a preview or two at a time: room from the start
        items.reserve(8);
        done.reserve(8);
    }

    /// A ticket went: its item does not run, or its completion is not delivered.
    static void Cancel(void* source, std::uint64_t id) {
        auto& state = *static_cast<State*>(source);
        std::lock_guard lock(state.mutex);
        std::erase_if(state.items, [id](const Item& item) { return item.id == id; });
        // The work itself is not interrupted; the mark makes Run drop the completion once the work
        // has returned.
        if (state.running && state.runningId == id) state.runningCancelled = true;
        std::erase_if(state.done, [id](const Done& done) { return done.id == id; });
        state.idle.notify_all();  // an erased item may have been the last one awaited
    }

    /// Main thread: the completion of item `id`, unless its ticket went since it was posted.
    void Deliver(std::uint64_t id) {
        std::function<void(bool)> onDone;
        bool ok = false;
        {
            std::lock_guard lock(mutex);
            const auto it = std::find_if(done.begin(), done.end(), [id](const Done& d) { return d.id == id; });
            // Not an error: Cancel removed the entry after the worker had posted this call.
            if (it == done.end()) return;
            onDone = std::move(it->onDone);
            ok = it->ok;
            done.erase(it);
        }
        // Called with the mutex released, so the completion may itself enqueue items or dispose
        // tickets, both of which take the same lock.
        onDone(ok);
    }
};

// The worker starts inside the initializer list and uses poster_ and state_ at once, so worker_
// must stay the last member declared.
FileWorkQueue::FileWorkQueue(Dispatcher& dispatcher)
    : poster_(dispatcher), state_(std::make_shared<State>()), worker_([this] { Run(); }) {}

FileWorkQueue::~FileWorkQueue() {
    // Revoked before the worker drains the remaining items: completions posted from here on, and
    // those still waiting in the dispatcher, refer to the state by plain reference and must not
    // run once it is gone.
    poster_.Revoke();
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    worker_.join();
}

Connection FileWorkQueue::Enqueue(std::function<bool()> work, std::function<void(bool)> onDone) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(state_->mutex);
        id = ++state_->nextId;
        state_->items.push_back({id, std::move(work), std::move(onDone)});
    }
    state_->wake.notify_one();
    // The ticket refers to the state weakly, so one kept past the queue's end does not keep the
    // state alive.
    return Connection(std::weak_ptr<void>(state_), &State::Cancel, id);
}

void FileWorkQueue::WaitIdle() {
    std::unique_lock lock(state_->mutex);
    // Both conditions are needed, since the running item has already left the list.
    state_->idle.wait(lock, [this] { return state_->items.empty() && !state_->running; });
}

std::size_t FileWorkQueue::Pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->items.size() + (state_->running ? 1 : 0);
}

void FileWorkQueue::Run() {
    State& state = *state_;
    for (;;) {
        State::Item item;
        {
            std::unique_lock lock(state.mutex);
            // Stopping alone does not end the loop: the worker returns only when the list is empty
            // as well, so items queued before the end still run.
            state.wake.wait(lock, [&state] { return state.stopping || !state.items.empty(); });
            if (state.items.empty()) return;  // stopping, and nothing left
            item = std::move(state.items.front());
            state.items.erase(state.items.begin());
            state.running = true;
            state.runningId = item.id;
            state.runningCancelled = false;
        }
        bool ok = false;
        try {
            ok = item.work();
        } catch (const std::exception& e) {
            Log::Error("[FileWorkQueue] A work item failed: {}", e.what());
        } catch (...) {
            Log::Error("[FileWorkQueue] A work item failed");
        }
        item.work = nullptr;  // what it holds goes on this thread, before the main thread hears
        {
            std::lock_guard lock(state.mutex);
            if (item.onDone && !state.runningCancelled) {
                // Stored before running is cleared, under one lock, so a ticket disposed at any
                // moment finds its item either running or in this list. It also means WaitIdle
                // returns only after the completion is posted.
                state.done.push_back({item.id, ok, std::move(item.onDone)});
                poster_.Post([&state, id = item.id] { state.Deliver(id); });
            }
            state.running = false;
            state.runningId = 0;
        }
        state.idle.notify_all();
    }
}

bool Throttle::Step() {
    if (cancelled_.load()) return false;
    const auto now = Clock::now();
    // With a 10 ms slice and a 100 ms pause, a call 9 ms into the slice returns at once, and one
    // at 12 ms waits up to 100 ms. The slice is only checked here, so its real length depends on
    // how often the job calls.
    if (now - since_ <= slice_) return true;
    {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, pause_, [this] { return cancelled_.load(); });
    }
    // Taken after the wait, so the pause does not count as work in the next slice.
    since_ = Clock::now();
    return !cancelled_.load();
}

void Throttle::Restart() {
    cancelled_.store(false);
    since_ = Clock::now();
}

void Throttle::Cancel() {
    {
        // The flag is set under the mutex so that it cannot change between Step's test of it and
        // the start of its wait, where the notification would be lost and the pause run its full
        // length.
        std::lock_guard lock(mutex_);
        cancelled_.store(true);
    }
    wake_.notify_all();
}

ThrottledThread::ThrottledThread(Dispatcher& dispatcher, std::function<void(Throttle&, const GuardedPoster&)> job,
                                 std::chrono::microseconds slice, std::chrono::microseconds pause)
    : poster_(dispatcher), throttle_(slice, pause) {
    thread_ = std::thread([this, job = std::move(job)] {
        // The first slice counts from when the thread really runs, not from the construction of
        // the throttle.
        throttle_.since_ = Throttle::Clock::now();
        job(throttle_, poster_);
    });
}

void ThrottledThread::Dispose() {
    if (!thread_.joinable()) return;
    // Revoked before the job is cancelled and joined, so whatever it posts while winding down is
    // dropped too.
    poster_.Revoke();
    throttle_.Cancel();
    thread_.join();
}

ThrottledWorker::ThrottledWorker(std::chrono::microseconds slice, std::chrono::microseconds pause)
    : throttle_(slice, pause), thread_([this] { Run(); }) {}

ThrottledWorker::~ThrottledWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // A job held but not started needs no cancelling, because Run tests stopping_ before
        // taking it.
        if (running_) throttle_.Cancel();
    }
    wake_.notify_all();
    thread_.join();
}

bool ThrottledWorker::Start(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (held_) return false;
        job_ = std::move(job);
        held_ = true;
    }
    wake_.notify_one();
    return true;
}

void ThrottledWorker::Cancel() {
    std::unique_lock lock(mutex_);
    if (!held_) return;
    if (!running_) {
        job_ = nullptr;
        held_ = false;
        return;
    }
    throttle_.Cancel();
    // Waits for held_ to clear, which happens only after the job has returned; a job must
    // therefore not call this on its own worker, as it would wait for itself.
    idle_.wait(lock, [this] { return !held_; });
}

bool ThrottledWorker::Busy() const {
    std::lock_guard lock(mutex_);
    return held_;
}

void ThrottledWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || (held_ && !running_); });
            if (stopping_) return;
            job = std::move(job_);
            job_ = nullptr;
            running_ = true;
            // Done under the same lock that sets running_. Cancel thus sees either a job not
            // started, which it drops, or one whose throttle is already reset, so its request
            // cannot be wiped out by the restart.
            throttle_.Restart();
        }
        try {
            job(throttle_);
        } catch (const std::exception& e) {
            Log::Error("[ThrottledWorker] A job failed: {}", e.what());
        } catch (...) {
            Log::Error("[ThrottledWorker] A job failed");
        }
        // Releases what the job captured before held_ clears, so it is gone by the time a waiting
        // Cancel returns.
        job = nullptr;
        {
            std::lock_guard lock(mutex_);
            running_ = false;
            held_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace terrarch::engine::app
