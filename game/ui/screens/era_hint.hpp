// The era hint pop-up inside the technology tree: the button that advances to the next era once every
// technology of the current one is learned, else flashes a hint; in the last era a coming-soon text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/era_type.hpp"
#include "game/ui/framework/dynamic_ui_view.hpp"
#include "game/ui/framework/panel_handlers.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::render {
class Sprite;
}
namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Image;
class ShineEffect;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::data {
class ITechnologyTreeDatabase;
}
namespace terrarch::persistence {
class ITechnologiesState;
}

namespace terrarch::ui::screens {

class TechnologiesScrollView;

/// Fades in, holds and fades out a hint; a second request while it shows does not restart it.
class HintPanel final : public framework::ADynamicUiView {
  public:
    static constexpr float INTERVAL_DURATION = 5.0f;
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::Text* hintText = nullptr;

    void ShowHint();
    bool IsShowing() const { return _hintTween.IsActive(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::tween::Tween _hintTween;
};

class EraHintPopUpView final : public framework::ADynamicUiView {
  public:
    static constexpr const char* NEXT_AGE_KEY = "era.button.next_age";
    static constexpr const char* CURRENT_AGE_KEY = "era.button.current_age";
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    TechnologiesScrollView* technologiesScroll = nullptr;
    engine::ui::Button* eraButton = nullptr;  // "[TechnologiesView] Button - Era"
    engine::ui::Image* eraButtonImage = nullptr;
    std::shared_ptr<const engine::render::Sprite> activeSprite;
    std::shared_ptr<const engine::render::Sprite> inactiveSprite;
    HintPanel* hintPanel = nullptr;
    engine::ui::ShineEffect* uiShiny = nullptr;
    engine::ui::Text* eraButtonText = nullptr;
    engine::ui::Text* comingSoonText = nullptr;

    HintPanel& GetHintPanel() const { return *hintPanel; }
    /// The era button exists exactly while this is not the last era; the coming-soon text only then.
    void SetLastEra(bool isLast);
    /// The active look (picture, "next age" text, the shine) or the inactive one ("current age").
    void SetEraButtonState(bool isActive);
    bool EraButtonActive() const { return _active; }

  protected:
    void Awake() override;

  private:
    bool _active = false;
};

class IEraHintPopUpHandler : public framework::IPanelHandler<EraHintPopUpView> {};

/// One per game scene; the tree window's controller initializes it with its pop-up.
class EraHintPopUpHandler final : public framework::APanelHandler<EraHintPopUpView>, public IEraHintPopUpHandler {
  public:
    using Inject = engine::di::Inject<persistence::ITechnologiesState&, const data::ITechnologyTreeDatabase&,
                                      engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<IEraHintPopUpHandler>;
    EraHintPopUpHandler(persistence::ITechnologiesState& technologiesState,
                        const data::ITechnologyTreeDatabase& technologyTreeDatabase, engine::di::SignalBus& signalBus)
        : _technologiesState(technologiesState),
          _technologyTreeDatabase(technologyTreeDatabase),
          _signalBus(signalBus) {}
    EraHintPopUpView& View() const override { return framework::APanelHandler<EraHintPopUpView>::View(); }
    void Initialize(EraHintPopUpView& view, framework::EWindowLayer layer) override;

    /// The last era stays itself; any other gives the next.
    static data::EEraType GetNext(data::EEraType era);

  private:
    void OnEraChanged(data::EEraType visibleEra);
    void OnEraButton();

    persistence::ITechnologiesState& _technologiesState;
    const data::ITechnologyTreeDatabase& _technologyTreeDatabase;
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::ui::screens
