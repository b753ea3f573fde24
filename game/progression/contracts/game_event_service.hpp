// GameEventService: the typed, process-wide bus through which play tells progression what happened. One
// stored record and one reactive command per record type; delivery is synchronous and depth first.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/rx/reactive_command.hpp"

namespace terrarch::progression {

/// One registered event type: its run-time type and its command (a ReactiveCommand of that record).
struct GameEventCommandEntry {
    std::type_index type;
    const void* command;
};

/// Every event type used so far, in the order of first use.
class GameEventTypes {
  public:
    /// The number of registered types; the last one registered has this TypeIndex.
    static std::int32_t GameEventsCount() { return Count().load(); }
    /// A copy of the registry's entries, in registration order.
    static std::vector<GameEventCommandEntry> Commands() {
        const std::lock_guard lock(Mutex());
        return List();
    }

  private:
    template <typename TEvent>
    friend struct GameEventType;

    static std::atomic<std::int32_t>& Count() {
        static std::atomic<std::int32_t> count{0};
        return count;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<GameEventCommandEntry>& List() {
        static std::vector<GameEventCommandEntry> list;
        return list;
    }
    /// The next type's number: 1 for the first type used.
    static std::int32_t Register(std::type_index type, const void* command) {
        const std::int32_t index = ++Count();
        const std::lock_guard lock(Mutex());
        List().push_back({type, command});
        return index;
    }
};

/// The static holder of one event record type, made on the first push or subscription of that type and
/// kept for the whole process.
template <typename TEvent>
struct GameEventType {
    static GameEventType& Instance() {
        static GameEventType holder;
        return holder;
    }

    engine::rx::ReactiveCommand<TEvent> Command;  // observing the type is subscribing to it
    std::int32_t TypeIndex;                       // the type's number in GameEventTypes
    std::type_index Type = typeid(TEvent);
    TEvent Event{};  // the single stored record; pushes write into it in place

  private:
    GameEventType() : TypeIndex(GameEventTypes::Register(typeid(TEvent), &Command)) {}
};

/// A non-owning reference to the setter of a push: anything callable with a TEvent&. It may be empty,
/// and it must not outlive the callable it was made from (a push uses it at once).
template <typename TEvent>
class GameEventSetter {
  public:
    GameEventSetter(std::nullptr_t) {}  // NOLINT: implicit so that a missing setter reads as nullptr
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, GameEventSetter> && std::is_invocable_v<F&, TEvent&>)
        GameEventSetter(F&& setter)  // NOLINT: implicit so that a lambda is a setter
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(setter)))),
          call_([](void* object, TEvent& event) { (*static_cast<std::remove_reference_t<F>*>(object))(event); }) {
    }
    /// A plain function; a null pointer makes an empty setter.
    GameEventSetter(void (*setter)(TEvent&)) : function_(setter) {}  // NOLINT: implicit by design

    explicit operator bool() const { return call_ != nullptr || function_ != nullptr; }
    void operator()(TEvent& event) const {
        if (function_) {
            function_(event);
        } else {
            call_(object_, event);
        }
    }

  private:
    void* object_ = nullptr;                       // a callable object, called through call_
    void (*call_)(void*, TEvent&) = nullptr;
    void (*function_)(TEvent&) = nullptr;          // or a plain function
};

class GameEventService {
  public:
    template <typename TEvent>
    using Set = GameEventSetter<TEvent>;

    /// Lets `set` fill the stored record of TEvent, then delivers a copy of it to every current observer of
    /// TEvent, in subscription order, before returning. An observer's exception reaches the caller, and
    /// the observers after it miss that push. An empty setter throws std::invalid_argument, pushing nothing.
    template <typename TEvent>
    static void Push(Set<TEvent> set) {
        GameEventType<TEvent>& holder = GameEventType<TEvent>::Instance();
        if (!set) throw std::invalid_argument("[GameEventService] The setter of a push is required");
        set(holder.Event);
        // observers get this push's copy, even if one of them pushes the same type again
        const TEvent copy = holder.Event;
        holder.Command.Execute(copy);
    }

    /// The stream of TEvent's pushes; an observer subscribed during a delivery first hears the next push.
    template <typename TEvent>
    static engine::rx::IObservable<TEvent>& OnEventObservable() {
        return GameEventType<TEvent>::Instance().Command;
    }
};

}  // namespace terrarch::progression
