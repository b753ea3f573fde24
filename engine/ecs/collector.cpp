// Collectors.
#include "engine/ecs/collector.hpp"

#include <fmt/format.h>

namespace terrarch::engine::ecs {

Collector::Collector(std::vector<Trigger> triggers) : triggers_(std::move(triggers)) {
    collected_.ReserveSmall();
    Activate();
}

Collector::~Collector() {
    Deactivate();
}

void Collector::Activate() {
    if (active_) return;
    active_ = true;
    auto mark = [this](GroupBase&, Entity& entity, int, IComponent*) { Mark(entity); };
    for (auto& [group, groupEvent] : triggers_) {
        if (groupEvent == GroupEvent::Added || groupEvent == GroupEvent::AddedOrRemoved) {
            connections_.push_back(group->OnEntityAdded().Add(mark));
        }
        if (groupEvent == GroupEvent::Removed || groupEvent == GroupEvent::AddedOrRemoved) {
            connections_.push_back(group->OnEntityRemoved().Add(mark));
        }
    }
}

void Collector::Deactivate() {
    if (!active_) return;
    active_ = false;
    connections_.clear();  // disposes each subscription
    ClearCollectedEntities();
}

void Collector::ClearCollectedEntities() {
    if (collected_.Empty()) return;
    for (Entity* e : collected_)
        e->Release();
    collected_.Clear();
    // A burst (the making of a world: every plant collected at once) leaves no room behind it; the room
    // of the frames' usual changes stays, so that they allocate nothing.
    collected_.ReleaseRoomPast(kKeptRoom);
}

std::string Collector::ToString() const {
    std::string groups;
    for (const auto& [group, groupEvent] : triggers_)
        groups += (groups.empty() ? "" : ", ") + group->ToString();
    return fmt::format("Collector({})", groups);
}

}  // namespace terrarch::engine::ecs
