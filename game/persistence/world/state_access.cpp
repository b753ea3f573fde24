// The map, entity and whole-world accesses.
#include "game/persistence/world/state_access.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/generated/effect_context.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/item_context.hpp"
#include "game/ecs/generated/settlement_context.hpp"
#include "game/ecs/generated/world_context.hpp"
#include "game/world/map/storage/map.hpp"

namespace terrarch::persistence {

using namespace ecs::generated;

// ---- map ------------------------------------------------------------------------------------------------

void MapStateAccess::ReadState(world::map::MapState& state) {
    // The record is moved in, so after a successful call its contents belong to the map and the
    // caller must not read it again. The result has to be tested before the loop below, which
    // walks the size and identities of the newly built map.
    if (!map_.Initialize(std::move(state))) {
        throw std::invalid_argument(
            "[MapStateAccess] The map refused the record (the log line above says why)");
    }
    const core::RectPoints rect = map_.RectPoints();
    auto& uids = map_.Uids();
    // Visits each tile once, row by row: a rect of width 3 and height 2 gives (0,0), (1,0), (2,0),
    // (0,1), (1,1), (2,1), so six identities are reserved. An empty rect reserves none.
    for (std::int32_t y = 0; y < rect.height; ++y)
        for (std::int32_t x = 0; x < rect.width; ++x)
            ecs::core::UidGenerator::Reserve(uids.Get(core::Vector2Short(x, y)));
}

void MapStateAccess::WriteState(world::map::MapState& state) {
    map_.GetState(state);  // into the pooled record's own storage
}

// ---- entity lists ---------------------------------------------------------------------------------------

template <typename TContext, typename TEntity, typename TState, typename TAccess>
void AMultipleEntityAccess<TContext, TEntity, TState, TAccess>::ReadState(List& states) {
    // Cleared here as well as at the end, because an exception from SetState skips the last line
    // and leaves pointers of the interrupted read behind.
    created_.clear();
    created_.reserve(states.size());
    for (const auto& state : states) {
        TEntity& entity = this->context_.CreateEntity();
        created_.push_back(&entity);
        // The record is dereferenced without a test, so the list must hold no null entry. The
        // entity receives its values here; the marks follow after the loop.
        this->objectAccess_.SetState(entity, *state);
    }
    // Also called for an empty list, with an empty span, so an override has to cope with no
    // entities.
    OnEntitySetState(created_);
    created_.clear();
}

template <typename TContext, typename TEntity, typename TState, typename TAccess>
void AMultipleEntityAccess<TContext, TEntity, TState, TAccess>::WriteState(List& states) {
    auto& entities = this->group_.GetEntities(this->buffer_);
    // Filtering comes before the loop so that a skipped entity takes no record from the pool. The
    // rest keep their order: A, B, C with B skipped gives A, C.
    std::erase_if(entities, [this](const TEntity* entity) { return this->Skip(*entity); });
    for (TEntity* entity : entities) {
        // Until the push_back below succeeds, this local pointer owns the record; afterwards the
        // list does.
        std::unique_ptr<TState> state = memoryPool_.Spawn();
        try {
            // May throw with the record half filled. That record goes back to the pool, while the
            // ones appended earlier stay in the caller's list.
            this->objectAccess_.GetState(*entity, *state);
        } catch (...) {
            memoryPool_.Despawn(std::move(state));  // reset there, ready for the next capture
            throw;
        }
        try {
            states.push_back(std::move(state));
        } catch (const std::exception&) {
            // The record can still be printed here: when push_back fails to grow the vector it
            // leaves both the vector and its argument unchanged. For the same reason the size
            // logged is the number of records stored before this one.
            engine::app::Log::Error("access: {}, states: {} of {} records", state->ToString(),
                                    TState::kRecordName, states.size());
            throw;
        }
    }
    entities.clear();  // holds no entity between captures
}

template <typename TContext, typename TEntity, typename TState, typename TAccess>
void ASingleEntityAccess<TContext, TEntity, TState, TAccess>::ReadState(TState& state) {
    // Always creates an entity and never looks for an existing one. Reading twice into the same
    // context leaves two, and if both match the group the next WriteState throws.
    TEntity& entity = this->context_.CreateEntity();
    this->objectAccess_.SetState(entity, state);
    OnEntitySetState(entity);
}

template <typename TContext, typename TEntity, typename TState, typename TAccess>
void ASingleEntityAccess<TContext, TEntity, TState, TAccess>::WriteState(TState& state) {
    auto& entities = this->group_.GetEntities(this->buffer_);
    // Counts every member of the group before Skip is asked, so a second entity is an error even
    // if it would be skipped.
    if (entities.size() > 1) throw std::runtime_error("[ASingleEntityAccess] Has more one entity.");
    // The size test must stay first, because front() on an empty vector is undefined.
    if (entities.size() == 1 && !this->Skip(*entities.front()))
        this->objectAccess_.GetState(*entities.front(), state);
    entities.clear();
}

// The member bodies of both templates are defined in this file and not in the header, so these
// lines generate them for the combinations other files can link against. The three GameContext
// lists differ only in their record and access types.
template class AMultipleEntityAccess<SettlementContext, SettlementEntity, SettlementState, ISettlementState>;
template class AMultipleEntityAccess<GameContext, GameEntity, UnitState, IUnitState>;
template class AMultipleEntityAccess<GameContext, GameEntity, PlantState, IPlantState>;
template class AMultipleEntityAccess<GameContext, GameEntity, BuildingState, IBuildingState>;
template class AMultipleEntityAccess<ItemContext, ItemEntity, ItemState, IItemState>;
template class AMultipleEntityAccess<EffectContext, EffectEntity, EffectState, IEffectState>;
template class ASingleEntityAccess<WorldContext, WorldEntity, WorldState, IWorldState>;

namespace {

/// Linked to a view and not destroyed, with the kind's flag.
engine::ecs::Matcher LinkedObjects(const engine::ecs::Matcher& kind) {
    // Units, plants and buildings share one context, and the kind is what separates their lists. A
    // unit without a Link is not captured, nor is one that has both Link and Destroyed.
    // MarkLoadedObjects adds no Link, so a loaded object joins its group only once it gets one
    // elsewhere.
    return GameMatcher::AllOf({kind, GameMatcher::Link()}).NoneOf({GameMatcher::Destroyed()});
}

// Takes the kind's setter as a member pointer, so the three kinds share one loop and get their
// marks in the same order: kind, instantiated, loaded. The parameter type picks the overload that
// takes a bool.
void MarkLoadedObjects(std::span<GameEntity* const> entities, void (GameEntity::*kind)(bool)) {
    for (GameEntity* entity : entities) {
        (entity->*kind)(true);
        entity->IsInstantiated(true);
        entity->IsLoaded(true);
    }
}

}  // namespace

// Selects by Uid where the game objects need a Link, so a settlement is captured without any view.
// OnEntitySetState does not set the Uid; a loaded settlement must get it elsewhere to be captured
// again.
SettlementStateEntityAccess::SettlementStateEntityAccess(
    SettlementContext& context, IObjectAccess<SettlementEntity, ISettlementState>& access,
    core::IPool<std::unique_ptr<SettlementState>>& pool)
    : AMultipleEntityAccess(
          context,
          SettlementMatcher::AllOf({SettlementMatcher::Uid()}).NoneOf({SettlementMatcher::Destroyed()}),
          access, pool) {}

void SettlementStateEntityAccess::OnEntitySetState(std::span<SettlementEntity* const> entities) {
    for (SettlementEntity* entity : entities)
        entity->IsLoaded(true);
}

UnitStateEntityAccess::UnitStateEntityAccess(GameContext& context,
                                             IObjectAccess<GameEntity, IUnitState>& access,
                                             core::IPool<std::unique_ptr<UnitState>>& pool)
    : AMultipleEntityAccess(context, LinkedObjects(GameMatcher::Unit()), access, pool) {}

// The kind flag is set here for every loaded unit, whatever the record held, since the capture
// group matches on it.
void UnitStateEntityAccess::OnEntitySetState(std::span<GameEntity* const> entities) {
    MarkLoadedObjects(entities, &GameEntity::IsUnit);
}

PlantStateEntityAccess::PlantStateEntityAccess(GameContext& context,
                                               IObjectAccess<GameEntity, IPlantState>& access,
                                               core::IPool<std::unique_ptr<PlantState>>& pool)
    : AMultipleEntityAccess(context, LinkedObjects(GameMatcher::Plant()), access, pool) {}

void PlantStateEntityAccess::OnEntitySetState(std::span<GameEntity* const> entities) {
    MarkLoadedObjects(entities, &GameEntity::IsPlant);
}

BuildingStateEntityAccess::BuildingStateEntityAccess(GameContext& context,
                                                     IObjectAccess<GameEntity, IBuildingState>& access,
                                                     core::IPool<std::unique_ptr<BuildingState>>& pool)
    : AMultipleEntityAccess(context, LinkedObjects(GameMatcher::Building()), access, pool) {}

void BuildingStateEntityAccess::OnEntitySetState(std::span<GameEntity* const> entities) {
    MarkLoadedObjects(entities, &GameEntity::IsBuilding);
}

// Both components are required: an item with a type but no amount is left out of the capture.
ItemStateEntityAccess::ItemStateEntityAccess(ItemContext& context,
                                             IObjectAccess<ItemEntity, IItemState>& access,
                                             core::IPool<std::unique_ptr<ItemState>>& pool)
    : AMultipleEntityAccess(context,
                            ItemMatcher::AllOf({ItemMatcher::ItemType(), ItemMatcher::Amount()})
                                .NoneOf({ItemMatcher::Destroyed()}),
                            access, pool) {}

// The macro in the header declares this override for every list access, so it needs a definition
// even though items get no marks.
void ItemStateEntityAccess::OnEntitySetState(std::span<ItemEntity* const> /*entities*/) {}

EffectStateEntityAccess::EffectStateEntityAccess(EffectContext& context,
                                                 IObjectAccess<EffectEntity, IEffectState>& access,
                                                 core::IPool<std::unique_ptr<EffectState>>& pool)
    : AMultipleEntityAccess(
          context, EffectMatcher::AllOf({EffectMatcher::EffectType()}).NoneOf({EffectMatcher::Destroyed()}),
          access, pool) {}

// Effects get IsApply and no IsLoaded. They are the last list GameStateAccess reads, so the flag
// goes up when the entities of all other lists exist.
void EffectStateEntityAccess::OnEntitySetState(std::span<EffectEntity* const> entities) {
    for (EffectEntity* entity : entities)
        entity->IsApply(true);
}

// Matches on Info alone: unlike the lists, it does not exclude Destroyed, so such an entity still
// counts towards the limit of one.
WorldStateEntityAccess::WorldStateEntityAccess(WorldContext& context,
                                               IObjectAccess<WorldEntity, IWorldState>& access)
    : ASingleEntityAccess(context, WorldMatcher::Info(), access) {}

void WorldStateEntityAccess::OnEntitySetState(WorldEntity& entity) {
    entity.IsInfo(true);
    // GameStateAccess reads the world second, so this flag is already on while the settlements and
    // the later lists are still being read.
    entity.IsContextLoaded(true);
}

// ---- whole world ----------------------------------------------------------------------------------------

GameStateAccess::GameStateAccess(IAccess<world::map::MapState>& map, IAccess<WorldState>& world,
                                 IAccess<SettlementStates>& settlements, IAccess<UnitStates>& units,
                                 IAccess<PlantStates>& plants, IAccess<BuildingStates>& buildings,
                                 IAccess<ItemStates>& items, IAccess<EffectStates>& effects,
                                 const GameStateCheck& check)
    : mapStateAccess_(map),
      worldStateAccess_(world),
      settlementStateAccess_(settlements),
      unitStateAccess_(units),
      plantStateAccess_(plants),
      buildingStateAccess_(buildings),
      itemStateAccess_(items),
      effectStateAccess_(effects),
      check_(check) {}

void GameStateAccess::ReadState(GameState& state) {
    // a record from a file is untrusted: saved values index arrays and name entities
    if (const auto fault = check_.Check(state)) {
        throw std::invalid_argument(fmt::format("[GameStateAccess] The world record is refused: {}", *fault));
    }
    // The map goes first: if it refuses the record, no entity has been created yet, and its tile
    // identities are reserved before later accesses create entities. It also moves the map record
    // out, so the same GameState cannot be applied twice.
    mapStateAccess_.ReadState(*state.MapState);
    worldStateAccess_.ReadState(*state.WorldState);
    settlementStateAccess_.ReadState(state.Settlements);
    unitStateAccess_.ReadState(state.Units);
    plantStateAccess_.ReadState(state.Plants);
    buildingStateAccess_.ReadState(state.Buildings);
    itemStateAccess_.ReadState(state.Items);
    effectStateAccess_.ReadState(state.Effects);
}

void GameStateAccess::WriteState(GameState& state) {
    // Must precede the writes, which dereference the map and world records without a test.
    if (!state.ValidateContent()) {
        throw std::invalid_argument(
            "[GameStateAccess] A capture needs a record with its map and world records");
    }
    // the lists are appended to: a used record would save its entities twice
    if (!state.Settlements.empty() || !state.Effects.empty() || !state.Items.empty() ||
        !state.Plants.empty() || !state.Units.empty() || !state.Buildings.empty()) {
        throw std::invalid_argument("[GameStateAccess] A capture needs a fresh record from the pool");
    }
    // If a later access throws, the lists filled so far keep their records. A capture that fails
    // in the units after storing 3 settlements leaves a record that the emptiness test above
    // refuses next time.
    mapStateAccess_.WriteState(*state.MapState);
    worldStateAccess_.WriteState(*state.WorldState);
    settlementStateAccess_.WriteState(state.Settlements);
    unitStateAccess_.WriteState(state.Units);
    plantStateAccess_.WriteState(state.Plants);
    buildingStateAccess_.WriteState(state.Buildings);
    itemStateAccess_.WriteState(state.Items);
    effectStateAccess_.WriteState(state.Effects);
}

}  // namespace terrarch::persistence
