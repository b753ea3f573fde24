// The remote log: its settings, facts, encoder and the logger with its sending thread.
#include "game/platform/remote_log.hpp"

#include <sys/utsname.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/player_prefs.hpp"
#include "engine/net/https_post.hpp"
#include "game/core/platform_shims.hpp"

namespace terrarch::platform {

namespace {

constexpr std::string_view kUnknown = "unknown";

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// The first line of a small system file, trimmed; empty when it cannot be read.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    return Trimmed(line);
}

/// The value of the first "key: value" line of a /proc file whose key is `key`.
std::string ProcValue(const std::filesystem::path& path, std::string_view key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (Trimmed(line.substr(0, colon)) == key) return Trimmed(line.substr(colon + 1));
    }
    return {};
}

std::string OrUnknown(std::string text) {
    return text.empty() ? std::string(kUnknown) : text;
}

std::string_view ReachabilityName(core::ENetworkReachability reachability) {
    switch (reachability) {
        case core::ENetworkReachability::NotReachable:
            return "NotReachable";
        case core::ENetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case core::ENetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return kUnknown;
}

}  // namespace

std::optional<ELogType> LogTypeOf(engine::app::LogLevel level) {
    using engine::app::LogLevel;
    switch (level) {
        case LogLevel::Debug:
            return std::nullopt;
        case LogLevel::Info:
            return ELogType::Log;
        case LogLevel::Warning:
            return ELogType::Warning;
        case LogLevel::Error:
            return ELogType::Error;
        case LogLevel::Assert:
            return ELogType::Assert;
        case LogLevel::Exception:
            return ELogType::Exception;
    }
    return std::nullopt;
}

std::string_view LogTypeName(ELogType type) {
    switch (type) {
        case ELogType::Error:
            return "Error";
        case ELogType::Assert:
            return "Assert";
        case ELogType::Warning:
            return "Warning";
        case ELogType::Log:
            return "Log";
        case ELogType::Exception:
            return "Exception";
    }
    throw std::out_of_range("[GelfLogger] no such log type");
}

EGelfLevel GelfLevelOf(ELogType type) {
    switch (type) {
        case ELogType::Error:
            return EGelfLevel::Error;
        case ELogType::Assert:
            return EGelfLevel::Debug;
        case ELogType::Warning:
            return EGelfLevel::Warning;
        case ELogType::Log:
            return EGelfLevel::Informational;
        case ELogType::Exception:
            return EGelfLevel::Critical;
    }
    throw std::out_of_range("[GelfLogger] no such log type");
}

std::optional<std::string_view> LoggedTypeName(std::string_view text) {
    const auto open = text.find('[');
    const auto close = text.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return std::nullopt;
    return text.substr(open + 1, close - open - 1);
}

std::optional<RemoteLogSettings> RemoteLogSettings::Read(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    try {
        std::ifstream in(path);
        const nlohmann::json json = nlohmann::json::parse(in);
        RemoteLogSettings settings;
        settings.host = json.at("host").get<std::string>();
        settings.source = json.value("source", std::string("terrarch"));
        if (!engine::net::IsAcceptableHttpsUrl(settings.host)) {
            // the address may hold a password: never printed
            engine::app::Log::Error(
                "[GelfLogger] {}: the host must be an https address with a host and no user or "
                "password: no remote log",
                path.string());
            return std::nullopt;
        }
        return settings;
    } catch (const std::exception&) {
        engine::app::Log::Error(
            "[GelfLogger] {} does not read as {{\"host\": \"https://...\", \"source\": \"...\"}}: "
            "no remote log",
            path.string());
    }
    return std::nullopt;
}

DeviceFacts DeviceFacts::Collect(std::string appVersion) {
    DeviceFacts facts;
    utsname name{};
    const bool hasName = uname(&name) == 0;
    facts.platform = "Linux";
    facts.os = hasName ? name.sysname : std::string(kUnknown);
    facts.osVersion = hasName ? fmt::format("{} {}", name.sysname, name.release) : std::string(kUnknown);
    // the model of the machine, never its name
    facts.device = OrUnknown(FirstLine("/sys/class/dmi/id/product_name"));
    facts.deviceUid = "";
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0)
        facts.resolution = fmt::format("{} x {} @ {}Hz", mode.w, mode.h, mode.refresh_rate);
    else
        facts.resolution = std::string(kUnknown);
    facts.appVersion = OrUnknown(std::move(appVersion));
    facts.appId = "terrarch";
    facts.appName = "Terrarch";
    std::string cpu = ProcValue("/proc/cpuinfo", "model name");
    facts.cpu = !cpu.empty() ? cpu : (hasName ? std::string(name.machine) : std::string(kUnknown));
    // the picture is drawn in software
    facts.opengl = std::string(kUnknown);
    const std::string memory = ProcValue("/proc/meminfo", "MemTotal");
    long long kilobytes = -1;
    if (!memory.empty()) kilobytes = std::atoll(memory.c_str());
    facts.memorySize = kilobytes > 0 ? std::to_string(kilobytes / 1024) : "-1";
    facts.gpuMemorySize = "-1";
    return facts;
}

