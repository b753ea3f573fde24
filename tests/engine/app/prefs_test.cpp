/*
 * Runs a preference store against a real folder and checks what reaches the disk, often by opening
 * a second store on the same folder, since the first would answer from what was set in it. Values
 * go in through the setters, reach the file at Save, and are read back when a store is
 * constructed. Files that cannot be read as preferences are put in that place before construction,
 * and a log sink catches the error reported while the store opens. The fixture clears the folder
 * around each test, and tests that loop over bad files clear it again for each case.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/app/file_io.hpp"
#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::app {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("terrarch-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is only removed, not made: a store must open without it, and its first save
        // must create it.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Makes the folder first, as SetUp leaves none. The stream is a temporary that closes at the
    // end of its statement, so the whole text is on disk before a store opens it.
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
        // 0.1 has no exact binary form, so the equality after reloading asks that the written text
        // lead back to the very same float.
        store.SetFloat("volume", 0.1F);
        // Tab parts the fields, newline ends an entry and backslash starts an escape, so a key or
        // value holding them survives only if it is escaped on writing and restored on reading.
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
    // A stored empty string is a value, not an absence, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("unsaved"));
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename(), PlayerPrefsStore::kFileName) << "no temporary is left";
}

// The file's text, one line an entry in key order, escapes written out; a save of many entries allocates no
// more than a save of one (the first autosave of a run writes the version key while the world runs).
TEST_F(PlayerPrefsStoreTest, ASaveWritesItsLinesIntoOneBlockOfRoom) {
    PlayerPrefsStore store(folder_);
    // Set in the order volume, name, count, but expected in the file as count, name, volume: the
    // order of the keys, not of the calls.
    store.SetFloat("volume", 0.1F);
    store.SetString("name\twith\nodd\\chars", "line one\nline\ttwo\\\r");
    store.SetInt("count", -7);
    ASSERT_TRUE(store.Save());
    // Binary mode keeps the bytes as written, so the comparison sees the real line ends.
    std::ifstream file(folder_ / PlayerPrefsStore::kFileName, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              "terrarch-prefs 1\n"
              "i\tcount\t-7\n"
              "s\tname\\twith\\nodd\\\\chars\tline one\\nline\\ttwo\\\\\\r\n"
              "f\tvolume\t0.1\n");

    // Counts allocations on the calling thread during one save, and nothing of the setters before
    // it.
    const auto allocationsOfSave = [](PlayerPrefsStore& s) {
        const terrarch::testing::ThreadAllocationScope scope;
        EXPECT_TRUE(s.Save());
        return scope.Count();
    };
    PlayerPrefsStore one(folder_ / "one");
    one.SetString("key of a long name, past any short-string room", "a value as long, past any short room");
    PlayerPrefsStore many(folder_ / "many");
    for (int i = 0; i < 40; ++i) {
        // The tab and the backslash make the written value longer than the stored one, so the room
        // taken for the file must allow for escapes.
        many.SetString("key of a long name, past any short-string room " + std::to_string(i),
                       "a value\twith\\escapes, as long, past any short room");
        many.SetInt("number " + std::to_string(i), i * 1000);
        many.SetFloat("share " + std::to_string(i), 0.25F * static_cast<float>(i));
    }
    allocationsOfSave(one);  // the folders exist from now on, as they do for the game's later saves
    allocationsOfSave(many);
    EXPECT_EQ(allocationsOfSave(many), allocationsOfSave(one));
    // A quarter of 39 is exactly 9.75 in a float, so plain equality holds. Reading the last entry
    // also shows that the large file was written to its end.
    EXPECT_EQ(PlayerPrefsStore(folder_ / "many").GetFloat("share 39"), 9.75F);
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
    // Each text breaks one rule: no header line, a number that does not parse, a missing value
    // field, an unknown kind letter, an unknown escape.
    const std::vector<std::string> files = {
        "garbage",
        "terrarch-prefs 1\ni\tcount\tnot a number\n",
        "terrarch-prefs 1\ns\tkey-without-value\n",
        "terrarch-prefs 1\nx\tkey\tvalue\n",
        "terrarch-prefs 1\ns\tbad\\qescape\tv\n",
    };
    for (const std::string& text : files) {
        // Takes away the file saved and the copy set aside in the round before, so the checks
        // below see this round's work only.
        fs::remove_all(folder_);
        WriteFile(text);
        std::vector<std::string> errors;
        auto sink = Log::AddSink([&errors](LogLevel level, std::string_view message) {
            // Other levels are let through uncounted, so the exact count of one below is about
            // errors alone.
            if (level == LogLevel::Error) errors.emplace_back(message);
        });
        PlayerPrefsStore store(folder_);
        sink.Dispose();
        // The second text does name this key, with a value that is no number; the entry must not
        // appear, not even as 0.
        EXPECT_FALSE(store.HasKey("count")) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("corrupt"), std::string::npos) << errors[0];
        // The copy must match byte for byte: the bad file is kept as it was, and its old name is
        // free again for the save below.
        std::ifstream aside(folder_ / "player_prefs.corrupt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        EXPECT_FALSE(fs::exists(folder_ / PlayerPrefsStore::kFileName));
        store.SetInt("count", 2);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PlayerPrefsStore(folder_).GetInt("count"), 2);
    }
}

TEST_F(PlayerPrefsStoreTest, AFileThatIsNoPreferenceFileIsSetAsideWithoutWaitingOnIt) {
    const fs::path file = folder_ / PlayerPrefsStore::kFileName;
    // The name labels a failing case. The maker is a plain function pointer, which the lambdas
    // below convert to because they capture nothing.
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        // a FIFO would block an open for reading until a writer comes, for ever
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"too large",
         [](const fs::path& f) {
             // A valid first line, then zero bytes up to one byte past the cap.
             std::ofstream(f) << "terrarch-prefs 1\n";
             fs::resize_file(f, PlayerPrefsStore::kMaxFileBytes + 1);
         }},
        {"empty", [](const fs::path& f) { std::ofstream{f}; }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Needs the folder to exist already, as each maker puts its entry straight at the
        // preference file's path.
        c.make(file);
        std::vector<std::string> errors;
        auto sink = Log::AddSink([&errors](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors.emplace_back(message);
        });
        PlayerPrefsStore store(folder_);
        sink.Dispose();
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // The message must name the place the entry was moved to, the same for a FIFO or a folder
        // as for a file.
        EXPECT_NE(errors[0].find("kept as " + (folder_ / "player_prefs.corrupt").string()), std::string::npos)
            << errors[0];
        // Saving succeeds only if the odd entry no longer stands at the file's path.
        store.SetInt("count", 3);
        EXPECT_TRUE(store.Save()) << c.name;
        EXPECT_EQ(PlayerPrefsStore(folder_).GetInt("count"), 3) << c.name;
    }
}

TEST_F(PlayerPrefsStoreTest, ASaveThatCannotBeWrittenAnswersFalseAndLeavesTheFileAsItWas) {
    PlayerPrefsStore store(folder_);
    store.SetInt("count", 1);
    ASSERT_TRUE(store.Save());
    // the temporary's name taken, as a full disk or a folder that refuses new files fails the write
    fs::create_directory(TemporaryPathFor(folder_ / PlayerPrefsStore::kFileName));
    // The new value is in memory only. The check below opens another store to learn what the disk
    // holds, which must still be 1 from the first save.
    store.SetInt("count", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(PlayerPrefsStore(folder_).GetInt("count"), 1);
}

}  // namespace
}  // namespace terrarch::engine::app
