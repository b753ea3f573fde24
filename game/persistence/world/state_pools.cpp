// The whole-world record pool's hooks.
#include "game/persistence/world/state_pools.hpp"

namespace terrarch::persistence {

namespace {

template <typename TState>
void DespawnAll(std::vector<std::unique_ptr<TState>>& states, core::IPool<std::unique_ptr<TState>>& pool) {
    for (auto& state : states)
        if (state) pool.Despawn(std::move(state));
    states.clear();
}

}  // namespace

void GameStatePool::OnSpawned(GameState*& state) {
    // the map record of the last despawned record, when there is one: a capture fills its lists in place,
    // where a new record needed a list for every object on a tile (a load moves the arrays into the map
    // and leaves the lists empty, which the next capture fills again)
    state->MapState = spareMapState_ ? std::move(spareMapState_) : std::make_unique<world::map::MapState>();
    state->WorldState = worldStatePool_.Spawn();
}

void GameStatePool::OnDespawned(GameState*& state) {
    DespawnAll(state->Settlements, settlementStatePool_);
    DespawnAll(state->Effects, effectStatePool_);
    DespawnAll(state->Items, itemStatePool_);
    DespawnAll(state->Plants, plantStatePool_);
    DespawnAll(state->Units, unitStatePool_);
    DespawnAll(state->Buildings, buildingStatePool_);
    if (state->WorldState) worldStatePool_.Despawn(std::move(state->WorldState));
    spareMapState_ = std::move(state->MapState);
}

}  // namespace terrarch::persistence
