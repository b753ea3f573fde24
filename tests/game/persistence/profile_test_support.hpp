// What the profile-store tests share: a private data folder of their own, a frame loop, a crash checker
// they set, the log lines and file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/dao.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::persistence::testing {

class SetCrashChecker final : public ICrashChecker {
  public:
    bool HasExceptions() const override { return hasExceptions; }
    bool hasExceptions = false;
};

/// Every log line with its level, while it lives.
class LogLines {
  public:
    LogLines()
        : sink_(engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
              lines.emplace_back(level, std::string(line));
          })) {}
    std::vector<std::pair<engine::app::LogLevel, std::string>> lines;

  private:
    engine::app::Connection sink_;
};

/// The wall clock at a set local time.
class SetClock final : public ecs::core::IDateTimeProvider {
  public:
    ecs::core::LocalDateTime Now() const override { return now; }
    ecs::core::UtcDateTime UtcNow() const override { return ecs::core::UtcDateTime(now.time_since_epoch()); }
    ecs::core::LocalDateTime Today() const override { return std::chrono::floor<std::chrono::days>(now); }
    ecs::core::LocalDateTime now{};
};

/// A folder of its own and a frame loop: states save at the loop's end-of-frame points.
class ProfileFolder {
  public:
    app::testing::TempDataFolder temp;  // first: the folder below names it
    PrivateDataFolder folder{std::filesystem::path(temp.Path())};
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    SetCrashChecker crashChecker;

    std::filesystem::path PathOf(const std::string& name) const { return folder.Path / name; }
    bool Has(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    std::optional<std::string> Read(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder.Path);
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop.RunFrame();
    }
};

}  // namespace terrarch::persistence::testing
