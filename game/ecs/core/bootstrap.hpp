// The system runner: sorts every bound system into phase lists once and runs a whole list each time its
// phase comes; the only place where the entity world is paused, reset and torn down.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/update_phases.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

/// Binding order is execution order: every list keeps the order of the systems given. The runner owns
/// its lists, not what is in them. Main thread only; phases never nest.
///
/// A failure inside a phase leaves at once to the caller; the rest of that phase waits for its next call,
/// which starts again from the first system.
class Bootstrap final : public IBootstrap,
                        public engine::di::IInitializable,
                        public engine::di::ITickable,
                        public engine::di::ILateTickable,
                        public engine::di::IFixedTickable,
                        public engine::di::IGuiRenderable,
                        public ::terrarch::core::ILateFixed,
                        public ::terrarch::core::IGizmoRenderable,
                        public ::terrarch::core::IEndOfFrame {
  public:
    using Inject =
        engine::di::Inject<std::vector<engine::ecs::ContextBase*>, std::vector<engine::ecs::ISystem*>,
                           std::vector<IStartable*>, std::vector<IResetable*>>;
    using Contracts =
        engine::di::Contracts<IBootstrap, ::terrarch::core::ILateFixed, ::terrarch::core::IGizmoRenderable,
                              ::terrarch::core::IEndOfFrame>;

    /// `contexts` are reset with the world; each system joins every phase list whose kind it has.
    Bootstrap(std::vector<engine::ecs::ContextBase*> contexts, std::vector<engine::ecs::ISystem*> systems,
              std::vector<IStartable*> startables, std::vector<IResetable*> resetables);
    Bootstrap(const Bootstrap&) = delete;
    Bootstrap& operator=(const Bootstrap&) = delete;

    /// While paused every phase returns at once; Initialize, Reset and Dispose still work.
    void Pause(bool isPaused) override;
    /// Deactivates the reactive systems, runs the dispose systems and the reset hooks, empties every
    /// context, reactivates; then every phase stands still until the end of the next frame, where the
    /// start hooks and initialize systems run again. A reset while one is pending replaces it.
    void Reset() override;
    /// Cancels a pending re-initialization, runs the dispose systems, deactivates the reactive systems and
    /// empties every context.
    void Dispose() override;
    /// The start hooks, then every initialize system (also while paused). Throws std::logic_error when
    /// already initialized.
    void Initialize() override;
    void Tick() override;
    /// The late systems, then, unless one of them paused or reset the world, the cleanup systems.
    void LateTick() override;
    void FixedTick() override;
    void LateFixed() override;
    void GuiRender() override;
    void GizmoRender() override;
    void EndOfFrame() override;

    bool IsInitialized() const { return isInitialized_; }
    bool IsPaused() const { return isPaused_; }
    /// True from a reset until the re-initialization.
    bool IsSkippingFrames() const { return skipFrame_; }

    const std::vector<engine::ecs::IInitializeSystem*>& InitializeSystems() const { return initialize_; }
    const std::vector<engine::ecs::IUpdateSystem*>& UpdateSystems() const { return update_; }
    const std::vector<ILateSystem*>& LateSystems() const { return late_; }
    const std::vector<engine::ecs::ICleanupSystem*>& CleanupSystems() const { return cleanup_; }
    const std::vector<IFixedSystem*>& FixedSystems() const { return fixed_; }
    const std::vector<ILateFixedSystem*>& LateFixedSystems() const { return lateFixed_; }
    const std::vector<IGuiSystem*>& GuiSystems() const { return gui_; }
    const std::vector<IGizmoSystem*>& GizmoSystems() const { return gizmo_; }
    const std::vector<IEndOfFrameSystem*>& EndOfFrameSystems() const { return endOfFrames_; }
    const std::vector<IDisposeSystem*>& DisposeSystems() const { return disposables_; }

  private:
    static constexpr std::int32_t kStop = std::numeric_limits<std::int32_t>::max();

    /// Runs `call` on every element of `list` by index, the count read anew at each step; a pause or
    /// reset from inside a system ends the loop once that system returns.
    template <typename TList, typename TCall>
    void RunLoop(const TList& list, TCall call);
    /// RunLoop, unless the world is paused or waiting for its re-initialization.
    template <typename TList, typename TCall>
    void RunPhase(const TList& list, TCall call);
    void SetReactiveSystems(bool active);
    void ResetContexts();

    std::vector<engine::ecs::ContextBase*> contexts_;
    std::vector<IStartable*> startables_;
    std::vector<IResetable*> resetables_;
    std::vector<engine::ecs::IInitializeSystem*> initialize_;
    std::vector<engine::ecs::IUpdateSystem*> update_;
    std::vector<ILateSystem*> late_;
    std::vector<engine::ecs::ICleanupSystem*> cleanup_;
    std::vector<IFixedSystem*> fixed_;
    std::vector<ILateFixedSystem*> lateFixed_;
    std::vector<IGuiSystem*> gui_;
    std::vector<IGizmoSystem*> gizmo_;
    std::vector<IEndOfFrameSystem*> endOfFrames_;
    std::vector<IDisposeSystem*> disposables_;
    std::vector<engine::ecs::IReactiveSystem*> reactive_;  // the reactive members of the update list
    engine::rx::Disposable skipFrameDisposable_;           // the pending re-initialization, if any
    bool isInitialized_ = false;
    bool isPaused_ = false;
    bool skipFrame_ = false;
    std::int32_t counter_ = 0;  // index of the running phase loop, shared by all phases
};

}  // namespace terrarch::ecs::core
