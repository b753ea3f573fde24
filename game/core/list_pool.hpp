// ListPool: process-wide pools of short-lived lists, lent out through handles that give the list back
// when disposed. In steady state no list is allocated.
#pragma once

#include <utility>
#include <vector>

#include "engine/app/assert.hpp"
#include "game/core/memory_pool.hpp"

namespace terrarch::core {

/// One pool of lists per element type T, alive for the whole process. Main thread only.
template <typename T>
class ListPool {
public:
    /// The handle on one lent list. Move-only; gives the list back when disposed or destroyed.
    class Reusable {
    public:
        Reusable() = default;
        Reusable(const Reusable&) = delete;
        Reusable& operator=(const Reusable&) = delete;
        Reusable(Reusable&& other) noexcept
            : pool_(std::exchange(other.pool_, nullptr)), list_(std::exchange(other.list_, nullptr)) {}
        Reusable& operator=(Reusable&& other) noexcept {
            if (this != &other) {
                if (list_ != nullptr) Dispose();
                pool_ = std::exchange(other.pool_, nullptr);
                list_ = std::exchange(other.list_, nullptr);
            }
            return *this;
        }
        ~Reusable() {
            if (list_ != nullptr) Dispose();
        }

        /// The lent list; only valid while the handle holds it.
        std::vector<T>& List() {
            TERRARCH_ASSERT(list_ != nullptr, "[ListPool] List used after its handle was disposed");
            return *list_;
        }
        std::vector<T>* operator->() { return &List(); }
        std::vector<T>& operator*() { return List(); }
        /// False once the handle is disposed.
        bool HasList() const { return list_ != nullptr; }

        /// Clears the list and gives it back; disposing twice is a caller error.
        void Dispose() {
            TERRARCH_ASSERT(list_ != nullptr, "[ListPool] Handle disposed twice");
            if (list_ == nullptr) return;
            pool_->Release(*this);
            list_ = nullptr;
        }

    private:
        friend class ListPool;
        Reusable(ListPool* pool, std::vector<T>* list) : pool_(pool), list_(list) {}

        ListPool* pool_ = nullptr;
        std::vector<T>* list_ = nullptr;
    };

    /// The pool of element type T, created on first use.
    static ListPool& Instance() {
        static ListPool pool;
        return pool;
    }

    /// A handle on an empty list (which may keep capacity from earlier use); the last returned list first.
    [[nodiscard]] Reusable Obtain() { return Reusable(this, lists_.Spawn()); }

private:
    ListPool() : lists_(StaticPool<std::vector<T>>::Instance()) {}

    void Release(Reusable& reusable) {
        reusable.list_->clear();
        lists_.Despawn(reusable.list_);
    }

    StaticPool<std::vector<T>>& lists_;
};

/// The handle type that pooled-list queries return.
template <typename T>
using IReusable = typename ListPool<T>::Reusable;

}  // namespace terrarch::core
