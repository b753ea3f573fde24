// The localization injector of a scene and the installers that bind localization: the provider, the
// factory and strategies for the whole run, one injector per scene.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/installer.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/platform/localizable_objects.hpp"
#include "game/platform/localization.hpp"

namespace terrarch::platform {

class ILocalizationProvider;

namespace Impls {

/// Localizes the views of its container when it starts and every view handed to it later, and all of them
/// again at each language change, in the order they came; objects whose element is gone are dropped.
class LocalizationInjector final : public ILocalizationInjector,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
  public:
    /// After every other service of its scene.
    static constexpr int kInitializationOrder = 10000;
    using Inject = engine::di::Inject<std::vector<ILocalizable*>, ILocalizableObjectFactory&>;
    using Contracts = engine::di::Contracts<ILocalizationInjector>;
    LocalizationInjector(std::vector<ILocalizable*> localizables, ILocalizableObjectFactory& factory)
        : _localizables(std::move(localizables)), _factory(factory) {}

    void Initialize() override;
    void Subscribe(ILocalizable& localizable) override;
    void Dispose() override { languageChanged_.Dispose(); }
    /// Objects kept (for the tests and the benchmark).
    std::size_t ObjectCount() const { return _localizableObjects.size(); }

  private:
    void LocalizeAll();

    std::vector<ILocalizable*> _localizables;
    ILocalizableObjectFactory& _factory;
    std::vector<std::unique_ptr<ILocalizableObject>> _localizableObjects;
    engine::app::Connection languageChanged_;
};

}  // namespace Impls

/// The project's localization: the provider over the translations of `dataFolder` (made when first
/// asked for), the object factory with the factories of both objects, and the basic UI text's strategy.
class LocalizationProjectInstaller final : public engine::di::Installer {
  public:
    explicit LocalizationProjectInstaller(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    std::filesystem::path dataFolder_;
};

/// A scene's injector, over every localizable view its container sees.
class LocalizationSceneInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::platform
