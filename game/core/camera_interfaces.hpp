// What game code sees of the cameras: conversions between screen and world, and the scene camera's view.
#pragma once

#include "engine/rx/observable.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::render {
class OrthographicCamera;
}

namespace terrarch::core {

class ICamera {
  public:
    virtual ~ICamera() = default;
    /// True when an engine camera is attached.
    virtual bool HasCamera() const = 0;
    virtual engine::scene::Transform& Transform() const = 0;
    /// The engine camera, or nullptr.
    virtual engine::render::OrthographicCamera* Camera() const = 0;
    virtual engine::scene::Vector3 ScreenToWorldPoint(engine::scene::Vector3 screenPosition) const = 0;
    virtual engine::scene::Vector3 WorldToScreenPoint(engine::scene::Vector3 worldPosition) const = 0;
};

/// The camera that looks at the world map.
class ISceneCamera : public virtual ICamera {
  public:
    /// Half the visible height in world units.
    virtual float Size() const = 0;
    virtual void SetSize(float size) = 0;
    virtual engine::scene::Vector2 Position() const = 0;
    virtual void SetPosition(engine::scene::Vector2 position) = 0;
    /// The child transform that camera shakes move.
    virtual engine::scene::Transform& ShakeTransform() const = 0;
    /// Moves the view against the translation, as a drag does.
    virtual void Translate(engine::scene::Vector3 translation) = 0;
    /// The size now, then every change.
    virtual engine::rx::Observable<float> OnSize() const = 0;
};

/// The camera of the user-interface canvas.
class IUiCamera : public virtual ICamera {};

}  // namespace terrarch::core
