// The seven property-access lists, and the settlement's two list accesses.
#include "game/persistence/world/state_property_accesses.hpp"

#include "game/ecs/generated/effect_entity.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/item_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/ecs/generated/world_entity.hpp"
#include "game/persistence/records/building_state.hpp"
#include "game/persistence/records/effect_state.hpp"
#include "game/persistence/records/item_state.hpp"
#include "game/persistence/records/plant_state.hpp"
#include "game/persistence/records/settlement_state.hpp"
#include "game/persistence/records/unit_state.hpp"
#include "game/persistence/records/world_state.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/grid/walkway.hpp"

namespace terrarch::persistence {

template class StatePropertyAccess<ecs::generated::SettlementEntity, ISettlementState>;
template class StatePropertyAccess<ecs::generated::GameEntity, IUnitState>;
template class StatePropertyAccess<ecs::generated::GameEntity, IPlantState>;
template class StatePropertyAccess<ecs::generated::GameEntity, IBuildingState>;
template class StatePropertyAccess<ecs::generated::ItemEntity, IItemState>;
template class StatePropertyAccess<ecs::generated::EffectEntity, IEffectState>;
template class StatePropertyAccess<ecs::generated::WorldEntity, IWorldState>;

namespace {

// a copy as the concrete record, whose text the diagnostics define (the error path only)
template <typename TRecord, typename TInterface>
std::string TextAs(const TInterface& state) {
    TRecord record;
    static_cast<TInterface&>(record) = state;
    return record.ToString();
}

}  // namespace

std::string RecordTextOf(const ISettlementState& state) {
    return TextAs<SettlementState>(state);
}
std::string RecordTextOf(const IUnitState& state) {
    return TextAs<UnitState>(state);
}
std::string RecordTextOf(const IPlantState& state) {
    return TextAs<PlantState>(state);
}
std::string RecordTextOf(const IBuildingState& state) {
    return TextAs<BuildingState>(state);
}
std::string RecordTextOf(const IItemState& state) {
    return TextAs<ItemState>(state);
}
std::string RecordTextOf(const IEffectState& state) {
    return TextAs<EffectState>(state);
}
std::string RecordTextOf(const IWorldState& state) {
    return TextAs<WorldState>(state);
}

namespace {

using ecs::generated::SettlementEntity;
using world::settlements::GardenBedArea;
using world::settlements::Walkway;

/// Captured when the settlement has walkways, as states with the cells copied; applied always, as new
/// walkways rebuilt from the states, in order; reset to no list. The cell lists a reset drops wait here for
/// the next capture (the pools' records are reset and filled on the main thread).
class WalkwaysPropertyAccess final : public IPropertyAccess<SettlementEntity, ISettlementState> {
  public:
    void SetObjectValue(SettlementEntity& entity, const ISettlementState& state) const override {
        auto walkways = std::make_shared<std::vector<std::shared_ptr<Walkway>>>();
        walkways->reserve(state.Walkways.size());
        for (const WalkwayState& walkway : state.Walkways)
            walkways->push_back(std::make_shared<Walkway>(walkway.PlannedWalkwayCells, walkway.StartPointUid,
                                                          walkway.EndPointUid));
        entity.ReplaceWalkways(walkways);
    }
    void SetPropertyValue(const SettlementEntity& entity, ISettlementState& state) const override {
        if (!entity.HasWalkways()) return;
        const auto& walkways = *entity.Walkways().Value;
        Reset(state);
        state.Walkways.reserve(walkways.size());
        for (const auto& walkway : walkways) {
            WalkwayState& target = state.Walkways.emplace_back();
            if (!spareCells_.empty()) {
                target.PlannedWalkwayCells = std::move(spareCells_.back());
                spareCells_.pop_back();
            }
            walkway->GetState(target);
        }
    }
    void Reset(ISettlementState& state) const override {
        for (WalkwayState& walkway : state.Walkways)
            if (walkway.PlannedWalkwayCells.capacity() > 0)
                spareCells_.push_back(std::move(walkway.PlannedWalkwayCells));
        state.Walkways.clear();
    }

