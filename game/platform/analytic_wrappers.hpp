// The analytics backends of this build. There is no analytics SDK on Linux, so no event leaves the machine:
// the local wrapper writes each one to a file of the private data folder, the editor wrapper logs it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/di/inject.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::platform::Impls {

/// One JSON line per event, {"key":…,"parameters":{…}} with the parameters in their order (an event without
/// parameters has no "parameters"), in a file made anew when the wrapper is made. A failing write is
/// logged once; the events that follow are still tried.
class LocalAnalyticWrapper final : public IAnalyticWrapper {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    using Contracts = engine::di::Contracts<IAnalyticWrapper>;
    /// Empties (or creates) `file`.
    explicit LocalAnalyticWrapper(std::filesystem::path file);
    void Event(const std::string& key) override;
    void Event(const std::string& key, const AnalyticsParameters& parameters) override;
    const std::filesystem::path& File() const { return file_; }

  private:
    void Write(const std::string& line);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failureLogged_ = false;
};

/// Logs each event as an information line: "[EditorAnalyticWrapper] key", or "... Key: key Parameters:
/// {a=1,b=2}" (a nested map shows as {...}).
class EditorAnalyticWrapper final : public IAnalyticWrapper {
  public:
    using Contracts = engine::di::Contracts<IAnalyticWrapper>;
    void Event(const std::string& key) override;
    void Event(const std::string& key, const AnalyticsParameters& parameters) override;
    /// The parameters as one text, "{" + "key=value" joined with "," + "}".
    static std::string ToJson(const AnalyticsParameters& parameters);
};

}  // namespace terrarch::platform::Impls
