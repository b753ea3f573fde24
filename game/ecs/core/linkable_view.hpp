// Views bound to one entity: the link protocol of scene-object views and of plain objects, and the link of
// buildings drawn into the tile layers.
#pragma once

#include <functional>

#include "engine/app/connection.hpp"
#include "engine/ecs/entity.hpp"
#include "engine/ecs/entity_link.hpp"
#include "engine/scene/component.hpp"
#include "game/core/ui_view.hpp"
#include "game/ecs/fields/linkable.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::ecs::core {

/// What a view does while it follows an entity.
class ILinkableListener {
  public:
    virtual ~ILinkableListener() = default;
    /// Registers the view's listeners on `entity` and applies its current state.
    virtual void Subscribe(engine::ecs::Entity& entity) = 0;
    /// Removes every listener Subscribe added.
    virtual void Unsubscribe(engine::ecs::Entity& entity) = 0;
    /// Resets the view once it lets go of its entity.
    virtual void Clear() = 0;
};

class ILinkedObject : public ILinkable, public ILinkableListener {};

/// What the view factories offer: make and link the view of an entity.
template <typename TEntity>
class ILinkableInstantiate {
  public:
    virtual ~ILinkableInstantiate() = default;
    virtual void Instantiate(TEntity& entity) = 0;
};

namespace Impls {

/// LinkableBehaviourView<> is the untyped base; LinkableBehaviourView<TEntity> serves one context.
template <typename TEntity = void>
class LinkableBehaviourView;

/// The base of every visible view: a scene component linked to at most one entity at a time. Linking
/// retains the entity; the view lets go when it is unlinked, when the entity is about to be destroyed, or
/// when the engine destroys the view's object (then without clearing the view).
template <>
class LinkableBehaviourView<void> : public engine::scene::Component,
                                    public ILinkedObject,
                                    private engine::ecs::EntityHook {
  public:
    LinkableBehaviourView() : EntityHook(&OnHook) {}

    /// Binds to `entity` and subscribes; a view already linked is an error of the entity link. When the
    /// subscribe step throws, the view is left unlinked and the exception passes on.
    void Link(engine::ecs::Entity& entity) override;
    /// Lets go of the entity; nothing when not linked.
    void Unlink() override;
    /// The linked entity, or nullptr.
    engine::ecs::Entity* GetEntity() const { return Entity; }
    /// Set once the engine has destroyed the view's object.
    bool IsDestroyed() const { return isDestroyed_; }
    const engine::ecs::EntityLink& GetEntityLink() const { return entityLink; }

    /// Destroys the view's object; pooled views give themselves back to their pool instead.
    virtual void Destroy();

  protected:
    void OnDestroy() override;

  private:
    static void OnHook(engine::ecs::EntityHook& hook, engine::ecs::Entity& entity) {
        static_cast<LinkableBehaviourView&>(hook).OnWillBeDestroyEntity(entity);
    }
    void OnWillBeDestroyEntity(engine::ecs::Entity& entity);

    engine::ecs::EntityLink entityLink;
    engine::ecs::Entity* Entity = nullptr;
    bool isDestroyed_ = false;
    bool isUnlinking_ = false;  // between the start and the end of an unlink
};

/// A behaviour view of entities of one context.
template <typename TEntity>
class LinkableBehaviourView : public LinkableBehaviourView<> {
  public:
    TEntity* GetEntity() const { return static_cast<TEntity*>(LinkableBehaviourView<>::GetEntity()); }

    void Subscribe(engine::ecs::Entity& entity) final { Subscribe(static_cast<TEntity&>(entity)); }
    void Unsubscribe(engine::ecs::Entity& entity) final { Unsubscribe(static_cast<TEntity&>(entity)); }
    void Clear() final { InternalClear(); }

