/*
 * Subscribes to the log and sets a shared flag on an exception-level line; lines of other levels
 * leave it alone.
 */
#include "game/persistence/states/crash_checker.hpp"

#include "engine/app/log.hpp"

namespace terrarch::persistence {

CrashChecker::CrashChecker() {
    auto flag = hasExceptions_;
    observer_ = engine::app::Log::AddObserver([flag](engine::app::LogLevel level, std::string_view) {
        if (level == engine::app::LogLevel::Exception) flag->store(true);
    });
}

}  // namespace terrarch::persistence
