// The spreadsheet import: https only, the pass phrase from the environment, time-outs, and errors logged
// without any form field.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/log.hpp"
#include "game/data/spreadsheet.hpp"

namespace terrarch::data {
namespace {

// Drives the spreadsheet import by hand, with a scripted request instead of the network and a
// settable number instead of a clock. The fixture puts the pass phrase in the environment, and the
// fake service records what is posted and hands out a copy of its prepared request. Tests then
// call Step until it returns false or throws. The last test uses the real curl poster on an
// address it must refuse.
struct FakeRequest final : IWebRequest {
    int pollsUntilDone = 0;
    std::optional<std::string> error;
    std::string body;
    // The count is compared before it is lowered: starting from 2, the polls give false, false,
    // true, and stay true afterwards.
    bool Poll() override { return pollsUntilDone-- <= 0; }
    std::optional<std::string> Error() const override { return error; }
    const std::string& Body() const override { return body; }
};

struct FakeService {
    std::string url;
    WebForm form;
    FakeRequest next;
    WebFormPoster Poster() {
        // The lambda keeps a pointer to this service, which must outlive the connection. Changing
        // next affects later posts, not a request already handed out.
        return [this](const std::string& u, const WebForm& f) {
            url = u;
            form = f;
            return std::make_unique<FakeRequest>(next);
        };
    }
};

class Spreadsheets : public ::testing::Test {
  protected:
    void SetUp() override { setenv(kSpreadsheetPassVariable, "s3cret phrase", 1); }
    void TearDown() override { unsetenv(kSpreadsheetPassVariable); }

    SpreadsheetConnection Connect(FakeService& service, float timeout = 20) {
        // The clock reads the fixture's field at each call, so a test moves time by changing now.
        return SpreadsheetConnection({"https://sheets.example/api", "sheet-7", timeout}, service.Poster(),
                                     [this] { return now; });
    }
    double now = 100.0;
};

TEST_F(Spreadsheets, PostsTheTableRequestWithIdentityAndPassPhrase) {
    FakeService service;
    service.next.pollsUntilDone = 2;
    service.next.body = "[{\"type\":\"Rain\"}]";
    auto connection = Connect(service);
    Spreadsheet sheet(connection);
    std::optional<std::string> answer;
    auto routine = sheet.GetTable("tools", [&](const std::string& body) { answer = body; });
    // No Step has run yet, so GetTable itself has posted the form.
    EXPECT_EQ(service.url, "https://sheets.example/api");
    EXPECT_EQ(service.form, (WebForm{{"action", "GetTableMapped"},
                                     {"type", "tools"},
                                     {"ssid", "sheet-7"},
                                     {"pass", "s3cret phrase"}}));
    int steps = 0;
    while (routine->Step())
        ++steps;
    // Two unfinished polls give two true steps; the third delivers the body and returns false.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(answer, service.next.body);
    EXPECT_FALSE(routine->Step());
}

TEST_F(Spreadsheets, RefusesPlainHttp) {
    FakeService service;
    for (const char* url : {"http://sheets.example/api", "ftp://x", "", "HTTPS:/x"})
        EXPECT_THROW(SpreadsheetConnection({url, "s", 20}, service.Poster(), [] { return 0.0; }),
                     std::invalid_argument)
            << url;
}

TEST_F(Spreadsheets, TimesOutAndLogsErrorsWithoutTheForm) {
    FakeService service;
    service.next.pollsUntilDone = 1000;
    auto connection = Connect(service, 5);
    auto slow = connection.Create({}, {});
    EXPECT_TRUE(slow->Step());
    // Time goes from 100 to 105, and reaching the limit exactly already counts as a time-out.
    now += 5;
    try {
        slow->Step();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[SpreadsheetConnection] Time out: 5");
    }

    std::vector<std::string> lines;
    auto sink = engine::app::Log::AddSink(
        [&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    service.next = FakeRequest{};
    service.next.error = "HTTP status 403";
    service.next.body = "denied";
    std::string answer;
    auto failed =
        connection.Create({{"action", "GetTableMapped"}}, [&](const std::string& body) { answer = body; });
    EXPECT_FALSE(failed->Step());
    EXPECT_EQ(answer, "denied");  // an answered error still calls back
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Connection error after 0 seconds: HTTP status 403 0");
    EXPECT_EQ(lines[0].find("s3cret"), std::string::npos);
}

TEST(CurlFormPoster, WillNotSpeakPlainHttp) {
    // refused before any connection is made, so this needs no network
    auto request = CurlFormPoster()("http://127.0.0.1:9/api", {{"pass", "x"}});
    // The bound keeps a request that fails to finish from hanging the test.
    for (int i = 0; i < 1000 && !request->Poll(); ++i) {
    }
    ASSERT_TRUE(request->Poll());
    ASSERT_TRUE(request->Error().has_value());
    EXPECT_NE(request->Error()->find("http"), std::string::npos) << *request->Error();
}

}  // namespace
}  // namespace terrarch::data
