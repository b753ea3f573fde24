// ArrayComparer: content equality of arrays, for comparing saved per-tile states element by element.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

namespace terrarch::core {

/// Equal when lengths and elements match. The hash is the array object's identity, so this serves
/// pairwise comparison only, never as the comparer of a hash container.
template <typename T>
struct ArrayComparer {
    bool Equals(std::span<const T> x, std::span<const T> y) const { return std::ranges::equal(x, y); }
    template <typename Array>
    std::size_t GetHashCode(const Array& array) const {
        return std::hash<const void*>{}(static_cast<const void*>(&array));
    }
};

}  // namespace terrarch::core