  private:
    mutable std::vector<std::vector<core::Vector2Short>> spareCells_;
};

/// Captured when the settlement has beds, as copies: the record is converted on another thread while the
/// game goes on changing its beds. Applied always: the settlement takes the record's bed objects that the
/// bed service keeps (a bed of another size or off the map is dropped, a bad index restarts), so a saved
/// bed cannot index off the map. A reset keeps the copies no settlement took, for the next capture.
class GardenBedPropertyAccess final : public IPropertyAccess<SettlementEntity, ISettlementState> {
  public:
    explicit GardenBedPropertyAccess(const world::settlements::IGardenBedSettlementService& gardenBeds)
        : gardenBeds_(gardenBeds) {}
    void SetObjectValue(SettlementEntity& entity, const ISettlementState& state) const override {
        entity.ReplaceGardenBed(std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>(
            gardenBeds_.RestoreGardenBeds(state.GardenBed)));
    }
    void SetPropertyValue(const SettlementEntity& entity, ISettlementState& state) const override {
        if (!entity.HasGardenBed()) return;
        const auto& beds = *entity.GardenBed().Value;
        Reset(state);
        state.GardenBed.reserve(beds.size());
        for (const auto& bed : beds) {
            if (spareBeds_.empty()) {
                state.GardenBed.push_back(std::make_shared<GardenBedArea>(*bed));
                continue;
            }
            *spareBeds_.back() = *bed;
            state.GardenBed.push_back(std::move(spareBeds_.back()));
            spareBeds_.pop_back();
        }
    }
    void Reset(ISettlementState& state) const override {
        // a bed an applied settlement took is the settlement's now: only the record's own copies come back
        for (std::shared_ptr<GardenBedArea>& bed : state.GardenBed)
            if (bed && bed.use_count() == 1) spareBeds_.push_back(std::move(bed));
        state.GardenBed.clear();
    }

  private:
    const world::settlements::IGardenBedSettlementService& gardenBeds_;
    mutable std::vector<std::shared_ptr<GardenBedArea>> spareBeds_;
};

}  // namespace

void SettlementStatePropertyAccess::Initialize() {
    AddOriginator<UidPropertyAccess>()
        .AddOriginator<NamePropertyAccess>()
        .AddOriginator<LeaderPropertyAccess>()
        .AddOriginator<CenterPositionPropertyAccess>()
        .AddOriginator<BornPropertyAccess>()
        .AddOriginator<DeathsPropertyAccess>()
        .AddOriginator<AgePropertyAccess>()
        .AddOriginator(std::make_unique<WalkwaysPropertyAccess>())
        .AddOriginator(std::make_unique<GardenBedPropertyAccess>(_gardenBeds))
        .AddOriginator<RacePropertyAccess>()
        .AddOriginator<MaterialIndexPropertyAccess>();
}

void UnitStatePropertyAccess::Initialize() {
    AddOriginator<UidPropertyAccess>()
        .AddOriginator<ObjectTypePropertyAccess>()
        .AddOriginator<PositionPropertyAccess>()
        .AddOriginator<HealthPropertyAccess>()
        .AddOriginator<HungerPropertyAccess>()
        .AddOriginator<SettlementPropertyAccess>()
        .AddOriginator<LevelPropertyAccess>()
        .AddOriginator<NamePropertyAccess>()
        .AddOriginator<FriendsPropertyAccess>()
        .AddOriginator<DefencePropertyAccess>()
        .AddOriginator<AccuracyPropertyAccess>()
        .AddOriginator<ExperiencePropertyAccess>()
        .AddOriginator<KillsPropertyAccess>()
        .AddOriginator<AgePropertyAccess>()
        .AddOriginator<DodgePropertyAccess>()
        .AddOriginator<SpriteIndexPropertyAccess>()
        .AddOriginator<DeadPropertyAccess>()
        .AddOriginator<OwnerPropertyAccess>()
        .AddOriginator<UnitGroupPropertyAccess>();
}

void PlantStatePropertyAccess::Initialize() {
    AddOriginator<UidPropertyAccess>()
        .AddOriginator<ObjectTypePropertyAccess>()
        .AddOriginator<PositionPropertyAccess>()
        .AddOriginator<SpriteIndexPropertyAccess>()
        .AddOriginator<LevelPropertyAccess>();
}

void BuildingStatePropertyAccess::Initialize() {
    AddOriginator<UidPropertyAccess>()
        .AddOriginator<SettlementPropertyAccess>()
        .AddOriginator<ObjectTypePropertyAccess>()
        .AddOriginator<LevelPropertyAccess>()
        .AddOriginator<HealthPropertyAccess>()
        .AddOriginator<PositionPropertyAccess>()
        .AddOriginator<ProgressPropertyAccess>();
}

void ItemStatePropertyAccess::Initialize() {
    AddOriginator<UidPropertyAccess>()
        .AddOriginator<OwnerPropertyAccess>()
        .AddOriginator<ItemTypePropertyAccess>()
        .AddOriginator<AmountPropertyAccess>();
}

void EffectStatePropertyAccess::Initialize() {
    AddOriginator<UidPropertyAccess>()
        .AddOriginator<OwnerPropertyAccess>()
        .AddOriginator<EffectTypePropertyAccess>()
        .AddOriginator<NextTickPropertyAccess>();
}

void WorldStatePropertyAccess::Initialize() {
    AddOriginator<DeathsPropertyAccess>().AddOriginator<AgePropertyAccess>();
}

}  // namespace terrarch::persistence
