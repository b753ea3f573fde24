// Growing the plain storage arrays of the array-backed containers (stacks, storage lists).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace terrarch::core {

/// Replaces `storage` by a value-initialised array of `length` slots whose first `keep` slots hold the
/// old elements, moved.
template <typename T>
void GrowStorage(std::unique_ptr<T[]>& storage, std::int32_t keep, std::int32_t length) {
    auto grown = std::make_unique<T[]>(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < keep; ++i) grown[i] = std::move(storage[i]);
    storage = std::move(grown);
}

}  // namespace terrarch::core
