// The in-game log console: a panel of the last log lines over every canvas, shown and hidden by its
// show-window flag (the debug panel's console button toggles it).
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/log.hpp"
#include "engine/di/inject.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {
class Text;
}

namespace terrarch::debug {

class ILogConsole {
  public:
    virtual ~ILogConsole() = default;
    virtual bool IsShowWindow() const = 0;
    virtual void SetShowWindow(bool isShow) = 0;
};

/// Hears every log line from its waking on (lines may come from any thread) and keeps the last
/// kCapacity; while shown, its panel lists them, the newest last.
class LogConsole final : public engine::ui::UiBehaviour, public ILogConsole {
  public:
    using Contracts = engine::di::Contracts<ILogConsole>;
    static constexpr std::size_t kCapacity = 40;

    bool IsShowWindow() const override { return isShowWindow_; }
    void SetShowWindow(bool isShow) override;
    /// The kept lines, oldest first, each "[Level] message".
    std::vector<std::string> Lines() const;

    engine::scene::GameObject* window = nullptr;  // the panel shown with the flag
    engine::ui::Text* text = nullptr;             // the lines

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Append(engine::app::LogLevel level, std::string_view message);

    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::atomic<bool> changed_{false};
    bool isShowWindow_ = false;
    engine::app::Connection observer_;
};

/// A console on a canvas of its own over every other, closed at first.
engine::scene::Template LogConsoleTemplate();

}  // namespace terrarch::debug
