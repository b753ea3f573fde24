// The player's language: restored from "language_settings" at start, stepped by the settings window and
// saved when it closes.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/record_fields.hpp"
#include "game/platform/localization_provider.hpp"
#include "game/platform/settings_store.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::platform {

/// {"language": the language's number}.
struct LanguageSettingsDto {
    ELanguage language = ELanguage::Afrikaans;
    TERRARCH_FIELDS(LanguageSettingsDto, language)
    friend bool operator==(const LanguageSettingsDto&, const LanguageSettingsDto&) = default;
};

/// The store of "language_settings".
class ILanguageSettingsDao : public ISettingsStore<LanguageSettingsDto> {};

namespace Impls {

class LanguageService final : public ILanguageService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<ILocalizationProvider&, ILanguageSettingsDao&>;
    using Contracts = engine::di::Contracts<ILanguageService>;
    LanguageService(ILocalizationProvider& localizationLanguage, ILanguageSettingsDao& languageSettingsDao)
        : _localizationLanguage(localizationLanguage), _languageSettingsDao(languageSettingsDao) {}

    /// The saved language (else the provider's) becomes current, unchecked, and is saved at once.
    void Initialize() override;
    void Next() override;
    void Previous() override;
    void Save() override;

  private:
    ILocalizationProvider& _localizationLanguage;
    ILanguageSettingsDao& _languageSettingsDao;
    LanguageSettingsDto _currentSettings;
};

}  // namespace Impls
}  // namespace terrarch::platform
