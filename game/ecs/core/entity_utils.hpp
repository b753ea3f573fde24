// EntityEqualityComparer, which keys maps and sets of one context's entities by creation index, and
// Slice, a window over the first elements of an array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace terrarch::ecs::core {

/// Two entities are equal when their creation indices are; the hash is the creation index.
template <typename TEntity>
struct EntityEqualityComparer {
    static const EntityEqualityComparer Instance;
    bool operator()(const TEntity* x, const TEntity* y) const {
        return x->CreationIndex() == y->CreationIndex();
    }
    std::size_t operator()(const TEntity* entity) const {
        return static_cast<std::size_t>(entity->CreationIndex());
    }
};
template <typename TEntity>
const EntityEqualityComparer<TEntity> EntityEqualityComparer<TEntity>::Instance{};

/// The first `Lenght` elements of an array are meaningful. The indexer does not check against the
/// count: readers loop below it.
template <typename T>
struct Slice {
    Slice(T* array, std::int32_t length) : _array(array), Lenght(length) {}
    T& operator[](std::int32_t index) const { return _array[index]; }

    T* _array;
    std::int32_t Lenght;
};

}  // namespace terrarch::ecs::core
