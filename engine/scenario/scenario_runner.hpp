// The scenario runner: one scenario on its own virtual-clock frame loop, with set-up, tear-down, a time
// limit in virtual time, and a failure report with the run's log and picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scenario/scenario.hpp"

namespace terrarch::engine::scenario {

struct RunOptions {
    static constexpr std::int64_t kDefaultLimitMs = 1000000;
    std::string testName;                 // names the failure files
    std::filesystem::path failureFolder;  // empty: no failure files
};

struct ScenarioResult {
    bool passed = false;
    std::string message;      // the failure: a timed-out wait, an assertion, an error of the game
    std::int64_t frames = 0;  // frames run
    double virtualSeconds = 0;
    float timeScale = 1;  // at the end of the routine (before tear-down)
    std::int64_t wallMs = 0;
};

/// Runs `info` once. Fails on an error out of set-up, the routine (at any depth) or a frame phase, on
/// an Exception-level log line, and when the limit of virtual time is reached first. On a failure,
/// writes `<testName>.log` (every log line of the run) and `<testName>.png` (through the fixture) to
/// the failure folder before tear-down.
ScenarioResult RunScenario(const ScenarioInfo& info, const RunOptions& options);

/// The runner's one-line account of a run: name, frames, virtual seconds, wall milliseconds.
std::string Describe(const ScenarioResult& result);

/// `text` with every character outside [A-Za-z0-9_] replaced by '_'.
std::string SanitizeName(const std::string& text);

}  // namespace terrarch::engine::scenario
