// List helpers: circular visits from a random start, removal by swapping with the last element, duplicate
// search, three-way ordering by weight, and the weighted random choice over cumulative weights.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace terrarch::core {

/// An item of a list with cumulative weights: its own weight plus the weights of every item before it.
class ICacheWeighted {
public:
    virtual ~ICacheWeighted() = default;
    virtual std::int32_t MaxWeight() const = 0;
};

namespace ArrayExtensions {

/// Whether 0 ≤ index < the list's count.
template <typename List>
bool HasIndex(const List& list, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(list.size());
}

/// Visits every element once in circular order from `index` (in [0, count)), stopping early when
/// `nextFunc` returns false.
template <typename List, typename Next>
void ForEachFromRandomIndex(List& list, std::int32_t index, Next nextFunc) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!nextFunc(list[(static_cast<std::size_t>(index) + i) % count])) return;
    }
}

/// The first element in circular order from `index` that passes `filter`; nullptr when none does.
template <typename List, typename Filter>
auto FindFromRandomIndex(List& list, std::int32_t index, Filter filter) -> decltype(&list[0]) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& element = list[(static_cast<std::size_t>(index) + i) % count];
        if (filter(element)) return &element;
    }
    return nullptr;
}

/// Removes every element meeting `condition` by overwriting it with the last one; order is not kept.
/// Returns the number removed.
template <typename T, typename Condition>
std::int32_t RemoveWithSwap(std::vector<T>& list, Condition condition) {
    std::int32_t removed = 0;
    std::size_t i = 0;
    while (i < list.size()) {
        if (condition(list[i])) {
            if (i + 1 != list.size()) list[i] = std::move(list.back());
            list.pop_back();
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

/// Removes the first element meeting `condition` by overwriting it with the last one.
template <typename T, typename Condition>
bool RemoveWithSwapFirst(std::vector<T>& list, Condition condition) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (condition(list[i])) {
            if (i + 1 != list.size()) list[i] = std::move(list.back());
            list.pop_back();
            return true;
        }
    }
    return false;
}

template <typename List>
void SwapTwoElementsInCollection(List& list, std::size_t firstIndex, std::size_t secondIndex) {
    using std::swap;
    swap(list[firstIndex], list[secondIndex]);
}

/// The element at j of the first pair of distinct positions (i outer, j inner) with equal keys, or nullptr.
template <typename List, typename Getter>
auto HasDuplicates(List& list, Getter getter) -> decltype(&list[0]) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (i != j && getter(list[i]) == getter(list[j])) return &list[j];
        }
    }
    return nullptr;
}

/// Puts the elements of weight −1 first, then 0, then +1, in place (a three-way partition).
template <typename List, typename Weight>
void Sort(List& list, Weight getElementWeight) {
    const auto n = static_cast<std::int64_t>(list.size());
    if (n == 0) return;
    std::int64_t lo = 0;
    while (lo < n && getElementWeight(list[lo]) == -1)
        ++lo;
    if (lo == n) lo = 0;
    std::int64_t hi = n - 1;
    while (hi >= 0 && getElementWeight(list[hi]) == 1)
        --hi;
    if (hi < 0) hi = 0;
    std::int64_t mid = lo;
    using std::swap;
    while (mid <= hi) {
        const auto weight = getElementWeight(list[mid]);
        if (weight == 1) {
            swap(list[mid], list[hi]);
            --hi;
            continue;
        }
        if (weight == -1) {
            swap(list[mid], list[lo]);
            ++lo;
        }
        ++mid;
    }
}

}  // namespace ArrayExtensions

namespace ListExtensions {

/// Appends every item and returns the same list, so calls chain.
template <typename T, typename Range>
std::vector<T>& FluidAddRange(std::vector<T>& list, const Range& items) {
    list.insert(list.end(), std::begin(items), std::end(items));
    return list;
}

}  // namespace ListExtensions

namespace WeightedRandomExtension {

namespace detail {
template <typename Item>
std::int32_t MaxWeightOf(const Item& item) {
    if constexpr (requires { item->MaxWeight(); }) {
        return item->MaxWeight();
    } else {
        return item.MaxWeight();
    }
}
}  // namespace detail

/// Draws r = random.Range(last cumulative weight) and returns the index of the first item whose
/// cumulative weight is above r; the last index when none is. Items (or pointers to items) offer
/// MaxWeight(); `random` offers Range(int max) (uniform in [0, max), 0 when max is 0). The list must
/// not be empty.
template <typename Random, typename List>
std::int32_t GetWeightedRandomIndex(Random& randomProvider, const List& values) {
    const auto count = static_cast<std::int32_t>(values.size());
    if (count == 0) throw std::out_of_range("[WeightedRandomExtension] No item to choose from");
    const std::int32_t r = randomProvider.Range(detail::MaxWeightOf(values[count - 1]));
    for (std::int32_t i = 0; i < count; ++i) {
        if (detail::MaxWeightOf(values[i]) > r) return i;
    }
    return count - 1;
}

/// The item at GetWeightedRandomIndex.
template <typename Random, typename List>
const auto& GetWeightedRandom(Random& randomProvider, const List& values) {
    return values[GetWeightedRandomIndex(randomProvider, values)];
}

}  // namespace WeightedRandomExtension

}  // namespace terrarch::core
