// The remote log: which lines leave, the message as JSON in the GELF order, the session count, the queue's
// drops, the secret's redaction, its settings file, and one message to a loopback HTTPS collector.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/net/https_post.hpp"
#include "game/platform/remote_log.hpp"
#include "tests/engine/net/tls_test_server.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::platform {
namespace {

using engine::app::Log;
using Impls::GelfLogger;

/// Keeps every body; while held, the sender waits in its post.
class RecordingPoster final : public engine::net::IHttpPoster {
  public:
    engine::net::PostResult Post(const std::string&, std::string_view type, std::string_view body) override {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return !held_; });
        types_.emplace_back(type);
        bodies_.emplace_back(body);
        posted_.notify_all();
        return {true, 200, {}};
    }
    void Hold(bool held) {
        std::lock_guard lock(mutex_);
        held_ = held;
        released_.notify_all();
    }
    std::vector<std::string> WaitForBodies(std::size_t count) {
        std::unique_lock lock(mutex_);
        posted_.wait_for(lock, std::chrono::seconds(5), [&] { return bodies_.size() >= count; });
        return bodies_;
    }
    std::vector<std::string> Types() {
        std::lock_guard lock(mutex_);
        return types_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable released_, posted_;
    bool held_ = false;
    std::vector<std::string> bodies_, types_;
};

RemoteLogSettings TestSettings(std::string host = "https://127.0.0.1:9/gelf") {
    return {std::move(host), "terrarch-test"};
}

struct LoggerStage {
    terrarch::app::testing::TempDataFolder folder;
    engine::app::PlayerPrefsStore prefs{folder.Path()};
    std::shared_ptr<RecordingPoster> poster = std::make_shared<RecordingPoster>();
    GelfLogger logger{TestSettings(), prefs, poster, DeviceFacts::Collect("1.2.3")};
    LoggerStage() { logger.Initialize(); }
};

nlohmann::ordered_json Parse(const std::string& body) {
    return nlohmann::ordered_json::parse(body);
}

TEST(RemoteLog, TheTypeIsBetweenTheFirstBrackets) {
    struct Case {
        const char* text;
        const char* type;  // null: no type
    };
    const Case cases[] = {
        {"[MapService] grown", "MapService"},
        {"say [Tool] used", "Tool"},
        {"[a]b]", "a"},
        {"]x[", nullptr},
        {"[]", nullptr},
        {"no type", nullptr},
        {"[open", nullptr},
        {"close]", nullptr},
    };
    for (const Case& c : cases) {
        const auto type = LoggedTypeName(c.text);
        if (c.type)
            EXPECT_EQ(type.value_or("<none>"), c.type) << c.text;
        else
            EXPECT_FALSE(type.has_value()) << c.text;
    }
}

