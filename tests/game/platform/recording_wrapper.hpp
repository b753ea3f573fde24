// An analytics wrapper that keeps every event it receives, and one that always throws.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/platform/analytics.hpp"

namespace terrarch::platform::test {

struct RecordedEvent {
    std::string key;
    AnalyticsParameters parameters;
    bool hasParameters = false;
    bool operator==(const RecordedEvent&) const = default;
};

class RecordingWrapper final : public IAnalyticWrapper {
  public:
    std::vector<RecordedEvent> events;
    void Event(const std::string& key) override { events.push_back({key, {}, false}); }
    void Event(const std::string& key, const AnalyticsParameters& parameters) override {
        events.push_back({key, parameters, true});
    }
    /// The events of that key, in order.
    std::vector<AnalyticsParameters> Of(const std::string& key) const {
        std::vector<AnalyticsParameters> out;
        for (const auto& e : events)
            if (e.key == key) out.push_back(e.parameters);
        return out;
    }
};

class ThrowingWrapper final : public IAnalyticWrapper {
  public:
    int calls = 0;
    void Event(const std::string&) override { Fail(); }
    void Event(const std::string&, const AnalyticsParameters&) override { Fail(); }

  private:
    void Fail() {
        ++calls;
        throw std::runtime_error("backend down");
    }
};

}  // namespace terrarch::platform::test
