// The property-access lists of the seven record kinds, each in its order (the order of component changes
// when a record is applied). Each serves as its entity access's ObjectAccess and as its record pool's reset.
#pragma once

#include "engine/di/inject.hpp"
#include "game/persistence/world/property_access.hpp"

namespace terrarch::ecs::generated {
class EffectEntity;
class GameEntity;
class ItemEntity;
class SettlementEntity;
class WorldEntity;
}  // namespace terrarch::ecs::generated
namespace terrarch::world::settlements {
class IGardenBedSettlementService;
}

namespace terrarch::persistence {

// The lists are made once, in the library: their bodies need the whole entity classes.
extern template class StatePropertyAccess<ecs::generated::SettlementEntity, ISettlementState>;
extern template class StatePropertyAccess<ecs::generated::GameEntity, IUnitState>;
extern template class StatePropertyAccess<ecs::generated::GameEntity, IPlantState>;
extern template class StatePropertyAccess<ecs::generated::GameEntity, IBuildingState>;
extern template class StatePropertyAccess<ecs::generated::ItemEntity, IItemState>;
extern template class StatePropertyAccess<ecs::generated::EffectEntity, IEffectState>;
extern template class StatePropertyAccess<ecs::generated::WorldEntity, IWorldState>;

#define TERRARCH_STATE_PROPERTY_ACCESS(Name, Entity, State)                                        \
    class Name final : public StatePropertyAccess<Entity, State> {                                 \
      public:                                                                                      \
        using Contracts = engine::di::Contracts<IObjectAccess<Entity, State>, IStateReset<State>>; \
        void Initialize() override;                                                                \
    };

/// Uid, Name, Leader, CenterPosition, Born, Deaths, Age, Walkways, GardenBed, Race, MaterialIndex. An
/// applied record keeps only the garden beds the bed service restores (the map is applied before them).
class SettlementStatePropertyAccess final
    : public StatePropertyAccess<ecs::generated::SettlementEntity, ISettlementState> {
  public:
    using Inject = engine::di::Inject<const world::settlements::IGardenBedSettlementService&>;
    using Contracts = engine::di::Contracts<IObjectAccess<ecs::generated::SettlementEntity, ISettlementState>,
                                            IStateReset<ISettlementState>>;
    explicit SettlementStatePropertyAccess(const world::settlements::IGardenBedSettlementService& gardenBeds)
        : _gardenBeds(gardenBeds) {}
    void Initialize() override;

  private:
    const world::settlements::IGardenBedSettlementService& _gardenBeds;
};
/// Uid, ObjectType, Position, Health, Hunger, Settlement, Level, Name, Friends, Defence, Accuracy,
/// Experience, Kills, Age, Dodge, SpriteIndex, Dead, Owner, UnitGroup.
TERRARCH_STATE_PROPERTY_ACCESS(UnitStatePropertyAccess, ecs::generated::GameEntity, IUnitState)
/// Uid, ObjectType, Position, SpriteIndex, Level.
TERRARCH_STATE_PROPERTY_ACCESS(PlantStatePropertyAccess, ecs::generated::GameEntity, IPlantState)
/// Uid, Settlement, ObjectType, Level, Health, Position, Progress.
TERRARCH_STATE_PROPERTY_ACCESS(BuildingStatePropertyAccess, ecs::generated::GameEntity, IBuildingState)
/// Uid, Owner, ItemType, Amount.
TERRARCH_STATE_PROPERTY_ACCESS(ItemStatePropertyAccess, ecs::generated::ItemEntity, IItemState)
/// Uid, Owner, EffectType, NextTick.
TERRARCH_STATE_PROPERTY_ACCESS(EffectStatePropertyAccess, ecs::generated::EffectEntity, IEffectState)
/// Deaths, Age.
TERRARCH_STATE_PROPERTY_ACCESS(WorldStatePropertyAccess, ecs::generated::WorldEntity, IWorldState)

#undef TERRARCH_STATE_PROPERTY_ACCESS

}  // namespace terrarch::persistence
