// The file-work queue and the throttled thread.
#include "engine/app/work_threads.hpp"

#include <exception>

#include "engine/app/log.hpp"

namespace terrarch::engine::app {

void GuardedPoster::Post(std::function<void()> work) const {
    dispatcher_->Post([alive = alive_, work = std::move(work)] {
        if (alive->load()) work();
    });
}

FileWorkQueue::FileWorkQueue(Dispatcher& dispatcher) : poster_(dispatcher), worker_([this] { Run(); }) {}

FileWorkQueue::~FileWorkQueue() {
    poster_.Revoke();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

Connection FileWorkQueue::Enqueue(std::function<bool()> work, std::function<void(bool)> onDone) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(mutex_);
        items_.push_back({std::move(work), std::move(onDone), cancelled});
    }
    wake_.notify_one();
    return Connection([cancelled] { cancelled->store(true); });
}

void FileWorkQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return items_.empty() && !running_; });
}

std::size_t FileWorkQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size() + (running_ ? 1 : 0);
}

void FileWorkQueue::Run() {
    for (;;) {
        Item item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
            if (items_.empty()) return;  // stopping, and nothing left
            item = std::move(items_.front());
            items_.pop_front();
            running_ = true;
        }
        if (!item.cancelled->load()) {
            bool ok = false;
            try {
                ok = item.work();
            } catch (const std::exception& e) {
                Log::Error("[FileWorkQueue] A work item failed: {}", e.what());
            } catch (...) {
                Log::Error("[FileWorkQueue] A work item failed");
            }
            if (item.onDone) {
                poster_.Post([cancelled = item.cancelled, onDone = std::move(item.onDone), ok] {
                    if (!cancelled->load()) onDone(ok);
                });
            }
        }
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        idle_.notify_all();
    }
}

bool Throttle::Step() {
    if (cancelled_.load()) return false;
    const auto now = Clock::now();
    if (now - since_ <= slice_) return true;
    {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, pause_, [this] { return cancelled_.load(); });
    }
    since_ = Clock::now();
    return !cancelled_.load();
}

void Throttle::Cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_.store(true);
    }
    wake_.notify_all();
}

ThrottledThread::ThrottledThread(Dispatcher& dispatcher, std::function<void(Throttle&, const GuardedPoster&)> job,
                                 std::chrono::microseconds slice, std::chrono::microseconds pause)
    : poster_(dispatcher), throttle_(slice, pause) {
    thread_ = std::thread([this, job = std::move(job)] {
        throttle_.since_ = Throttle::Clock::now();
        job(throttle_, poster_);
    });
}

void ThrottledThread::Dispose() {
    if (!thread_.joinable()) return;
    poster_.Revoke();
    throttle_.Cancel();
    thread_.join();
}

}  // namespace terrarch::engine::app
