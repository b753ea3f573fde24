// Move-only subscription handle and the callback list it detaches from.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace terrarch::engine::app {

/// A subscription: disconnects when destroyed or when Dispose() is called. Safe to outlive its source.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Dispose();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    ~Connection() { Dispose(); }

    /// Disconnects now; later calls do nothing.
    void Dispose() {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }
    /// Forgets the source without disconnecting: the callback stays for the source's lifetime.
    void Release() { disconnect_ = nullptr; }
    bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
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
