// Move-only subscription handle and the callback list it detaches from.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace terrarch::engine::app {

/// A subscription: disconnects when destroyed or when Dispose() is called. Safe to outlive its source.
class Connection {
public:
    /// Detaches subscription `id` from the list whose shared state is `source`.
    using Detach = void (*)(void* source, std::uint64_t id);

    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : how_(std::move(disconnect)) {}
    /// The form of a list that detaches by id: nothing to allocate (a disconnecting function holding the
    /// list's weak pointer and the id would not fit a function's own storage). `detach` is called only
    /// while the list's state lives.
    Connection(std::weak_ptr<void> source, Detach detach, std::uint64_t id) noexcept
        : how_(ById{std::move(source), detach, id}) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : how_(std::exchange(other.how_, How())) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Dispose();
            how_ = std::exchange(other.how_, How());
        }
        return *this;
    }
    // out of line, as Dispose: a subscription ends in hundreds of files, and its code is the same in each
    ~Connection();

    /// Disconnects now; later calls do nothing.
    void Dispose();
    /// Forgets the source without disconnecting: the callback stays for the source's lifetime.
    void Release() { how_ = How(); }
    bool Connected() const {
        const auto* disconnect = std::get_if<std::function<void()>>(&how_);
        return disconnect == nullptr || static_cast<bool>(*disconnect);
    }

private:
    struct ById {
        std::weak_ptr<void> source;
        Detach detach;
        std::uint64_t id;
    };
    using How = std::variant<std::function<void()>, ById>;  // an empty function: not connected
    How how_;
};

/// Ordered callbacks that may be added or removed while the list is being invoked.
/// Callbacks added during an invocation first run on the next one; removed ones never run again.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() : state_(std::make_shared<State>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    /// Appends a callback; it stays until the returned connection is disposed.
    [[nodiscard]] Connection Add(Callback cb) {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(cb), true});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    /// Calls every live callback in insertion order.
    void Invoke(Args... args) {
        State& s = *state_;
        auto keep = state_;  // a callback may destroy the owner of this list
        const std::size_t count = s.entries.size();
        ++s.depth;
        // a callback that throws must not leave the list believing it is still being invoked
        struct Guard {
            State& s;
            ~Guard() {
                if (--s.depth == 0) s.Compact();
            }
        } guard{s};
        for (std::size_t i = 0; i < count && i < s.entries.size(); ++i) {
            // no copy: removal during an invocation only marks the entry, and a deque never moves
            // existing entries when one is appended, so the function being run stays where it is
            if (s.entries[i].alive) s.entries[i].callback(args...);
        }
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : state_->entries) n += e.alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (auto& e : state_->entries) e.alive = false;
        if (state_->depth == 0) state_->Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
        bool alive;
    };
    struct State {
        std::deque<Entry> entries;
        std::uint64_t nextId = 0;
        int depth = 0;
        void Remove(std::uint64_t id) {
            for (auto& e : entries) {
                if (e.id == id) e.alive = false;
            }
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace terrarch::engine::app
