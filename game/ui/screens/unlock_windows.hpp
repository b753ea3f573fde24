// The two pop-ups about a tool the player cannot use yet: locked behind a technology (which era brings it)
// and not enough mana.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_view.hpp"
#include "game/data/tool_type.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::data {
// Declares two independent pop-ups, each made of a view, a controller and a window that registers
// the controller. The technology one listens for a signal for its whole life and fills its view
// from the signal and the lock table, while the mana one only wires its buttons and is opened from
// elsewhere. Both controllers keep their subscriptions in a composite from Initialize until
// Dispose. The views hold pointers to widgets that must be assigned before Initialize, which
// already uses the buttons.
class ILockedToolsDatabase;
}
namespace terrarch::engine::ui {
class Button;
class Image;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::screens {

// Holds widgets it does not own. The fields are public because the controller writes the icon and
// the texts directly, while the closing handlers go through the two button accessors, which
// dereference without a check.
class UnlockToolByTechnologyView final : public core::UiView,
                                         public framework::IClosableView,
                                         public framework::IBackgroundClosableView,
                                         public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }

    engine::ui::Button* close = nullptr;
    engine::ui::Button* backgroundClose = nullptr;
    // Has no accessor or closing interface, so the controller subscribes to it itself.
    engine::ui::Button* okButton = nullptr;
    engine::ui::Text* titleText = nullptr;          // the tool's name
    engine::ui::Text* unlockMessageText = nullptr;  // the era that brings it
    engine::ui::Text* unlockButtonText = nullptr;
    engine::ui::Image* toolIcon = nullptr;
};

/// Opens "UnlockToolBytechnology" for the tool of each request, titled with its name and telling its era.
class UnlockToolByTechnologyController final : public framework::UiController<UnlockToolByTechnologyView>,
                                               public engine::di::IInitializable,
                                               public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      engine::di::SignalBus&, const data::ILockedToolsDatabase&,
                                      UnlockToolByTechnologyView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // Stores references only, so the handlers, the bus, the table and the view must outlive the
    // controller. The lock table is const: it is read here and never changed. The parameters
    // follow the order of the types in Inject.
    UnlockToolByTechnologyController(framework::IClosableHandler& closable,
                                     framework::IBackgroundClosableHandler& backgroundClosable,
                                     engine::di::SignalBus& signalBus, const data::ILockedToolsDatabase& lockedTools,
                                     UnlockToolByTechnologyView& view)
        : framework::UiController<UnlockToolByTechnologyView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _signalBus(signalBus),
          _lockedToolsDatabase(lockedTools) {}
    void Initialize() override;
    // Ends the subscriptions for good, unlike a Clear between showings: hiding the window must not
    // stop the controller from hearing the next request.
    void Dispose() override { _disposables.Dispose(); }
    /// The tool shown last; none before the first request.
    std::optional<data::EToolType> ToolType() const { return _toolType; }

  private:
    // Shows nothing and changes nothing when the tool has no lock row. Otherwise the signal
    // supplies the tool and its sprite, and the row supplies the era.
    void OnOpenUnlockTool(const core::SignalOpenUnlockToolByTechnologyWindow& signal);

    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    const data::ILockedToolsDatabase& _lockedToolsDatabase;
    // Optional because no enumerator could stand for "nothing requested yet" without being
    // mistaken for a tool. It is never reset, so it keeps its value after the window closes.
    std::optional<data::EToolType> _toolType;
    // Holds both the signal and the OK button subscriptions, whose callbacks capture the
    // controller by pointer.
    engine::rx::CompositeDisposable _disposables;
};

/// Its texts are the layout's.
class UnlockToolByManaView final : public core::UiView,
                                   public framework::IBackgroundClosableView,
                                   public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IBackgroundClosableView, platform::ILocalizable>;
    // Unlike in the other pop-up, every text has a fixed key and none takes an argument, so the
    // controller never writes to them.
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // The only closing interface this view offers; its other way out is okButton.
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }

    engine::ui::Button* backgroundClose = nullptr;
    engine::ui::Button* okButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* buttonText = nullptr;
    engine::ui::Text* messageText = nullptr;
    engine::ui::Text* tipText = nullptr;
};

/// The tools open "UnlockToolByMana" by name when the mana is short; OK and the background close it.
class UnlockToolByManaController final : public framework::UiController<UnlockToolByManaView>,
                                         public engine::di::IInitializable,
                                         public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IBackgroundClosableHandler&, engine::di::SignalBus&,
                                      UnlockToolByManaView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    // Takes no lock table and no closable handler, because the pop-up shows nothing about a
    // particular tool and has no close button.
    UnlockToolByManaController(framework::IBackgroundClosableHandler& backgroundClosable,
                               engine::di::SignalBus& signalBus, UnlockToolByManaView& view)
        : framework::UiController<UnlockToolByManaView>(view),
          _backgroundClosableHandler(backgroundClosable),
          _signalBus(signalBus) {}
    void Initialize() override;
    // Drops the OK button's callback, which holds a pointer to this controller.
    void Dispose() override { _disposables.Dispose(); }

  private:
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;
};

// Overrides nothing from IPopUp or INoneHidden: inheriting from them is all it takes to give the
// window those two roles.
class UnlockToolByTechnologyWindow final : public framework::WindowBase,
                                           public framework::IPopUp,
                                           public framework::INoneHidden {
  public:
    static constexpr const char* kName = "UnlockToolBytechnology";  // its lower-case t is the catalogue's
    // kName is static so that the controller can open the window by name without having an
    // instance of it.
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<UnlockToolByTechnologyController>(); }
};

// Has the same two roles as the technology window.
class UnlockToolByManaWindow final : public framework::WindowBase,
                                     public framework::IPopUp,
                                     public framework::INoneHidden {
  public:
    // Its own controller never uses this name, so a change here shows up only at the places that
    // open the window by string.
    static constexpr const char* kName = "UnlockToolByMana";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<UnlockToolByManaController>(); }
};

}  // namespace terrarch::ui::screens
