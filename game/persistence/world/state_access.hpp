// The accesses between the live world and its records: the map, the world entity, one access per entity
// list, and the whole world, which runs them in the order map, world, settlements, units, plants,
// buildings, items, effects.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/group.hpp"
#include "engine/ecs/matcher.hpp"
#include "game/core/memory_pool.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/world_capture.hpp"
#include "game/persistence/world/state_property_accesses.hpp"

namespace terrarch::ecs::generated {
class EffectContext;
class GameContext;
class ItemContext;
class SettlementContext;
class WorldContext;
}  // namespace terrarch::ecs::generated

namespace terrarch::world::map {
class IMap;
struct MapState;
}  // namespace terrarch::world::map

namespace terrarch::persistence {

using SettlementStates = std::vector<std::unique_ptr<SettlementState>>;
using UnitStates = std::vector<std::unique_ptr<UnitState>>;
using PlantStates = std::vector<std::unique_ptr<PlantState>>;
using BuildingStates = std::vector<std::unique_ptr<BuildingState>>;
using ItemStates = std::vector<std::unique_ptr<ItemState>>;
using EffectStates = std::vector<std::unique_ptr<EffectState>>;

/// The map: a capture copies every layer; an apply rebuilds the map from the record (which then
/// owns its arrays) and marks every tile identity in use, since tiles draw theirs from the entities'
/// generator.
class MapStateAccess final : public IAccess<world::map::MapState> {
  public:
    using Inject = engine::di::Inject<world::map::IMap&>;
    using Contracts = engine::di::Contracts<IAccess<world::map::MapState>>;

    explicit MapStateAccess(world::map::IMap& map) : map_(map) {}

    /// Throws std::invalid_argument when the map refuses the record (it then keeps what it had).
    void ReadState(world::map::MapState& state) override;
    void WriteState(world::map::MapState& state) override;

  private:
    world::map::IMap& map_;
};

/// The entities a context's group holds (made once, at construction) and the property-access list that
/// maps one of them to one record. Skip answers false: every member is captured.
template <typename TContext, typename TEntity, typename TAccess>
class AEntityAccess : public ecs::core::IContextAccess<TContext> {
  protected:
    AEntityAccess(TContext& context, const engine::ecs::Matcher& matcher,
                  IObjectAccess<TEntity, TAccess>& access)
        : context_(context), group_(context.GetGroup(matcher)), objectAccess_(access) {}

    virtual bool Skip(const TEntity& /*entity*/) const { return false; }

    TContext& context_;
    std::vector<TEntity*> buffer_;  // reused by every group query
    engine::ecs::Group<TEntity>& group_;
    IObjectAccess<TEntity, TAccess>& objectAccess_;
};

/// A list of records, one per member of the group, spawned from the record pool.
template <typename TContext, typename TEntity, typename TState, typename TAccess>
class AMultipleEntityAccess : public AEntityAccess<TContext, TEntity, TAccess>,
                              public IAccess<std::vector<std::unique_ptr<TState>>> {
  public:
    using List = std::vector<std::unique_ptr<TState>>;

    /// One new entity per record, in record order; then OnEntitySetState once with all of them.
    void ReadState(List& states) override;
    /// Appends one record per member, in group order; never clears the list.
    void WriteState(List& states) override;

  protected:
    AMultipleEntityAccess(TContext& context, const engine::ecs::Matcher& matcher,
                          IObjectAccess<TEntity, TAccess>& access, core::IPool<std::unique_ptr<TState>>& pool)
        : AEntityAccess<TContext, TEntity, TAccess>(context, matcher, access), memoryPool_(pool) {}

    /// The marks of a loaded entity, set once every entity of the list exists.
    virtual void OnEntitySetState(std::span<TEntity* const> /*entities*/) {}

    core::IPool<std::unique_ptr<TState>>& memoryPool_;

  private:
    std::vector<TEntity*> created_;
};

/// One record and at most one entity.
template <typename TContext, typename TEntity, typename TState, typename TAccess>
class ASingleEntityAccess : public AEntityAccess<TContext, TEntity, TAccess>, public IAccess<TState> {
  public:
    /// A new entity with the record applied, then OnEntitySetState.
    void ReadState(TState& state) override;
    /// No entity: the record keeps its values. More than one: throws std::runtime_error
    /// "[ASingleEntityAccess] Has more one entity.".
    void WriteState(TState& state) override;

  protected:
    using AEntityAccess<TContext, TEntity, TAccess>::AEntityAccess;

