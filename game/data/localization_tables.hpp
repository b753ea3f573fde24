// The translations: the languages, the table of keys with one text per language, and the language groups
// that name a substitute for a device language without translations. Both are read from the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/system_language.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_LANGUAGES(X)                                                                              \
    X(Afrikaans, 0) X(Arabic, 1) X(Basque, 2) X(Belarusian, 3) X(Bulgarian, 4) X(Catalan, 5) X(Chinese, 6) \
    X(Czech, 7) X(Danish, 8) X(Dutch, 9) X(English, 10) X(Estonian, 11) X(Faroese, 12) X(Finnish, 13)      \
    X(French, 14) X(German, 15) X(Greek, 16) X(Hebrew, 17) X(Hungarian, 18) X(Icelandic, 19)               \
    X(Indonesian, 20) X(Italian, 21) X(Japanese, 22) X(Korean, 23) X(Latvian, 24) X(Lithuanian, 25)        \
    X(Norwegian, 26) X(Polish, 27) X(Portuguese, 28) X(Romanian, 29) X(Russian, 30) X(SerboCroatian, 31)   \
    X(Slovak, 32) X(Slovenian, 33) X(Spanish, 34) X(Swedish, 35) X(Thai, 36) X(Turkish, 37)                \
    X(Ukrainian, 38) X(Vietnamese, 39) X(ChineseSimplified, 40) X(ChineseTraditional, 41) X(Unknown, 42)
// clang-format on
/// Numbered as the system languages, so the operating system's language converts by value.
TERRARCH_DEFINE_ENUM(ELanguage, std::int32_t, TERRARCH_LANGUAGES)
#undef TERRARCH_LANGUAGES

/// One translation of a key.
struct Value {
    ELanguage language = ELanguage::Afrikaans;
    std::string text;
    TERRARCH_FIELDS(Value, language, text)
};

/// A text key (compared exactly) with its translations, one per language by intent.
struct Key {
    std::string name;
    std::vector<Value> values;

    bool Exists(ELanguage language) const { return GetValue(language) != nullptr; }
    /// The first value of that language, or nullptr.
    const Value* GetValue(ELanguage language) const;
    /// That value's text, or the empty text without one.
    const std::string& Get(ELanguage language) const;
    /// Replaces the text of that language's value, or appends a new value.
    void Set(ELanguage language, std::string text);
    TERRARCH_FIELDS(Key, name, values)
};

/// The table of translations ("localization.json").
struct LocalizationData {
    static constexpr std::string_view kTable = "localization";
    std::vector<ELanguage> languagesMap;  // kept with the data; nothing reads it at run time
    std::vector<ELanguage> languages;     // the translated languages, in the selector's order
    std::vector<Key> keys;                // in lookup order

    /// The first key of exactly that name, or nullptr.
    const Key* Find(std::string_view search) const;
    TERRARCH_FIELDS(LocalizationData, languagesMap, languages, keys)
};

struct LanguageGroup {
    std::vector<ELanguage> desire;  // the languages this group covers
    ELanguage substitution = ELanguage::Afrikaans;
    TERRARCH_FIELDS(LanguageGroup, desire, substitution)
};

/// The substitutes for languages without translations ("language_groups.json").
struct LanguageGroups {
    static constexpr std::string_view kTable = "language_groups";
    /// The most substitutions made before giving up on English.
    static constexpr int kMaxHops = 10;
    std::vector<LanguageGroup> groups;  // scanned in order

    /// Ukrainian and Belarusian to Russian, Danish and Dutch to German.
    static LanguageGroups CreateDefault();
    /// The system language as a language: Unknown becomes English, every other keeps its number.
    static ELanguage Convert(engine::app::SystemLanguage osLanguage);
    /// One hop: the substitution of the first group that covers `desire`, or English when none does.
    ELanguage FindSubstitution(ELanguage desire) const;
    /// `desire` when it is available, else the first available language along its substitutions; English
    /// (available or not) when ten hops find none.
    ELanguage FindSubstitution(const std::vector<ELanguage>& availableLanguages, ELanguage desire) const;
    TERRARCH_FIELDS(LanguageGroups, groups)
};

/// The table of `folder`; nullopt when the file does not exist, DataError when it does not read.
std::optional<LocalizationData> ReadLocalizationData(const std::filesystem::path& folder);
std::optional<LanguageGroups> ReadLanguageGroups(const std::filesystem::path& folder);

}  // namespace terrarch::data
