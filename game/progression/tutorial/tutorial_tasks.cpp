// The tutorial's tasks.
#include "game/progression/tutorial/tutorial_tasks.hpp"

#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::progression {

using engine::bt::TaskStatus;

void OpenTutorialWindowTask::Run() { _signalBus.Fire(core::SignalOpenTutorialWindow{_message, _icon}); }

void OpenTextTutorialWindowTask::Run() { _signalBus.Fire(core::SignalOpenTextTutorialWindow{_message}); }

void ShowMaskImageTask::Run() {
    engine::ui::RectTransform& target = _target();
    // The factor is added to the offset, not multiplied: factor 100 with offset (20, -10) gives a
    // mask of 120 by 90, whatever the target's own size.
    const engine::scene::Vector2 size{_scaleFactor + _sizeOffset.x, _scaleFactor + _sizeOffset.y};
    const engine::scene::Vector3 centre = core::RectTransformExtensions::GetRectCenterPosition(target);
    engine::ui::RectTransform& mask = _background.MaskImageRect();
    mask.SetSizeDelta(size);
    mask.GetGameObject().GetTransform().SetPosition(centre);
    // Activated last, so the mask does not appear with its former size or place.
    mask.GetGameObject().SetActive(true);
}

void HideMaskImageTask::Run() {
    _background.MaskImageRect().GetGameObject().SetActive(false);
    _background.OutlineImageRect().GetGameObject().SetActive(false);
}

void WaitTutorialViewClosedTask::OnStart() {
    _subscription = _background.BackgroundButton().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        // Together with the disposal below, this keeps a second tap from sending another Back,
        // which could close a further window.
        if (_done) return;
        _done = true;
        _subscription.Dispose();
        ui::framework::BackWindow(_signalBus, ui::framework::EWindowLayer::Local);
    });
}

TaskStatus WaitTutorialViewClosedTask::OnUpdate() { return _done ? TaskStatus::Success : TaskStatus::Continue; }

void WaitClickOnButtonTask::OnStart() {
    _subscription = _button().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        _done = true;
        _subscription.Dispose();
    });
}

TaskStatus WaitClickOnButtonTask::OnUpdate() { return _done ? TaskStatus::Success : TaskStatus::Continue; }

// Polled and not subscribed, so a toggle that is already on succeeds at the first update.
TaskStatus WaitToggleActiveTask::OnUpdate() { return _toggle().IsOn() ? TaskStatus::Success : TaskStatus::Continue; }

void WaitDrawClickCompleteActiveTask::OnStart() {
    _subscription = _drawView.Up().Subscribe([this](const world::map::PointerEventData&) {
        // The look at the map waits some frames after the release, so the unit has time to appear.
        // Every release adds its own timer, so a tap that placed nothing can be followed by
        // another.
        _checks.Add(engine::rx::TimerFrame(kCheckAfterFrames).Subscribe([this](std::int64_t) { Check(); }));
    });
}

// Any Human on the map counts, including one that was there before the tap.
void WaitDrawClickCompleteActiveTask::Check() {
    auto units = _gameUtils.UnitsOnMapGroup();
    for (ecs::generated::GameEntity* unit : units.List()) {
        if (unit->HasObjectType() && unit->ObjectType().Value == data::EObjectType::Human) {
            _done = true;
            return;
        }
    }
}

TaskStatus WaitDrawClickCompleteActiveTask::OnUpdate() {
    // Repeated on every update, as a single stop would not hold back a movement begun later in the
    // wait.
    _cameraService.StopMoveCamera();
    return _done ? TaskStatus::Success : TaskStatus::Continue;
}

void WaitDrawSwipeCompleteActiveTask::OnStart() {
    _subscription = _drawView.Up().Subscribe([this](const world::map::PointerEventData& data) {
        const float dx = data.position.x - data.pressPosition.x;
        const float dy = data.position.y - data.pressPosition.y;
        // Compares squares, so a move of (30, 40) counts as 2500, that is 50 pixels. The result is
        // assigned, not accumulated: a short release before the next update undoes an earlier long
        // one.
        _done = dx * dx + dy * dy > kSwipePixels * kSwipePixels;
    });
}

TaskStatus WaitDrawSwipeCompleteActiveTask::OnUpdate() { return _done ? TaskStatus::Success : TaskStatus::Continue; }

}  // namespace terrarch::progression
