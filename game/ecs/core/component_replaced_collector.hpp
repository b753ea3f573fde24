// A collector of one component's value before the first and after the last change of a window, per entity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/context.hpp"
#include "game/core/quicker_stack.hpp"
#include "game/ecs/core/entity_follower.hpp"

namespace terrarch::ecs::core {

/// What one entity's watched component was before its first change of the window and is after its last.
template <typename TValue>
struct ValueReplacedEvent {
    TValue Last{};
    TValue Next{};
};

/// Follows every entity created in the context while active; between two clears it keeps one record per
/// entity whose component at `componentIndex` was added, replaced or removed, in the order of their first
/// change. Values are copied out at notification time: the framework recycles components right after.
/// A destroyed entity loses its record, so it is never delivered. Main thread only.
template <typename TEntity, typename TComponent, typename TValue>
class ComponentReplacedCollector {
  public:
    using Record = ValueReplacedEvent<TValue>;
    using Getter = std::function<TValue(const TComponent*)>;
    struct Entry {
        TEntity* entity;  // nullptr once dropped within the window
        Record* record;   // nullptr once dropped
    };

    ComponentReplacedCollector(engine::ecs::Context<TEntity>& context, int componentIndex, Getter getter,
                               TValue defaultValue, int eventsPool)
        : componentIndex_(componentIndex),
          getter_(std::move(getter)),
          defaultValue_(std::move(defaultValue)),
          spare_(eventsPool > 0 ? eventsPool : 1),
          follower_(
              context,
              [this](TEntity& entity, ComponentChange change, int index, engine::ecs::IComponent* previous,
                     engine::ecs::IComponent* current) {
                  if (index != componentIndex_) return;
                  Changed(entity, previous,
                          change == ComponentChange::Removed ? defaultValue_ : Value(current));
              },
              [this](TEntity& entity) { Forget(entity); }) {}
    ComponentReplacedCollector(const ComponentReplacedCollector&) = delete;
    ComponentReplacedCollector& operator=(const ComponentReplacedCollector&) = delete;

    /// Number of entities with a record.
    int Count() const { return count_; }
    /// Starts following the entities created from now on; nothing when active.
    void Activate() { follower_.Activate(); }
    /// Stops following new entities; those already followed go on reporting until destroyed.
    void Deactivate() { follower_.Deactivate(); }
    bool IsActive() const { return follower_.IsActive(); }

    /// The records in first-change order; skip entries whose entity is nullptr.
    const std::vector<Entry>& GetCollectedEntities() const { return entries_; }
    /// Gives every record back with default values and forgets them.
    void ClearCollectedEntities() {
        for (Entry& entry : entries_) {
            if (!entry.entity) continue;  // dropped: its record is back already
            SlotOf(*entry.entity) = -1;
            Recycle(entry.record);
        }
        entries_.clear();
        count_ = 0;
    }

  private:
    TValue Value(const engine::ecs::IComponent* component) const {
        return getter_(static_cast<const TComponent*>(component));
    }

    // `previous` is the component before the change (nullptr when it was just added).
    void Changed(TEntity& entity, const engine::ecs::IComponent* previous, TValue next) {
        std::int32_t& slot = SlotOf(entity);
        if (slot < 0) {
            Record* record = spare_.Count() > 0 ? spare_.Pop() : NewRecord();
            record->Last = Value(previous);
            slot = static_cast<std::int32_t>(entries_.size());
            entries_.push_back({&entity, record});
            ++count_;
        }
        entries_[static_cast<std::size_t>(slot)].record->Next = std::move(next);
    }

    void Forget(TEntity& entity) {
        std::int32_t& slot = SlotOf(entity);
        if (slot < 0) return;
        Entry& entry = entries_[static_cast<std::size_t>(slot)];
        Recycle(std::exchange(entry.record, nullptr));
        entry.entity = nullptr;
        slot = -1;
        --count_;
    }

    Record* NewRecord() {
        records_.push_back(std::make_unique<Record>(Record{defaultValue_, defaultValue_}));
        return records_.back().get();
    }
    void Recycle(Record* record) {
        record->Last = defaultValue_;
        record->Next = defaultValue_;
        spare_.Push(record);
    }
    std::int32_t& SlotOf(const TEntity& entity) {
        const auto id = static_cast<std::size_t>(entity.Id());
        if (slots_.size() <= id) slots_.resize(id + 1, -1);
        return slots_[id];
    }

    int componentIndex_;
    Getter getter_;
    TValue defaultValue_;
    terrarch::core::QuickerStack<Record*> spare_;
    std::vector<std::unique_ptr<Record>> records_;  // every record made; spare or in use
    std::vector<Entry> entries_;
    std::vector<std::int32_t> slots_;  // by entity id: position in entries_, or -1
    int count_ = 0;
    EntityFollower<TEntity> follower_;
};

}  // namespace terrarch::ecs::core
