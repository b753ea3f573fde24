// Stand-alone components that show one key's translation on their object's text, without a view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/connection.hpp"
#include "engine/scene/component.hpp"
#include "game/core/enum_traits.hpp"
#include "game/platform/localization_provider.hpp"

namespace terrarch::engine::ui {
class Text;
}

namespace terrarch::platform {

#define TERRARCH_TEXT_CASES(X) X(None, 0) X(Lowwer, 1) X(Upper, 2)
TERRARCH_DEFINE_ENUM(TextCase, std::int32_t, TERRARCH_TEXT_CASES)
#undef TERRARCH_TEXT_CASES

/// Hands the translation of `key` to its listener when it starts and at every language change while it is
/// enabled.
class TextLocalization final : public engine::scene::Component, public ILanguageChangeListener {
  public:
    std::string key;  // editor data

    bool IsOk() const { return !key.empty(); }
    void Listen(std::function<void(const std::string&)> listener) { _listener = std::move(listener); }
    void Unlisten() { _listener = nullptr; }
    /// Takes the new key (the domain is not used) and shows it at once.
    void Set(const std::string& domain, const std::string& newKey);
    void OnLanguageChanged(ILocalizationProvider& localizationProvider) override;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void Announce();

    std::function<void(const std::string&)> _listener;
    engine::app::Connection languageChanged_;
};

/// Beside a TextLocalization and a text on one object: writes the translation into the text in the case
/// it is set to (Upper and Lowwer change the ASCII letters only).
class UiTextLocalization final : public engine::scene::Component {
  public:
    TextCase textCase = TextCase::None;  // editor data

    void Refresh(const std::string& value);

  protected:
    void Awake() override;

  private:
    engine::ui::Text* _label = nullptr;
};

}  // namespace terrarch::platform
