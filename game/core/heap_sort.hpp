// In-place heap sorts of any indexed list with a three-way comparer; they allocate nothing.
#pragma once

#include <cstddef>
#include <utility>

namespace terrarch::core {

/// The element type's own order as a three-way comparer: negative, zero or positive.
struct DefaultComparer {
    template <typename T>
    int operator()(const T& a, const T& b) const {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
};

namespace HeapSortExtensions {

namespace detail {

// Sifts the element at i down within the first m elements; `better(child, other)` is strict.
template <typename List, typename Better>
void SiftDown(List& list, std::size_t m, std::size_t i, Better better) {
    while (true) {
        std::size_t best = i;
        const std::size_t l = 2 * i + 1;
        const std::size_t r = 2 * i + 2;
        if (l < m && better(list[l], list[i])) best = l;
        if (r < m && better(list[r], list[best])) best = r;
        if (best == i) return;
        using std::swap;
        swap(list[i], list[best]);
        i = best;
    }
}

template <typename List, typename Better>
void HeapSort(List& list, Better better) {
    const std::size_t n = list.size();
    if (n > 1) {
        for (std::size_t i = n / 2; i-- > 0;)
            SiftDown(list, n, i, better);
    }
    for (std::size_t i = n; i-- > 0;) {
        using std::swap;
        swap(list[0], list[i]);
        SiftDown(list, i, 0, better);
    }
}

}  // namespace detail

/// Sorts `list` in descending order of `comparer` (greatest first); not stable.
template <typename List, typename Comparer>
void MaxHeapSort(List& list, Comparer comparer) {
    detail::HeapSort(list, [&](const auto& child, const auto& other) { return comparer(child, other) < 0; });
}

/// Sorts `list` in ascending order of `comparer` (least first); not stable.
template <typename List, typename Comparer>
void MinHeapSort(List& list, Comparer comparer) {
    detail::HeapSort(list, [&](const auto& child, const auto& other) { return comparer(child, other) > 0; });
}

/// Descending by the element type's own order.
template <typename List>
void MaxHeapSort(List& list) {
    MaxHeapSort(list, DefaultComparer{});
}

/// Ascending by the element type's own order.
template <typename List>
void MinHeapSort(List& list) {
    MinHeapSort(list, DefaultComparer{});
}

}  // namespace HeapSortExtensions

}  // namespace terrarch::core