LiveFacts LiveFacts::Collect() {
    LiveFacts facts;
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    facts.battery = percent < 0 ? "-1.00" : fmt::format("{:.2f}", percent / 100.0);
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0)
        facts.orientation = mode.w >= mode.h ? "Landscape" : "Portrait";
    facts.online = std::string(ReachabilityName(core::QueryNetworkReachability()));
    return facts;
}

void EncodeGelfMessage(const GelfMessage& message, const DeviceFacts& device, const LiveFacts& live,
                       const GelfCustomProperties& custom, std::string& out) {
    nlohmann::ordered_json json;
    json["version"] = "1.1";
    json["source"] = message.source;
    json["short_message"] = message.shortMessage;
    json["timestamp"] = std::to_string(message.timestamp);
    json["level"] = std::to_string(static_cast<int>(GelfLevelOf(message.logType)));
    json["_platform"] = device.platform;
    json["_os"] = device.os;
    json["_os_version"] = device.osVersion;
    json["_device"] = device.device;
    json["_device_uid"] = device.deviceUid;
    json["_resolution"] = device.resolution;
    json["_app_version"] = device.appVersion;
    json["_app_id"] = device.appId;
    json["_app_name"] = device.appName;
    json["_cpu"] = device.cpu;
    json["_opengl"] = device.opengl;
    json["_memory_size"] = device.memorySize;
    json["_gpu_memory_size"] = device.gpuMemorySize;
    json["_battery"] = live.battery;
    json["_orientation"] = live.orientation;
    json["_online"] = live.online;
    json["_session"] = message.session;
    json["_logType"] = LogTypeName(message.logType);
    json["_stack_trace"] = message.stackTrace;
    for (const auto& [name, getter] : custom)
        json[name] = getter();
    out = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace Impls {

struct GelfLogger::Shared {
    std::mutex mutex;
    std::condition_variable wake;  // a message came, or the end
    std::condition_variable idle;  // the queue ran empty
    std::deque<GelfMessage> queue;
    bool stopping = false;
    bool busy = false;
    bool hasException = false;
    std::uint64_t dropped = 0;
    std::vector<std::string> deniedNames;
    GelfCustomProperties custom;
    DeviceFacts device;
    LiveFacts live;
    std::string host;
    std::string secret;
    std::shared_ptr<engine::net::IHttpPoster> poster;
    std::thread worker;
    bool stopped = false;

    void Run() {
        std::string body;
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) break;
            GelfMessage message = std::move(queue.front());
            queue.pop_front();
            const LiveFacts liveNow = live;
            const GelfCustomProperties customNow = custom;
            busy = true;
            lock.unlock();
            try {
                EncodeGelfMessage(message, device, liveNow, customNow, body);
                // a failed post loses the line: the log never retries
                poster->Post(host, "application/json", body);
            } catch (const std::exception&) {
            }
            lock.lock();
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
        idle.notify_all();
    }
};

GelfLogger::GelfLogger(RemoteLogSettings settings, engine::app::PlayerPrefsStore& prefs,
                       std::shared_ptr<engine::net::IHttpPoster> poster, DeviceFacts device)
    : settings_(std::move(settings)), prefs_(prefs), shared_(std::make_shared<Shared>()) {
    shared_->device = std::move(device);
    shared_->host = settings_.host;
    shared_->poster = std::move(poster);
    if (const char* secret = std::getenv(kSecretVariable)) shared_->secret = secret;
}

GelfLogger::~GelfLogger() {
    Stop();
}

void GelfLogger::Initialize() {
    sessionNumber_ = prefs_.GetInt(kSessionSaveKey, 0) + 1;
    prefs_.SetInt(kSessionSaveKey, sessionNumber_);
    prefs_.Save();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->live = LiveFacts::Collect();
    }
    shared_->worker = std::thread([shared = shared_] { shared->Run(); });
    observer_ = engine::app::Log::AddObserver(
        [this](engine::app::LogLevel level, std::string_view text) { OnLine(level, text); });
}

