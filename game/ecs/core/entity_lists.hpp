// Pooled lists of entities: the snapshots of groups that the utility services hand out.
#pragma once

#include "engine/ecs/group.hpp"
#include "game/core/list_pool.hpp"

namespace terrarch::ecs::core {

/// A pooled list of entities; disposing it (or letting it go) gives the list back.
template <typename TEntity>
using EntityList = typename terrarch::core::ListPool<TEntity*>::Reusable;

/// The group's members now, in group order, in a pooled list.
template <typename TEntity>
EntityList<TEntity> Snapshot(const engine::ecs::Group<TEntity>& group) {
    EntityList<TEntity> list = terrarch::core::ListPool<TEntity*>::Instance().Obtain();
    group.Entities().CopyTo(list.List());
    return list;
}

}  // namespace terrarch::ecs::core
