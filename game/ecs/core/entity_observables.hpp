// Streams of one entity's component events, each completed when the entity is destroyed.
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

// A stream of one of the entity's component events (`select` picks it), of every component or, when
// Typed, of TComponent only; the observer completes when the entity is destroyed. Disposing the
// subscription detaches both handlers: a disposed stream never completes.
template <typename TEvent, typename TEntity, typename TComponent, bool Typed, typename Select>
rx::Observable<TEvent> ComponentStream(TEntity& entity, Select select) {
    return rx::Create<TEvent>([&entity, select](const rx::ObserverPtr<TEvent>& observer) {
        auto connections = std::make_shared<std::pair<rx::Disposable, rx::Disposable>>();
        connections->first =
            entity.OnDestroyed().Add([observer](engine::ecs::Entity&) { observer->OnCompleted(); });
        connections->second =
            select(entity).Add([observer](engine::ecs::Entity& e, int index, auto*... components) {
                if constexpr (Typed) {
                    if (index != EntityComponent<TEntity, TComponent>::Index()) return;
                }
                observer->OnNext(
                    TEvent{static_cast<TEntity*>(&e), index, static_cast<const TComponent*>(components)...});
            });
        return rx::Disposable([connections] {
            connections->second.Dispose();
            connections->first.Dispose();
        });
    });
}

inline auto& Added(engine::ecs::Entity& e) {
    return e.OnComponentAdded();
}
inline auto& Replaced(engine::ecs::Entity& e) {
    return e.OnComponentReplaced();
}
inline auto& Removed(engine::ecs::Entity& e) {
    return e.OnComponentRemoved();
}

}  // namespace detail

/// One event per component added to `entity`, any index, flags included.
inline rx::Observable<AddComponentEvent<>> AddComponentObservable(engine::ecs::Entity& entity) {
    return detail::ComponentStream<AddComponentEvent<>, engine::ecs::Entity, engine::ecs::IComponent, false>(
        entity, &detail::Added);
}
/// One event per component replaced on `entity`, any index.
inline rx::Observable<ReplaceComponentEvent<>> ReplaceComponentObservable(engine::ecs::Entity& entity) {
    return detail::ComponentStream<ReplaceComponentEvent<>, engine::ecs::Entity, engine::ecs::IComponent,
                                   false>(entity, &detail::Replaced);
}
/// One event per component removed from `entity`, any index (its destruction removes every component).
inline rx::Observable<RemoveComponentEvent<>> RemoveComponentObservable(engine::ecs::Entity& entity) {
    return detail::ComponentStream<RemoveComponentEvent<>, engine::ecs::Entity, engine::ecs::IComponent,
                                   false>(entity, &detail::Removed);
}

/// One event per addition of a TComponent to `entity`.
template <typename TEntity, typename TComponent>
rx::Observable<AddComponentEvent<TEntity, TComponent>> AddComponentObservable(TEntity& entity) {
    return detail::ComponentStream<AddComponentEvent<TEntity, TComponent>, TEntity, TComponent, true>(
        entity, &detail::Added);
}
/// One event per replacement of the TComponent of `entity`.
template <typename TEntity, typename TComponent>
rx::Observable<ReplaceComponentEvent<TEntity, TComponent>> ReplaceComponentObservable(TEntity& entity) {
    return detail::ComponentStream<ReplaceComponentEvent<TEntity, TComponent>, TEntity, TComponent, true>(
        entity, &detail::Replaced);
}
/// One event per removal of the TComponent of `entity`.
template <typename TEntity, typename TComponent>
rx::Observable<RemoveComponentEvent<TEntity, TComponent>> RemoveComponentObservable(TEntity& entity) {
    return detail::ComponentStream<RemoveComponentEvent<TEntity, TComponent>, TEntity, TComponent, true>(
        entity, &detail::Removed);
}

}  // namespace terrarch::ecs::core
