// WhenAll: the zip of streams of one value each, as the slot screen waits for its reels and symbols.
#pragma once

#include <memory>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::engine::rx {

/// One Unit, then completion, once every source has emitted at least once; a source that completes
/// without a value leaves the result waiting for ever (as a zip does). No sources: one Unit at once.
inline Observable<Unit> WhenAll(std::vector<Observable<Unit>> sources) {
    return Create<Unit>([sources = std::move(sources)](const ObserverPtr<Unit>& observer) {
        if (sources.empty()) {
            observer->OnNext(Unit{});
            observer->OnCompleted();
            return Disposable{};
        }
        struct State {
            std::vector<bool> heard;
            std::size_t left = 0;
            bool done = false;
        };
        auto state = std::make_shared<State>();
        state->heard.assign(sources.size(), false);
        state->left = sources.size();
        auto subscriptions = std::make_shared<CompositeDisposable>();
        for (std::size_t i = 0; i < sources.size(); ++i) {
            Observable<Unit> source = sources[i];
            subscriptions->Add(source.Subscribe([state, observer, i](Unit) {
                if (state->done || state->heard[i]) return;
                state->heard[i] = true;
                if (--state->left > 0) return;
                state->done = true;
                observer->OnNext(Unit{});
                observer->OnCompleted();
            }));
        }
        return Disposable([subscriptions] { subscriptions->Dispose(); });
    });
}

}  // namespace terrarch::engine::rx
