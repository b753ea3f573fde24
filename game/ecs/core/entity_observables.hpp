// Streams of one entity's component events, each completed when the entity is destroyed, and the
// subscription of a generated listener as a disposable.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/di/type_name.hpp"
#include "engine/ecs/entity.hpp"
#include "engine/rx/observable.hpp"

namespace terrarch::ecs::core {

/// A component added to an entity. The component is the live object: read it while handling the event.
template <typename TEntity = engine::ecs::Entity, typename TComponent = engine::ecs::IComponent>
struct AddComponentEvent {
    TEntity* Entity;
    int Index;
    const TComponent* Component;
};
/// A component removed from an entity; the object goes back to its pool right after the event.
template <typename TEntity = engine::ecs::Entity, typename TComponent = engine::ecs::IComponent>
struct RemoveComponentEvent {
    TEntity* Entity;
    int Index;
    const TComponent* Component;
};
/// A component replaced on an entity; the previous object goes back to its pool right after the event.
template <typename TEntity = engine::ecs::Entity, typename TComponent = engine::ecs::IComponent>
struct ReplaceComponentEvent {
    TEntity* Entity;
    int Index;
    const TComponent* PreviousComponent;
    const TComponent* NewComponent;
};

/// The component index of TComponent in the context of TEntity, found once. Error: TComponent is not a
/// component of that context.
template <typename TEntity, typename TComponent>
struct EntityComponent {
    static int Index() {
        static const int index = [] {
            const int i = TEntity::ComponentsLookup::GetComponentIndex(typeid(TComponent));
            if (i < 0) {
                throw std::logic_error(fmt::format("[EntityComponent] {} is not a component of {}",
                                                   engine::di::ShortTypeName(typeid(TComponent)),
                                                   engine::di::ShortTypeName(typeid(TEntity))));
            }
            return i;
        }();
        return index;
    }
};

namespace detail {

// Subscribes `onEvent` to one of the entity's component events and completes the observer when the
// entity is destroyed. Disposing the result detaches both: a disposed stream never completes.
template <typename T, typename TEntity, typename Select, typename Handler>
rx::Observable<T> EntityStream(TEntity& entity, Select select, Handler handler) {
    return rx::Create<T>([&entity, select, handler](const rx::ObserverPtr<T>& observer) {
        auto connections = std::make_shared<std::pair<rx::Disposable, rx::Disposable>>();
        connections->first =
            entity.OnDestroyed().Add([observer](engine::ecs::Entity&) { observer->OnCompleted(); });
        connections->second = select(entity).Add(handler(observer));
        return rx::Disposable([connections] {
            connections->second.Dispose();
            connections->first.Dispose();
        });
    });
}

}  // namespace detail

/// One event per component added to `entity`, any index, flags included.
rx::Observable<AddComponentEvent<>> AddComponentObservable(engine::ecs::Entity& entity);
/// One event per component replaced on `entity`, any index.
rx::Observable<ReplaceComponentEvent<>> ReplaceComponentObservable(engine::ecs::Entity& entity);
/// One event per component removed from `entity`, any index (its destruction removes every component).
rx::Observable<RemoveComponentEvent<>> RemoveComponentObservable(engine::ecs::Entity& entity);

/// One event per addition of a TComponent to `entity`.
template <typename TEntity, typename TComponent>
rx::Observable<AddComponentEvent<TEntity, TComponent>> AddComponentObservable(TEntity& entity) {
    using Event = AddComponentEvent<TEntity, TComponent>;
    return detail::EntityStream<Event>(
        entity, [](TEntity & e) -> auto& { return e.OnComponentAdded(); },
        [](const rx::ObserverPtr<Event>& observer) {
            return [observer](engine::ecs::Entity& e, int index, engine::ecs::IComponent* c) {
                if (index != EntityComponent<TEntity, TComponent>::Index()) return;
                observer->OnNext(Event{static_cast<TEntity*>(&e), index, static_cast<const TComponent*>(c)});
            };
        });
}

/// One event per replacement of the TComponent of `entity`.
template <typename TEntity, typename TComponent>
rx::Observable<ReplaceComponentEvent<TEntity, TComponent>> ReplaceComponentObservable(TEntity& entity) {
    using Event = ReplaceComponentEvent<TEntity, TComponent>;
    return detail::EntityStream<Event>(
        entity, [](TEntity & e) -> auto& { return e.OnComponentReplaced(); },
        [](const rx::ObserverPtr<Event>& observer) {
            return [observer](engine::ecs::Entity& e, int index, engine::ecs::IComponent* previous,
                              engine::ecs::IComponent* next) {
                if (index != EntityComponent<TEntity, TComponent>::Index()) return;
                observer->OnNext(Event{static_cast<TEntity*>(&e), index,
                                       static_cast<const TComponent*>(previous),
                                       static_cast<const TComponent*>(next)});
            };
        });
}

/// One event per removal of the TComponent of `entity`.
template <typename TEntity, typename TComponent>
rx::Observable<RemoveComponentEvent<TEntity, TComponent>> RemoveComponentObservable(TEntity& entity) {
    using Event = RemoveComponentEvent<TEntity, TComponent>;
    return detail::EntityStream<Event>(
        entity, [](TEntity & e) -> auto& { return e.OnComponentRemoved(); },
        [](const rx::ObserverPtr<Event>& observer) {
            return [observer](engine::ecs::Entity& e, int index, engine::ecs::IComponent* c) {
                if (index != EntityComponent<TEntity, TComponent>::Index()) return;
                observer->OnNext(Event{static_cast<TEntity*>(&e), index, static_cast<const TComponent*>(c)});
            };
        });
}

/// Registers `subscriber` with the entity's registration step `add` at once; disposing the result
/// unregisters it with `remove` (taking the listener component away with the last listener). Once the
/// entity was destroyed, its listener lists are gone with it, so the disposal then does nothing.
template <typename TEntity, typename TListener>
rx::Disposable Subscribe(TEntity& entity, std::type_identity_t<TListener>* subscriber,
                         void (TEntity::*add)(TListener*), void (TEntity::*remove)(TListener*, bool)) {
    (entity.*add)(subscriber);
    auto destroyed = std::make_shared<rx::Disposable>();
    auto alive = std::make_shared<bool>(true);
    *destroyed = entity.OnDestroyed().Add([alive](engine::ecs::Entity&) { *alive = false; });
    return rx::Disposable([&entity, subscriber, remove, alive, destroyed] {
        destroyed->Dispose();
        if (*alive) (entity.*remove)(subscriber, true);
    });
}

}  // namespace terrarch::ecs::core
