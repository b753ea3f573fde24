// Analytics: the one way out for every analytics event, handed to each registered wrapper in turn.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/di/inject.hpp"

namespace terrarch::platform {

/// A nested parameter map: text keys to text values, in insertion order.
using AnalyticsMap = std::vector<std::pair<std::string, std::string>>;
/// A parameter value: a text or a nested map (events nest one level at most).
using AnalyticsValue = std::variant<std::string, AnalyticsMap>;
/// An event's parameters, in insertion order (the order in which backends receive them).
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// One analytics backend.
class IAnalyticWrapper {
  public:
    virtual ~IAnalyticWrapper() = default;
    virtual void Event(const std::string& key) = 0;
    virtual void Event(const std::string& key, const AnalyticsParameters& parameters) = 0;
};

/// The process-wide facade. Constructing it (once, by the project container) registers the bound
/// wrappers; the static Event calls reach every registered wrapper in registration order.
class Analytics {
  public:
    using Inject = engine::di::Inject<std::vector<IAnalyticWrapper*>>;
    explicit Analytics(std::vector<IAnalyticWrapper*> wrappers);
    /// Unregisters the wrappers this instance registered: their owner (the container) outlives the
    /// facade only by its own disposal, and a wrapper must not be called after it is gone.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    static void Event(const std::string& key);
    /// The event with one parameter whose value is the empty text.
    static void Event(const std::string& key, const std::string& parameter);
    static void Event(const std::string& key, const AnalyticsParameters& parameters);
    static const std::vector<IAnalyticWrapper*>& AnalyticWrappers();

  private:
    std::vector<IAnalyticWrapper*> registered_;
};

}  // namespace terrarch::platform
