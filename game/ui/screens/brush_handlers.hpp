// The brush control's presenters: the panel of brushes (built once, the default brush at every world
// start, the chosen tool's name for a moment), the open and close animation of the panel, and the HUD
// controller that wires them to draw mode and to the current tool.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/screens/brush_views.hpp"
#include "game/ui/screens/tool_panel_controller.hpp"

namespace terrarch::data {
class IBrushDatabase;
}
namespace terrarch::ecs::core {
class ITimeProvider;
}
namespace terrarch::world::tools {
class IBrushService;
class IToolService;
}  // namespace terrarch::world::tools

namespace terrarch::ui::screens {

class IBrushPanelAnimationHandler : public framework::IPanelHandler<BrushSelectView>,
                                    public framework::IEnablablePanel {
  public:
    /// Closed at once: the collapsed form shown, the background at its size.
    virtual void SetDefaultState() = 0;
};

/// Builds the panel of the brushes the game offers, applies the player's choice and shows the chosen
/// tool's name; also a start hook: at every world start the default brush is chosen again.
class BrushSelectHandler final : public framework::APanelHandler<BrushSelectView>,
                                 public ecs::core::IStartable,
                                 public engine::di::IDisposable {
  public:
    /// The shapes the panel shows, in this order; other rows of the brush table are not offered.
    static constexpr std::array<const char*, 4> NeededBrushes{"circle", "rect", "rhombus", "spray"};
    static constexpr float kTextFadeIn = 0.3f;    // seconds
    static constexpr float kTextHold = 2.0f;      // seconds
    static constexpr float kTextFadeOut = 0.3f;   // seconds

    using Inject = engine::di::Inject<world::tools::IBrushService&, world::tools::IToolService&,
                                      const data::IBrushDatabase&, const data::IBrushSettings&,
                                      IBrushPanelAnimationHandler&>;
    using Contracts = engine::di::Contracts<framework::IPanelHandler<BrushSelectView>, ecs::core::IStartable>;
    BrushSelectHandler(world::tools::IBrushService& brushService, world::tools::IToolService& toolService,
                       const data::IBrushDatabase& brushDatabase, const data::IBrushSettings& brushSettings,
                       IBrushPanelAnimationHandler& panelAnimation);

    void Initialize(BrushSelectView& view, framework::EWindowLayer layer) override;
    /// Every brush off, then the default brush on; std::logic_error when the panel has no such brush.
    void Start() override;
    void Dispose() override;

  private:
    void SetCurrentBrush(bool active, const std::string& name, std::int32_t size);
    void OnToolChanged(std::optional<data::EToolType> tool);
    void ShowToolText();
    void HideToolText();

    world::tools::IBrushService& _brushService;
    world::tools::IToolService& _toolService;
    const data::IBrushDatabase& _brushDatabase;
    data::BrushSettings _brushSettings;
    IBrushPanelAnimationHandler& _panelAnimation;
    BrushIconSprites _icons;
    std::vector<BrushItemView*> _items;  // in panel order
    engine::tween::Sequence _toolTextAnimation;
    engine::rx::CompositeDisposable _disposables;
};

/// Opens the panel (the collapsed button fades out, the background grows to the open form, the panel
/// fades in) and closes it the other way round; a resize takes at most as long as the time since the
/// opposite step. A tap elsewhere closes it; hiding its container resets it at once.
class BrushButtonsPanelAnimation final : public framework::APanelHandler<BrushSelectView>,
                                         public IBrushPanelAnimationHandler,
                                         public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&>;
    using Contracts = engine::di::Contracts<IBrushPanelAnimationHandler>;
    explicit BrushButtonsPanelAnimation(const ecs::core::ITimeProvider& time) : _time(time) {}

    BrushSelectView& View() const override { return framework::APanelHandler<BrushSelectView>::View(); }
    void Initialize(BrushSelectView& view, framework::EWindowLayer layer) override;
    bool Enable() const override { return _enable; }
    /// The same value does nothing; true opens, false closes.
    void SetEnable(bool enable) override;
    void SetDefaultState() override;
    void Dispose() override;

  private:
    void Show();
    void Hide();
    /// A new sequence: the background takes the container's size over at most the time since the opposite
    /// step, then `group` fades in.
    void ResizeThenFadeIn(float oppositeStepTime, engine::ui::CanvasGroup& group);
    void OpenStep();
    void CloseStep();
    void Stop();

    const ecs::core::ITimeProvider& _time;
    bool _enable = false;
    float _showActionTime = 0;
    float _hideActionTime = 0;
    engine::tween::Sequence _sequence;
    engine::rx::Disposable _nextFrame;
    engine::rx::CompositeDisposable _disposables;
};

/// The HUD's brush control: the draw-mode toggle, the brush button that opens the panel, and the
/// control shown only while the current tool paints with a brush.
class BrushButtonController final : public framework::UiController<BrushButtonView>,
                                    public IGameHudController,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IPanelHandler<BrushSelectView>&, IBrushPanelAnimationHandler&,
                                      world::tools::IBrushService&, world::tools::IToolService&, BrushButtonView&>;
    using Contracts = engine::di::Contracts<framework::IUiController, IGameHudController>;
    BrushButtonController(framework::IPanelHandler<BrushSelectView>& brushSelect,
                          IBrushPanelAnimationHandler& panelAnimation, world::tools::IBrushService& brushService,
                          world::tools::IToolService& toolService, BrushButtonView& view)
        : framework::UiController<BrushButtonView>(view),
          _brushSelectHandler(brushSelect),
          _panelAnimation(panelAnimation),
          _brushService(brushService),
          _toolService(toolService) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

  private:
    void OnToolChanged(std::optional<data::EToolType> tool);

    framework::IPanelHandler<BrushSelectView>& _brushSelectHandler;
    IBrushPanelAnimationHandler& _panelAnimation;
    world::tools::IBrushService& _brushService;
    world::tools::IToolService& _toolService;
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::ui::screens
