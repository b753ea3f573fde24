// Writing PNG files: every failure is reported with its reason and leaves no half-written file behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/png.hpp"

namespace terrarch::engine::render {
namespace {

namespace fs = std::filesystem;

/// A fresh folder of its own for each test.
class PngFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("terrarch_png_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    /// The names in the folder in order, so a leftover temporary file shows.
    std::string Listing() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        std::string all;
        for (const std::string& name : names)
            all += name + " ";
        return all;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    Image picture_{16, 8, Color::Rgb(200, 30, 90)};
};

TEST_F(PngFiles, WritesAPictureThatReadsBackAndReplacesTheOldFile) {
    const fs::path path = folder_ / "shot.png";
    std::ofstream(path) << "an older file";
    std::string error;
    ASSERT_TRUE(CheckPngTarget(path, &error)) << error;
    EXPECT_EQ(Listing(), "shot.png ");  // the check leaves nothing behind
    ASSERT_TRUE(SavePng(picture_, path, &error)) << error;
    EXPECT_EQ(Listing(), "shot.png ");
    const auto back = LoadPng(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, picture_);
}

TEST_F(PngFiles, RefusesTargetsThatCannotTakeTheFile) {
    std::ofstream(folder_ / "plain") << "x";
    fs::create_directory(folder_ / "folder");
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {folder_ / "missing" / "shot.png", std::strerror(ENOENT)},
        {folder_ / "plain" / "shot.png", std::strerror(ENOTDIR)},
        {folder_ / "folder", std::strerror(EISDIR)},
        {folder_ / "pipe", "not a regular file"},  // a rename would replace the pipe (or a device) itself
    };
    for (const auto& c : cases) {
        std::string checked, saved;
        EXPECT_FALSE(CheckPngTarget(c.path, &checked)) << c.path;
        EXPECT_FALSE(SavePng(picture_, c.path, &saved)) << c.path;
        EXPECT_EQ(checked, c.path.string() + ": " + c.reason);
        EXPECT_EQ(saved, checked);
    }
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
    EXPECT_EQ(Listing(), "folder pipe plain ");
}

TEST_F(PngFiles, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const fs::path path = folder_ / "shot.png";
    std::ofstream(path) << "the last good picture";
    // a file size limit makes the write fail part way, as a full disk does
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 16;  // less than the PNG signature and header
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const Image big(256, 256, Color::Rgb(1, 2, 3));
    std::string error;
    const bool ok = SavePng(big, path, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(error, path.string() + ": " + std::strerror(EFBIG));
    EXPECT_EQ(Read(path), "the last good picture");
    EXPECT_EQ(Listing(), "shot.png ");
}

TEST_F(PngFiles, AnUnreadableFileSaysWhatIsWrongWithIt) {
    const fs::path good = folder_ / "good.png";
    ASSERT_TRUE(SavePng(picture_, good));
    const std::string bytes = Read(good);
    // the chunks of a picture this small: IHDR at 8 (its bit depth at 24), IDAT at 33 (its zlib header at
    // 41), IEND in the last 12 bytes
    ASSERT_EQ(bytes.substr(37, 4), "IDAT");
    const auto with = [&bytes](std::size_t at, char byte) {
        std::string spoilt = bytes;
        spoilt[at] = byte;
        return spoilt;
    };
    const struct {
        const char* name;
        std::string content;
        std::string reason;
    } cases[] = {
        {"text", "hello", "not a PNG file (it does not start with the PNG signature)"},
        {"cut in the image data", bytes.substr(0, 45), "truncated: the file ends inside its IDAT chunk"},
        {"cut in a chunk name", bytes.substr(0, 39), "truncated: the file ends before its end chunk (IEND)"},
        {"no end chunk", bytes.substr(0, bytes.size() - 12),
         "truncated: the file ends before its end chunk (IEND)"},
        {"bit depth 3", with(24, 3),
         "unsupported: it uses a PNG feature this reader does not read (1/2/4/8/16-bit only)"},
        {"spoilt compression", with(41, 0), "damaged: its image data cannot be decoded (bad zlib header)"},
    };
    for (const auto& c : cases) {
        const fs::path path = folder_ / "spoilt.png";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
        std::string error;
        EXPECT_FALSE(LoadPng(path, &error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
    std::string error;
    EXPECT_FALSE(LoadPng(folder_ / "missing.png", &error));
    EXPECT_EQ(error, std::string("cannot be opened (") + std::strerror(ENOENT) + ")");
}

}  // namespace
}  // namespace terrarch::engine::render
