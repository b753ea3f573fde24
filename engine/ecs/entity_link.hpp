// Entity link: binds an outside object (a view) to one entity and holds it while bound.
#pragma once

#include "engine/ecs/entity.hpp"

namespace terrarch::engine::ecs {

/// Linking retains the entity and unlinking releases it, so a linked entity that gets destroyed stays a
/// valid, empty object until the link lets go. Unlinks itself when destroyed.
class EntityLink {
  public:
    EntityLink() = default;
    EntityLink(const EntityLink&) = delete;
    EntityLink& operator=(const EntityLink&) = delete;
    ~EntityLink();

    /// Error: already linked.
    void Link(Entity& entity);
    /// Error: not linked.
    void Unlink();
    bool IsLinked() const { return entity_ != nullptr; }
    /// The linked entity, or nullptr.
    Entity* GetEntity() const { return entity_; }

  private:
    Entity* entity_ = nullptr;
};

}  // namespace terrarch::engine::ecs
