// The type-erased observer list and subject state, built once for every stream type.
#include "engine/rx/observer_list.hpp"

#include <algorithm>

#include "engine/rx/subject.hpp"

namespace terrarch::engine::rx::detail {

std::uint64_t ObserverListBase::Add(std::shared_ptr<void> observer) {
    const std::uint64_t id = ++nextId_;
    entries_.push_back({id, std::move(observer)});
    return id;
}

// Blanks the entry instead of erasing it, because a notification pass may be walking the list; the
// outermost pass compacts when it ends. An id that is already gone changes nothing.
void ObserverListBase::Remove(std::uint64_t id) {
    for (auto& e : entries_) {
        if (e.id == id) e.observer = nullptr;
    }
    if (depth_ == 0) Compact();
}

std::vector<std::shared_ptr<void>> ObserverListBase::TakeAll() {
    std::vector<std::shared_ptr<void>> taken;
    for (auto& e : entries_) {
        if (e.observer) taken.push_back(std::move(e.observer));
        e.observer = nullptr;
    }
    if (depth_ == 0) Compact();
    return taken;
}

// Entries blanked during a pass may still be in the list, so its size alone cannot tell.
bool ObserverListBase::Empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const Entry& e) { return e.observer != nullptr; });
}

Disposable ObserverListBase::Subscription(const std::shared_ptr<void>& owner, ObserverListBase& list,
                                          std::uint64_t id) {
    // The aliasing pointer carries the address of `list` but shares the ownership of `owner`, so
    // the weak pointer expires with the owner. `list` must therefore live inside `owner`.
    return Disposable(std::weak_ptr<void>(std::shared_ptr<void>(owner, &list)), &ObserverListBase::Detach,
                      id);
}

void ObserverListBase::Detach(void* list, std::uint64_t id) {
    static_cast<ObserverListBase*>(list)->Remove(id);
}

void ObserverListBase::EndNotifying() {
    if (--depth_ == 0) Compact();
}

void ObserverListBase::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.observer == nullptr; });
}

void SubjectCore::Fail(std::exception_ptr failure, void (*notify)(void*, std::exception_ptr)) {
    if (stopped || disposed) return;
    // Set before anyone is notified: a handler that fails or completes the subject again has no
    // effect, and one that subscribes is told of the end at once.
    stopped = true;
    error = failure;
    for (auto& o : observers.TakeAll())
        notify(o.get(), failure);
}

void SubjectCore::Complete(void (*notify)(void*)) {
    if (stopped || disposed) return;
    stopped = true;
    for (auto& o : observers.TakeAll())
        notify(o.get());
}

// Observers are released without any notification.
void SubjectCore::DropAll() {
    disposed = true;
    observers.TakeAll();
}

Disposable SubjectCore::Subscribe(std::shared_ptr<void> observer, void (*fail)(void*, std::exception_ptr),
                                  void (*complete)(void*)) {
    if (disposed) return {};
    if (stopped) {
        // Only Fail stores an error, so a stopped subject without one has completed.
        if (error) {
            fail(observer.get(), error);
        } else {
            complete(observer.get());
        }
        return {};
    }
    const auto id = observers.Add(std::move(observer));
    // Needs this core to be owned by a shared_ptr.
    return ObserverListBase::Subscription(shared_from_this(), observers, id);
}

}  // namespace terrarch::engine::rx::detail
