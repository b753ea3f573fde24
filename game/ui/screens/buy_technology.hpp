// The technology purchase pop-up over the tree: one technology's name, description and icon, and while it
// can be learned a buy button with its price in coins.
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::core {
// Declares the technology purchase pop-up as three parts: a view holding the widgets, a controller
// with the behaviour, and a window that names the pop-up and adds its controllers. A signal
// carrying an era and a technology leads the controller to fill the view and open the window by
// name; a click on the buy button then acts on the stored technology. Initialize has to come
// first, since it makes both subscriptions, and Dispose ends them. The controller holds its
// services by reference and owns none of them.
class PixelSpriteCatalogue;
}
namespace terrarch::data {
class ITechnologyDatabase;
class ITechnologyIconDatabase;
}  // namespace terrarch::data
namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
class Button;
class Image;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::persistence {
class IProfileState;
}
namespace terrarch::progression {
class ITechnologyService;
}

namespace terrarch::ui::screens {

class FingersHintView;

// The two closing interfaces let shared handlers reach the buttons without knowing this view. Its
// texts are set anew at each opening, so they are listed for localization as dynamic fields.
class BuyTechnologyView final : public core::UiView,
                                public framework::IClosableView,
                                public framework::IBackgroundClosableView,
                                public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // Dereferences the pointer without a check, so closeButton must be set before a closing
    // handler asks for it; the same holds for the background button below.
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }

    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* backgroundCloseButton = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Image* technologyImage = nullptr;
    // Shown or hidden as a whole, taking the buy button and its price along when they sit under
    // it.
    engine::scene::GameObject* buyButtonLayout = nullptr;
    engine::ui::Button* buyButton = nullptr;  // "[BuyTechnologyView] Button - Buy"
    engine::ui::Text* buyButtonText = nullptr;
};

/// Opens "BuyTechnology" for each tapped technology; a buy charges the price first and learns only after
/// a successful charge.
class BuyTechnologyController final : public framework::UiController<BuyTechnologyView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      persistence::IProfileState&, const data::ITechnologyIconDatabase&,
                                      progression::ITechnologyService&, const data::ITechnologyDatabase&,
                                      engine::di::SignalBus&, FingersHintView&, const core::PixelSpriteCatalogue&,
                                      BuyTechnologyView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // Stores references and does nothing else; subscribing waits for Initialize. Everything passed
    // in must outlive the controller.
    BuyTechnologyController(framework::IClosableHandler& closableHandler,
                            framework::IBackgroundClosableHandler& backgroundClosableHandler,
                            persistence::IProfileState& profile,
                            const data::ITechnologyIconDatabase& technologyIconDatabase,
                            progression::ITechnologyService& technologyService,
                            const data::ITechnologyDatabase& technologyDatabase, engine::di::SignalBus& signalBus,
                            FingersHintView& fingersHintView, const core::PixelSpriteCatalogue& sprites,
                            BuyTechnologyView& view);
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }
    // Runs for each opening signal and overwrites the stored era and id, so a second signal simply
    // moves the pop-up to another technology.
    void OnOpenWindow(const core::SignalOpenBuyTechnologyWindow& signal);
    // Relies on an earlier OnOpenWindow for the technology to buy. With too few coins it returns
    // early and leaves the pop-up open.
    void OnBuyClick();

  private:
    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    // Supplies the coins that are charged and also records the technology as learned.
    persistence::IProfileState& _profile;
    const data::ITechnologyIconDatabase& _technologyIconDatabase;
    progression::ITechnologyService& _technologyService;
    const data::ITechnologyDatabase& _technologyDatabase;
    engine::di::SignalBus& _signalBus;
    // Read for one thing: whether the purchase was made while the finger hint was visible, which
    // goes into the analytics event.
    FingersHintView& _fingersHintView;
    const core::PixelSpriteCatalogue& _sprites;
    engine::rx::CompositeDisposable _disposables;
    // Holds a zero value until the first opening; together with _technologyId it is the state
    // passed from opening to buying.
    data::EEraType _era{};
    data::TechnologyId _technologyId;
};

class BuyTechnologyWindow final : public framework::WindowBase, public framework::IPopUp, public framework::INoneHidden {
  public:
    // The controller opens the window by this constant and Name() returns it too, so the name
    // asked for and the name reported stay equal when it changes.
    static constexpr const char* kName = "BuyTechnology";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override;
};

}  // namespace terrarch::ui::screens
