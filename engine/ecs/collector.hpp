// Collectors: gather the entities that entered or left groups since they were last cleared.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/entity_set.hpp"
#include "engine/ecs/event.hpp"
#include "engine/ecs/group.hpp"

namespace terrarch::engine::ecs {

/// Marks each entity once, in the order of its first mark since the last clear, and retains it while it is
/// marked, so that an entity destroyed meanwhile is still a valid, empty object when the marks are read.
/// Active from construction. The groups (and so their context) must outlive the collector.
class Collector {
  public:
    using Trigger = std::pair<GroupBase*, GroupEvent>;
    /// The most places whose room the marks keep once cleared (and a reactive system's hand-over list).
    static constexpr std::size_t kKeptRoom = 4096;

    explicit Collector(std::vector<Trigger> triggers);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    /// Starts listening to the groups; nothing when already active.
    void Activate();
    /// Stops listening and drops (releasing) every mark; nothing when already inactive.
    void Deactivate();
    bool IsActive() const { return active_; }
    /// Releases every marked entity and empties the marks; room past kKeptRoom places is given back.
    void ClearCollectedEntities();

    std::size_t Count() const { return collected_.Count(); }
    const EntitySet& CollectedEntities() const { return collected_; }
    /// The marked entities seen as `T`, in mark order.
    template <typename T>
    EntityRange<T> Collected() const {
        return EntityRange<T>(collected_);
    }

    /// "Collector(Group(AllOf(Position)))".
    std::string ToString() const;

  private:
    void Mark(Entity& entity) {
        if (collected_.Add(&entity)) entity.Retain();
    }

    std::vector<Trigger> triggers_;
    std::vector<Connection> connections_;
    EntitySet collected_;
    bool active_ = false;
};

}  // namespace terrarch::engine::ecs
