// The local analytics wrappers: the file of events (made anew, in order, a failure told once) and the log
// lines of the editor wrapper.
#include "game/platform/analytic_wrappers.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/log.hpp"

namespace terrarch::platform::Impls {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and collects the log lines written while the test runs.
class LocalFile : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::string Read() const {
        // Binary mode keeps the bytes as they are on disk for the exact comparisons.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("terrarch-analytics-" + std::to_string(::getpid()));
    fs::path file = folder / LocalAnalyticWrapper::kFileName;
    std::vector<std::string> lines;
    // Declared after the lines it appends to, so they exist before the first log call and outlive
    // the connection.
    engine::app::Connection sink = engine::app::Log::AddSink(
        [this](engine::app::LogLevel level, std::string_view line) {
            // Only the Error level is marked "E "; every other level is recorded as "I ".
            lines.push_back(std::string(level == engine::app::LogLevel::Error ? "E " : "I ") + std::string(line));
        });
};

TEST_F(LocalFile, OneLinePerEventWithItsParametersInOrderInAFileMadeAnewEachStart) {
    std::ofstream(file) << "an older run\n";
    LocalAnalyticWrapper wrapper(file);
    // The older content is already gone before the first event is sent.
    EXPECT_EQ(Read(), "");
    wrapper.Event("rateus");
    // The keys z, brush, a are not in alphabetical order, and neither are size, a in the inner
    // map, so sorting at either level would change the expected line.
    wrapper.Event("game.tool", {{"z", std::string("1")}, {"brush", AnalyticsMap{{"size", "2"}, {"a", "b"}}},
                                {"a", std::string("quote \" and \\")}});
    EXPECT_EQ(Read(), "{\"key\":\"rateus\"}\n"
                      "{\"key\":\"game.tool\",\"parameters\":{\"z\":\"1\",\"brush\":{\"size\":\"2\",\"a\":\"b\"},"
                      "\"a\":\"quote \\\" and \\\\\"}}\n");
}

TEST_F(LocalFile, AMissingFolderIsMade) {
    // Two levels are missing, so creating just the last folder would not be enough.
    const fs::path nested = folder / "not" / "yet" / LocalAnalyticWrapper::kFileName;
    LocalAnalyticWrapper wrapper(nested);
    wrapper.Event("rateus");
    std::ifstream in(nested);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "{\"key\":\"rateus\"}");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LocalFile, AFileThatCannotBeWrittenIsToldOnceAndTheEventsStillGoOn) {
    // A directory at this path makes opening it for writing fail, whatever rights the user has.
    fs::create_directories(file);  // a folder where the file should be
    LocalAnalyticWrapper wrapper(file);
    wrapper.Event("one");
    wrapper.Event("two", {{"a", std::string("b")}});
    // Two events failed but one line is logged, so the wrapper has to remember that it has already
    // reported the failure.
    EXPECT_EQ(lines, (std::vector<std::string>{"E [LocalAnalyticWrapper] Cannot write the events to " + file.string()}));
    fs::remove_all(file);
    wrapper.Event("three");  // the folder is gone: the file can be made now
    // The file is tried again for a later event, but "one" and "two" are lost: they are not kept
    // and written afterwards.
    EXPECT_EQ(Read(), "{\"key\":\"three\"}\n");
}

TEST_F(LocalFile, TheEditorWrapperLogsTheKeyAndTheParametersAsText) {
    EditorAnalyticWrapper wrapper;
    wrapper.Event("tutorial");
    wrapper.Event("spin", {{"a", std::string("1")}, {"b", std::string("2")}});
    wrapper.Event("notification", {{"Local", AnalyticsMap{{"EnergyRestored", "Scheduled"}}}, {"c", std::string()}});
    // An event without parameters logs its bare key. A nested map is shortened to {...}, and an
    // empty value leaves nothing after the equals sign.
    EXPECT_EQ(lines, (std::vector<std::string>{"I [EditorAnalyticWrapper] tutorial",
                                               "I [EditorAnalyticWrapper] Key: spin Parameters: {a=1,b=2}",
                                               "I [EditorAnalyticWrapper] Key: notification Parameters: {Local={...},c=}"}));
    EXPECT_EQ(EditorAnalyticWrapper::ToJson({}), "{}");
}

}  // namespace
}  // namespace terrarch::platform::Impls
