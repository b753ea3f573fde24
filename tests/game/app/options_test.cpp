// Command-line options: every option, both value spellings, and the errors a user can make.
#include <gtest/gtest.h>

#include "game/app/options.hpp"

namespace terrarch::app {
namespace {

TEST(Options, ParsesEveryOption) {
    // Bare flags and both value spellings are mixed in one call, so it also shows that a value
    // takes exactly one argument: "30" goes to --frames, and --seed=42 after it is still read as
    // an option.
    auto r = ParseOptions({"--headless", "--frames", "30", "--seed=42", "--screenshot", "out.png", "--data-dir=/tmp/d"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_FALSE(r.options.mode.has_value());  // the menu waits for a click
    EXPECT_EQ(ParseOptions({"--mode", "classic"}).options.mode, PlayMode::Classic);
    EXPECT_EQ(ParseOptions({"--mode=sandbox"}).options.mode, PlayMode::Sandbox);
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    EXPECT_TRUE(ParseOptions({"--version"}).options.version);
    EXPECT_TRUE(ParseOptions({}).ok());
}

TEST(Options, CheckDataTakesAnOptionalFolder) {
    // An empty folder here means --check-data was given without one, which is not the same as the
    // option being absent.
    struct Case {
        std::vector<std::string_view> args;
        std::filesystem::path folder;
    };
    const Case cases[] = {
        {{"--check-data"}, ""},
        {{"--check-data", "assets/data"}, "assets/data"},
        {{"--check-data=/tmp/d"}, "/tmp/d"},
        {{"--check-data", "--headless"}, ""},  // the next option is not a folder
    };
    for (const Case& c : cases) {
        auto r = ParseOptions(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        // checkData is an optional, so this comparison also fails when it is unset, even in the
        // rows that expect an empty folder.
        EXPECT_EQ(r.options.checkData, c.folder);
    }
    // The table's last row shows only that --headless was not taken as the folder; this shows that
    // it still takes effect.
    EXPECT_TRUE(ParseOptions({"--check-data", "--headless"}).options.headless);
    EXPECT_FALSE(ParseOptions({}).options.checkData.has_value());
}

TEST(Options, BadInputGetsAClearMessage) {
    struct Case {
        std::vector<std::string_view> args;
        std::string expected;
    };
    // The seed row is 2^32, one past the largest 32-bit unsigned value. "12x" must fail although
    // it begins with digits, and "-3" is taken as the value of --frames, so the message is about
    // the number, not a missing value. A folder left out is accepted, but one given as an empty
    // string is an error.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "--frames wants a whole number of 0 or more, not '-3'"},
        {{"--frames", "12x"}, "--frames wants a whole number of 0 or more, not '12x'"},
        {{"--seed", "4294967296"}, "--seed wants a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--screenshot="}, "--screenshot wants a file name"},
        {{"--check-data", ""}, "--check-data wants a folder, not an empty name"},
        {{"--check-data="}, "--check-data wants a folder, not an empty name"},
        {{"--mode", "Classic"}, "--mode wants classic or sandbox, not 'Classic'"},
        {{"headless"}, "unknown option 'headless'"},
    };
    for (const Case& c : cases) {
        auto r = ParseOptions(c.args);
        EXPECT_EQ(r.error, c.expected);
    }
}

}  // namespace
}  // namespace terrarch::app
