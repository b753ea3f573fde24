// Ordered callback list for the framework's hot paths: invoking it never copies or allocates.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"

namespace terrarch::engine::ecs {

using engine::app::Connection;

/// Callbacks run in subscription order. A callback may add or remove callbacks (its own included) while
/// the list runs: added ones first run at the next invocation, removed ones do not run again. Each
/// subscription has an id never given out again by this list, so disposing a stale connection (one whose
/// callback was already cleared, for example by the destruction of the entity it watched) touches nothing.
/// The owner of the list must outlive every invocation of it.
template <typename... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends a callback; it stays until the returned connection is disposed or the list is cleared.
    [[nodiscard]] Connection Add(Callback callback) {
        if (!core_) core_ = std::make_shared<Core>();
        const std::uint64_t id = ++core_->nextId;
        core_->entries.push_back(core_->Take(id, std::move(callback)));
        return Connection(std::weak_ptr<void>(core_), &Core::Detach, id);
    }

    /// Runs every live callback present when the call began, in subscription order.
    void Invoke(Args... args) {
        if (!core_ || core_->entries.empty()) return;
        Core& core = *core_;
        const std::size_t count = core.entries.size();
        ++core.depth;
        struct DepthGuard {
            Core& core;
            ~DepthGuard() {
                if (--core.depth == 0 && core.dead > 0) core.Compact();
            }
        } guard{core};
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = core.entries[i].get();  // entries are stable: growth moves only the pointers
            if (entry->alive) entry->callback(args...);
        }
    }

    /// Number of live callbacks.
    std::size_t Count() const { return core_ ? core_->entries.size() - core_->dead : 0; }
    bool Empty() const { return Count() == 0; }

    /// Drops every callback; their connections become inert.
    void Clear() {
        if (!core_) return;
        for (auto& e : core_->entries) {
            if (e->alive) {
                e->alive = false;
                ++core_->dead;
            }
        }
        if (core_->depth == 0) core_->Compact();
    }

  private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
        bool alive;
    };
    struct Core {
        std::vector<std::unique_ptr<Entry>> entries;
        // removed entries, their callbacks dropped: a list whose subscribers come and go (an entity's, as
        // the context hands the entity out again) subscribes without allocating
        std::vector<std::unique_ptr<Entry>> spare;
        std::uint64_t nextId = 0;
        std::size_t dead = 0;
        int depth = 0;
        static void Detach(void* core, std::uint64_t id) { static_cast<Core*>(core)->Remove(id); }
        std::unique_ptr<Entry> Take(std::uint64_t id, Callback callback) {
            if (spare.empty()) return std::make_unique<Entry>(Entry{id, std::move(callback), true});
            std::unique_ptr<Entry> entry = std::move(spare.back());
            spare.pop_back();
            entry->id = id;
            entry->callback = std::move(callback);
            entry->alive = true;
            return entry;
        }
        void Remove(std::uint64_t id) {
            for (auto& e : entries) {
                if (e->id == id && e->alive) {
                    e->alive = false;
                    ++dead;
                    break;
                }
            }
            if (depth == 0 && dead > 0) Compact();
        }
        // Only outside invocations: a running callback must not be destroyed under its own feet.
        void Compact() {
            const std::size_t firstSpare = spare.size();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i]->alive) {
                    if (kept != i) entries[kept] = std::move(entries[i]);
                    ++kept;
                } else {
                    spare.push_back(std::move(entries[i]));
                }
            }
            entries.resize(kept);
            dead = 0;
            // the callbacks go last, with the list whole again: what they held may unsubscribe from it
            for (std::size_t i = firstSpare; i < spare.size(); ++i)
                spare[i]->callback = nullptr;
        }
    };
    std::shared_ptr<Core> core_;  // made on the first subscription, so silent lists cost nothing
};

}  // namespace terrarch::engine::ecs
