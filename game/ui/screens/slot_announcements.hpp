// The two pop-ups that announce a slot-machine feature the first time its era opens the slot window:
// raising the bet ("BetMultipliersEnabled") and auto spin ("AutoSpinEnabled").
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/screens/slot_energy.hpp"

namespace terrarch::engine::ui {
// Each announcement consists of a view that holds the texts and buttons, a controller made from
// one shared template, and a window that adds the controller for its view. When the controller is
// initialized, it hands the same view to both closing handlers and then gives the two buttons
// their click sounds. The button pointers are dereferenced without a check along this path, so
// they must be set before Initialize runs.
class Button;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::screens {

/// The texts and buttons both announcements have.
class AnnouncementView : public core::UiView,
                         public framework::IClosableView,
                         public framework::IBackgroundClosableView,
                         public platform::ILocalizable {
  public:
    // Returns a reference made from the pointer, so closeButton must already be assigned when a
    // closing handler asks for it.
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }

    engine::ui::Button* closeButton = nullptr;  // "[...EnabledView] Button - Got it!"
    engine::ui::Button* backgroundCloseButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* unlockedText = nullptr;
    engine::ui::Text* descriptionText = nullptr;
    engine::ui::Text* gotItText = nullptr;
};

// Adds one text to the shared set, the clarification, which is the reason it needs a longer list
// of localizable fields than the auto spin view.
class BetMultipliersEnabledView final : public AnnouncementView {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    // AnnouncementView does not override this, so the list has to name the shared texts together
    // with the view's own.
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Text* clarificationText = nullptr;
};

class AutoSpinEnabledView final : public AnnouncementView {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
};

/// Its buttons close the top window of the local layer; nothing else.
template <typename TView>
class AnnouncementController final : public framework::UiController<TView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&, TView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // The handlers and the view are kept by reference and not owned, so they have to outlive the
    // controller.
    AnnouncementController(framework::IClosableHandler& closableHandler,
                           framework::IBackgroundClosableHandler& backgroundClosableHandler, TView& view)
        : framework::UiController<TView>(view),
          _closableHandler(closableHandler),
          _backgroundClosableHandler(backgroundClosableHandler) {}
    void Initialize() override {
        // The base class depends on TView, so its View member is found only through this->. Both
        // handlers get the same layer, which keeps the close button and the background button
        // acting on the same windows.
        _closableHandler.Initialize(this->View, framework::EWindowLayer::Local);
        _backgroundClosableHandler.Initialize(this->View, framework::EWindowLayer::Local);
        AddClickSounds(_clicks, {this->View.closeButton, this->View.backgroundCloseButton});
    }

  private:
    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::rx::CompositeDisposable _clicks;
};

using BetMultipliersEnabledController = AnnouncementController<BetMultipliersEnabledView>;
using AutoSpinEnabledController = AnnouncementController<AutoSpinEnabledView>;

class BetMultipliersEnabledWindow final : public framework::WindowBase, public framework::IPopUp {
  public:
    // Static, so that code can name the window without an instance; Name() returns the same
    // constant, which keeps the two from drifting apart.
    static constexpr const char* kName = "BetMultipliersEnabled";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<BetMultipliersEnabledController>(); }
};

class AutoSpinEnabledWindow final : public framework::WindowBase, public framework::IPopUp {
  public:
    static constexpr const char* kName = "AutoSpinEnabled";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<AutoSpinEnabledController>(); }
};

}  // namespace terrarch::ui::screens
