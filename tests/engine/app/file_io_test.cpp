// The data folder's lock and the refused-copy rotation of the whole-file helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/data_folder.hpp"
#include "engine/app/file_io.hpp"

namespace terrarch::engine::app {
namespace {

namespace fs = std::filesystem;

// The folder's name joins the process id and the test's name, so tests running at once in separate
// processes do not meet in one folder.
class FileIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("terrarch-file-io-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run can leave its folder behind and process ids come round again, so old
        // contents go first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(FileIoTest, OneHolderOfADataFolderAtATimeUntilItLetsGo) {
    std::optional<DataFolderLock> first = DataFolderLock::TryTake(folder_);
    ASSERT_TRUE(first.has_value());
    // a lock is held by its open file: a second opening, as a second program makes, is refused
    EXPECT_FALSE(DataFolderLock::TryTake(folder_).has_value());
    // After this the optional still holds a value, but an emptied lock; the reset below destroys
    // that shell, which must not free the folder.
    DataFolderLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(DataFolderLock::TryTake(folder_).has_value()) << "a moved lock is still held";
    { DataFolderLock gone = std::move(moved); }
    EXPECT_TRUE(DataFolderLock::TryTake(folder_).has_value());
    // A missing folder throws, whereas a folder held elsewhere gives an empty optional.
    EXPECT_THROW(DataFolderLock::TryTake(folder_ / "missing"), FileError);
}

TEST_F(FileIoTest, AReadRefusesAFileLargerThanItsCapBeforeReadingIt) {
    const fs::path file = folder_ / "file";
    std::ofstream(file) << "12345";
    // The cap is inclusive: five bytes pass at 5 and throw at 4.
    EXPECT_EQ(ReadWholeText(file, 5), std::optional<std::string>("12345"));
    EXPECT_THROW(ReadWholeText(file, 4), FileError);
    EXPECT_EQ(ReadWholeText(folder_ / "missing", 4), std::nullopt);
}

}  // namespace
}  // namespace terrarch::engine::app
