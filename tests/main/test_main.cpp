// The main of every test program. A test folder is one program; each of its *_test.cpp files is one CTest
// test, which runs the program with --test-file=<file name> to run that file's tests only. Any gtest flag still
// applies: a --gtest_filter narrows the file's tests further.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string_view FileName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The registered tests written in `file` and those written elsewhere, each as gtest filter patterns joined by
// ':'. Test names hold no pattern characters ('*', '?', ':', '-'), so each name matches only itself.
struct FileTests {
    std::string inside;
    std::string outside;
};

void Append(std::string& patterns, const testing::TestSuite& suite, const testing::TestInfo& test) {
    if (!patterns.empty()) patterns += ':';
    patterns += suite.name();
    patterns += '.';
    patterns += test.name();
}

FileTests SplitByFile(std::string_view file) {
    FileTests split;
    const auto& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            Append(FileName(test.file()) == file ? split.inside : split.outside, suite, test);
        }
    }
    return split;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kFlag = "--test-file=";
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with(kFlag) || arg.size() == kFlag.size()) {
            std::fprintf(stderr, "unknown argument: %s (expected --test-file=<name>_test.cpp or gtest flags)\n",
                         argv[i]);
            return 2;
        }
        file = arg.substr(kFlag.size());
    }
    if (!file.empty()) {
        const FileTests split = SplitByFile(file);
        if (split.inside.empty()) {
            std::fprintf(stderr, "no test of this program is written in %s\n", file.c_str());
            return 2;
        }
        const std::string given = GTEST_FLAG_GET(filter);
        if (given == "*") {
            GTEST_FLAG_SET(filter, split.inside);
        } else {
            // The given filter keeps its positive and negative patterns; the tests of other files join the
            // negative ones, so what runs is the intersection.
            const auto dash = given.find('-');
            std::string positive = given.substr(0, dash);
            std::string negative = dash == std::string::npos ? std::string() : given.substr(dash + 1);
            if (positive.empty()) positive = "*";
            if (!split.outside.empty()) negative += negative.empty() ? split.outside : ":" + split.outside;
            GTEST_FLAG_SET(filter, negative.empty() ? positive : positive + "-" + negative);
        }
    }
    return RUN_ALL_TESTS();
}
