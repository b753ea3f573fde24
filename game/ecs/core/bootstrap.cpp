// The system runner: phase lists, the shared phase loop, pause, reset and teardown.
#include "game/ecs/core/bootstrap.hpp"

#include <stdexcept>

#include "engine/rx/frame_streams.hpp"

namespace terrarch::ecs::core {

namespace ecs = engine::ecs;

namespace {
// Sorts systems by the interfaces they implement and drives them phase by phase. The constructor
// fills the lists through SortInto, which adds a system to each list whose kind it has, so one
// object may run in several phases. The tick methods go through RunPhase, which checks the pause
// and reset flags, and then RunLoop. All loops share one counter, and Pause and Reset stop the
// running loop by overwriting it. Reset empties the world at once but leaves Initialize to a later
// end-of-frame notification.
template <typename TKind, typename TSystem>
void SortInto(std::vector<TKind*>& list, TSystem* system) {
    if (auto* kind = dynamic_cast<TKind*>(system)) list.push_back(kind);
}
}  // namespace

Bootstrap::Bootstrap(std::vector<ecs::ContextBase*> contexts, std::vector<ecs::ISystem*> systems,
                     std::vector<IStartable*> startables, std::vector<IResetable*> resetables)
    : contexts_(std::move(contexts)), startables_(std::move(startables)), resetables_(std::move(resetables)) {
    for (ecs::ISystem* system : systems) {
        SortInto(initialize_, system);
        SortInto(update_, system);
        SortInto(late_, system);
        SortInto(cleanup_, system);
        SortInto(fixed_, system);
        SortInto(lateFixed_, system);
        SortInto(gui_, system);
        SortInto(gizmo_, system);
        SortInto(endOfFrames_, system);
        SortInto(disposables_, system);
    }
    // a system group is itself reactive and passes activation on to its members
    for (ecs::IUpdateSystem* system : update_)
        SortInto(reactive_, system);
}

template <typename TList, typename TCall>
void Bootstrap::RunLoop(const TList& list, TCall call) {
    counter_ = 0;
    while (counter_ < static_cast<std::int32_t>(list.size())) {
        call(*list[static_cast<std::size_t>(counter_)]);
        // With five systems, a pause from the one at index 2 sets the counter to kStop and those
        // at 3 and 4 are passed over. Leaving before the increment matters: kStop is the largest
        // int32, and adding one would overflow.
        if (counter_ == kStop) break;  // a pause or a reset asked the loop to end
        ++counter_;
    }
}

template <typename TList, typename TCall>
void Bootstrap::RunPhase(const TList& list, TCall call) {
    // Checked once per list, which is why a pause made by a late system also holds back the
    // cleanup list that follows in LateTick.
    if (isPaused_ || skipFrame_) return;
    RunLoop(list, call);
}

void Bootstrap::Pause(bool isPaused) {
    // The counter is stopped for either argument; outside a loop this has no effect, as the next
    // RunLoop starts from 0.
    counter_ = kStop;
    isPaused_ = isPaused;
}

void Bootstrap::Reset() {
    // Reactive systems stay off until the contexts are empty, so they are not active while the old
    // world is being taken apart.
    SetReactiveSystems(false);
    for (IDisposeSystem* system : disposables_)
        system->Dispose();
    for (IResetable* hook : resetables_)
        hook->Reset();
    ResetContexts();
    SetReactiveSystems(true);
    skipFrame_ = true;
    // Must be cleared before the notification comes, or Initialize would throw there.
    isInitialized_ = false;
    // Needed when the reset comes from inside a system: the rest of its list would otherwise run
    // on the emptied world.
    counter_ = kStop;
    // a reset while one is pending replaces it: the older notification would meet an initialized runner
    skipFrameDisposable_.Dispose();
    skipFrameDisposable_ = engine::rx::NextFrame(engine::rx::FrameCountType::EndOfFrame).Subscribe([this] {
        skipFrame_ = false;
        Initialize();
    });
}

void Bootstrap::Dispose() {
    // Comes first because the pending callback uses this runner and would initialize it again
    // after teardown.
    skipFrameDisposable_.Dispose();
    for (IDisposeSystem* system : disposables_)
        system->Dispose();
    SetReactiveSystems(false);
    ResetContexts();
}

void Bootstrap::Initialize() {
    if (isInitialized_) throw std::logic_error("[MainBootstrap] Bootstrap already is initialized");
    for (IStartable* hook : startables_)
        hook->Start();
    // Uses RunLoop directly, since RunPhase would skip the whole list while paused.
    RunLoop(initialize_, [](ecs::IInitializeSystem& s) { s.Initialize(); });
    isInitialized_ = true;
}

void Bootstrap::Tick() {
    RunPhase(update_, [](ecs::IUpdateSystem& s) { s.Update(); });
}

void Bootstrap::LateTick() {
    RunPhase(late_, [](ILateSystem& s) { s.Late(); });
    RunPhase(cleanup_, [](ecs::ICleanupSystem& s) { s.Cleanup(); });
}

void Bootstrap::FixedTick() {
    RunPhase(fixed_, [](IFixedSystem& s) { s.Fixed(); });
}

void Bootstrap::LateFixed() {
    RunPhase(lateFixed_, [](ILateFixedSystem& s) { s.LateFixed(); });
}

void Bootstrap::GuiRender() {
    RunPhase(gui_, [](IGuiSystem& s) { s.Gui(); });
}

void Bootstrap::GizmoRender() {
    RunPhase(gizmo_, [](IGizmoSystem& s) { s.Gizmo(); });
}

void Bootstrap::EndOfFrame() {
    RunPhase(endOfFrames_, [](IEndOfFrameSystem& s) { s.EndOfFrame(); });
}

void Bootstrap::SetReactiveSystems(bool active) {
    for (ecs::IReactiveSystem* system : reactive_) {
        if (active) {
            system->Activate();
        } else {
            system->Deactivate();
        }
    }
}

void Bootstrap::ResetContexts() {
    for (ecs::ContextBase* context : contexts_)
        context->Reset();
}

}  // namespace terrarch::ecs::core
