// Scenario marks: a fixture class with set-up and tear-down, its frame-spanning methods, their time limits
// and case lists, gathered in one process-wide list that a test program turns into its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/routine.hpp"

namespace terrarch::engine::app {
class FrameLoop;
}

namespace terrarch::engine::scenario {

/// The base of every scenario class. The runner makes one object per run: SetUp, the method's routine,
/// then TearDown, also after a failure.
class ScenarioFixture {
  public:
    virtual ~ScenarioFixture() = default;
    /// Runs before the routine on the run's own loop; an error fails the run (tear-down still runs).
    virtual void SetUp(app::FrameLoop& loop) { (void)loop; }
    virtual void TearDown() {}
    /// True while frames must follow the wall clock (work off the main thread is in flight).
    virtual bool PaceToWallTime() { return false; }
    /// Writes what the screen shows to `file` when a run failed, before tear-down; false when it cannot.
    virtual bool SavePicture(const std::filesystem::path& file) {
        (void)file;
        return false;
    }
};

/// One marked method, or one case of a marked method with a case list.
struct ScenarioInfo {
    std::string className;
    std::string methodName;
    std::optional<std::int64_t> limitMs;  // none: the runner's default
    std::string caseSource;               // "Source" or "ValueSources"; empty without cases
    std::string caseName;                 // the case's text form
    std::string label;                    // the group the scenario reports under
    std::function<std::unique_ptr<ScenarioFixture>()> make;
    std::function<Routine(ScenarioFixture&)> run;
};

/// Every scenario of the program, in registration order.
class ScenarioRegistry {
  public:
    static std::vector<ScenarioInfo>& All();
    static bool Add(ScenarioInfo info);
};

/// The text form of a case: its ToString(), or the value itself.
template <typename T>
std::string CaseName(const T& value) {
    if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return fmt::format("{}", value);
}

/// Registers `method` of `TClass`; `limitMs` 0 leaves the runner's default.
template <typename TClass>
bool RegisterScenario(const char* label, const char* className, const char* methodName,
                      Routine (TClass::*method)(), std::int64_t limitMs) {
    static_assert(std::is_base_of_v<ScenarioFixture, TClass>);
    return ScenarioRegistry::Add(
        {className, methodName, limitMs > 0 ? std::optional(limitMs) : std::nullopt, "", "", label,
         [] { return std::make_unique<TClass>(); },
         [method](ScenarioFixture& f) { return (static_cast<TClass&>(f).*method)(); }});
}

/// Registers one run of `method` per case of `cases` (the class's "Source" or "ValueSources" list).
template <typename TClass, typename TCase>
bool RegisterScenarioCases(const char* label, const char* className, const char* methodName,
                           Routine (TClass::*method)(TCase), std::int64_t limitMs, const char* source,
                           const std::vector<std::remove_cvref_t<TCase>>& cases) {
    static_assert(std::is_base_of_v<ScenarioFixture, TClass>);
    for (const auto& c : cases) {
        ScenarioRegistry::Add(
            {className, methodName, limitMs > 0 ? std::optional(limitMs) : std::nullopt, source, CaseName(c),
             label, [] { return std::make_unique<TClass>(); },
             [method, c](ScenarioFixture& f) { return (static_cast<TClass&>(f).*method)(c); }});
    }
    return true;
}

}  // namespace terrarch::engine::scenario

#define TERRARCH_SCENARIO_CAT2(a, b) a##b
#define TERRARCH_SCENARIO_CAT(a, b) TERRARCH_SCENARIO_CAT2(a, b)

/// Marks `Class::Method` (returning a Routine) as a scenario of group `label`, stopped after `limitMs`
/// of virtual time (0: the runner's default).
#define TERRARCH_SCENARIO(label, Class, Method, limitMs)                                              \
    [[maybe_unused]] static const bool TERRARCH_SCENARIO_CAT(terrarchScenario_, __LINE__) =           \
        ::terrarch::engine::scenario::RegisterScenario<Class>(label, #Class, #Method, &Class::Method, \
                                                              limitMs)

/// The same for a method taking one case, run once per member of the static list `Class::Source`.
#define TERRARCH_SCENARIO_CASES(label, Class, Method, limitMs, Source)                                     \
    [[maybe_unused]] static const bool TERRARCH_SCENARIO_CAT(terrarchScenario_, __LINE__) =                \
        ::terrarch::engine::scenario::RegisterScenarioCases<Class>(label, #Class, #Method, &Class::Method, \
                                                                   limitMs, #Source, Class::Source())
