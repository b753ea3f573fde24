// The tutorial's three pop-ups: the background over the whole screen with its highlight mask, the message
// window with an icon that shakes for attention, and the plain text window. All three stay visible under a
// full window and ignore Escape: the tutorial's own steps close them.
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/template.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::ui::framework {
class SpriteShakeBehaviour;
}

namespace terrarch::ui::screens {

class TutorialBackgroundView final : public core::UiView, public framework::IEscapeView {
  public:
    using Contracts = engine::di::Contracts<core::IUiView>;
    engine::ui::Button* EscapeButton() override { return nullptr; }
    engine::ui::Button& BackgroundButton() { return *backgroundButton; }
    engine::ui::RectTransform& MaskImageRect() { return *maskImageRect; }
    engine::ui::RectTransform& OutlineImageRect() { return *outlineImageRect; }

    engine::ui::Button* backgroundButton = nullptr;
    engine::ui::RectTransform* maskImageRect = nullptr;
    engine::ui::RectTransform* outlineImageRect = nullptr;
};

class TutorialView final : public core::UiView, public framework::IEscapeView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button* EscapeButton() override { return nullptr; }
    /// Restarts the icon's shake from its start values; the running one's tweens are killed, not completed.
    void ShakeIcon();

    engine::ui::Text* messageText = nullptr;
    engine::ui::Text* nextStepText = nullptr;
    engine::ui::Image* iconImage = nullptr;
    framework::SpriteShakeBehaviour* shake = nullptr;  // holds the start speed, strength and fading time
};

class TextTutorialView final : public core::UiView, public framework::IEscapeView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button* EscapeButton() override { return nullptr; }
    engine::ui::Text& MessageText() { return *messageText; }

    engine::ui::Text* messageText = nullptr;
};

/// Opened by its type from the tutorial's tasks; notes each hiding in the log.
class TutorialBackgroundController final : public framework::UiController<TutorialBackgroundView> {
  public:
    using Inject = engine::di::Inject<TutorialBackgroundView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    explicit TutorialBackgroundController(TutorialBackgroundView& view)
        : framework::UiController<TutorialBackgroundView>(view) {}

  protected:
    void OnHide() override;
};

/// Opens "Tutorial" with the request's message key (as its pattern) and icon; each show shakes the icon.
class TutorialController final : public framework::UiController<TutorialView>,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, TutorialView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    TutorialController(engine::di::SignalBus& signalBus, TutorialView& view)
        : framework::UiController<TutorialView>(view), _signalBus(signalBus) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

  protected:
    void OnShow() override { View.ShakeIcon(); }

  private:
    void OnOpen(const core::SignalOpenTutorialWindow& signal);

    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;
};

/// Opens "TextTutorial" with the request's message key as its pattern.
class TextTutorialController final : public framework::UiController<TextTutorialView>,
                                     public engine::di::IInitializable,
                                     public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, TextTutorialView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    TextTutorialController(engine::di::SignalBus& signalBus, TextTutorialView& view)
        : framework::UiController<TextTutorialView>(view), _signalBus(signalBus) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

  private:
    void OnOpen(const core::SignalOpenTextTutorialWindow& signal);

    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;
};

class TutorialBackgroundWindow final : public framework::WindowBase,
                                       public framework::IPopUp,
                                       public framework::INoneHidden {
  public:
    static constexpr const char* kName = "TutorialBackground";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<TutorialBackgroundController>(); }
};

class TutorialWindow final : public framework::WindowBase, public framework::IPopUp, public framework::INoneHidden {
  public:
    static constexpr const char* kName = "Tutorial";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<TutorialController>(); }
};

class TextTutorialWindow final : public framework::WindowBase,
                                 public framework::IPopUp,
                                 public framework::INoneHidden {
  public:
    static constexpr const char* kName = "TextTutorial";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<TextTutorialController>(); }
};

/// The layouts: the dimmed background with its mask and outline (both off until a step places them),
/// the message window with its icon, and the text window.
engine::scene::Template TutorialBackgroundViewTemplate();
engine::scene::Template TutorialViewTemplate();
engine::scene::Template TextTutorialViewTemplate();

}  // namespace terrarch::ui::screens
