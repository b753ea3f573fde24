// In-place heap sorts of any indexed list with a three-way comparer; they allocate nothing.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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

/// A whole number per float that orders as the floats do, a NaN below every number (and equal to another
/// NaN), -0 equal to +0: weights sorted by it sort as the floats would, and a broken weight formula sinks
/// to the end instead of breaking a heap's order. A float's bits read as an integer keep the order of the
/// non-negative floats and reverse that of the negative ones, whose lower 31 bits are flipped to turn it
/// back. No number's key is the lowest whole number (-infinity's is above it), which is left to the NaNs.
inline std::int32_t FloatSortKey(float value) {
    if (std::isnan(value)) return std::numeric_limits<std::int32_t>::min();
    if (value == 0.0f) return 0;
    const auto bits = std::bit_cast<std::int32_t>(value);
    return bits >= 0 ? bits : bits ^ std::numeric_limits<std::int32_t>::max();
}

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

// The heap sort's two phases over n entries: `sift(m, i)` sifts entry i down within the first m, and
// `toEnd(i)` swaps the first entry with entry i.
template <typename Sift, typename ToEnd>
void HeapSortPhases(std::size_t n, Sift sift, ToEnd toEnd) {
    if (n > 1) {
        for (std::size_t i = n / 2; i-- > 0;)
            sift(n, i);
    }
    for (std::size_t i = n; i-- > 0;) {
        toEnd(i);
        sift(i, 0);
    }
}

template <typename List, typename Better>
void HeapSort(List& list, Better better) {
    HeapSortPhases(
        list.size(), [&](std::size_t m, std::size_t i) { SiftDown(list, m, i, better); },
        [&](std::size_t i) {
            using std::swap;
            swap(list[0], list[i]);
        });
}

}  // namespace detail

/// The end of a sift-down in the min-heap list[0, m) by the strict order `lighter`, done bottom-up: the
/// hole at `hole` (reached from `top` down the path of lighter children) runs on down that path, the left
/// child on a tie, to its end, then climbs back, never above `top`, while its parent is not lighter than
/// `moving`, which takes the hole. The entries end where sifting `moving` down from `top` leaves them (a
/// child replacing it only when strictly lighter, the left one on a tie), since the path's keys only grow
/// downwards; the descent picks each child by arithmetic, not by a jump the processor must guess.
template <typename T, typename Lighter>
void SiftDownBottomUp(T* list, std::size_t m, std::size_t top, std::size_t hole, const T& moving,
                      Lighter lighter) {
    // two levels a step while all four grandchildren are there: the six reads are issued together, so
    // the walk waits on half as many reads one after another; the picks are the one-level walk's
    while (4 * hole + 6 < m) {
        const std::size_t l = 2 * hole + 1;
        const std::size_t right = lighter(list[l + 1], list[l]) ? 1 : 0;
        const std::size_t g = 2 * l + 1;
        const std::size_t firstPair = lighter(list[g + 1], list[g]) ? 1 : 0;
        const std::size_t secondPair = lighter(list[g + 3], list[g + 2]) ? 1 : 0;
        const std::size_t child = l + right;
        const std::size_t grandchild = 2 * child + 1 + (firstPair ^ ((firstPair ^ secondPair) & (0 - right)));
        list[hole] = list[child];
        list[child] = list[grandchild];
        hole = grandchild;
    }
    std::size_t left = 2 * hole + 1;
    while (left + 1 < m) {
        const std::size_t child = left + (lighter(list[left + 1], list[left]) ? 1 : 0);
        list[hole] = list[child];
        hole = child;
        left = 2 * hole + 1;
    }
    if (left < m) {  // a lone left child
        list[hole] = list[left];
        hole = left;
    }
    while (hole > top) {
        const std::size_t parent = (hole - 1) / 2;
        if (lighter(list[parent], moving)) break;
        list[hole] = list[parent];
        hole = parent;
    }
    list[hole] = moving;
}

/// MaxHeapSort's own moves over `n` entries cheap to copy, by the strict order `lighter` (the comparer's
/// "less than"), each sift done bottom-up: the same order, ties included, as MaxHeapSort gives.
template <typename T, typename Lighter>
void MaxHeapSortBottomUp(T* list, std::size_t n, Lighter lighter) {
    detail::HeapSortPhases(
        n,
        [&](std::size_t m, std::size_t i) {
            const T moving = list[i];
            SiftDownBottomUp(list, m, i, i, moving, lighter);
        },
        [&](std::size_t i) { std::swap(list[0], list[i]); });
}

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
