// File helpers: folders made on demand, files replaced, missing files and folder-less paths refused.
#include "game/persistence/states/file_utils.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("terrarch-file-utils-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
};

TEST_F(FileUtilsTest, WritesMakeTheFolderAndReplaceTheFile) {
    const std::string path = (root_ / "a" / "b" / "profile").string();
    ASSERT_TRUE(file_utils::CreateDirectoryAndWriteAllText(path, "first, longer text"));
    ASSERT_TRUE(file_utils::CreateDirectoryAndWriteAllText(path, "second"));
    EXPECT_EQ(Read(path), "second");

    ASSERT_TRUE(file_utils::CreateDirectoryAndWriteAllBytes(path, {0x00, 0xFF, 0x0A}));
    EXPECT_EQ(Read(path), std::string("\x00\xFF\x0A", 3));
}

TEST_F(FileUtilsTest, RefusesPathsWithoutAFolderAndFailedWrites) {
    EXPECT_FALSE(file_utils::CreateDirectoryForFile("profile"));
    EXPECT_FALSE(file_utils::CreateDirectoryAndWriteAllText("profile", "text"));
    EXPECT_FALSE(fs::exists("profile"));

    // the "folder" is a file: it can be neither made nor written into
    ASSERT_TRUE(file_utils::CreateDirectoryAndWriteAllText((root_ / "plain").string(), "x"));
    EXPECT_FALSE(file_utils::CreateDirectoryAndWriteAllText((root_ / "plain" / "inner").string(), "y"));

    // a folder where the file should be: the write fails and says so
    fs::create_directories(root_ / "folder");
    EXPECT_FALSE(file_utils::CreateDirectoryAndWriteAllBytes((root_ / "folder").string(), {1}));
}

TEST_F(FileUtilsTest, DeleteAnswersWhetherAFileWasThere) {
    const std::string path = (root_ / "gone").string();
    EXPECT_FALSE(file_utils::DeleteFile(path));
    ASSERT_TRUE(file_utils::CreateDirectoryAndWriteAllText(path, "x"));
    EXPECT_TRUE(file_utils::DeleteFile(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(file_utils::DeleteFile(path));
    EXPECT_FALSE(file_utils::DeleteFile(root_.string()));  // a folder is not a file
    EXPECT_TRUE(fs::is_directory(root_));
}

}  // namespace
}  // namespace terrarch::persistence
