// The untyped entity streams.
#include "game/ecs/core/entity_observables.hpp"

namespace terrarch::ecs::core {

// Builds the untyped streams, whose events carry the component as a plain IComponent. Each
// function hands EntityStream the entity, a selector for one of its component signals and a
// factory that turns an observer into the handler for that signal.
rx::Observable<AddComponentEvent<>> AddComponentObservable(engine::ecs::Entity& entity) {
    using Event = AddComponentEvent<>;
    return detail::EntityStream<Event>(
        entity, [](engine::ecs::Entity & e) -> auto& { return e.OnComponentAdded(); },
        [](const rx::ObserverPtr<Event>& observer) {
            // The observer is captured by copy, because the handler runs later, when the factory's
            // reference parameter is gone.
            return [observer](engine::ecs::Entity& e, int index, engine::ecs::IComponent* c) {
                observer->OnNext(Event{&e, index, c});
            };
        });
}

rx::Observable<ReplaceComponentEvent<>> ReplaceComponentObservable(engine::ecs::Entity& entity) {
    using Event = ReplaceComponentEvent<>;
    return detail::EntityStream<Event>(
        entity, [](engine::ecs::Entity & e) -> auto& { return e.OnComponentReplaced(); },
        [](const rx::ObserverPtr<Event>& observer) {
            // This signal passes the old and the new component, and both are IComponent pointers:
            // swapping them would still compile, so keep the order of the event's fields.
            return [observer](engine::ecs::Entity& e, int index, engine::ecs::IComponent* previous,
                              engine::ecs::IComponent* next) {
                observer->OnNext(Event{&e, index, previous, next});
            };
        });
}

rx::Observable<RemoveComponentEvent<>> RemoveComponentObservable(engine::ecs::Entity& entity) {
    using Event = RemoveComponentEvent<>;
    return detail::EntityStream<Event>(
        entity, [](engine::ecs::Entity & e) -> auto& { return e.OnComponentRemoved(); },
        [](const rx::ObserverPtr<Event>& observer) {
            return [observer](engine::ecs::Entity& e, int index, engine::ecs::IComponent* c) {
                observer->OnNext(Event{&e, index, c});
            };
        });
}

}  // namespace terrarch::ecs::core
