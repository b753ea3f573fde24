/*
 * Builds a table of strategy pointers indexed by kind, so that a lookup is one bounds check and
 * one read.
 */
#include "game/progression/services/era_task_strategy_library.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::progression::Impls {

EraTaskStrategyLibrary::EraTaskStrategyLibrary(const std::vector<IEraTaskStrategy*>& strategies) {
    if (strategies.empty())
        throw std::invalid_argument("[EraTaskStrategyLibrary] No era-task strategy is bound");
    std::size_t size = 0;
    // The largest kind sets the size: kinds 2 and 5 give six slots, with nullptr left in 0, 1, 3
    // and 4.
    for (IEraTaskStrategy* strategy : strategies)
        size = std::max(size, static_cast<std::size_t>(data::ToUnderlying(strategy->TaskStrategy())) + 1);
    _strategies.assign(size, nullptr);
    for (IEraTaskStrategy* strategy : strategies)
        _strategies[data::ToUnderlying(strategy->TaskStrategy())] = strategy;
}

IEraTaskStrategy* EraTaskStrategyLibrary::Get(data::EEraTaskStrategy taskStrategy) const {
    const auto index = static_cast<std::size_t>(data::ToUnderlying(taskStrategy));
    // The constructor refuses an empty list, so the size is at least 1 and the subtraction in the
    // message cannot wrap.
    if (index >= _strategies.size())
        throw std::out_of_range(
            fmt::format("[EraTaskStrategyLibrary] Index out of range: {} (strategies for 0 to {})", index,
                        _strategies.size() - 1));
    return _strategies[index];
}

}  // namespace terrarch::progression::Impls
