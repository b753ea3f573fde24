// ILinkable: what an entity's Link component holds, a view (or other object) bound to that entity.
#pragma once

namespace terrarch::engine::ecs {
class Entity;
}

namespace terrarch::ecs::core {

/// The link protocol of views. The entity does not own its link: the view's pool or service does, and
/// keeps it alive until it is unlinked.
class ILinkable {
  public:
    virtual ~ILinkable() = default;
    /// Binds the object to `entity`.
    virtual void Link(engine::ecs::Entity& entity) = 0;
    /// Lets go of the entity; nothing when not linked.
    virtual void Unlink() = 0;
};

}  // namespace terrarch::ecs::core
