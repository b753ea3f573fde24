// The language settings.
#include "game/platform/language_service.hpp"

namespace terrarch::platform::Impls {

void LanguageService::Initialize() {
    const LanguageSettingsDto device{_localizationLanguage.CurrentLanguage()};
    // a file that does not read (a number that is no language) gives the device's language
    _currentSettings = _languageSettingsDao.Exists() ? _languageSettingsDao.Load(device) : device;
    _localizationLanguage.SetCurrentLanguage(_currentSettings.language);
    SaveOrLog<LanguageSettingsDto>(_languageSettingsDao, _currentSettings, "LanguageService");
}

void LanguageService::Next() {
    _localizationLanguage.NextLanguage();
    _currentSettings.language = _localizationLanguage.CurrentLanguage();
}

void LanguageService::Previous() {
    _localizationLanguage.PreviousLanguage();
    _currentSettings.language = _localizationLanguage.CurrentLanguage();
}

void LanguageService::Save() {
    SaveOrLog<LanguageSettingsDto>(_languageSettingsDao, _currentSettings, "LanguageService");
}

}  // namespace terrarch::platform::Impls
