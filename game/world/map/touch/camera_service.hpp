// Panning and zooming the world camera within the map, and shaking it when a tool strikes.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/scene/vector.hpp"
#include "engine/tween/tween.hpp"

namespace terrarch::core {
class ISceneCamera;
}
namespace terrarch::data {
class ICameraSettingDatabase;
}

namespace terrarch::world::map {

class IMap;

class ICameraService {
  public:
    virtual ~ICameraService() = default;
    /// A pan is in progress.
    virtual bool IsProcessMove() const = 0;
    /// Starts a pan anchored at the world point under `screenPoint` (pixels).
    virtual void StartMoveCamera(engine::scene::Vector2 screenPoint) = 0;
    /// Moves the camera so that the anchor lies under `screenPoint` again, its centre kept on the map.
    virtual void MoveCamera(engine::scene::Vector2 screenPoint) = 0;
    virtual void StopMoveCamera() = 0;
    /// Positive velocities make the camera larger (with positive settings), within the settings' sizes.
    virtual void CameraZoom(float velocity) = 0;
};

class CameraService final : public ICameraService {
  public:
    using Inject = engine::di::Inject<IMap&, core::ISceneCamera&, data::ICameraSettingDatabase&>;
    using Contracts = engine::di::Contracts<ICameraService>;

    CameraService(IMap& map, core::ISceneCamera& camera, data::ICameraSettingDatabase& cameraSettingDatabase)
        : _map(map), _camera(camera), _cameraSettingDatabase(cameraSettingDatabase) {}

    bool IsProcessMove() const override { return _isProcessMove; }
    void StartMoveCamera(engine::scene::Vector2 screenPoint) override;
    /// Works whether or not a pan was started: the anchor is then the last one (the origin at first).
    void MoveCamera(engine::scene::Vector2 screenPoint) override;
    void StopMoveCamera() override { _isProcessMove = false; }
    void CameraZoom(float velocity) override;

  private:
    IMap& _map;
    core::ISceneCamera& _camera;
    data::ICameraSettingDatabase& _cameraSettingDatabase;
    engine::scene::Vector3 _startMovePoint;
    bool _isProcessMove = false;
};

class ICameraShakeService {
  public:
    virtual ~ICameraShakeService() = default;
    /// Shakes the camera by up to `amplitude` world units for `duration` seconds, `vibratio` times.
    virtual void Shake(float amplitude, float duration, int vibratio) = 0;
};

/// Moves the scene camera's shake transform. The shake is a tween of the current tween manager.
class CameraShakeService final : public ICameraShakeService {
  public:
    using Inject = engine::di::Inject<core::ISceneCamera&>;
    using Contracts = engine::di::Contracts<ICameraShakeService>;

    explicit CameraShakeService(core::ISceneCamera& camera) : _camera(camera) {}
    ~CameraShakeService() override;

    /// A running shake is stopped where it is and keeps at most half of an offset longer than 1.
    void Shake(float amplitude, float duration, int vibratio) override;
    bool IsShaking() const { return _isShaking; }

  private:
    core::ISceneCamera& _camera;
    engine::tween::Tween _shakingTween;
    bool _isShaking = false;
};

}  // namespace terrarch::world::map
