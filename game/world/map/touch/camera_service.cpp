/*
 * Pans and zooms the scene camera and shakes it through a separate transform. A pan stores the
 * world point under the first screen point. Later moves shift the camera by the gap between that
 * anchor and the world point now under the finger, then clamp its position to the map.
 */
#include "game/world/map/touch/camera_service.hpp"

#include <algorithm>

#include "engine/scene/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/render_settings.hpp"
#include "game/world/map/storage/map.hpp"

namespace terrarch::world::map {

using engine::scene::Vector2;
using engine::scene::Vector3;

namespace {
Vector3 ToWorld(const core::ISceneCamera& camera, Vector2 screenPoint) {
    return camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
}
}  // namespace

void CameraService::StartMoveCamera(Vector2 screenPoint) {
    _isProcessMove = true;
    _startMovePoint = ToWorld(_camera, screenPoint);
}

void CameraService::MoveCamera(Vector2 screenPoint) {
    // Converted with the camera as it stands now, so the anchor stays valid across moves: anchor x
    // 10 and w.x 7 shift the camera by +3.
    const Vector3 w = ToWorld(_camera, screenPoint);
    // Translate moves the view against its argument: this moves the camera by start - w.
    _camera.Translate({w.x - _startMovePoint.x, w.y - _startMovePoint.y, 0.0f});
    const core::Rect rect = _map.Rect();
    const Vector2 p = _camera.Position();
    // std::clamp needs low <= high; the max keeps that for a rectangle of negative size, which
    // pins the camera to its lower edge.
    _camera.SetPosition({std::clamp(p.x, rect.x, std::max(rect.x, rect.xMax())),
                         std::clamp(p.y, rect.y, std::max(rect.y, rect.yMax()))});
}

void CameraService::CameraZoom(float velocity) {
    const float size = _camera.Size();
    const float next = size + _cameraSettingDatabase.CameraScalingSpeed() * velocity *
                                  _cameraSettingDatabase.GetScrollSensitivity(size);
    const float lo = _cameraSettingDatabase.MinCameraSize();
    // A maximum below the minimum yields the minimum, again to keep std::clamp's bounds ordered.
    const float hi = std::max(lo, _cameraSettingDatabase.MaxCameraSize());
    _camera.SetSize(std::clamp(next, lo, hi));
}

// The completion callback captures this, so the tween must not outlive the service.
CameraShakeService::~CameraShakeService() { _shakingTween.Kill(); }

void CameraShakeService::Shake(float amplitude, float duration, int vibratio) {
    engine::scene::Transform& shake = _camera.ShakeTransform();
    if (_isShaking) {
        _shakingTween.Kill();
        const Vector3 offset = shake.LocalPosition();
        // An offset of (2, 0) becomes (1, 0), while 0.8 is left as it is; the new shake starts
        // from there.
        if (offset.SqrMagnitude() > 1.0f) shake.SetLocalPosition(offset * 0.5f);
    }
    _isShaking = true;
    _shakingTween = engine::tween::ShakePosition(shake, duration, {amplitude, amplitude, 0.0f}, vibratio, 90.0f,
                                                 false, true);
    _shakingTween.OnComplete([this] {
        _camera.ShakeTransform().SetLocalPosition(Vector3::Zero());
        _isShaking = false;
    });
}

}  // namespace terrarch::world::map
