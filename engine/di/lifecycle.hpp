// Lifecycle interfaces the container drives: initialization, per-frame ticks and disposal.
#pragma once

namespace terrarch::engine::di {

/// Initialized once when its container starts, in ascending initialization order, ties in binding order.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Ticked in the update phase of every frame, in binding order.
class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Ticked in the late-update phase of every frame, in binding order.
class ILateTickable {
  public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

/// Ticked once per fixed step, in binding order.
class IFixedTickable {
  public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

/// Called in the render phase of every frame (immediate-mode drawing), in binding order.
class IGuiRenderable {
  public:
    virtual ~IGuiRenderable() = default;
    virtual void GuiRender() = 0;
};

/// Disposed when its container is disposed, in reverse creation order, before anything is destroyed.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace terrarch::engine::di
