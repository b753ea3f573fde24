// The one-finger tree, the two-finger gesture and the binding of the touch input.
#include "game/world/map/touch/touch_strategies.hpp"

#include <cmath>

#include "engine/di/container.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ui/framework/ui_bind_extensions.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"

namespace terrarch::world::map {

using engine::bt::TaskStatus;
using data::ETouchState;

namespace {

// Squared length, so callers can compare against a squared limit without a root.
float SqrLength(engine::scene::Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

void OneTouchProcessor::Initialize() {
    // Process also calls this when no tree exists, so whichever call comes first builds it. The
    // steps capture this, so the processor must stay at its address while the tree lives.
    if (_behaviourTree) return;
    _behaviourTree = engine::bt::BehaviourTreeBuilder()
                         .Selector("selector")
                         .Do("draw", [this] { return Draw(); })
                         .Do("tap", [this] { return Tap(); })
                         .Do("camera", [this] { return Camera(); })
                         .End()
                         .Build();
}

bool OneTouchProcessor::Process(TouchEvents& touchEvents) {
    // The tree's steps take no arguments and read the touch through this pointer, so it is set
    // before the tick. The list must hold at least one entry, because Touch() takes its first.
    _touchEvents = &touchEvents;
    if (!_behaviourTree) Initialize();
    // Success and Continue both count as taken and stop the controller's loop over the strategies;
    // Failure lets it ask the next one.
    return _behaviourTree->Tick() != TaskStatus::Failure;
}

TaskStatus OneTouchProcessor::Draw() {
    if (!_brushService.IsDrawModeActive()) return TaskStatus::Failure;
    const TouchEvent& touch = Touch();
    // An End is refused here so that the tap step gets it; unless a pan is running, that step
    // passes the End to UseTool, where the tool can be stopped.
    if (touch.IsProcessed || touch.TouchState == ETouchState::End) return TaskStatus::Failure;
    // The result is ignored: in draw mode the touch is taken even without a current tool, so it
    // does not become a pan.
    UseTool(touch);
    return TaskStatus::Continue;
}

TaskStatus OneTouchProcessor::Tap() {
    // Once a pan runs, lifting the finger must end the pan and not use the tool.
    if (_cameraService.IsProcessMove()) return TaskStatus::Failure;
    const TouchEvent& touch = Touch();
    if (touch.IsProcessed) return TaskStatus::Failure;
    // With the default limit of 10, a delta of (6, 8) gives 100, which is not above 100 and stays
    // a tap; (8, 8) gives 128 and falls through to the camera step.
    const float limit = _drawView.cameraDragMagnitude;
    // one drag event beyond the limit makes the touch a pan; small ones add up to nothing
    if (touch.TouchState == ETouchState::Drag && SqrLength(touch.Data.delta) > limit * limit)
        return TaskStatus::Failure;
    // Holds the touch without acting, so the tool is used once, when the finger lifts.
    if (touch.TouchState != ETouchState::End) return TaskStatus::Continue;
    UseTool(touch);
    return TaskStatus::Success;
}

TaskStatus OneTouchProcessor::Camera() {
    const TouchEvent& touch = Touch();
    // The anchor is where the finger is now, not where it went down, so the movement that exceeded
    // the tap limit does not make the view jump.
    if (!_cameraService.IsProcessMove()) _cameraService.StartMoveCamera(touch.Data.position);
    if (!_cameraService.IsProcessMove()) return TaskStatus::Failure;
    if (touch.TouchState == ETouchState::Drag)
        _cameraService.MoveCamera(touch.Data.position);
    else if (touch.TouchState == ETouchState::End)
        _cameraService.StopMoveCamera();
    // a pan is no answer of the one-finger strategy: the next strategy is asked as well
    return TaskStatus::Failure;
}

bool OneTouchProcessor::UseTool(const TouchEvent& touch) {
    const std::optional<data::EToolType> tool = _toolService.CurrentTool();
    if (!tool) return false;
    bool result = false;
    // Use and stop are asked separately, so one state can trigger both, the use first.
    if (_toolService.CanUseTool(touch.TouchState)) {
        _inputUtils.UseTool(*tool, touch.Data.position);
        result = true;
    }
    if (_toolService.IsStopUseTool(touch.TouchState)) {
        _inputUtils.StopUseTool(*tool);
        return true;
    }
    return result;
}

bool OneTouchStrategy::Process(TouchEvents& touchEvents) {
    // The count is checked first, so the processor is never ticked with an empty list.
    return touchEvents.Count() == 1 && _processor.Process(touchEvents);
}

bool TwoTouchStrategy::Process(TouchEvents& touchEvents) {
    if (touchEvents.Count() != 2) return false;
    const TouchEvent a = touchEvents.First();
    const TouchEvent b = touchEvents.Last();
    if (a.TouchState == ETouchState::End || b.TouchState == ETouchState::End) {
        // the finger that stays down is forgotten until it goes down again
        touchEvents.Clear();
        _cameraService.StopMoveCamera();
        return true;
    }
    // Fingers at (100, 200) and (300, 200) give d = (200, 0) and the centre (200, 200).
    const engine::scene::Vector2 d{b.Data.position.x - a.Data.position.x, b.Data.position.y - a.Data.position.y};
    const engine::scene::Vector2 centre{a.Data.position.x + 0.5f * d.x, a.Data.position.y + 0.5f * d.y};
    // A newly placed finger restarts the gesture: the anchor moves to the centre, even if one
    // finger was already panning, and the distance is measured afresh.
    if (a.TouchState == ETouchState::Begin || b.TouchState == ETouchState::Begin) {
        _previousTouchDistance = d;
        _cameraService.StartMoveCamera(centre);
        return true;
    }
    // When only one finger has dragged, nothing moves and the old distance is kept, so the change
    // is made up in the next pass where both drag.
    if (a.TouchState == ETouchState::Drag && b.TouchState == ETouchState::Drag) {
        _cameraService.MoveCamera(centre);
        const float p = SqrLength(_previousTouchDistance);
        const float c = SqrLength(d);
        // Spreading from 200 to 250 pixels gives p - c = 40000 - 62500 = -22500, so the velocity
        // is -150 and the camera gets smaller, which zooms in.
        const float sign = p - c >= 0.0f ? 1.0f : -1.0f;
        _cameraService.CameraZoom(sign * std::sqrt(std::fabs(p - c)));
        _previousTouchDistance = d;
    }
    return true;
}

engine::scene::Template DrawViewTemplate(float cameraDragMagnitude) {
    // The limit is captured by value because the template's function can run after this call has
    // returned.
    return {"DrawView", [cameraDragMagnitude](engine::scene::GameObject& root) {
                engine::ui::RectTransform::Of(root).Stretch();
                // clear, but a raycast target: the surface must be hit to hear the pointers
                auto& target = root.AddComponent<engine::ui::Image>();
                target.SetColor(engine::render::colors::Transparent);
                root.AddComponent<DrawView>(cameraDragMagnitude);
            }};
}

}  // namespace terrarch::world::map
