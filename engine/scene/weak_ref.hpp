// A pointer to a scene object or component that reads as null once its target is destroyed.
#pragma once

#include <memory>

namespace terrarch::engine::scene {

/// Holds `T*` beside the target's life token; Get() is nullptr after the target is destroyed.
template <typename T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* target) : target_(target), life_(target ? target->LifeToken() : std::weak_ptr<const void>{}) {}
    WeakRef(T& target) : WeakRef(&target) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WeakRef(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace terrarch::engine::scene
