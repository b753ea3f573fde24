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
        core_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback), true}));
        std::weak_ptr<Core> weak = core_;
        return Connection([weak, id] {
            if (auto core = weak.lock()) core->Remove(id);
        });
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
        std::uint64_t nextId = 0;
        std::size_t dead = 0;
        int depth = 0;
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
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
            dead = 0;
        }
    };
    std::shared_ptr<Core> core_;  // made on the first subscription, so silent lists cost nothing
};

}  // namespace terrarch::engine::ecs
