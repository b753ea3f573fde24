// Feature: system groups.
#include "engine/ecs/feature.hpp"

namespace terrarch::engine::ecs {

// Sorts each added system by dynamic_cast into one list per phase, and each phase call then walks
// its own list in insertion order. A system of several kinds lands in several lists, and one added
// twice runs twice in its phases.
Feature& Feature::Add(ISystem& system) {
    systems_.push_back(&system);
    if (auto* s = dynamic_cast<IInitializeSystem*>(&system)) initialize_.push_back(s);
    if (auto* s = dynamic_cast<IUpdateSystem*>(&system)) update_.push_back(s);
    if (auto* s = dynamic_cast<ICleanupSystem*>(&system)) cleanup_.push_back(s);
    if (auto* s = dynamic_cast<IReactiveSystem*>(&system)) reactive_.push_back(s);
    return *this;
}

// Index loops: a member may add systems while a phase runs; those join from the next call.
void Feature::Initialize() {
    // The size is read once, so with three members at the start, a fourth added by the second
    // waits for the next call. Indexing also survives the reallocation such an addition can cause,
    // where an iterator would dangle.
    for (std::size_t i = 0, n = initialize_.size(); i < n; ++i)
        initialize_[i]->Initialize();
}

void Feature::Update() {
    for (std::size_t i = 0, n = update_.size(); i < n; ++i)
        update_[i]->Update();
}

void Feature::Cleanup() {
    for (std::size_t i = 0, n = cleanup_.size(); i < n; ++i)
        cleanup_[i]->Cleanup();
}

void Feature::ActivateReactiveSystems() {
    for (std::size_t i = 0, n = reactive_.size(); i < n; ++i)
        reactive_[i]->Activate();
}

void Feature::DeactivateReactiveSystems() {
    for (std::size_t i = 0, n = reactive_.size(); i < n; ++i)
        reactive_[i]->Deactivate();
}

void Feature::ClearReactiveSystems() {
    for (std::size_t i = 0, n = reactive_.size(); i < n; ++i)
        reactive_[i]->Clear();
}

}  // namespace terrarch::engine::ecs
