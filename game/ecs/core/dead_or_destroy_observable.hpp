// A stream that fires once when a Game entity dies or is destroyed, whichever comes first.
#pragma once

#include <memory>

#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::ecs::core {

/// Registered as the entity's Dead-added and Destroyed-added listener while subscribed. The first of the two
/// events sends one Unit and completion; later events send nothing. One observer at a time.
class DeadOrDestroyObservable final : public rx::IObservable<rx::Unit>,
                                      public generated::IDeadAddedListener,
                                      public generated::IGameDestroyedAddedListener,
                                      public std::enable_shared_from_this<DeadOrDestroyObservable> {
  public:
    struct Key {
        explicit Key() = default;
    };
    /// Made only by OnDeadOrDestroyObservable, so that its subscriptions can tell when it is gone.
    DeadOrDestroyObservable(Key, generated::GameEntity& entity) : entity_(entity) {}
    DeadOrDestroyObservable(const DeadOrDestroyObservable&) = delete;
    DeadOrDestroyObservable& operator=(const DeadOrDestroyObservable&) = delete;
    /// Leaves the entity's listener lists it is still in: the lists must not point at a freed object.
    ~DeadOrDestroyObservable() override;

    /// Registers the listeners. Disposing the result before the stream fired removes them (with the listener
    /// components once empty); after it fired, disposing does nothing.
    rx::Disposable SubscribeCore(const rx::ObserverPtr<rx::Unit>& observer) override;
    void OnDeadAdded(generated::GameEntity& entity) override;
    void OnDestroyedAdded(generated::GameEntity& entity) override;

  private:
    void Fire();

    void Unsubscribe();
    void Leave();

    generated::GameEntity& entity_;
    rx::ObserverPtr<rx::Unit> observer_;
    rx::Disposable entityGone_;  // a destroyed entity has no listener lists left to leave
    bool isDestroyed_ = false;
    bool listening_ = false;
};

namespace GameEntityObservableExtension {
/// A new stream for `entity`; keep the returned object alive while subscribed.
std::shared_ptr<DeadOrDestroyObservable> OnDeadOrDestroyObservable(generated::GameEntity& entity);
}  // namespace GameEntityObservableExtension

}  // namespace terrarch::ecs::core
