// Main-thread dispatch queue.
#include "engine/app/dispatcher.hpp"

namespace terrarch::engine::app {

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void Dispatcher::Drain() {
    // the two lists trade places, so posting after a drain finds room again; a drain from inside a
    // work item finds no spare and takes a list of its own
    std::vector<std::function<void()>> batch = std::move(spare_);
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& work : batch) work();
    batch.clear();
    if (batch.capacity() > spare_.capacity()) spare_ = std::move(batch);
}

std::size_t Dispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace terrarch::engine::app
