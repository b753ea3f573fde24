// Process-wide log with replaceable sinks.
#include "engine/app/log.hpp"

#include <cstdio>
#include <mutex>
#include <vector>

namespace terrarch::engine::app {

namespace {

// One mutex guards both lists and the level; callbacks run while it is held, so a slow sink holds
// up the other threads that log.
struct LogState {
    std::recursive_mutex mutex;  // a sink may log in turn
    CallbackList<LogLevel, std::string_view> sinks;
    CallbackList<LogLevel, std::string_view> observers;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& Logging() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Assert: return "Assert";
        case LogLevel::Exception: return "Exception";
    }
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = Logging();
    std::lock_guard lock(s.mutex);
    // Observers hear the line first, whatever its level, and have no say in whether it goes to the
    // sinks or to standard error.
    if (!s.observers.Empty()) s.observers.Invoke(level, message);
    if (s.sinks.Empty()) {
        // Compares by the order of the enumerators, so a new level must be declared at its place
        // in severity.
        if (level >= s.stderrLevel) {
            // The message is printed by length because a string_view need not end in a null; the
            // level names are literals, so their data() does.
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), static_cast<int>(message.size()),
                         message.data());
        }
        return;
    }
    s.sinks.Invoke(level, message);
}

namespace {

Connection AddTo(CallbackList<LogLevel, std::string_view>& list, LogSink callback) {
    std::lock_guard lock(Logging().mutex);
    auto inner = list.Add(std::move(callback));
    // the inner connection must be disposed under the log's lock
    auto shared = std::make_shared<Connection>(std::move(inner));
    // Disposal may come from another thread while Write walks the list, hence the lock. The mutex
    // being recursive, a sink may also dispose a connection from within its own call.
    return Connection([shared] {
        std::lock_guard lock(Logging().mutex);
        shared->Dispose();
    });
}

}  // namespace

Connection Log::AddSink(LogSink sink) { return AddTo(Logging().sinks, std::move(sink)); }

Connection Log::AddObserver(LogSink observer) { return AddTo(Logging().observers, std::move(observer)); }

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(Logging().mutex);
    Logging().stderrLevel = level;
}

}  // namespace terrarch::engine::app
