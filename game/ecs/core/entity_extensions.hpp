// A generated listener registered on one entity, as a disposable that takes it off again.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/ecs/entity.hpp"
#include "engine/rx/disposable.hpp"

namespace terrarch::ecs::core::EntityExtensions {

/// Registers `subscriber` with the entity's registration step `add` at once; disposing the result
/// unregisters it with `remove`, taking the listener component away with the last listener. The disposal
/// touches only the entity it was made on, and only while that entity lives: once the entity is destroyed
/// (by the game, or with the whole world at a reset or a load) its listener lists went with it, and its
/// object may already serve another entity, so the disposal then does nothing. Disposing twice does nothing.
template <typename TEntity, typename TListener>
engine::rx::Disposable Subscribe(TEntity& entity, std::type_identity_t<TListener>* subscriber,
                                 void (TEntity::*add)(TListener*),
                                 void (TEntity::*remove)(TListener*, bool)) {
    (entity.*add)(subscriber);
    // every destruction raises this, the world's reset included, before the object can be handed out again
    auto alive = std::make_shared<bool>(true);
    auto destroyed = std::make_shared<engine::rx::Disposable>(
        entity.OnDestroyed().Add([alive](engine::ecs::Entity&) { *alive = false; }));
    return engine::rx::Disposable([&entity, subscriber, remove, alive, destroyed] {
        destroyed->Dispose();
        if (*alive) (entity.*remove)(subscriber, true);
        *alive = false;
    });
}

}  // namespace terrarch::ecs::core::EntityExtensions
