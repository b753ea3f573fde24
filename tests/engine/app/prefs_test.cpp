#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"

namespace terrarch::engine::app {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("terrarch-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    void WriteFile(const std::string& text) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / PlayerPrefsStore::kFileName, std::ios::binary) << text;
    }

    fs::path folder_;
};

TEST_F(PlayerPrefsStoreTest, ValuesSurviveANewStoreOnlyAfterSave) {
    {
        PlayerPrefsStore store(folder_);
        store.SetInt("count", -7);
        store.SetFloat("volume", 0.1F);
        store.SetString("name\twith\nodd\\chars", "line one\nline\ttwo\\");
        store.SetString("empty", "");
        EXPECT_TRUE(store.Save());
        store.SetInt("unsaved", 1);  // setting alone writes nothing
    }
    PlayerPrefsStore store(folder_);
    EXPECT_EQ(store.GetInt("count"), -7);
    EXPECT_EQ(store.GetFloat("volume"), 0.1F);
    EXPECT_EQ(store.GetString("name\twith\nodd\\chars"), "line one\nline\ttwo\\");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_FALSE(fs::exists(folder_ / "player_prefs.tmp"));
}

TEST_F(PlayerPrefsStoreTest, DefaultsKindsAndDeletion) {
    PlayerPrefsStore store(folder_);
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetInt("absent", 3), 3);
    EXPECT_EQ(store.GetFloat("absent", 2.5F), 2.5F);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_FALSE(store.HasKey("absent"));  // reading creates no key
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", 9), 9);  // another kind reads as absent
    store.SetInt("k", 4);                // and setting replaces the kind
    EXPECT_EQ(store.GetInt("k"), 4);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    store.SetInt("other", 1);
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(store.HasKey("other"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(PlayerPrefsStore(folder_).HasKey("other"));
}

TEST_F(PlayerPrefsStoreTest, ACorruptFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> files = {
        "garbage",
        "terrarch-prefs 1\ni\tcount\tnot a number\n",
        "terrarch-prefs 1\ns\tkey-without-value\n",
        "terrarch-prefs 1\nx\tkey\tvalue\n",
        "terrarch-prefs 1\ns\tbad\\qescape\tv\n",
    };
    for (const std::string& text : files) {
        fs::remove_all(folder_);
        WriteFile(text);
        std::vector<std::string> errors;
        auto sink = Log::AddSink([&errors](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors.emplace_back(message);
        });
        PlayerPrefsStore store(folder_);
        sink.Dispose();
        EXPECT_FALSE(store.HasKey("count")) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("corrupt"), std::string::npos) << errors[0];
        std::ifstream aside(folder_ / "player_prefs.corrupt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        EXPECT_FALSE(fs::exists(folder_ / PlayerPrefsStore::kFileName));
        store.SetInt("count", 2);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PlayerPrefsStore(folder_).GetInt("count"), 2);
    }
}

}  // namespace
}  // namespace terrarch::engine::app
