// What the fingers do: one finger uses the current tool (every frame in draw mode, once per tap otherwise)
// or pans the camera; two fingers pan and zoom it.
#pragma once

#include <memory>

#include "engine/bt/behaviour_tree.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/vector.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::ecs::core {
class IInputUtils;
}
namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Transform;
}
namespace terrarch::world::tools {
class IBrushService;
class IToolService;
}  // namespace terrarch::world::tools

namespace terrarch::world::map {

class ICameraService;

/// The one-finger tree: a selector "selector" over draw, tap and camera, ticked once per pass.
class OneTouchProcessor final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<DrawView&, ecs::core::IInputUtils&, ICameraService&, tools::IToolService&,
                                      tools::IBrushService&>;
    OneTouchProcessor(DrawView& drawView, ecs::core::IInputUtils& inputUtils, ICameraService& cameraService,
                      tools::IToolService& toolService, tools::IBrushService& brushService)
        : _drawView(drawView),
          _inputUtils(inputUtils),
          _cameraService(cameraService),
          _toolService(toolService),
          _brushService(brushService) {}

    /// Builds the tree once.
    void Initialize() override;
    /// Ticks the tree over the only stored touch; false when the tick failed (the camera step ran).
    bool Process(TouchEvents& touchEvents);
    /// Asks for a use of the current tool when it acts in the touch's state, and for a stop when that state
    /// is its stop state; false without a current tool.
    bool UseTool(const TouchEvent& touch);

  private:
    engine::bt::TaskStatus Draw();
    engine::bt::TaskStatus Tap();
    engine::bt::TaskStatus Camera();
    TouchEvent& Touch() { return _touchEvents->First(); }

    DrawView& _drawView;
    ecs::core::IInputUtils& _inputUtils;
    ICameraService& _cameraService;
    tools::IToolService& _toolService;
    tools::IBrushService& _brushService;
    TouchEvents* _touchEvents = nullptr;
    std::shared_ptr<engine::bt::BehaviourTree> _behaviourTree;
};

/// Takes exactly one stored touch, through the processor.
class OneTouchStrategy final : public ITouchStrategy {
  public:
    using Inject = engine::di::Inject<OneTouchProcessor&>;
    explicit OneTouchStrategy(OneTouchProcessor& processor) : _processor(processor) {}
    bool Process(TouchEvents& touchEvents) override;

  private:
    OneTouchProcessor& _processor;
};

/// Takes exactly two stored touches: pans at their centre and zooms by the change of their distance; the
/// end of either ends the gesture and forgets both.
class TwoTouchStrategy final : public ITouchStrategy {
  public:
    using Inject = engine::di::Inject<ICameraService&>;
    explicit TwoTouchStrategy(ICameraService& cameraService) : _cameraService(cameraService) {}
    bool Process(TouchEvents& touchEvents) override;

  private:
    engine::scene::Vector2 _previousTouchDistance;
    ICameraService& _cameraService;
};

/// The touch surface's template: a full-screen, clear raycast target with a DrawView.
engine::scene::Template DrawViewTemplate(float cameraDragMagnitude = DrawView::kCameraDragMagnitude);

}  // namespace terrarch::world::map