    virtual void OnEntitySetState(TEntity& /*entity*/) {}
};

#define TERRARCH_LIST_ENTITY_ACCESS(Name, ContextType, Entity, State, Access)                  \
    class Name final : public AMultipleEntityAccess<ContextType, Entity, State, Access> {      \
      public:                                                                                  \
        using Inject = engine::di::Inject<ContextType&, IObjectAccess<Entity, Access>&,        \
                                          core::IPool<std::unique_ptr<State>>&>;               \
        using Contracts = engine::di::Contracts<IAccess<std::vector<std::unique_ptr<State>>>>; \
        Name(ContextType& context, IObjectAccess<Entity, Access>& access,                      \
             core::IPool<std::unique_ptr<State>>& pool);                                       \
                                                                                               \
      protected:                                                                               \
        void OnEntitySetState(std::span<Entity* const> entities) override;                     \
    };

/// Settlements with an identity, not destroyed; marked IsLoaded.
TERRARCH_LIST_ENTITY_ACCESS(SettlementStateEntityAccess, ecs::generated::SettlementContext,
                            ecs::generated::SettlementEntity, SettlementState, ISettlementState)
/// Units linked to a view, not destroyed; marked IsUnit, IsInstantiated, IsLoaded.
TERRARCH_LIST_ENTITY_ACCESS(UnitStateEntityAccess, ecs::generated::GameContext, ecs::generated::GameEntity,
                            UnitState, IUnitState)
/// Plants linked to a view, not destroyed; marked IsPlant, IsInstantiated, IsLoaded.
TERRARCH_LIST_ENTITY_ACCESS(PlantStateEntityAccess, ecs::generated::GameContext, ecs::generated::GameEntity,
                            PlantState, IPlantState)
/// Buildings linked to a view, not destroyed; marked IsBuilding, IsInstantiated, IsLoaded.
TERRARCH_LIST_ENTITY_ACCESS(BuildingStateEntityAccess, ecs::generated::GameContext,
                            ecs::generated::GameEntity, BuildingState, IBuildingState)
/// Items with a type and an amount, not destroyed; no marks.
TERRARCH_LIST_ENTITY_ACCESS(ItemStateEntityAccess, ecs::generated::ItemContext, ecs::generated::ItemEntity,
                            ItemState, IItemState)
/// Effects with a type, not destroyed; marked IsApply.
TERRARCH_LIST_ENTITY_ACCESS(EffectStateEntityAccess, ecs::generated::EffectContext,
                            ecs::generated::EffectEntity, EffectState, IEffectState)

#undef TERRARCH_LIST_ENTITY_ACCESS

/// The Info entity of the World context; marked IsInfo and IsContextLoaded, so the world counts as loaded.
class WorldStateEntityAccess final
    : public ASingleEntityAccess<ecs::generated::WorldContext, ecs::generated::WorldEntity, WorldState,
                                 IWorldState> {
  public:
    using Inject = engine::di::Inject<ecs::generated::WorldContext&,
                                      IObjectAccess<ecs::generated::WorldEntity, IWorldState>&>;
    using Contracts = engine::di::Contracts<IAccess<WorldState>>;

    WorldStateEntityAccess(ecs::generated::WorldContext& context,
                           IObjectAccess<ecs::generated::WorldEntity, IWorldState>& access);

  protected:
    void OnEntitySetState(ecs::generated::WorldEntity& entity) override;
};

/// The whole world, in the order map, world, settlements, units, plants, buildings, items, effects (the
/// settlements exist before the units that name them, the units before the items they hold).
class GameStateAccess final : public IAccess<GameState> {
  public:
    using Inject =
        engine::di::Inject<IAccess<world::map::MapState>&, IAccess<WorldState>&, IAccess<SettlementStates>&,
                           IAccess<UnitStates>&, IAccess<PlantStates>&, IAccess<BuildingStates>&,
                           IAccess<ItemStates>&, IAccess<EffectStates>&, const GameStateCheck&>;
    using Contracts = engine::di::Contracts<IAccess<GameState>>;

    GameStateAccess(IAccess<world::map::MapState>& map, IAccess<WorldState>& world,
                    IAccess<SettlementStates>& settlements, IAccess<UnitStates>& units,
                    IAccess<PlantStates>& plants, IAccess<BuildingStates>& buildings,
                    IAccess<ItemStates>& items, IAccess<EffectStates>& effects, const GameStateCheck& check);

    /// Checks the whole record first: a refused one throws std::invalid_argument naming the fault, and
    /// nothing is applied. The contexts must be empty.
    void ReadState(GameState& state) override;
    /// Throws std::invalid_argument when the record lacks its map or world record, or when a list already
    /// holds records (a record must come fresh from the pool).
    void WriteState(GameState& state) override;

  private:
    IAccess<world::map::MapState>& mapStateAccess_;
    IAccess<WorldState>& worldStateAccess_;
    IAccess<SettlementStates>& settlementStateAccess_;
    IAccess<UnitStates>& unitStateAccess_;
    IAccess<PlantStates>& plantStateAccess_;
    IAccess<BuildingStates>& buildingStateAccess_;
    IAccess<ItemStates>& itemStateAccess_;
    IAccess<EffectStates>& effectStateAccess_;
    const GameStateCheck& check_;
};

}  // namespace terrarch::persistence
