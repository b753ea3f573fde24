// DeadOrDestroyObservable.
#include "game/ecs/core/dead_or_destroy_observable.hpp"

namespace terrarch::ecs::core {

rx::Disposable DeadOrDestroyObservable::SubscribeCore(const rx::ObserverPtr<rx::Unit>& observer) {
    observer_ = observer;
    entity_.AddDeadAddedListener(this);
    entity_.AddGameDestroyedAddedListener(this);
    listening_ = true;
    // Once the entity is destroyed, clearing the flag makes Leave skip the listener lists, which
    // went with the entity.
    entityGone_ = entity_.OnDestroyed().Add([this](engine::ecs::Entity&) { listening_ = false; });
    // The disposable holds only a weak pointer, so a subscription does not keep the stream alive;
    // if the stream is gone, its destructor has already left the lists.
    std::weak_ptr<DeadOrDestroyObservable> weak = weak_from_this();
    return rx::Disposable([weak] {
        if (auto self = weak.lock()) self->Unsubscribe();
    });
}

DeadOrDestroyObservable::~DeadOrDestroyObservable() {
    Leave();
}

void DeadOrDestroyObservable::Unsubscribe() {
    // The listeners stay registered after firing until the destructor calls Leave.
    if (isDestroyed_) return;  // it fired: the subscription is over already
    Leave();
    observer_ = nullptr;
}

void DeadOrDestroyObservable::Leave() {
    entityGone_.Dispose();
    if (!listening_) return;
    listening_ = false;
    if (entity_.HasDeadAddedListener()) entity_.RemoveDeadAddedListener(this, true);
    if (entity_.HasGameDestroyedAddedListener()) entity_.RemoveGameDestroyedAddedListener(this, true);
}

void DeadOrDestroyObservable::OnDeadAdded(generated::GameEntity&) {
    Fire();
}
void DeadOrDestroyObservable::OnDestroyedAdded(generated::GameEntity&) {
    Fire();
}

// Dead followed by Destroyed sends one Unit: the second call returns at the flag. The flag is set
// before the observer runs, so a disposal or a second event raised from inside OnNext also does
// nothing.
void DeadOrDestroyObservable::Fire() {
    if (isDestroyed_) return;
    isDestroyed_ = true;
    // The exchange empties the member, while the local pointer keeps the observer alive through
    // OnCompleted.
    if (auto observer = std::exchange(observer_, nullptr)) {
        observer->OnNext(rx::Unit{});
        observer->OnCompleted();
    }
}

namespace GameEntityObservableExtension {
std::shared_ptr<DeadOrDestroyObservable> OnDeadOrDestroyObservable(generated::GameEntity& entity) {
    return std::make_shared<DeadOrDestroyObservable>(DeadOrDestroyObservable::Key{}, entity);
}
}  // namespace GameEntityObservableExtension

}  // namespace terrarch::ecs::core
