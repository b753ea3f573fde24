// The localization provider: the current language, switching it, looking keys up and telling listeners
// when the language changes; the language names; and the events every listener hears.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/system_language.hpp"
#include "game/data/localization_tables.hpp"

namespace terrarch::platform {

using data::ELanguage;

class ILocalizationProvider {
  public:
    virtual ~ILocalizationProvider() = default;
    /// The translated languages, in the selector's order.
    virtual const std::vector<ELanguage>& AvailableLanguages() const = 0;
    virtual ELanguage CurrentLanguage() const = 0;
    /// Stores a language other than the current one (available or not) and raises the language change;
    /// the current one again does nothing.
    virtual void SetCurrentLanguage(ELanguage language) = 0;
    /// Makes AvailableLanguages()[language] current; an index outside throws std::out_of_range and
    /// changes nothing.
    virtual void SetLanguage(std::int32_t language) = 0;
    /// The language after the current one, wrapping to the first (the first when the current one is not
    /// available).
    virtual void NextLanguage() = 0;
    /// The language before the current one, wrapping to the last (with the current one not available, the
    /// second to last: index -2 modulo the count).
    virtual void PreviousLanguage() = 0;
    /// The current language's text of the key ("" without one); a key that does not exist is logged and
    /// given back as its own text.
    virtual std::string Find(std::string_view domainKey) const = 0;
    /// The text when the key exists ("" without one in the current language); nullopt, unlogged, when not.
    virtual std::optional<std::string_view> TryFind(std::string_view domainKey) const = 0;
};

/// Hears every language change (once announced, the provider answers at once with its language).
class ILanguageChangeListener {
  public:
    virtual ~ILanguageChangeListener() = default;
    virtual void OnLanguageChanged(ILocalizationProvider& localizationProvider) = 0;
};

/// The two process-wide events of localization.
struct LocalizationEvent {
    /// Raised with the provider whose language changed.
    static engine::app::CallbackList<ILocalizationProvider&>& OnLanguageChanged();
    /// Raised by a listener that has just started listening.
    static engine::app::CallbackList<ILanguageChangeListener&>& OnLanguageChangeListenerAdded();
};

/// A language as the selector names it.
struct LanguageName {
    ELanguage Id;
    std::string_view Name;
    std::string_view Code;  // two letters

    static const std::array<LanguageName, 29> All;
    /// The first entry with that id, code or name; nullptr when none matches.
    static const LanguageName* FindById(ELanguage id);
    static const LanguageName* FindByCode(std::string_view code);
    static const LanguageName* FindByName(std::string_view name);
};

namespace Impls {

class LocalizationProvider final : public ILocalizationProvider {
  public:
    /// Chooses the language of `osLanguage` (through the groups when it has no translations) and answers
    /// every listener that announces itself from now on.
    LocalizationProvider(data::LocalizationData data, const data::LanguageGroups& groups,
                         engine::app::SystemLanguage osLanguage);

    const std::vector<ELanguage>& AvailableLanguages() const override { return data_.languages; }
    ELanguage CurrentLanguage() const override { return currentLanguage_; }
    void SetCurrentLanguage(ELanguage language) override;
    void SetLanguage(std::int32_t language) override;
    /// Makes `language` current when it is available, else the last available language.
    void SetLanguage(ELanguage language);
    void NextLanguage() override;
    void PreviousLanguage() override;
    std::string Find(std::string_view domainKey) const override;
    std::optional<std::string_view> TryFind(std::string_view domainKey) const override;
    const data::LocalizationData& Data() const { return data_; }

  private:
    /// The current language's index in the available ones, -1 when it is not among them.
    std::int32_t CurrentIndex() const;
    const data::Key* FindKey(std::string_view name) const;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    data::LocalizationData data_;
    // the first key of each name: the lookup a scan in order would make
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
    ELanguage currentLanguage_ = ELanguage::Afrikaans;
    engine::app::Connection listenerAdded_;
};

}  // namespace Impls

/// Makes providers from the translations of a data folder.
class LocalizationService {
  public:
    /// A provider over "localization.json" and "language_groups.json" of `dataFolder`, starting in the
    /// system's language. A missing table throws std::runtime_error naming it; one that does not read,
    /// data::DataError.
    static std::unique_ptr<Impls::LocalizationProvider> CreateInstance(const std::filesystem::path& dataFolder);
};

}  // namespace terrarch::platform
