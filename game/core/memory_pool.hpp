// Object pools: the IPool contract, the pool base with its hooks, and pools of plain objects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/app/assert.hpp"
#include "game/core/quicker_stack.hpp"

namespace terrarch::core {

/// What every pool offers: hand an object out, take it back.
template <typename T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Spawn() = 0;
    virtual void Despawn(T item) = 0;
};

/// A pooled object that wants to know when it is handed out.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
};

/// A pooled object that can give itself back: `despawn` returns this very object to its pool.
class IDespawnable {
public:
    virtual ~IDespawnable() = default;
    virtual void SetDespawn(std::function<void()> despawn) = 0;
};

/// Pool base: free objects wait on a stack, the most recently despawned comes out first.
/// T is what is handed out, usually a pointer to an object owned elsewhere (see SimpleMemoryPool).
/// Each spawned object must be despawned exactly once; a second despawn is caught in debug builds.
/// IPool is a virtual base, so that a concrete pool can also serve its own pool interface (itself an
/// IPool) with these Spawn and Despawn.
template <typename T>
class AQuickerMemoryPool : public virtual IPool<T> {
public:
    static constexpr std::int32_t kDefaultCapacity = 10;

    AQuickerMemoryPool() : AQuickerMemoryPool(kDefaultCapacity) {}
    explicit AQuickerMemoryPool(std::int32_t capacity) : capacity_(capacity), pool_(capacity) {}

    /// Creates the capacity's worth of objects in advance.
    virtual void Initialize() {
        for (std::int32_t i = 0; i < capacity_; ++i)
            pool_.Push(InternalCreate());
    }

    /// A free object, or a new one when none is free.
    T Spawn() final {
        T item = pool_.Count() > 0 ? pool_.Pop() : InternalCreate();
        OnSpawned(item);
        return item;
    }

    /// Takes `item` back; it must have come from this pool and be spawned.
    void Despawn(T item) final {
        if constexpr (std::is_pointer_v<T>) {
            TERRARCH_ASSERT(!IsFree(item), "[AQuickerMemoryPool] Object despawned twice");
        }
        OnDespawned(item);
        // the free stack grows by four slots a push; a pool taking back thousands of objects (the records
        // of a world capture, the plant views) would copy its whole stack every fourth despawn
        if (pool_.Count() == pool_.StorageLength())
            pool_.Reserve(pool_.StorageLength() * 2 + QuickerStack<T>::kGrowth);
        pool_.Push(std::move(item));
    }

    /// Does nothing: free objects stay where they are.
    virtual void Dispose() {}

    /// Number of free objects.
    std::int32_t FreeCount() const { return pool_.Count(); }

protected:
    virtual void OnSpawned(T& /*item*/) {}
    virtual void OnCreated(T& /*item*/) {}
    virtual void OnDespawned(T& /*item*/) {}
    /// Makes one new object.
    virtual T AllocNew() = 0;

private:
    T InternalCreate() {
        T item = AllocNew();
        OnCreated(item);
        return item;
    }

    bool IsFree(const T& item) const {
        for (std::int32_t i = 0; i < pool_.Count(); ++i) {
            if (pool_[i] == item) return true;
        }
        return false;
    }

    std::int32_t capacity_;
    QuickerStack<T> pool_;
};

/// Pool of plain default-constructed objects. It owns every object it ever made (they live as long as
/// the pool) and hands out pointers to them.
template <typename T>
class SimpleMemoryPool : public AQuickerMemoryPool<T*> {
public:
    using AQuickerMemoryPool<T*>::AQuickerMemoryPool;

protected:
    T* AllocNew() override { return owned_.emplace_back(std::make_unique<T>()).get(); }

private:
    std::vector<std::unique_ptr<T>> owned_;
};

/// One process-wide pool per T, never initialized: it fills up as objects come back.
template <typename T>
class StaticPool : public SimpleMemoryPool<T> {
public:
    /// The pool of T, created on first use with room for 10 free objects.
    static StaticPool& Instance() {
        static StaticPool pool;
        return pool;
    }

private:
    StaticPool() = default;
};

}  // namespace terrarch::core
