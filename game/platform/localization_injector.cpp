// The localization injector and installers.
#include "game/platform/localization_injector.hpp"

#include <algorithm>

#include "engine/di/container.hpp"
#include "game/platform/localization_provider.hpp"
#include "game/platform/text_access.hpp"

namespace terrarch::platform {

namespace Impls {

// Keeps the localized text fields of a scene's views in the current language, and binds the
// services this takes. Initialize passes the injected views to Subscribe, which turns their fields
// into kept objects and localizes each one at once. From then on the language event runs
// LocalizeAll over those objects. The project installer binds the provider, factories and text
// strategy; the scene installer binds the injector.
void LocalizationInjector::Initialize() {
    for (ILocalizable* view : _localizables) Subscribe(*view);
    languageChanged_ = LocalizationEvent::OnLanguageChanged().Add([this](ILocalizationProvider&) { LocalizeAll(); });
}

void LocalizationInjector::Subscribe(ILocalizable& localizable) {
    for (const LocalizableField& field : GetLocalizableFields(localizable)) {
        // A null answer leaves the field out for good, so later language changes do not reach it
        // either.
        std::unique_ptr<ILocalizableObject> object = _factory.Create(field, localizable);
        if (!object) continue;
        ILocalizableObject& added = *_localizableObjects.emplace_back(std::move(object));
        added.Localize();
    }
}

void LocalizationInjector::LocalizeAll() {
    // views destroyed before their scene leave objects behind: they are dropped here, not visited
    std::erase_if(_localizableObjects, [](const auto& object) { return object->Expired(); });
    // An index checked against the current size stays valid if a Localize call leads to Subscribe
    // and the vector regrows.
    for (std::size_t i = 0; i < _localizableObjects.size(); ++i) _localizableObjects[i]->Localize();
}

}  // namespace Impls

void LocalizationProjectInstaller::InstallBindings(engine::di::Container& c) {
    // The lambda captures this copy, so making the provider does not depend on the installer still
    // existing.
    std::filesystem::path folder = dataFolder_;
    c.Bind<ILocalizationProvider>()
        .FromMethod([folder](engine::di::Container&) { return LocalizationService::CreateInstance(folder); })
        .AsSingle();
    c.BindInterfacesTo<Impls::LocalizableObjectFactory>().AsSingle();
    engine::di::BindFactory<Impls::DynamicLocalizableObject, Impls::DynamicLocalizableObject::Factory>(c);
    engine::di::BindFactory<Impls::StaticLocalizableObject, Impls::StaticLocalizableObject::Factory>(c);
    c.BindInterfacesTo<Impls::UiTextAccessStrategy>().AsSingle();
}

void LocalizationSceneInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::LocalizationInjector>().AsSingle();
    c.BindInitializableExecutionOrder<Impls::LocalizationInjector>(Impls::LocalizationInjector::kInitializationOrder);
}

}  // namespace terrarch::platform
