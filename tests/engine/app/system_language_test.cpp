// The system language: locale names to languages, and the order in which the locale variables count.
#include "engine/app/system_language.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace terrarch::engine::app {
namespace {

TEST(SystemLanguage, LocaleNamesGiveTheirLanguage) {
    // One locale name and the language it must give.
    struct Row {
        const char* locale;
        SystemLanguage language;
    };
    // The encoding after the dot and the modifier after the @ do not hide the language. For
    // Chinese the region picks the script: TW and HK give traditional, CN simplified, and a bare
    // "zh" neither. "RU_ru" shows that letter case does not matter, "_US" that a region without a
    // language gives Unknown.
    const Row rows[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},   {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},               {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},            {"", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},          {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"nb_NO", SystemLanguage::Norwegian},          {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"RU_ru", SystemLanguage::Russian},            {"xx_YY", SystemLanguage::Unknown},
        {"_US", SystemLanguage::Unknown},
    };
    for (const Row& row : rows) EXPECT_EQ(SystemLanguageFromLocale(row.locale), row.language) << row.locale;
}

/// Sets the three locale variables for one test and puts back what was there.
class LocaleVariables : public ::testing::Test {
  protected:
    // Listed from strongest to weakest; Set's arguments and the saved values follow the same order
    // by index.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            // Copied into a string, because a later setenv may invalidate the pointer from getenv.
            // An empty optional records "not set", which differs from set but empty.
            saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else ::unsetenv(kNames[i]);
        }
    }
    // A null argument removes the variable, while "" sets it to an empty value, so both cases can
    // be tested.
    void Set(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) ::setenv(kNames[i], values[i], 1);
            else ::unsetenv(kNames[i]);
        }
    }
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleVariables, TheFirstSetVariableDecides) {
    // Three different languages, so the answer tells which variable was read.
    Set("fr_FR.UTF-8", "de_DE", "es_ES");
    EXPECT_EQ(QuerySystemLanguage(), SystemLanguage::French);
    Set("", "de_DE", "es_ES");  // an empty one counts as not set
    EXPECT_EQ(QuerySystemLanguage(), SystemLanguage::German);
    Set(nullptr, nullptr, "es_ES");
    EXPECT_EQ(QuerySystemLanguage(), SystemLanguage::Spanish);
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(QuerySystemLanguage(), SystemLanguage::Unknown);
    // "C" gives Unknown instead of passing the choice on to the German below it.
    Set("C", "de_DE", nullptr);  // a set "C" still decides
    EXPECT_EQ(QuerySystemLanguage(), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace terrarch::engine::app