  protected:
    virtual void Subscribe(TEntity& entity) = 0;
    virtual void Unsubscribe(TEntity& entity) = 0;
    virtual void InternalClear() = 0;
};

/// A behaviour view shown in the user interface (rows of information panels), with the window framework's
/// view contract.
template <typename TEntity>
class LinkedUiView : public LinkableBehaviourView<TEntity>, public terrarch::core::IUiView {
  public:
    bool IsShow() const override { return isShow_; }
    void Show() override {
        this->GetGameObject().SetActive(true);
        isShow_ = true;
        OnShow();
    }
    void Hide() override {
        this->GetGameObject().SetActive(false);
        isShow_ = false;
        OnHide();
    }
    /// The IUiElement components of its object and of its active descendants.
    std::vector<terrarch::core::IUiElement*> GetUiElements() override {
        return terrarch::core::CollectUiElements(this->GetGameObject());
    }
    /// Puts the view at sibling position childCount - 1 - `index`: order 0 is the last child, drawn on top.
    /// Without a parent nothing happens.
    void SetOrder(int index) override { terrarch::core::SetViewOrder(this->GetTransform(), index); }
    /// Makes the view a child of `parent`, keeping its local placement.
    void SetParent(engine::scene::Transform* parent) override { this->GetTransform().SetParent(parent, false); }
    /// Destroys the view's object (pooled views give themselves back instead).
    void Destroy() override { LinkableBehaviourView<>::Destroy(); }

  protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

  private:
    bool isShow_ = false;
};

/// A pooled view that follows nothing; Despawn unlinks it.
template <typename TEntity>
class PoolLinkedView : public LinkableBehaviourView<TEntity> {
  public:
    void Despawn() { this->Unlink(); }

  protected:
    void Subscribe(TEntity&) override {}
    void Unsubscribe(TEntity&) override {}
    void InternalClear() override {}
};

/// LinkableView<> is the untyped base of views without a scene object; LinkableView<TEntity> serves one
/// context.
template <typename TEntity = void>
class LinkableView;

template <>
class LinkableView<void> : public ILinkedObject, private engine::ecs::EntityHook {
  public:
    LinkableView() : EntityHook(&OnHook) {}

    /// Follows `entity` until it is unlinked or destroyed.
    void Link(engine::ecs::Entity& entity) override;
    /// Lets go of the entity; nothing when not linked.
    void Unlink() override;
    void Destroy() { Unlink(); }
    void Clear() override {}
    engine::ecs::Entity* GetEntity() const { return _entity; }

  private:
    static void OnHook(engine::ecs::EntityHook& hook, engine::ecs::Entity& entity) {
        static_cast<LinkableView&>(hook).OnDestroyEntity(entity);
    }
    void OnDestroyEntity(engine::ecs::Entity& entity);

    engine::ecs::Entity* _entity = nullptr;
};

template <typename TEntity>
class LinkableView : public LinkableView<> {
  public:
    TEntity* GetEntity() const { return static_cast<TEntity*>(LinkableView<>::GetEntity()); }
    void Subscribe(engine::ecs::Entity& entity) final { Listen(static_cast<TEntity&>(entity)); }
    void Unsubscribe(engine::ecs::Entity& entity) final { Unlisten(static_cast<TEntity&>(entity)); }

  protected:
    virtual void Listen(TEntity& entity) = 0;
    virtual void Unlisten(TEntity& entity) = 0;
};

namespace NoBehaviour {

/// An invisible view of a Game entity that follows nothing.
class GameEntityView final : public LinkableView<generated::GameEntity> {
  protected:
    void Listen(generated::GameEntity&) override {}
    void Unlisten(generated::GameEntity&) override {}
};

}  // namespace NoBehaviour

/// The link of a building drawn into the tile layers: unlinking runs the tile service's clean-up for it.
class BuildingTileView final : public ILinkable {
  public:
    BuildingTileView(generated::GameEntity& gameEntity, std::function<void(generated::GameEntity&)> destroy)
        : _gameEntity(gameEntity), _destroy(std::move(destroy)) {}
    void Link(engine::ecs::Entity&) override {}
    void Unlink() override {
        if (_destroy) _destroy(_gameEntity);
    }

  private:
    generated::GameEntity& _gameEntity;
    std::function<void(generated::GameEntity&)> _destroy;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
