// The upgrade-era window "UpgradeEra": congratulates on the era and shows the technologies it opens for
// learning. It only shows: the era is advanced by the technology tree's era button alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/scene/template.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/era_type.hpp"
#include "game/platform/localization.hpp"
#include "game/progression/services/era_service.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::engine::render {
class Sprite;
}
namespace terrarch::engine::ui {
class Button;
class Image;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::persistence {
class ITechnologiesState;
}

namespace terrarch::ui::screens {

class UpgradeEraItemView final : public core::UiView {
  public:
    void SetSprite(std::shared_ptr<const engine::render::Sprite> sprite);
    engine::ui::Image* image = nullptr;
};

class UpgradeEraItemCollection final : public framework::UiPooledCollection<UpgradeEraItemView> {};

class UpgradeEraView final : public core::UiView,
                             public framework::IClosableView,
                             public framework::IBackgroundClosableView,
                             public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }
    /// One item per technology, in order, each showing its icon.
    void SetParameters(const std::vector<progression::PreviewData>& previewData,
                       const core::PixelSpriteCatalogue& sprites);

    engine::ui::Text* closeButtonText = nullptr;
    engine::ui::Text* newEpochText = nullptr;
    engine::ui::Text* congratsText = nullptr;
    engine::ui::Text* learnNewTechnologyText = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* backgroundCloseButton = nullptr;
    UpgradeEraItemCollection* itemCollection = nullptr;
};

/// Each show lists the current era's technologies that are open for learning; the era is left as it is.
class UpgradeEraController final : public framework::UiController<UpgradeEraView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      persistence::ITechnologiesState&, const progression::IEraService&,
                                      const core::PixelSpriteCatalogue&, UpgradeEraView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    UpgradeEraController(framework::IClosableHandler& closable,
                         framework::IBackgroundClosableHandler& backgroundClosable,
                         persistence::ITechnologiesState& technologies, const progression::IEraService& eras,
                         const core::PixelSpriteCatalogue& sprites, UpgradeEraView& view)
        : framework::UiController<UpgradeEraView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _technologiesState(technologies),
          _eraService(eras),
          _sprites(sprites) {}
    void Initialize() override;
    /// The era read at the last show.
    data::EEraType CurrentEra() const { return _currentEra; }

  protected:
    void OnShow() override;

  private:
    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    persistence::ITechnologiesState& _technologiesState;
    const progression::IEraService& _eraService;
    const core::PixelSpriteCatalogue& _sprites;
    data::EEraType _currentEra{};
};

class UpgradeEraWindow final : public framework::WindowBase {
  public:
    static constexpr const char* kName = "UpgradeEra";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<UpgradeEraController>(); }
};

/// The window with its captions and the row of technology icons, and one icon of the row.
engine::scene::Template UpgradeEraViewTemplate();
engine::scene::Template UpgradeEraItemViewTemplate();

}  // namespace terrarch::ui::screens
