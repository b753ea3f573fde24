// The translation tables.
#include "game/data/localization_tables.hpp"

#include <algorithm>

#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data {

// Finds translated texts by linear search and picks a substitute for a language that has none.
// Lookups by language and by key name take the first match in stored order, so a later duplicate
// is never returned. LanguageGroups turns the system language into an ELanguage, then follows its
// groups hop by hop until it meets an available language. The two readers at the end load their
// tables through one template, where an absent file gives nullopt.
const Value* Key::GetValue(ELanguage language) const {
    for (const Value& v : values)
        if (v.language == language) return &v;
    return nullptr;
}

const std::string& Key::Get(ELanguage language) const {
    // Static, so the reference returned for a missing language stays valid after the call.
    static const std::string empty;
    const Value* v = GetValue(language);
    return v ? v->text : empty;
}

void Key::Set(ELanguage language, std::string text) {
    for (Value& v : values)
        if (v.language == language) {
            v.text = std::move(text);
            return;
        }
    values.push_back({language, std::move(text)});
}

const Key* LocalizationData::Find(std::string_view search) const {
    for (const Key& k : keys)
        if (k.name == search) return &k;
    return nullptr;
}

LanguageGroups LanguageGroups::CreateDefault() {
    return {{{{ELanguage::Ukrainian, ELanguage::Belarusian}, ELanguage::Russian},
             {{ELanguage::Danish, ELanguage::Dutch}, ELanguage::German}}};
}

ELanguage LanguageGroups::Convert(engine::app::SystemLanguage osLanguage) {
    if (osLanguage == engine::app::SystemLanguage::Unknown) return ELanguage::English;
    return static_cast<ELanguage>(static_cast<std::int32_t>(osLanguage));
}

ELanguage LanguageGroups::FindSubstitution(ELanguage desire) const {
    for (const LanguageGroup& g : groups)
        if (std::find(g.desire.begin(), g.desire.end(), desire) != g.desire.end()) return g.substitution;
    return ELanguage::English;
}

ELanguage LanguageGroups::FindSubstitution(const std::vector<ELanguage>& availableLanguages, ELanguage desire) const {
    const auto available = [&](ELanguage l) {
        return std::find(availableLanguages.begin(), availableLanguages.end(), l) != availableLanguages.end();
    };
    ELanguage language = desire;
    if (available(language)) return language;
    // The limit ends the walk when groups form a cycle. With the default groups and only English
    // and German available, Ukrainian goes to Russian, then to English, as no group covers
    // Russian.
    for (int hop = 0; hop < kMaxHops; ++hop) {
        language = FindSubstitution(language);
        if (available(language)) return language;
    }
    return ELanguage::English;
}

namespace {
template <typename T>
std::optional<T> ReadLocalizationResource(const std::filesystem::path& folder) {
    const std::filesystem::path file = TableFile(folder, T::kTable);
    std::error_code error;
    // This overload reports failure without throwing, so a path that cannot be checked also counts
    // as absent.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return ReadTableFile<T>(file, T::kTable);
}
}  // namespace

std::optional<LocalizationData> ReadLocalizationData(const std::filesystem::path& folder) {
    return ReadLocalizationResource<LocalizationData>(folder);
}

std::optional<LanguageGroups> ReadLanguageGroups(const std::filesystem::path& folder) {
    return ReadLocalizationResource<LanguageGroups>(folder);
}

}  // namespace terrarch::data
