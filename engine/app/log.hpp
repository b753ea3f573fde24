// Log lines of five kinds (debug, info, warning, error, exception; assertions too) sent to replaceable sinks.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/app/connection.hpp"

namespace terrarch::engine::app {

/// Debug lines are for developers reading a local log: below the default standard-error level, and never
/// forwarded by the remote log.
enum class LogLevel { Debug, Info, Warning, Error, Assert, Exception };

/// Name of a level as printed ("Info", "Warning", ...).
std::string_view LogLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Process-wide log. Thread-safe. Until a sink is added, lines go to standard error.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Assert(std::string_view message) { Write(LogLevel::Assert, message); }
    static void Exception(const std::exception& e) { Write(LogLevel::Exception, e.what()); }

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    /// Adds a sink; while any sink is connected the standard-error sink is silent.
    [[nodiscard]] static Connection AddSink(LogSink sink);
    /// Adds an observer: it hears every line and, unlike a sink, leaves the other outputs as they are.
    [[nodiscard]] static Connection AddObserver(LogSink observer);
    /// Minimum level that reaches standard error when no sink is connected (default Info).
    static void SetStderrLevel(LogLevel level);
};

}  // namespace terrarch::engine::app
