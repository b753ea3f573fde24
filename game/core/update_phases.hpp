// Extra update phases: end of frame, after each fixed step, and gizmo drawing, with their managers,
// the drivers that connect the managers to the frame, and the installer that binds them.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/rx/disposable.hpp"

namespace terrarch::core {

/// Called once per frame, after the frame has been rendered.
class IEndOfFrame {
  public:
    virtual ~IEndOfFrame() = default;
    virtual void EndOfFrame() = 0;
};

/// Called after every fixed step.
class ILateFixed {
  public:
    virtual ~ILateFixed() = default;
    virtual void LateFixed() = 0;
};

/// Called when debug shapes are drawn; nothing connects this phase in the game.
class IGizmoRenderable {
  public:
    virtual ~IGizmoRenderable() = default;
    virtual void GizmoRender() = 0;
};

/// A (type, order) pair bound for injection into the manager of phase TPhase; it applies to every
/// object of the phase whose class is Type or derives from it.
template <typename TPhase>
struct PhaseOrder {
    std::type_index Type;
    std::int32_t Order;
    bool (*Matches)(const TPhase& object);

    template <typename T>
    static PhaseOrder For(std::int32_t order) {
        return {typeid(T), order, [](const TPhase& o) {
                    if constexpr (std::is_base_of_v<T, TPhase>) {
                        return true;  // every object of the phase is a T
                    } else {
                        return dynamic_cast<const T*>(&o) != nullptr;
                    }
                }};
    }
};

/// Calls every IEndOfFrame of its container (and its parents) in priority order, ties in binding order.
class EndOfFrameManager {
  public:
    struct UpdatableInfo {
        IEndOfFrame* Updatable;
        std::int32_t Priority;
    };
    using Inject = engine::di::Inject<std::vector<IEndOfFrame*>, std::vector<PhaseOrder<IEndOfFrame>*>>;
    /// Throws std::logic_error when one object matches several different orders.
    EndOfFrameManager(std::vector<IEndOfFrame*> updatables, std::vector<PhaseOrder<IEndOfFrame>*> orders);

    /// Calls EndOfFrame on every entry; a failure is rethrown as di::ContainerException with the failure
    /// nested, and the later entries wait for the next pass.
    void OnEndOfFrame();
    const std::vector<UpdatableInfo>& Updatables() const { return _updatables; }

  private:
    std::vector<UpdatableInfo> _updatables;
};

/// Calls every ILateFixed in priority order after each fixed step.
class LateFixedManager {
  public:
    struct UpdatableInfo {
        ILateFixed* Updatable;
        std::int32_t Priority;
    };
    using Inject = engine::di::Inject<std::vector<ILateFixed*>, std::vector<PhaseOrder<ILateFixed>*>>;
    LateFixedManager(std::vector<ILateFixed*> updatables, std::vector<PhaseOrder<ILateFixed>*> orders);

    void OnLateFixed();
    const std::vector<UpdatableInfo>& Updatables() const { return _updatables; }

  private:
    std::vector<UpdatableInfo> _updatables;
};

/// Calls every IGizmoRenderable in priority order when gizmos are drawn.
class GizmoRenderableManager {
  public:
    struct RenderableInfo {
        IGizmoRenderable* Renderable;
        std::int32_t Priority;
    };
    using Inject =
        engine::di::Inject<std::vector<IGizmoRenderable*>, std::vector<PhaseOrder<IGizmoRenderable>*>>;
    GizmoRenderableManager(std::vector<IGizmoRenderable*> renderables,
                           std::vector<PhaseOrder<IGizmoRenderable>*> orders);

    void OnGizmoRender();
    const std::vector<RenderableInfo>& Renderables() const { return _renderables; }

  private:
    std::vector<RenderableInfo> _renderables;
};

/// Runs its manager at every end-of-frame point from the end of the frame after its injection.
class EndOfFrameUpdate {
  public:
    using InjectMethod = engine::di::Inject<EndOfFrameManager&>;
    void Construct(EndOfFrameManager& manager);

  private:
    EndOfFrameManager* _endOfFrameManager = nullptr;
    engine::rx::Disposable _disposable;  // empty until Construct, so an early teardown is harmless
};

/// Runs its manager after every fixed step from its injection on.
class LateFixedUpdate {
  public:
    using InjectMethod = engine::di::Inject<LateFixedManager&>;
    void Construct(LateFixedManager& lateFixedManager);

  private:
    LateFixedManager* _lateFixedManager = nullptr;
    engine::rx::Disposable _routine;
};

/// Forwards gizmo drawing to its manager; the engine has no gizmo drawing, so nothing calls it.
class GizmoRenderer {
  public:
    using InjectMethod = engine::di::Inject<GizmoRenderableManager&>;
    void Construct(GizmoRenderableManager& renderableManager) { _renderableManager = &renderableManager; }
    void OnDrawGizmos() {
        if (_renderableManager) _renderableManager->OnGizmoRender();
    }

  private:
    GizmoRenderableManager* _renderableManager = nullptr;
};

/// Binds the late-fixed and end-of-frame managers and their drivers; the drivers are made when the
/// container starts, which makes and injects the managers.
class UpdateManagersInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::core
