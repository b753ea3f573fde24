// Composite disposable.
#include "engine/rx/disposable.hpp"

#include <utility>

namespace terrarch::engine::rx {

void CompositeDisposable::Add(Disposable handle) {
    if (disposed_) {
        handle.Dispose();
        return;
    }
    items_.push_back(std::move(handle));
}

void CompositeDisposable::Clear() {
    // swap first: a disposal may add to or clear this composite again
    std::vector<Disposable> items;
    items.swap(items_);
    for (auto& item : items)
        item.Dispose();
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

}  // namespace terrarch::engine::rx
