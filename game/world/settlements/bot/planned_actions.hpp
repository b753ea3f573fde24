// A settlement bot's candidate steps: each carries the weight its planner gave it, and two are the same job
// when their kind and identifying fields are equal (never their weight). Hashes wrap in 32 bits.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/app/recycled_blocks.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::world::settlements {

class GardenBedArea;
class ISettlementBotContext;

/// Planners make a few hundred plans a settlement on each due call and drop most of them within it: their
/// blocks are recycled.
class IPlannedAction : public engine::app::RecycledObject {
  public:
    virtual ~IPlannedAction() = default;
    virtual float Weight() const = 0;
    /// True only for a plan of the same kind that is the same job.
    virtual bool Equals(const IPlannedAction& other) const = 0;
    virtual std::int32_t GetHashCode() const = 0;
    /// True when GetHashCode may give another value later in the plan's life; the identifying fields of
    /// most kinds are fixed, so their hash is too.
    virtual bool HashMayChange() const { return false; }
    /// True when Equals is false for every plan of another class: a property of the class, not of one plan.
    virtual bool EqualOnlyWithinItsClass() const { return false; }
    /// Told when the work manager drops the plan without making work of it.
    virtual void Refused() {}
};

namespace PlannedActionHash {
/// (a × 397) ^ b in wrapping 32-bit arithmetic.
constexpr std::int32_t Combine(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * 397u ^ static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Of(ecs::core::Uid uid) { return static_cast<std::int32_t>(uid); }
constexpr std::int32_t Of(data::EObjectType type) { return static_cast<std::int32_t>(type); }
}  // namespace PlannedActionHash

/// The base of the value kinds: equal only to a plan of exactly the same class.
template <typename TSelf>
class APlannedAction : public IPlannedAction {
  public:
    explicit APlannedAction(float weight) : _weight(weight) {}
    float Weight() const override { return _weight; }
    bool Equals(const IPlannedAction& other) const override {
        return typeid(other) == typeid(TSelf) &&
               static_cast<const TSelf&>(*this).Equals(static_cast<const TSelf&>(other));
    }
    bool EqualOnlyWithinItsClass() const final { return true; }

  private:
    float _weight;
};

/// Construct the unfinished building.
class BuildingConstructionPlannedAction final : public APlannedAction<BuildingConstructionPlannedAction> {
  public:
    BuildingConstructionPlannedAction(ecs::core::Uid targetUid, float weight)
        : APlannedAction(weight), TargetUid(targetUid) {}
    using APlannedAction::Equals;
    bool Equals(const BuildingConstructionPlannedAction& o) const { return TargetUid == o.TargetUid; }
    std::int32_t GetHashCode() const override { return PlannedActionHash::Of(TargetUid); }
    const ecs::core::Uid TargetUid;
};

/// Place a new building of a kind at a level.
class BuildingPlacementPlannedAction final : public APlannedAction<BuildingPlacementPlannedAction> {
  public:
    BuildingPlacementPlannedAction(data::EObjectType objectType, std::int32_t level, float weight)
        : APlannedAction(weight), ObjectType(objectType), Level(level) {}
    using APlannedAction::Equals;
    bool Equals(const BuildingPlacementPlannedAction& o) const {
        return ObjectType == o.ObjectType && Level == o.Level;
    }
    std::int32_t GetHashCode() const override {
        return PlannedActionHash::Combine(PlannedActionHash::Of(ObjectType), Level);
    }
    const data::EObjectType ObjectType;
    const std::int32_t Level;
};

/// Make the building produce; a class that derived kinds may extend, and equal to them.
class BuildingProduceResourcePlannedAction : public IPlannedAction {
  public:
    BuildingProduceResourcePlannedAction(ecs::core::Uid targetUid, float weight)
        : TargetUid(targetUid), _weight(weight) {}
    float Weight() const override { return _weight; }
    bool Equals(const IPlannedAction& other) const override {
        const auto* o = dynamic_cast<const BuildingProduceResourcePlannedAction*>(&other);
        return o && Equals(*o);
    }
    bool Equals(const BuildingProduceResourcePlannedAction& o) const { return TargetUid == o.TargetUid; }
    std::int32_t GetHashCode() const override { return PlannedActionHash::Of(TargetUid); }
    const ecs::core::Uid TargetUid;

