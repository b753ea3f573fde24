// The camera components: the scene camera that looks at the map and the user-interface camera.
#pragma once

#include <vector>

#include "engine/render/camera.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/weak_ref.hpp"
#include "game/core/camera_interfaces.hpp"

namespace terrarch::core::Impls {

/// A scene component over an engine camera given at creation (may be none).
class ACamera : public engine::scene::Component, public virtual ICamera {
  public:
    explicit ACamera(engine::render::OrthographicCamera* camera) : camera_(camera) {}

    bool HasCamera() const override { return camera_.Get() != nullptr; }
    /// The engine camera's own transform; the component's when there is no camera.
    engine::scene::Transform& Transform() const override;
    engine::render::OrthographicCamera* Camera() const override { return camera_.Get(); }
    /// The engine camera's conversion; without a camera an error is logged and the point comes back as is.
    engine::scene::Vector3 ScreenToWorldPoint(engine::scene::Vector3 screenPosition) const override;
    engine::scene::Vector3 WorldToScreenPoint(engine::scene::Vector3 worldPosition) const override;

  private:
    engine::scene::WeakRef<engine::render::OrthographicCamera> camera_;
};

/// The orthographic camera over the world map. Its size never goes below 1.
class SceneCamera final : public ACamera, public ISceneCamera {
  public:
    static constexpr float kMinimumSize = 1.0f;
    static constexpr float kSizeTolerance = 1e-4f;

    /// `shakeTransform` is the child that shakes move; without one the component's own transform serves.
    SceneCamera(engine::render::OrthographicCamera* camera, engine::scene::Transform* shakeTransform);

    float Size() const override { return _size.Value(); }
    /// A value less than 1e-4 from the current size changes nothing; otherwise it is raised to at least 1
    /// and given to the engine camera, then to the observers.
    void SetSize(float size) override;
    engine::scene::Vector2 Position() const override;
    /// Moves to (x, y), keeping z.
    void SetPosition(engine::scene::Vector2 position) override;
    /// The transform of the object that carries the camera component.
    engine::scene::Transform& Transform() const override { return GetTransform(); }
    engine::scene::Transform& ShakeTransform() const override;
    /// Moves by -translation along the component's own axes.
    void Translate(engine::scene::Vector3 translation) override;
    engine::rx::Observable<float> OnSize() const override { return _size.AsObservable(); }

    /// The scene cameras that woke and are not destroyed yet, in the order they woke: the frame finds
    /// them here, not by looking at every object of the scenes.
    static const std::vector<SceneCamera*>& Woken();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::scene::WeakRef<engine::scene::Transform> shakeTransform_;
    engine::rx::ReactiveProperty<float> _size;
};

/// The camera of the user-interface canvas.
class UiCamera final : public ACamera, public IUiCamera {
  public:
    using ACamera::ACamera;
};

}  // namespace terrarch::core::Impls
