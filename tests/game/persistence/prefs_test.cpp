/*
 * Checks a preferences manager that keeps long values as decimal text and passes other types on to
 * the store beneath it. Values set through the manager are read directly from that store, and a
 * second store over the same folder shows what Save put on disk.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/player_prefs.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsManagerTest : public ::testing::Test {
  protected:
    // Leaves no values behind for a later run; the test name in the path keeps tests apart.
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_ = fs::temp_directory_path() /
                       (std::string("terrarch-prefs-manager-") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The store is built from folder_ and the manager from the store, so the declaration order
    // matters.
    engine::app::PlayerPrefsStore store_{folder_};
    PersistancePlayerPrefsManager prefs_{store_};
};

TEST_F(PlayerPrefsManagerTest, LongValuesAreDecimalText) {
    prefs_.SetLong("n", -5);
    EXPECT_EQ(prefs_.GetString("n"), "-5");
    EXPECT_EQ(prefs_.GetLong("n"), -5);
    // This is 2^53 + 1, which a double cannot hold: a detour through one would give
    // 9007199254740992.
    prefs_.SetLong("big", 9007199254740993LL);
    EXPECT_EQ(prefs_.GetString("big"), "9007199254740993");
    EXPECT_EQ(prefs_.GetLong("big", 0), 9007199254740993LL);
}

TEST_F(PlayerPrefsManagerTest, LongDefaultsAndFormatErrors) {
    EXPECT_EQ(prefs_.GetLong("absent", -42), -42);
    EXPECT_FALSE(prefs_.HasKey("absent"));
    // With no default given, an absent key is an error here, while GetInt returns 0 for one.
    EXPECT_THROW((void)prefs_.GetLong("absent"), std::invalid_argument);
    prefs_.SetString("text", "12a");
    EXPECT_THROW((void)prefs_.GetLong("text"), std::invalid_argument);
    // The default stands in for a missing key, not for text that does not parse.
    EXPECT_THROW((void)prefs_.GetLong("text", 3), std::invalid_argument);
}

TEST_F(PlayerPrefsManagerTest, GoesStraightToTheStore) {
    EXPECT_EQ(prefs_.GetString("absent"), "");
    EXPECT_EQ(prefs_.GetInt("absent"), 0);
    EXPECT_EQ(prefs_.GetFloat("absent"), 0.0F);
    prefs_.SetInt("i", 3);
    prefs_.SetFloat("f", 1.5F);
    prefs_.SetString("s", "v");
    EXPECT_EQ(store_.GetInt("i"), 3);
    EXPECT_EQ(store_.GetFloat("f"), 1.5F);
    EXPECT_EQ(store_.GetString("s"), "v");
    prefs_.Save();
    engine::app::PlayerPrefsStore reopened(folder_);
    EXPECT_EQ(reopened.GetString("s"), "v");
    prefs_.DeleteKey("s");
    EXPECT_FALSE(store_.HasKey("s"));
    prefs_.DeleteAll();
    EXPECT_FALSE(prefs_.HasKey("i"));
}

}  // namespace
}  // namespace terrarch::persistence
