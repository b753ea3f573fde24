// The record pools: one per entity record kind, and the pool of whole-world records that draws on them.
// The capture spawns every record it fills; despawning a whole-world record hands them all back.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/memory_pool.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/world_capture.hpp"
#include "game/persistence/world/property_access.hpp"

namespace terrarch::persistence {

namespace detail {
// The fields on no property-access list, which a capture never fills: a record back from a file must
// not carry them into the next capture.
inline void ClearUnmapped(UnitState& state) {
    state.Inside.reset();
}
inline void ClearUnmapped(BuildingState& state) {
    state.SpriteIndex.reset();
}
inline void ClearUnmapped(PlantState& state) {
    state.PlacedOnTile.reset();
}
template <typename TState>
void ClearUnmapped(TState& /*state*/) {}
}  // namespace detail

/// Records of one kind, pre-created to the capacity when the container initializes the pool; a despawned
/// record is reset through the kind's property-access list.
template <typename TState, typename TAccess>
class StatePool final : public core::AQuickerMemoryPool<std::unique_ptr<TState>>,
                        public engine::di::IInitializable {
  public:
    using Base = core::AQuickerMemoryPool<std::unique_ptr<TState>>;
    using Inject = engine::di::Inject<std::int32_t, IStateReset<TAccess>&>;
    using Contracts = engine::di::Contracts<core::IPool<std::unique_ptr<TState>>>;

    StatePool(std::int32_t capacity, IStateReset<TAccess>& stateReset)
        : Base(capacity), stateReset_(stateReset) {}

    void Initialize() override { Base::Initialize(); }

  protected:
    std::unique_ptr<TState> AllocNew() override { return std::make_unique<TState>(); }
    void OnDespawned(std::unique_ptr<TState>& state) override {
        stateReset_.Reset(*state);
        detail::ClearUnmapped(*state);
    }

  private:
    IStateReset<TAccess>& stateReset_;
};

/// Whole-world records. A spawned record gets a map record (the one the last despawned record gave back,
/// or a new one) and a world record from its pool; a despawned one gives every entity record, its world
/// record and its map record back. Records read from a file may be handed back too: their pools keep them
/// for the next capture.
class GameStatePool final : public core::SimpleMemoryPool<GameState>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<
        core::IPool<std::unique_ptr<UnitState>>&, core::IPool<std::unique_ptr<PlantState>>&,
        core::IPool<std::unique_ptr<BuildingState>>&, core::IPool<std::unique_ptr<ItemState>>&,
        core::IPool<std::unique_ptr<EffectState>>&, core::IPool<std::unique_ptr<SettlementState>>&,
        core::IPool<std::unique_ptr<WorldState>>&>;
    using Contracts = engine::di::Contracts<IGameStatePool>;

    GameStatePool(core::IPool<std::unique_ptr<UnitState>>& units,
                  core::IPool<std::unique_ptr<PlantState>>& plants,
                  core::IPool<std::unique_ptr<BuildingState>>& buildings,
                  core::IPool<std::unique_ptr<ItemState>>& items,
                  core::IPool<std::unique_ptr<EffectState>>& effects,
                  core::IPool<std::unique_ptr<SettlementState>>& settlements,
                  core::IPool<std::unique_ptr<WorldState>>& worlds)
        : unitStatePool_(units),
          plantStatePool_(plants),
          buildingStatePool_(buildings),
          itemStatePool_(items),
          effectStatePool_(effects),
          settlementStatePool_(settlements),
          worldStatePool_(worlds) {}

    void Initialize() override { SimpleMemoryPool::Initialize(); }

  protected:
    void OnSpawned(GameState*& state) override;
    void OnDespawned(GameState*& state) override;

  private:
    core::IPool<std::unique_ptr<UnitState>>& unitStatePool_;
    core::IPool<std::unique_ptr<PlantState>>& plantStatePool_;
    core::IPool<std::unique_ptr<BuildingState>>& buildingStatePool_;
    core::IPool<std::unique_ptr<ItemState>>& itemStatePool_;
    core::IPool<std::unique_ptr<EffectState>>& effectStatePool_;
    core::IPool<std::unique_ptr<SettlementState>>& settlementStatePool_;
    core::IPool<std::unique_ptr<WorldState>>& worldStatePool_;
    std::unique_ptr<world::map::MapState> spareMapState_;
};

}  // namespace terrarch::persistence
