// The stand-alone text localization components.
#include "game/platform/text_localization.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace terrarch::platform {

// Carries a key's translation to the text on the same object. TextLocalization announces itself,
// the provider answers through OnLanguageChanged, and the translation found goes to the listener,
// which UiTextLocalization sets in Awake and which writes the label in Refresh.
void TextLocalization::Announce() {
    LocalizationEvent::OnLanguageChangeListenerAdded().Invoke(*this);  // the provider answers at once
}

void TextLocalization::OnEnable() {
    languageChanged_ =
        LocalizationEvent::OnLanguageChanged().Add([this](ILocalizationProvider& p) { OnLanguageChanged(p); });
    Announce();
}

void TextLocalization::Start() {
    // Repeats OnEnable's announcement, so a listener registered in between still gets its
    // translation.
    Announce();
}

void TextLocalization::OnDisable() {
    languageChanged_.Dispose();
}

void TextLocalization::Set(const std::string&, const std::string& newKey) {
    // Stored before announcing, since the answer looks up the current key.
    key = newKey;
    Announce();
}

void TextLocalization::OnLanguageChanged(ILocalizationProvider& localizationProvider) {
    if (key.empty() || !_listener) return;
    _listener(localizationProvider.Find(key));
}

void UiTextLocalization::Awake() {
    _label = GetGameObject().GetComponent<engine::ui::Text>();
    if (auto* localization = GetGameObject().GetComponent<TextLocalization>())
        localization->Listen([this](const std::string& value) { Refresh(value); });
}

void UiTextLocalization::Refresh(const std::string& value) {
    // Looks again when Awake found no text.
    if (!_label) _label = GetGameObject().GetComponent<engine::ui::Text>();
    if (!_label) return;
    std::string text = value;
    for (char& c : text) {
        // For example, 'b' is 98, and 98 - 97 + 65 gives 66, 'B'; bytes outside a to z stay as
        // they are.
        if (textCase == TextCase::Upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (textCase == TextCase::Lowwer && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    _label->SetText(std::move(text));
}

}  // namespace terrarch::platform
