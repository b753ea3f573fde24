// The analytics facade: a wrapper that fails is logged and skipped, so the others still get the event.
#include "game/platform/analytics.hpp"

#include <algorithm>
#include <exception>

#include "engine/app/log.hpp"

namespace terrarch::platform {

namespace {

// Hands each event to every registered wrapper through one process-wide list. Constructing a
// facade appends its wrappers to the list and destroying it takes them out again, while the static
// Event calls only read the list. The list is created on first use, so an event sent before any
// facade exists simply reaches nobody.
std::vector<IAnalyticWrapper*>& Wrappers() {
    static std::vector<IAnalyticWrapper*> wrappers;
    return wrappers;
}

template <typename F>
void ForEachWrapper(const std::string& key, F&& send) {
    // a copy: a wrapper's failure handler could register another facade meanwhile
    const std::vector<IAnalyticWrapper*> wrappers = Wrappers();
    for (IAnalyticWrapper* wrapper : wrappers) {
        try {
            send(*wrapper);
        } catch (const std::exception& e) {
            engine::app::Log::Error("[Analytics] A wrapper failed on event {}: {}", key, e.what());
        }
    }
}

}  // namespace

Analytics::Analytics(std::vector<IAnalyticWrapper*> wrappers) : registered_(std::move(wrappers)) {
    auto& all = Wrappers();
    all.insert(all.end(), registered_.begin(), registered_.end());
}

Analytics::~Analytics() {
    auto& all = Wrappers();
    // Removes one entry per registration. If two facades registered the same wrapper, destroying
    // one leaves the other's entry in place.
    for (IAnalyticWrapper* wrapper : registered_) {
        const auto it = std::find(all.begin(), all.end(), wrapper);
        if (it != all.end()) all.erase(it);
    }
}

void Analytics::Event(const std::string& key) {
    ForEachWrapper(key, [&key](IAnalyticWrapper& wrapper) { wrapper.Event(key); });
}

void Analytics::Event(const std::string& key, const std::string& parameter) {
    // The explicit type selects the overload with parameters, so wrappers receive this as an
    // ordinary parameter event.
    Event(key, AnalyticsParameters{{parameter, std::string()}});
}

void Analytics::Event(const std::string& key, const AnalyticsParameters& parameters) {
    ForEachWrapper(key, [&key, &parameters](IAnalyticWrapper& wrapper) { wrapper.Event(key, parameters); });
}

// This is the live list, not a snapshot: it changes as facades are made and destroyed.
const std::vector<IAnalyticWrapper*>& Analytics::AnalyticWrappers() {
    return Wrappers();
}

}  // namespace terrarch::platform
