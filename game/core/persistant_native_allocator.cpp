// PersistantNativeAllocator: the process-wide container list and its release when the application quits.
#include "game/core/persistant_native_allocator.hpp"

#include <stdexcept>

#include "engine/app/connection.hpp"
#include "engine/app/frame_loop.hpp"

namespace terrarch::core {

namespace {

bool gDisposed = false;
engine::app::FrameLoop* gWatchedLoop = nullptr;
engine::app::Connection gQuitConnection;

// The quit handler is registered with the frame loop in use when a container is first allocated (or,
// when none ran yet, at the first allocation after one exists).
void WatchQuit() {
    engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    if (loop == nullptr || loop == gWatchedLoop) return;
    gWatchedLoop = loop;
    gQuitConnection = loop->OnQuit([] { PersistantNativeAllocator::DisposeAll(); });
}

}  // namespace

std::vector<std::unique_ptr<PersistantNativeAllocator::Holder>>& PersistantNativeAllocator::Containers() {
    static std::vector<std::unique_ptr<Holder>> containers;
    return containers;
}

void PersistantNativeAllocator::Add(std::unique_ptr<Holder> holder) {
    // A container made after the release would be freed at once and leave its caller a dangling view.
    if (gDisposed)
        throw std::logic_error("[PersistantNativeAllocator] Allocation after the application quit");
    WatchQuit();
    Containers().push_back(std::move(holder));
}

bool PersistantNativeAllocator::IsDisposed() {
    return gDisposed;
}

void PersistantNativeAllocator::DisposeAll() {
    Containers().clear();
    gDisposed = true;
}

}  // namespace terrarch::core
