// The phase interfaces systems implement beside the framework's kinds, the runner as others see it, and
// the marker that lets a class receive an entity context.
#pragma once

#include "engine/di/lifecycle.hpp"
#include "engine/ecs/systems.hpp"

namespace terrarch::ecs::core {

/// Runs in the late half of the runner's LateTick, before the cleanup systems.
class ILateSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void Late() = 0;
};

/// Runs once per fixed step.
class IFixedSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void Fixed() = 0;
};

/// Runs after every fixed step.
class ILateFixedSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void LateFixed() = 0;
};

/// Runs in every immediate-mode GUI pass.
class IGuiSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void Gui() = 0;
};

/// Runs when debug shapes are drawn.
class IGizmoSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void Gizmo() = 0;
};

/// Runs at the end of every frame, after rendering.
class IEndOfFrameSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void EndOfFrame() = 0;
};

/// Runs when the world is reset and when the runner is disposed.
class IDisposeSystem : public virtual engine::ecs::ISystem {
  public:
    virtual void Dispose() = 0;
};

/// A start hook: runs before the initialize systems, each time the runner initializes.
class IStartable {
  public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

/// A reset hook: runs when the world is reset.
class IResetable {
  public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

/// The system runner as the rest of the game sees it.
class IBootstrap : public engine::di::IDisposable {
  public:
    /// Stops (true) or resumes (false) every phase; a running phase ends after its current system.
    virtual void Pause(bool isPaused) = 0;
    /// Empties the world; every phase stands still until the end of the next frame, which initializes
    /// the systems again.
    virtual void Reset() = 0;
};

/// Marker: a class that derives from it may be given the context TContext by injection; no other class
/// can be.
template <typename TContext>
class IContextAccess {
  public:
    virtual ~IContextAccess() = default;
};

}  // namespace terrarch::ecs::core