  private:
    float _weight;
};

/// Upgrade the building.
class BuildingUpgradePlannedAction final : public APlannedAction<BuildingUpgradePlannedAction> {
  public:
    BuildingUpgradePlannedAction(ecs::core::Uid targetUid, float weight) : APlannedAction(weight), TargetUid(targetUid) {}
    using APlannedAction::Equals;
    bool Equals(const BuildingUpgradePlannedAction& o) const { return TargetUid == o.TargetUid; }
    std::int32_t GetHashCode() const override { return PlannedActionHash::Of(TargetUid); }
    const ecs::core::Uid TargetUid;
};

/// Lay a garden bed at the tile.
class GardenBedBuildingPlannedAction final : public APlannedAction<GardenBedBuildingPlannedAction> {
  public:
    GardenBedBuildingPlannedAction(core::Vector2Short position, float weight)
        : APlannedAction(weight), Position(position) {}
    using APlannedAction::Equals;
    bool Equals(const GardenBedBuildingPlannedAction& o) const { return Position == o.Position; }
    std::int32_t GetHashCode() const override { return Position.GetHashCode(); }
    const core::Vector2Short Position;
};

/// Plant the crop on that garden bed (the very area object: two beds over one rectangle differ).
/// The bed is held weakly: the settlement's list owns it, and a bed removed under a running plan leaves
/// the plan expired, never dangling.
class PlantPlannedAction final : public APlannedAction<PlantPlannedAction> {
  public:
    PlantPlannedAction(data::EObjectType objectType, std::weak_ptr<GardenBedArea> gardenBedArea, float weight)
        : APlannedAction(weight), ObjectType(objectType), Area(std::move(gardenBedArea)) {}
    using APlannedAction::Equals;
    /// The same bed object, expired or not (or no bed for both).
    bool Equals(const PlantPlannedAction& o) const {
        return ObjectType == o.ObjectType && !Area.owner_before(o.Area) && !o.Area.owner_before(Area);
    }
    /// Of the type alone once the bed has expired: equal plans hold one bed, so they expire together.
    std::int32_t GetHashCode() const override;
    /// The bed may expire, and its zone may change.
    bool HashMayChange() const override { return true; }
    const data::EObjectType ObjectType;
    const std::weak_ptr<GardenBedArea> Area;
};

/// Make a unit of a kind and level at the building.
class UnitCreatePlannedAction final : public APlannedAction<UnitCreatePlannedAction> {
  public:
    UnitCreatePlannedAction(ecs::core::Uid targetUid, data::EObjectType objectType, std::int32_t level, float weight)
        : APlannedAction(weight), TargetUid(targetUid), ObjectType(objectType), Level(level) {}
    using APlannedAction::Equals;
    bool Equals(const UnitCreatePlannedAction& o) const {
        return TargetUid == o.TargetUid && ObjectType == o.ObjectType && Level == o.Level;
    }
    std::int32_t GetHashCode() const override {
        using namespace PlannedActionHash;
        return Combine(Combine(Of(TargetUid), Of(ObjectType)), Level);
    }
    const ecs::core::Uid TargetUid;
    const data::EObjectType ObjectType;
    const std::int32_t Level;
};

/// Let the unit eat that much wheat. A plan that is refused (dropped without becoming work) gives the
/// wheat back to its bot when it is disposed.
class UnitEatPlannedAction final : public APlannedAction<UnitEatPlannedAction> {
  public:
    UnitEatPlannedAction(ISettlementBotContext& botContext, ecs::core::Uid unitUid, std::int32_t foodCount, float weight)
        : APlannedAction(weight), UnitUid(unitUid), FoodCount(foodCount), _botContext(&botContext) {}
    using APlannedAction::Equals;
    bool Equals(const UnitEatPlannedAction& o) const { return UnitUid == o.UnitUid; }
    std::int32_t GetHashCode() const override { return PlannedActionHash::Of(UnitUid); }
    /// Wheat × FoodCount back to the bot.
    void Dispose();
    /// A refused meal's wheat goes back.
    void Refused() override { Dispose(); }
    const ecs::core::Uid UnitUid;
    const std::int32_t FoodCount;

  private:
    ISettlementBotContext* _botContext;
};

/// Upgrade the unit to a kind and level at the building.
class UnitUpgradePlannedAction final : public APlannedAction<UnitUpgradePlannedAction> {
  public:
    UnitUpgradePlannedAction(ecs::core::Uid targetUid, ecs::core::Uid unitUid, data::EObjectType objectType,
                             std::int32_t level, float weight)
        : APlannedAction(weight), TargetUid(targetUid), UnitUid(unitUid), ObjectType(objectType), Level(level) {}
    using APlannedAction::Equals;
    bool Equals(const UnitUpgradePlannedAction& o) const {
        return TargetUid == o.TargetUid && UnitUid == o.UnitUid && ObjectType == o.ObjectType && Level == o.Level;
    }
    std::int32_t GetHashCode() const override {
        using namespace PlannedActionHash;
        return Combine(Combine(Combine(Of(TargetUid), Of(UnitUid)), Of(ObjectType)), Level);
    }
    const ecs::core::Uid TargetUid;
    const ecs::core::Uid UnitUid;
    const data::EObjectType ObjectType;
    const std::int32_t Level;
};

}  // namespace terrarch::world::settlements