void GelfLogger::Tick() {
    if (++ticks_ < kLiveFactsEveryTicks) return;
    ticks_ = 0;
    LiveFacts live = LiveFacts::Collect();
    std::lock_guard lock(shared_->mutex);
    shared_->live = std::move(live);
}

IGelfLogger& GelfLogger::AddDeniedName(std::string typeName) {
    std::lock_guard lock(shared_->mutex);
    auto& names = shared_->deniedNames;
    if (std::find(names.begin(), names.end(), typeName) == names.end()) names.push_back(std::move(typeName));
    return *this;
}

IGelfLogger& GelfLogger::AddCustomProperty(std::string name, std::function<std::string()> valueGetter) {
    std::lock_guard lock(shared_->mutex);
    auto& custom = shared_->custom;
    const bool known =
        std::any_of(custom.begin(), custom.end(), [&](const auto& p) { return p.first == name; });
    if (!known) custom.emplace_back(std::move(name), std::move(valueGetter));
    return *this;
}

IGelfLogger& GelfLogger::RemoveCustomProperty(std::string_view name) {
    std::lock_guard lock(shared_->mutex);
    auto& custom = shared_->custom;
    custom.erase(std::remove_if(custom.begin(), custom.end(), [&](const auto& p) { return p.first == name; }),
                 custom.end());
    return *this;
}

std::uint64_t GelfLogger::DroppedLines() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->dropped;
}

std::string GelfLogger::Redact(std::string_view text, std::string_view secret) {
    std::string out(text);
    if (secret.empty()) return out;
    for (std::size_t at = out.find(secret); at != std::string::npos;
         at = out.find(secret, at + kRedacted.size()))
        out.replace(at, secret.size(), kRedacted);
    return out;
}

bool GelfLogger::IsForwarded(ELogType type, std::string_view text,
                             const std::vector<std::string>& deniedNames) {
    switch (type) {
        case ELogType::Assert:
        case ELogType::Warning:
            return false;
        case ELogType::Error:
        case ELogType::Exception:
            return true;
        case ELogType::Log: {
            const auto name = LoggedTypeName(text);
            return name && std::find(deniedNames.begin(), deniedNames.end(), *name) == deniedNames.end();
        }
    }
    return false;
}

void GelfLogger::OnLine(engine::app::LogLevel level, std::string_view text) {
    const std::optional<ELogType> type = LogTypeOf(level);
    if (!type) return;
    const auto timestamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::lock_guard lock(shared_->mutex);
    if (shared_->hasException || shared_->stopping) return;
    // the first exception is still sent; nothing after it
    if (*type == ELogType::Exception) shared_->hasException = true;
    if (!IsForwarded(*type, text, shared_->deniedNames)) return;
    if (shared_->queue.size() >= kQueueCapacity) {
        ++shared_->dropped;
        return;
    }
    GelfMessage& message = shared_->queue.emplace_back();
    message.source = settings_.source;
    message.shortMessage = Redact(text, shared_->secret);
    message.timestamp = timestamp;
    message.logType = *type;
    message.session = std::to_string(sessionNumber_);
    shared_->wake.notify_one();
}

void GelfLogger::Stop() {
    observer_.Dispose();
    std::unique_lock lock(shared_->mutex);
    if (shared_->stopped) return;
    shared_->stopped = true;
    shared_->stopping = true;
    shared_->wake.notify_all();
    const bool drained = shared_->idle.wait_for(lock, std::chrono::duration<double>(kQuitGraceSeconds),
                                                [this] { return shared_->queue.empty() && !shared_->busy; });
    const std::uint64_t unsent = shared_->queue.size() + (shared_->busy ? 1 : 0) + shared_->dropped;
    lock.unlock();
    if (shared_->worker.joinable()) {
        // a sender still waiting on its peer keeps the shared state alive on its own
        if (drained)
            shared_->worker.join();
        else
            shared_->worker.detach();
    }
    if (unsent > 0) engine::app::Log::Warning("[GelfLogger] {} log lines were not sent", unsent);
}

}  // namespace Impls
}  // namespace terrarch::platform
