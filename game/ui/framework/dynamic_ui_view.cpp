// Dynamic localizable views and their run-time injection.
#include "game/ui/framework/dynamic_ui_view.hpp"

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace terrarch::ui::framework {

void DynamicLocalizableTextView::SetKey(const std::string& key) {
    // What is written is the pattern, not the translated text. A missing text component is
    // ignored.
    if (text != nullptr) text->SetText(platform::StringUtils::ToLocalizationPattern({key}));
}

platform::ILocalizationInjector* LocalizationDynamicObjectsInjection::LocalizationInjector() {
    // Only a successful lookup is remembered. While the container is missing or has no injector,
    // the result is nullptr and the next call tries again.
    if (_localizationInjector == nullptr && container_ != nullptr)
        _localizationInjector = container_->TryResolve<platform::ILocalizationInjector>();
    return _localizationInjector;
}

void LocalizationDynamicObjectsInjection::Start() {
    platform::ILocalizationInjector* injector = LocalizationInjector();
    if (injector == nullptr) {
        engine::app::Log::Error("[LocalizationDynamicInjection] No ILocalizationInjector");
        return;
    }
    for (engine::scene::GameObject* object : objects) {
        // A null entry and an object without a localizable component are treated alike: each is
        // logged and skipped, and the remaining objects are still subscribed.
        auto* localizable = object != nullptr ? object->GetComponent<platform::ILocalizable>() : nullptr;
        if (localizable == nullptr) {
            engine::app::Log::Error("[LocalizationDynamicInjection] No IUiView in components");
            continue;
        }
        injector->Subscribe(*localizable);
    }
}

std::vector<platform::LocalizableField> DynamicLocalizableTextView::LocalizableFields() const {
    // The pattern written by SetKey fills the "{0}" of "text.value", so the field's own key stays
    // the same whatever key is set.
    return {platform::LocalizedDynamic("text", text, "text.value")};
}

}  // namespace terrarch::ui::framework
