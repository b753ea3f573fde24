// Main-thread dispatch: work posted from any thread runs on the main thread at a fixed point of the frame.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace terrarch::engine::app {

class Dispatcher {
public:
    Dispatcher() : mainThread_(std::this_thread::get_id()) {}

    /// Queues work; callable from any thread. Runs in posting order at the next drain.
    void Post(std::function<void()> work);
    /// Runs everything queued so far, on the calling (main) thread. Work posted while draining runs next time.
    void Drain();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    std::size_t Pending() const;

private:
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> spare_;  // the last drained batch, emptied: its room takes the next posts
};

}  // namespace terrarch::engine::app
