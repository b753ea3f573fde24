// Room for a list refilled each time from something that grows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace terrarch::engine::app {

/// Room for at least `count` elements in `list`, at least doubling what it had: a list cleared and refilled
/// from a set that grows by one now and then keeps its room instead of moving at each growth, as a plain
/// reserve of the exact count does.
template <typename T, typename A>
void ReserveDoubling(std::vector<T, A>& list, std::size_t count) {
    if (count > list.capacity()) list.reserve(std::max(count, list.capacity() * 2));
}

}  // namespace terrarch::engine::app
