// The scenario runner.
#include "engine/scenario/scenario_runner.hpp"

#include <chrono>
#include <cmath>
#include <exception>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"

namespace terrarch::engine::scenario {

// Keeps the process-wide list of scenarios and runs one of them on its own virtual-clock frame
// loop. A run starts the log observer first, then the loop, then the fixture; after set-up it
// steps the routine once, then alternates a frame with a step until the routine is done, something
// fails or the frame limit is reached. Failures go through one slot that keeps the first message,
// so later errors never hide the cause. Failure files are written before tear-down, while the
// fixture still has its state.
std::vector<ScenarioInfo>& ScenarioRegistry::All() {
    static std::vector<ScenarioInfo> all;
    return all;
}

bool ScenarioRegistry::Add(ScenarioInfo info) {
    // The list is a function-local static, so it is built on first use even when this runs during
    // static initialisation.
    All().push_back(std::move(info));
    return true;
}

std::string SanitizeName(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // Works byte by byte, so a two-byte UTF-8 letter becomes "__", and "a-b" and "a b" both
        // give "a_b".
        if (!keep) c = '_';
    }
    return out;
}

std::string Describe(const ScenarioResult& r) {
    return fmt::format("{} frames, {:.2f} virtual s, {} wall ms", r.frames, r.virtualSeconds, r.wallMs);
}

namespace {

/// The run's log: every line kept for the failure file, the first Exception-level line noted.
class RunLog {
  public:
    RunLog()
        : connection_(app::Log::AddObserver([this](app::LogLevel level, std::string_view line) {
              // Lines may come from other threads, so the list and the noted exception share one
              // lock.
              std::lock_guard lock(mutex_);
              lines_.push_back(fmt::format("[{}] {}", app::LogLevelName(level), line));
              if (level == app::LogLevel::Exception && !exception_) exception_ = std::string(line);
          })) {}
    std::optional<std::string> TakeException() {
        std::lock_guard lock(mutex_);
        // Empties the slot as it reads it, so one line is reported once and a later one can be
        // noted.
        return std::exchange(exception_, std::nullopt);
    }
    void Write(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        std::ofstream out(file);
        for (const auto& line : lines_)
            out << line << '\n';
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::optional<std::string> exception_;
    // Declared last: the callback uses the members above, so they must be built before it and
    // destroyed after it.
    app::Connection connection_;
};

std::string Message(std::exception_ptr error) {
    try {
        // Rethrowing is how the stored error's type is recovered; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of unknown type";
    }
}

}  // namespace

ScenarioResult RunScenario(const ScenarioInfo& info, const RunOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    ScenarioResult result;
    RunLog log;
    app::FrameLoop loop(app::ClockMode::Virtual);
    std::optional<std::string> failure;
    auto fail = [&](std::string message) {
        if (!failure) failure = std::move(message);
    };

    std::unique_ptr<ScenarioFixture> fixture = info.make();
    try {
        fixture->SetUp(loop);
    } catch (...) {
        fail(Message(std::current_exception()));
    }
    if (!failure) {
        const std::int64_t limitMs = info.limitMs.value_or(RunOptions::kDefaultLimitMs);
        // the limit counts virtual time: 60000 ms is 1,800 frames of 1/30 s
        const auto limitFrames = static_cast<std::int64_t>(
            std::llround(static_cast<double>(limitMs) / 1000.0 / app::FrameLoop::kVirtualFrameSeconds));
        try {
            RoutineStack stack(info.run(*fixture));
            // The routine runs up to its first wait before any frame, so one that never waits ends
            // with 0 frames.
            stack.Step(loop.GetClock());
            while (!stack.Done() && !failure) {
                if (auto line = log.TakeException()) {
                    fail(*line);
                    break;
                }
                // Checked after Done(), so a routine that finishes on the last allowed frame still
                // passes.
                if (result.frames >= limitFrames) {
                    fail(fmt::format("The scenario ran past its limit of {} ms", limitMs));
                    break;
                }
                const auto frameStart = std::chrono::steady_clock::now();
                const bool paced = fixture->PaceToWallTime();
                loop.RunFrame();
                ++result.frames;
                stack.Step(loop.GetClock());
                if (paced) {
                    // a save is written off the main thread: give it the frame's wall time
                    const auto budget = std::chrono::duration<double>(app::FrameLoop::kVirtualFrameSeconds);
                    const auto spent = std::chrono::steady_clock::now() - frameStart;
                    // A frame that took 10 ms of its 33 sleeps for about 23; a slower one does not
                    // sleep.
                    if (spent < budget) std::this_thread::sleep_for(budget - spent);
                }
            }
        } catch (...) {
            fail(Message(std::current_exception()));
        }
        // Catches a line logged during the last step, after which the loop does not look again.
        if (auto line = log.TakeException()) fail(*line);
    }
    result.virtualSeconds = loop.GetClock().UnscaledTime();
    result.timeScale = loop.GetClock().TimeScale();
    if (failure && !options.failureFolder.empty() && !options.testName.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.failureFolder, ec);
        const auto stem = options.failureFolder / SanitizeName(options.testName);
        try {
            fixture->SavePicture(stem.string() + ".png");
        } catch (const std::exception& e) {
            // Logged before the log is written, so this warning appears in the .log file too.
            app::Log::Warning("[ScenarioRunner] No picture of the failure: {}", e.what());
        }
        log.Write(stem.string() + ".log");
    }
    try {
        fixture->TearDown();
    } catch (...) {
        // An error here fails a run that had passed, but the failure files are already decided by
        // then.
        fail(Message(std::current_exception()));
    }
    // Released before the time is taken, so wallMs includes the fixture's destruction.
    fixture.reset();
    result.passed = !failure;
    if (failure) result.message = *failure;
    result.wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart)
            .count();
    return result;
}

}  // namespace terrarch::engine::scenario
