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
    state->MapState = std::make_unique<world::map::MapState>();  // never pooled: the map may keep its arrays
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
    state->MapState.reset();
}

}  // namespace terrarch::persistence
