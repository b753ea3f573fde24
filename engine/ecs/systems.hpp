// The kinds of systems the framework runs: initialize, update, cleanup, and reactive ones.
#pragma once

namespace terrarch::engine::ecs {

/// Base of every system; a system implements one or more of the kinds below.
class ISystem {
  public:
    virtual ~ISystem() = default;
};

/// Runs once when the systems start (and again after a world reset).
class IInitializeSystem : public virtual ISystem {
  public:
    virtual void Initialize() = 0;
};

/// Runs every frame in the update phase.
class IUpdateSystem : public virtual ISystem {
  public:
    virtual void Update() = 0;
};

/// Runs every frame in the cleanup phase, after the updates.
class ICleanupSystem : public virtual ISystem {
  public:
    virtual void Cleanup() = 0;
};

/// An update system fed by a collector, which can be stopped (dropping what it collected) and restarted.
class IReactiveSystem : public virtual IUpdateSystem {
  public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// Drops what was collected without processing it.
    virtual void Clear() = 0;
};

}  // namespace terrarch::engine::ecs
