// The localization provider.
#include "game/platform/localization_provider.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"

namespace terrarch::platform {

// Holds the translations with the current language, answers key lookups in that language and
// announces each change of it. CreateInstance reads the two tables and builds the provider, whose
// constructor indexes the keys, picks a starting language and begins answering new listeners. The
// index, next and previous switches all end in SetCurrentLanguage, the one place that stores the
// language and raises the event. Lookups read the language at call time, so text already handed
// out stays in the old one until its holder asks again.
engine::app::CallbackList<ILocalizationProvider&>& LocalizationEvent::OnLanguageChanged() {
    // Made on the first call and shared from then on, so it can be used whatever the
    // initialization order of other globals.
    static engine::app::CallbackList<ILocalizationProvider&> event;
    return event;
}

engine::app::CallbackList<ILanguageChangeListener&>& LocalizationEvent::OnLanguageChangeListenerAdded() {
    static engine::app::CallbackList<ILanguageChangeListener&> event;
    return event;
}

// The array size is part of the type, so a new row also needs the count raised in the header. Not
// every ELanguage has a row: Afrikaans, the provider's initial value, has none, and FindById gives
// nullptr for it.
const std::array<LanguageName, 29> LanguageName::All{{
    {ELanguage::Belarusian, "Belarusian", "be"}, {ELanguage::Bulgarian, "Bulgarian", "bg"},
    {ELanguage::Catalan, "Catalan", "ca"},       {ELanguage::Czech, "Czech", "cs"},
    {ELanguage::Danish, "Danish", "da"},         {ELanguage::Dutch, "Dutch", "nl"},
    {ELanguage::English, "English", "en"},       {ELanguage::Estonian, "Estonian", "et"},
    {ELanguage::Finnish, "Finnish", "fi"},       {ELanguage::French, "French", "fr"},
    {ELanguage::German, "German", "de"},         {ELanguage::Greek, "Greek", "el"},
    {ELanguage::Italian, "Italian", "it"},       {ELanguage::Japanese, "Japanese", "ja"},
    {ELanguage::Korean, "Korean", "ko"},         {ELanguage::Latvian, "Latvian", "lv"},
    {ELanguage::Norwegian, "Norwegian", "nb"},   {ELanguage::Polish, "Polish", "pl"},
    {ELanguage::Portuguese, "Portuguese", "pt"}, {ELanguage::Russian, "Russian", "ru"},
    {ELanguage::SerboCroatian, "Serbian", "sr"}, {ELanguage::Slovak, "Slovak", "sk"},
    {ELanguage::Slovenian, "Slovenian", "sl"},   {ELanguage::Spanish, "Spanish", "es"},
    {ELanguage::Swedish, "Swedish", "sv"},       {ELanguage::Thai, "Thai", "th"},
    {ELanguage::Turkish, "Turkish", "tr"},       {ELanguage::Ukrainian, "Ukrainian", "uk"},
    {ELanguage::Vietnamese, "Vietnamese", "vi"},
}};

const LanguageName* LanguageName::FindById(ELanguage id) {
    for (const LanguageName& n : All)
        if (n.Id == id) return &n;
    return nullptr;
}

// Matches exactly, case included: "en" finds English, "EN" finds nothing.
const LanguageName* LanguageName::FindByCode(std::string_view code) {
    for (const LanguageName& n : All)
        if (n.Code == code) return &n;
    return nullptr;
}

const LanguageName* LanguageName::FindByName(std::string_view name) {
    for (const LanguageName& n : All)
        if (n.Name == name) return &n;
    return nullptr;
}

namespace Impls {

LocalizationProvider::LocalizationProvider(data::LocalizationData data, const data::LanguageGroups& groups,
                                           engine::app::SystemLanguage osLanguage)
    : data_(std::move(data)) {
    // try_emplace keeps the first index when a name occurs twice, so later duplicates are never
    // found.
    for (std::size_t i = 0; i < data_.keys.size(); ++i) index_.try_emplace(data_.keys[i].name, i);
    // This can already raise the language change from inside the constructor, so the index must be
    // filled first for handlers that look keys up.
    SetCurrentLanguage(groups.FindSubstitution(data_.languages, data::LanguageGroups::Convert(osLanguage)));
    // The handler captures this, so the provider must stay at one address while the connection
    // lives.
    listenerAdded_ = LocalizationEvent::OnLanguageChangeListenerAdded().Add(
        [this](ILanguageChangeListener& listener) { listener.OnLanguageChanged(*this); });
}

void LocalizationProvider::SetCurrentLanguage(ELanguage language) {
    // Without this check, choosing the same language again would make every listener redo its
    // texts.
    if (language == currentLanguage_) return;
    // Stored before the event is raised, because handlers read the new language back through the
    // provider.
    currentLanguage_ = language;
    LocalizationEvent::OnLanguageChanged().Invoke(*this);
}

void LocalizationProvider::SetLanguage(std::int32_t language) {
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (language < 0 || static_cast<std::size_t>(language) >= data_.languages.size())
        throw std::out_of_range(fmt::format("[LocalizationProvider] No language at index {} of {}", language,
                                            data_.languages.size()));
    SetCurrentLanguage(data_.languages[static_cast<std::size_t>(language)]);
}

void LocalizationProvider::SetLanguage(ELanguage language) {
    if (data_.languages.empty()) return;
    const bool available = std::find(data_.languages.begin(), data_.languages.end(), language) != data_.languages.end();
    SetCurrentLanguage(available ? language : data_.languages.back());
}

// The current language need not be in the list, since SetCurrentLanguage accepts any value;
// callers must expect -1.
std::int32_t LocalizationProvider::CurrentIndex() const {
    const auto it = std::find(data_.languages.begin(), data_.languages.end(), currentLanguage_);
    return it == data_.languages.end() ? -1 : static_cast<std::int32_t>(it - data_.languages.begin());
}

// With three languages, index 2 gives 3 % 3 = 0, and an unavailable language gives (-1 + 1) % 3 =
// 0. The early return also avoids a modulo by zero.
void LocalizationProvider::NextLanguage() {
    const auto count = static_cast<std::int32_t>(data_.languages.size());
    if (count == 0) return;
    SetLanguage((CurrentIndex() + 1) % count);
}

// C++ keeps the sign of the dividend in %, hence the added count: with three languages, index 0
// gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last one.
void LocalizationProvider::PreviousLanguage() {
    const auto count = static_cast<std::int32_t>(data_.languages.size());
    if (count == 0) return;
    // an unavailable language counts as index -1: -2 modulo the count, which a lone language maps to itself
    SetLanguage(((CurrentIndex() - 1) % count + count) % count);
}

// The transparent hash lets the view be looked up without building a std::string. The pointer
// leads into data_ and is valid only as long as the provider.
const data::Key* LocalizationProvider::FindKey(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &data_.keys[it->second];
}

std::string LocalizationProvider::Find(std::string_view domainKey) const {
    if (const data::Key* key = FindKey(domainKey)) return key->Get(currentLanguage_);
    engine::app::Log::Info(fmt::format("[LocalizationProvider]  Can't get translate \"{}\"", domainKey));
    return std::string(domainKey);
}

std::optional<std::string_view> LocalizationProvider::TryFind(std::string_view domainKey) const {
    if (const data::Key* key = FindKey(domainKey)) return std::string_view(key->Get(currentLanguage_));
    return std::nullopt;
}

}  // namespace Impls

std::unique_ptr<Impls::LocalizationProvider> LocalizationService::CreateInstance(const std::filesystem::path& dataFolder) {
    std::optional<data::LocalizationData> data = data::ReadLocalizationData(dataFolder);
    if (!data) throw std::runtime_error("[LocalizationService] You must create 'Localization/LocalizationData' int resources");
    const std::optional<data::LanguageGroups> groups = data::ReadLanguageGroups(dataFolder);
    if (!groups) throw std::runtime_error("[LocalizationService] You must create 'Localization/LanguageGroups' int resources");
    // The groups are only lent for the constructor call, while the translations are moved in and
    // owned by the provider.
    return std::make_unique<Impls::LocalizationProvider>(std::move(*data), *groups, engine::app::QuerySystemLanguage());
}

}  // namespace terrarch::platform
