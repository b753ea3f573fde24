// The remote log: typed information lines, errors and the first exception, sent one GELF 1.1 message
// each to the collector that "remote_log.json" of the private data folder names, over verified HTTPS.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/log.hpp"
#include "engine/app/type_name.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"

namespace terrarch::engine::app {
class PlayerPrefsStore;
}
namespace terrarch::engine::net {
class IHttpPoster;
}

namespace terrarch::platform {

/// The syslog severities GELF speaks.
enum class EGelfLevel : std::int32_t {
    Emergency = 0,
    Alert = 1,
    Critical = 2,
    Error = 3,
    Warning = 4,
    Notice = 5,
    Informational = 6,
    Debug = 7
};

/// The kinds of log line the messages name: Error 0, Assert 1, Warning 2, Log 3, Exception 4.
enum class ELogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The kind of a line of our log; debug lines have none and are never sent.
std::optional<ELogType> LogTypeOf(engine::app::LogLevel level);
/// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view LogTypeName(ELogType type);
EGelfLevel GelfLevelOf(ELogType type);
/// The text between the first "[" and the first "]"; none when either is missing, the name is empty or
/// the "]" comes first.
std::optional<std::string_view> LoggedTypeName(std::string_view text);

/// Where the messages go: read from kFileName of the private data folder, {"host": "https://…",
/// "source": "…"}. Without the file there is no remote log.
struct RemoteLogSettings {
    static constexpr std::string_view kFileName = "remote_log.json";
    std::string host;
    std::string source;
    /// The settings of `folder`/kFileName; none when the file is absent, or (logged, the address never
    /// printed) when it does not read or its host is not an https address with a host and no credentials.
    static std::optional<RemoteLogSettings> Read(const std::filesystem::path& folder);
};

/// The facts every message carries: those of the process, read once, and those read anew by the main
/// thread now and then (battery, orientation, network).
struct DeviceFacts {
    std::string platform, os, osVersion, device, deviceUid, resolution, appVersion, appId, appName, cpu,
        opengl, memorySize, gpuMemorySize;
    /// Read from uname, /proc and SDL; what cannot be read is "unknown" (a size "-1"). No identifier of
    /// the machine or its user: the device id stays empty, no host or user name is read.
    static DeviceFacts Collect(std::string appVersion);
};
struct LiveFacts {
    std::string battery = "-1.00";  // 0 to 1 with two decimals, -1 when unknown
    std::string orientation = "unknown";
    std::string online = "unknown";
    /// Read now on the main thread.
    static LiveFacts Collect();
};

/// One accepted line, built when it is logged.
struct GelfMessage {
    std::string source;
    std::string shortMessage;
    std::int64_t timestamp = 0;  // whole seconds since the epoch, UTC
    ELogType logType = ELogType::Log;
    std::string session;
    std::string stackTrace;
};

/// Extra fields: a name and the getter of its value, run on the sending thread.
using GelfCustomProperties = std::vector<std::pair<std::string, std::function<std::string()>>>;

/// Writes `message` as one JSON object into `out` (replacing what it held): every field in the GELF
/// order as a string, then the extra fields in their order; invalid UTF-8 becomes U+FFFD.
void EncodeGelfMessage(const GelfMessage& message, const DeviceFacts& device, const LiveFacts& live,
                       const GelfCustomProperties& custom, std::string& out);

class IGelfLogger {
  public:
    virtual ~IGelfLogger() = default;
    template <typename T>
    IGelfLogger& AddDeniedType() {
        return AddDeniedName(engine::app::ShortTypeName(typeid(T)));
    }
    /// Lines whose bracketed type is `typeName` are not sent.
    virtual IGelfLogger& AddDeniedName(std::string typeName) = 0;
    /// A name already registered keeps its first getter.
    virtual IGelfLogger& AddCustomProperty(std::string name, std::function<std::string()> valueGetter) = 0;
    virtual IGelfLogger& RemoveCustomProperty(std::string_view name) = 0;
};

namespace Impls {

/// Hears every line of the log (from any thread) and hands the accepted ones to one sending thread over a
/// queue of kQueueCapacity messages; a full queue drops the line and counts it. At the end the sender has
/// kQuitGraceSeconds to finish, then the count of lines not sent is logged.
class GelfLogger final : public IGelfLogger, public engine::di::IInitializable, public engine::di::ITickable {
  public:
    static constexpr std::string_view kSessionSaveKey = "GelfLogger.Session.Number";
    static constexpr std::size_t kQueueCapacity = 256;
    static constexpr double kQuitGraceSeconds = 2.0;
    static constexpr int kLiveFactsEveryTicks = 30;
    /// The one secret the program reads: its value never leaves in a message.
    static constexpr const char* kSecretVariable = "TERRARCH_SPREADSHEET_PASS";
    static constexpr std::string_view kRedacted = "[redacted]";

    using Contracts = engine::di::Contracts<IGelfLogger>;
    GelfLogger(RemoteLogSettings settings, engine::app::PlayerPrefsStore& prefs,
               std::shared_ptr<engine::net::IHttpPoster> poster, DeviceFacts device);
    ~GelfLogger() override;
    GelfLogger(const GelfLogger&) = delete;
    GelfLogger& operator=(const GelfLogger&) = delete;

    /// The session number, saved at once, then the log's observer.
    void Initialize() override;
    /// Reads the live facts now and then.
    void Tick() override;

    IGelfLogger& AddDeniedName(std::string typeName) override;
    IGelfLogger& AddCustomProperty(std::string name, std::function<std::string()> valueGetter) override;
    IGelfLogger& RemoveCustomProperty(std::string_view name) override;

    int SessionNumber() const { return sessionNumber_; }
    /// Lines dropped because the queue was full.
    std::uint64_t DroppedLines() const;
    /// Stops hearing the log, gives the sender its grace and logs what was not sent. Idempotent.
    void Stop();

    /// The line as it may leave: the secret's value replaced by kRedacted.
    static std::string Redact(std::string_view text, std::string_view secret);
    /// Whether a line of `type` with `text` is sent at all, the denied names aside.
    static bool IsForwarded(ELogType type, std::string_view text,
                            const std::vector<std::string>& deniedNames);

  private:
    struct Shared;
    void OnLine(engine::app::LogLevel level, std::string_view text);

    RemoteLogSettings settings_;
    engine::app::PlayerPrefsStore& prefs_;
    std::shared_ptr<Shared> shared_;
    int sessionNumber_ = 0;
    int ticks_ = 0;
    engine::app::Connection observer_;
};

}  // namespace Impls
}  // namespace terrarch::platform
