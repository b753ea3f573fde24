// JobData: input items and a result list shared by the workers of one split job.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace terrarch::core {

/// Workers read the inputs freely (they must not change meanwhile) and append results under a lock.
template <typename TData, typename TResult>
class JobData {
public:
    JobData(std::span<const TData> datas, std::vector<TResult>& results)
        : datas_(datas), results_(&results) {}

    /// Input `index`; throws std::out_of_range outside the inputs.
    const TData& Get(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= datas_.size()) {
            throw std::out_of_range("[JobData] Index out of range");
        }
        return datas_[static_cast<std::size_t>(index)];
    }
    /// Appends `result`; safe from several threads at once.
    void Put(TResult result) {
        const std::lock_guard lock(mutex_);
        results_->push_back(std::move(result));
    }
    std::vector<TResult>& GetResult() { return *results_; }

private:
    std::span<const TData> datas_;
    std::vector<TResult>* results_;
    std::mutex mutex_;
};

}  // namespace terrarch::core