TEST(RemoteLog, ErrorsExceptionsAndTypedInformationLeaveWarningsAndAssertsNever) {
    struct Case {
        ELogType type;
        const char* text;
        bool sent;
    };
    const std::vector<std::string> denied{"Noisy"};
    const Case cases[] = {
        {ELogType::Log, "[Map] grown", true},
        {ELogType::Log, "grown", false},
        {ELogType::Log, "]x[", false},
        {ELogType::Log, "[Noisy] chatter", false},
        {ELogType::Warning, "[Map] odd", false},
        {ELogType::Assert, "[Map] broken", false},
        {ELogType::Error, "no type at all", true},
        {ELogType::Exception, "boom", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GelfLogger::IsForwarded(c.type, c.text, denied), c.sent)
            << LogTypeName(c.type) << " " << c.text;
    EXPECT_EQ(GelfLevelOf(ELogType::Log), EGelfLevel::Informational);
    EXPECT_EQ(GelfLevelOf(ELogType::Warning), EGelfLevel::Warning);
    EXPECT_EQ(GelfLevelOf(ELogType::Error), EGelfLevel::Error);
    EXPECT_EQ(GelfLevelOf(ELogType::Assert), EGelfLevel::Debug);
    EXPECT_EQ(GelfLevelOf(ELogType::Exception), EGelfLevel::Critical);
    EXPECT_FALSE(LogTypeOf(engine::app::LogLevel::Debug).has_value());
}

TEST(RemoteLog, TheTenthStartIsSessionTen) {
    terrarch::app::testing::TempDataFolder folder;
    for (int start = 1; start <= 10; ++start) {
        engine::app::PlayerPrefsStore prefs(folder.Path());
        GelfLogger logger(TestSettings(), prefs, std::make_shared<RecordingPoster>(),
                          DeviceFacts::Collect(""));
        logger.Initialize();
        EXPECT_EQ(logger.SessionNumber(), start);
    }
    // saved at once, not at the end of the run
    EXPECT_EQ(engine::app::PlayerPrefsStore(folder.Path()).GetInt(GelfLogger::kSessionSaveKey, 0), 10);
}

TEST(RemoteLog, AMessageIsJsonInTheGelfOrderEveryValueAString) {
    LoggerStage stage;
    stage.logger.AddCustomProperty("extra", [] { return std::string("value"); });
    stage.logger.AddCustomProperty("extra", [] { return std::string("second"); });  // the first getter stays
    Log::Info("[MapService] a \"quoted\"\nline\twith tabs");
    const auto bodies = stage.poster->WaitForBodies(1);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(stage.poster->Types(), std::vector<std::string>{"application/json"});
    const auto json = Parse(bodies[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    const std::vector<std::string> order{
        "version",     "source",       "short_message",    "timestamp",    "level",
        "_platform",   "_os",          "_os_version",      "_device",      "_device_uid",
        "_resolution", "_app_version", "_app_id",          "_app_name",    "_cpu",
        "_opengl",     "_memory_size", "_gpu_memory_size", "_battery",     "_orientation",
        "_online",     "_session",     "_logType",         "_stack_trace", "extra"};
    EXPECT_EQ(keys, order);
    EXPECT_EQ(json["version"], "1.1");
    EXPECT_EQ(json["source"], "terrarch-test");
    EXPECT_EQ(json["short_message"], "[MapService] a \"quoted\"\nline\twith tabs");
    EXPECT_EQ(json["level"], "6");
    EXPECT_EQ(json["_logType"], "Log");
    EXPECT_EQ(json["_session"], "1");
    EXPECT_EQ(json["_app_version"], "1.2.3");
    EXPECT_EQ(json["_device_uid"], "");  // no identifier of the machine leaves
    EXPECT_EQ(json["extra"], "value");
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(std::stoll(json["timestamp"].get<std::string>()), now, 5);
}

TEST(RemoteLog, InvalidUtf8StillMakesValidJson) {
    LoggerStage stage;
    Log::Error("[Reader] bad bytes \xff\xfe here");
    const auto bodies = stage.poster->WaitForBodies(1);
    ASSERT_EQ(bodies.size(), 1u);
    const auto json = Parse(bodies[0]);
    EXPECT_EQ(json["short_message"], "[Reader] bad bytes \xEF\xBF\xBD\xEF\xBF\xBD here");
    EXPECT_EQ(json["level"], "3");
}

TEST(RemoteLog, TheFirstExceptionIsTheLastLineSent) {
    LoggerStage stage;
    Log::Warning("[Map] a warning");
    Log::Info("untyped information");
    Log::Exception(std::runtime_error("[Map] boom"));
    Log::Error("[Map] after the exception");
    stage.logger.Stop();  // the sender finishes what it was given
    const auto bodies = stage.poster->WaitForBodies(1);
    ASSERT_EQ(bodies.size(), 1u);
    const auto json = Parse(bodies[0]);
    EXPECT_EQ(json["_logType"], "Exception");
    EXPECT_EQ(json["level"], "2");
    EXPECT_EQ(json["short_message"], "[Map] boom");
}

TEST(RemoteLog, AFullQueueDropsAndTheEndCountsWhatWasNotSent) {
    std::vector<std::string> warnings;
    LoggerStage stage;
    stage.poster->Hold(true);
    constexpr int kLines = 300;
    for (int i = 0; i < kLines; ++i)
        Log::Error("[Flood] line {}", i);
    const std::uint64_t dropped = stage.logger.DroppedLines();
    // the queue's 256, and perhaps one already with the held sender
    EXPECT_GE(dropped, kLines - GelfLogger::kQueueCapacity - 1);
    EXPECT_LE(dropped, kLines - GelfLogger::kQueueCapacity);
    engine::app::Connection sink = Log::AddSink([&](engine::app::LogLevel level, std::string_view line) {
        if (level == engine::app::LogLevel::Warning) warnings.emplace_back(line);
    });
    stage.poster->Hold(false);
    stage.logger.Stop();
    EXPECT_EQ(stage.poster->WaitForBodies(kLines - dropped).size(), kLines - dropped);
    EXPECT_EQ(warnings,
              std::vector<std::string>{fmt::format("[GelfLogger] {} log lines were not sent", dropped)});
}

TEST(RemoteLog, TheSecretNeverLeaves) {
    EXPECT_EQ(GelfLogger::Redact("pass=hunter2;again hunter2", "hunter2"),
              "pass=[redacted];again [redacted]");
    EXPECT_EQ(GelfLogger::Redact("nothing to hide", ""), "nothing to hide");
    ::setenv(GelfLogger::kSecretVariable, "s3cr3t-value", 1);
    {
        LoggerStage stage;
        Log::Error("[SpreadsheetCurl] login with s3cr3t-value failed");
        const auto bodies = stage.poster->WaitForBodies(1);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0].find("s3cr3t-value"), std::string::npos);
        EXPECT_EQ(Parse(bodies[0])["short_message"], "[SpreadsheetCurl] login with [redacted] failed");
    }
    ::unsetenv(GelfLogger::kSecretVariable);
}

TEST(RemoteLog, OnlyAnHttpsCollectorWithoutCredentialsIsTaken) {
    struct Case {
        const char* file;  // null: no file
        bool taken;
    };
    const Case cases[] = {
        {nullptr, false},
        {R"({"host": "https://logs.example.org/gelf", "source": "terrarch"})", true},
        {R"({"host": "http://logs.example.org/gelf", "source": "terrarch"})", false},
        {R"({"host": "https://user:hunter2@logs.example.org/gelf"})", false},
        {R"({"host": "https://"})", false},
        {R"({"source": "no host"})", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        terrarch::app::testing::TempDataFolder folder;
        std::filesystem::create_directories(folder.Path());
        if (c.file) std::ofstream(folder.Path() / RemoteLogSettings::kFileName) << c.file;
        std::vector<std::string> lines;
        engine::app::Connection sink =
            Log::AddSink([&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
        const auto settings = RemoteLogSettings::Read(folder.Path());
        EXPECT_EQ(settings.has_value(), c.taken) << (c.file ? c.file : "no file");
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        if (settings) {
            EXPECT_EQ(settings->host, "https://logs.example.org/gelf");
            EXPECT_EQ(settings->source, "terrarch");
        }
    }
}

TEST(RemoteLog, ALoopbackCollectorGetsOneJsonMessageOverVerifiedHttps) {
    terrarch::app::testing::TempDataFolder folder;
    std::filesystem::create_directories(folder.Path());
    terrarch::testing::TestCertificateAuthority authority(folder.Path(), "collector");
    terrarch::testing::TlsTestServer server(authority);
    engine::app::PlayerPrefsStore prefs(folder.Path());
    GelfLogger logger(TestSettings(server.Url()), prefs,
                      std::make_shared<engine::net::CurlHttpsPoster>(
                          engine::net::CurlHttpsPoster::Options{authority.CaFile().string()}),
                      DeviceFacts::Collect(""));
    logger.Initialize();
    Log::Error("[Collector] one line");
    ASSERT_TRUE(server.WaitForRequests(1, 10.0));
    logger.Stop();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(Parse(requests[0].Body)["short_message"], "[Collector] one line");
}

}  // namespace
}  // namespace terrarch::platform
