// The standalone injector's shared instances and field lists, and the stopwatch.
#include "game/scenarios/harness/dependency_injector.hpp"

#include <algorithm>
#include <chrono>

#include "engine/app/log.hpp"

namespace terrarch::scenarios::harness {

// Holds the injector's shared state in function-local statics, built on first use: the instances
// by type, the order they were made in, and the collected field lists. Resolve and
// ReplaceComponent in the header fill them, and ClearCache empties all three together. The
// stopwatch at the end is separate and keeps one timing for the whole program.
std::unordered_map<std::type_index, DependencyInjector::Entry>& DependencyInjector::Components() {
    static std::unordered_map<std::type_index, Entry> components;
    return components;
}

// The map has no useful order, so this list gives ClearCache its disposal sequence.
std::vector<std::type_index>& DependencyInjector::Order() {
    static std::vector<std::type_index> order;
    return order;
}

std::unordered_map<std::type_index, std::vector<InjectField>>& DependencyInjector::CachedFields() {
    static std::unordered_map<std::type_index, std::vector<InjectField>> cached;
    return cached;
}

void DependencyInjector::ClearCache() {
    // taken out first: a Dispose that resolves again works on an empty cache
    auto components = std::move(Components());
    auto order = std::move(Order());
    // A moved-from container may still hold elements, so clearing is what guarantees the empty
    // start.
    Components().clear();
    Order().clear();
    CachedFields().clear();
    std::vector<engine::di::IDisposable*> disposed;  // one object may stand for several types
    for (const auto& key : order) {
        auto it = components.find(key);
        if (it == components.end() || !it->second.disposable) continue;
        engine::di::IDisposable* d = it->second.disposable;
        if (std::find(disposed.begin(), disposed.end(), d) != disposed.end()) continue;
        disposed.push_back(d);
        // The local map still owns its instances here, so one being disposed can still reach
        // another that was disposed earlier in the loop.
        d->Dispose();
    }
}

namespace {

struct Stopwatch {
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::duration elapsed{};
    bool running = false;
};

Stopwatch& TheStopwatch() {
    static Stopwatch stopwatch;
    return stopwatch;
}

}  // namespace

void StopwatchUtils::Start() {
    Stopwatch& s = TheStopwatch();
    s.elapsed = {};
    s.started = std::chrono::steady_clock::now();
    s.running = true;
}

void StopwatchUtils::Stop() {
    Stopwatch& s = TheStopwatch();
    // A second Stop without a Start adds nothing and logs the same time again.
    if (s.running) {
        s.elapsed += std::chrono::steady_clock::now() - s.started;
        s.running = false;
    }
    // Fractions are kept: 1,500,000 ns logs as 1.5.
    const double ms = std::chrono::duration<double, std::milli>(s.elapsed).count();
    engine::app::Log::Info("[{}] {}", "StopwatchUtils", ms);
}

}  // namespace terrarch::scenarios::harness
