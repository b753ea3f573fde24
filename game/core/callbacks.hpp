// One-shot completion signals and holders of one multicast callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"

namespace terrarch::core {

/// A one-shot completion signal: the callback runs once, when the activity behind it completes.
class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual void Subscribe(std::function<void()> action) = 0;
};

/// Runs its callbacks once per Invoke and forgets them, so the same object can signal the next completion.
/// Its slots are reused, so a completable that once held n callbacks does not allocate again for n.
class Completable final : public ICompletable {
public:
    /// The shared completable that never completes.
    static ICompletable& Empty();

    /// Adds `action` at the end.
    void Subscribe(std::function<void()> action) override;
    /// Runs the callbacks in subscription order (including ones subscribed meanwhile), then clears them.
    /// A callback that throws stops the pass and leaves the list as it was.
    void Invoke();
    /// Drops every callback without running it.
    void Clear();

    /// Number of callbacks waiting.
    std::int32_t Count() const { return lastIndex_; }

private:
    std::vector<std::function<void()>> actions_ = std::vector<std::function<void()>>(1);
    std::int32_t lastIndex_ = 0;   // callbacks occupy slots 0 … lastIndex_ − 1
    std::uint32_t clearings_ = 0;  // tells Invoke that a callback cleared the list under it
};

/// One multicast callback that can be kept in a dictionary and handed around. Adding and removing are safe
/// against each other from any thread; Invoke calls the callbacks present when it starts.
template <typename... Args>
class EventHolder {
public:
    using Callback = std::function<void(Args...)>;

    EventHolder() : state_(std::make_shared<State>()) {}
    EventHolder(const EventHolder&) = delete;
    EventHolder& operator=(const EventHolder&) = delete;

    /// Adds `action`; it stays until the returned connection is disposed.
    [[nodiscard]] engine::app::Connection Add(Callback action) {
        const std::lock_guard lock(state_->mutex);
        const std::uint64_t id = ++state_->nextId;
        auto next = std::make_shared<List>(*state_->list);
        next->push_back({id, std::make_shared<Callback>(std::move(action))});
        state_->list = std::move(next);
        std::weak_ptr<State> weak = state_;
        return engine::app::Connection([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    bool HasListeners() const {
        const std::lock_guard lock(state_->mutex);
        return !state_->list->empty();
    }

    /// Calls every callback with the values; nothing when there is none.
    void Invoke(Args... args) {
        std::shared_ptr<const List> snapshot;
        {
            const std::lock_guard lock(state_->mutex);
            snapshot = state_->list;
        }
        for (const auto& entry : *snapshot)
            (*entry.callback)(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Callback> callback;
    };
    using List = std::vector<Entry>;
    struct State {
        mutable std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<const List>();
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) {
            const std::lock_guard lock(mutex);
            auto next = std::make_shared<List>(*list);
            std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
            list = std::move(next);
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace terrarch::core
