// ChangeStream: what a progression model uses to tell its store that it changed.
#pragma once

#include <utility>

#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::progression {

class ChangeStream {
  public:
    /// One Unit at once on subscription, then one per change. The stream must not outlive its owner.
    engine::rx::Observable<engine::rx::Unit> Observe() {
        return engine::rx::Create<engine::rx::Unit>(
            [this](const engine::rx::ObserverPtr<engine::rx::Unit>& o) {
                o->OnNext(engine::rx::Unit{});
                return changed_.Subscribe(o);
            });
    }
    void Publish() { changed_.OnNext(engine::rx::Unit{}); }
    /// Stores `value` and publishes, unless it equals what `field` holds.
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Publish();
    }

  private:
    engine::rx::Subject<engine::rx::Unit> changed_;
};

}  // namespace terrarch::progression
