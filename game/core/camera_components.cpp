// Forwarding to the engine camera, and the scene camera's size, position and drag.
#include "game/core/camera_components.hpp"

#include <cmath>
#include <vector>

#include "engine/app/log.hpp"

namespace terrarch::core::Impls {

using engine::scene::Vector2;
using engine::scene::Vector3;

engine::scene::Transform& ACamera::Transform() const {
    // The reference can be empty, so it is asked on each call and the pointer is not kept.
    if (auto* camera = camera_.Get()) return camera->GetTransform();
    return GetTransform();
}

Vector3 ACamera::ScreenToWorldPoint(Vector3 screenPosition) const {
    if (auto* camera = camera_.Get()) return camera->ScreenToWorldPoint(screenPosition);
    engine::app::Log::Error("[ACamera] No camera to convert a screen point");
    return screenPosition;
}

Vector3 ACamera::WorldToScreenPoint(Vector3 worldPosition) const {
    if (auto* camera = camera_.Get()) return camera->WorldToScreenPoint(worldPosition);
    engine::app::Log::Error("[ACamera] No camera to convert a world point");
    return worldPosition;
}

namespace {
// One list shared by all scene cameras: Awake appends to it, OnDestroy erases from it, and Woken
// hands out the live vector. Waking or destroying a scene camera while looping over that vector
// invalidates the loop's iterators.
std::vector<SceneCamera*>& WokenSceneCameras() {
    // never destroyed: a scene that outlives the statics still unregisters its objects
    static auto* cameras = new std::vector<SceneCamera*>();
    return *cameras;
}
}  // namespace

const std::vector<SceneCamera*>& SceneCamera::Woken() { return WokenSceneCameras(); }

void SceneCamera::Awake() { WokenSceneCameras().push_back(this); }

void SceneCamera::OnDestroy() { std::erase(WokenSceneCameras(), this); }

// The starting size is copied from the engine camera as it is, without the minimum: a camera at
// 0.5 reports 0.5 until SetSize changes it. Without a camera it starts at 0.
SceneCamera::SceneCamera(engine::render::OrthographicCamera* camera, engine::scene::Transform* shakeTransform)
    : ACamera(camera), shakeTransform_(shakeTransform), _size(camera ? camera->OrthographicSize() : 0.0f) {}

void SceneCamera::SetSize(float size) {
    // the tolerance is taken before the value is raised to the minimum
    if (std::fabs(size - _size.Value()) < kSizeTolerance) return;
    // With the size at 1, a request for 0.5 differs by 0.5, passes the tolerance test and is
    // raised back to 1.
    const float raised = std::max(size, kMinimumSize);
    // The camera is updated first, so an observer that reads it during the notification finds the
    // new size.
    if (auto* camera = Camera()) camera->SetOrthographicSize(raised);
    _size.Set(raised);
}

Vector2 SceneCamera::Position() const {
    return GetTransform().Position().XY();
}

void SceneCamera::SetPosition(Vector2 position) {
    auto& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
}

engine::scene::Transform& SceneCamera::ShakeTransform() const {
    if (auto* shake = shakeTransform_.Get()) return *shake;
    return GetTransform();
}

void SceneCamera::Translate(Vector3 translation) {
    // A translation of (1, 0, 0) moves the object one unit towards its own negative x, so the map
    // appears to shift the other way, along with the drag.
    GetTransform().Translate(-translation, engine::scene::Space::Self);
}

}  // namespace terrarch::core::Impls
