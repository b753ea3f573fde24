// The crash checker: whether an exception has been logged in this run, which refuses the autosave.
#pragma once

#include <atomic>
#include <memory>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"

namespace terrarch::persistence {

class ICrashChecker {
  public:
    virtual ~ICrashChecker() = default;
    /// True once an exception-level line has been logged since this checker was made; never cleared.
    virtual bool HasExceptions() const = 0;
};

/// Observes the log from construction on without changing what the log prints elsewhere.
class CrashChecker final : public ICrashChecker {
  public:
    using Contracts = engine::di::Contracts<ICrashChecker>;
    CrashChecker();
    bool HasExceptions() const override { return hasExceptions_->load(); }

  private:
    // shared with the observer, which a line on another thread may still be running
    std::shared_ptr<std::atomic<bool>> hasExceptions_ = std::make_shared<std::atomic<bool>>(false);
    engine::app::Connection observer_;
};

}  // namespace terrarch::persistence
