// Entity link.
#include "engine/ecs/entity_link.hpp"

#include <fmt/format.h>

#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

EntityLink::~EntityLink() {
    // Tested here because Unlink() throws on an empty link, and a throw leaving a destructor
    // terminates.
    if (entity_) entity_->Release();
}

void EntityLink::Link(Entity& entity) {
    // Even the same entity is refused, before Retain(), so a link never holds more than one
    // retain.
    if (entity_) {
        throw EcsException(fmt::format("[EntityLink] Cannot link {}: already linked to {}!",
                                       entity.ToString(), entity_->ToString()),
                           "Unlink it before linking it again.");
    }
    entity.Retain();
    entity_ = &entity;
}

void EntityLink::Unlink() {
    if (!entity_)
        throw EcsException("[EntityLink] Cannot unlink: the link is not linked!", "Test IsLinked() first.");
    Entity* entity = entity_;
    // Cleared before Release(), so IsLinked() is already false while the release runs.
    entity_ = nullptr;
    entity->Release();
}

}  // namespace terrarch::engine::ecs
