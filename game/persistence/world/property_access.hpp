// Component property accesses: one small object per component that copies the component into its record
// field (capture), the field into the component (apply), or resets the field. An ordered list of them maps
// one record kind to one kind of entity; the list's order is the order of component changes on apply.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/fields/age_date.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// One component of an entity type mapped to one field of a record kind.
template <typename TEntity, typename TState>
class IPropertyAccess {
  public:
    virtual ~IPropertyAccess() = default;
    /// Record to entity (apply).
    virtual void SetObjectValue(TEntity& entity, const TState& state) const = 0;
    /// Entity to record (capture).
    virtual void SetPropertyValue(const TEntity& entity, TState& state) const = 0;
    /// The field to its reset value.
    virtual void Reset(TState& state) const = 0;
};

/// Applies a record to an entity and captures an entity into a record, filled in place.
template <typename TEntity, typename TState>
class IObjectAccess {
  public:
    virtual ~IObjectAccess() = default;
    virtual void SetState(TEntity& entity, const TState& state) = 0;
    virtual void GetState(const TEntity& entity, TState& state) = 0;
};

/// Puts every mapped field of a record back to its reset value (a record pool's hook).
template <typename TState>
class IStateReset {
  public:
    virtual ~IStateReset() = default;
    virtual void Reset(TState& state) = 0;
};

/// The text of a record seen through its kind's interface (defined beside the lists).
std::string RecordTextOf(const ISettlementState& state);
std::string RecordTextOf(const IUnitState& state);
std::string RecordTextOf(const IPlantState& state);
std::string RecordTextOf(const IBuildingState& state);
std::string RecordTextOf(const IItemState& state);
std::string RecordTextOf(const IEffectState& state);
std::string RecordTextOf(const IWorldState& state);

/// The ordered list of one record kind. Subclasses fill it in Initialize, which the container runs
/// before anything else of the scene, so the record pools can reset through it when they pre-create.
template <typename TEntity, typename TState>
class StatePropertyAccess : public IObjectAccess<TEntity, TState>,
                            public IStateReset<TState>,
                            public engine::di::IInitializable {
  public:
    using Access = IPropertyAccess<TEntity, TState>;

    /// Every access in list order. When one throws, the line "obj: {entity}, state: {record}, e: {what}"
    /// is logged and the error goes on; the remaining accesses do not run, the entity keeps what they set.
    void SetState(TEntity& entity, const TState& state) override {
        for (const auto& access : originators_) {
            try {
                access->SetObjectValue(entity, state);
            } catch (const std::exception& e) {
                engine::app::Log::Error("obj: {}, state: {}, e: {}", entity.ToString(), RecordTextOf(state),
                                        e.what());
                throw;
            }
        }
    }
    void GetState(const TEntity& entity, TState& state) override {
        for (const auto& access : originators_)
            access->SetPropertyValue(entity, state);
    }
    void Reset(TState& state) override {
        for (const auto& access : originators_)
            access->Reset(state);
    }

    /// Appends a new access of type T; returns this list, so calls chain.
    template <template <typename, typename> class T>
    StatePropertyAccess& AddOriginator() {
        return AddOriginator(std::make_unique<T<TEntity, TState>>());
    }
    StatePropertyAccess& AddOriginator(std::unique_ptr<Access> access) {
        originators_.push_back(std::move(access));
        return *this;
    }

    std::size_t Count() const { return originators_.size(); }
    const Access& At(std::size_t index) const { return *originators_.at(index); }

  private:
    std::vector<std::unique_ptr<Access>> originators_;
};

// ---- the four patterns ----------------------------------------------------------------------------------
// A field description F gives: Field(state) (the record field through its interface), Has(entity),
// Get(entity) (the component's value in the field's type), Set(entity, value) (replace or add), Zero().

/// The record field may be absent: captured when the entity has the component, applied when present.
template <typename TEntity, typename TState, typename F>
class OptionalPropertyAccess : public IPropertyAccess<TEntity, TState> {
  public:
    void SetObjectValue(TEntity& entity, const TState& state) const override {
        if (const auto& value = F::Field(state)) F::Set(entity, *value);
    }
    void SetPropertyValue(const TEntity& entity, TState& state) const override {
        if (F::Has(entity)) F::Field(state) = F::Get(entity);
    }
    void Reset(TState& state) const override { F::Field(state).reset(); }
};

/// Every captured entity of the kind carries the component (reading a missing one throws).
template <typename TEntity, typename TState, typename F>
class RequiredPropertyAccess : public IPropertyAccess<TEntity, TState> {
  public:
    void SetObjectValue(TEntity& entity, const TState& state) const override {
        F::Set(entity, F::Field(state));
    }
    void SetPropertyValue(const TEntity& entity, TState& state) const override {
        F::Field(state) = F::Get(entity);
    }
    void Reset(TState& state) const override { F::Field(state) = F::Zero(); }
};

/// Captured only when present; applied always, its reset value included.
template <typename TEntity, typename TState, typename F>
class KeptWhenPresentPropertyAccess : public RequiredPropertyAccess<TEntity, TState, F> {
  public:
    void SetPropertyValue(const TEntity& entity, TState& state) const override {
        if (F::Has(entity)) F::Field(state) = F::Get(entity);
    }
};

// A field description for a plain component value: Interface::RecordField <-> Component().Member.
#define TERRARCH_COMPONENT_FIELD(Description, Interface, RecordField, Component, Member, ZeroValue) \
    struct Description {                                                                            \
        template <typename S>                                                                       \
        static auto& Field(S& state) {                                                              \
            using Holder = std::conditional_t<std::is_const_v<S>, const Interface, Interface>;      \
            return static_cast<Holder&>(state).RecordField;                                         \
        }                                                                                           \
        template <typename E>                                                                       \
        static bool Has(const E& entity) {                                                          \
            return entity.Has##Component();                                                         \
        }                                                                                           \
        template <typename E>                                                                       \
        static auto Get(const E& entity) {                                                          \
            return entity.Component().Member;                                                       \
        }                                                                                           \
        template <typename E, typename V>                                                           \
        static void Set(E& entity, const V& value) {                                                \
            entity.Replace##Component(value);                                                       \
        }                                                                                           \
        static auto Zero() { return ZeroValue; }                                                    \
    };

#define TERRARCH_PROPERTY_ACCESS(Name, Pattern, Description) \
    template <typename TEntity, typename TState>             \
    class Name final : public Pattern<TEntity, TState, Description> {};

namespace fields {
TERRARCH_COMPONENT_FIELD(ObjectType, IObjectTypeProperty, ObjectType, ObjectType, Value,
                         data::EObjectType::None)
TERRARCH_COMPONENT_FIELD(Position, IPositionProperty, Position, Position, Value, OptionalVector2{})
TERRARCH_COMPONENT_FIELD(SpriteIndex, ISpriteIndexProperty, SpriteIndex, SpriteIndex, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Level, ILevelProperty, Level, Level, Index, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Settlement, ISettlementProperty, Settlement, InSettlement, Uid, OptionalUid{})
TERRARCH_COMPONENT_FIELD(Health, IHealthProperty, Health, Health, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Hunger, IHungerProperty, Hunger, Hunger, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Progress, IProgressProperty, Progress, Progress, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Friends, IFriendsProperty, Friends, Friends, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Defence, IDefenceProperty, Defence, Defence, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Accuracy, IAccuracyProperty, Accuracy, Accuracy, Value, OptionalSingle{})
TERRARCH_COMPONENT_FIELD(Dodge, IDodgeProperty, Dodge, Dodge, Value, OptionalSingle{})
TERRARCH_COMPONENT_FIELD(Experience, IExperienceProperty, Experience, Experience, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Kills, IKillsProperty, Kills, Kills, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Owner, IOwnerProperty, Owner, Owner, Uid, OptionalUid{})
TERRARCH_COMPONENT_FIELD(Inside, IInsideProperty, Inside, Inside, Uid, OptionalUid{})
TERRARCH_COMPONENT_FIELD(Deaths, IDeathsProperty, Deaths, Deaths, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(EffectType, IEffectTypeProperty, EffectType, EffectType, Value,
                         data::EEffectType::None)
TERRARCH_COMPONENT_FIELD(NextTick, INextTickProperty, NextTick, NextTick, Delay, OptionalSingle{})
TERRARCH_COMPONENT_FIELD(ItemType, IItemTypeProperty, ItemType, ItemType, Value, data::EItemType::None)
TERRARCH_COMPONENT_FIELD(Amount, IAmountProperty, Amount, Amount, Value, std::int32_t{0})
TERRARCH_COMPONENT_FIELD(Leader, ILeaderProperty, Leader, Leader, Uid, ecs::core::Uid::Empty)
TERRARCH_COMPONENT_FIELD(Race, IRaceProperty, Race, Race, Value, data::ERaceType::None)
TERRARCH_COMPONENT_FIELD(MaterialIndex, IMaterialIndexProperty, MaterialIndex, MaterialIndex, Value,
                         std::int32_t{0})
TERRARCH_COMPONENT_FIELD(CenterPosition, ICenterPositionProperty, CenterPosition, CenterPosition, Value,
                         OptionalVector2Short{})
TERRARCH_COMPONENT_FIELD(Born, IBornProperty, Born, Born, Value, OptionalInt32{})
TERRARCH_COMPONENT_FIELD(Uid, IUidProperty, Uid, Uid, Value, ecs::core::Uid::Empty)
TERRARCH_COMPONENT_FIELD(UnitGroup, IUnitGroupProperty, UnitGroup, UnitGroup, Uid, OptionalUid{})

/// The age is saved as its day count and comes back as that many days, 0 months, 0 years.
struct Age {
    template <typename S>
    static auto& Field(S& state) {
        return static_cast<std::conditional_t<std::is_const_v<S>, const IAgeProperty, IAgeProperty>&>(state)
            .Age;
    }
    template <typename E>
    static bool Has(const E& entity) {
        return entity.HasAge();
    }
    template <typename E>
    static std::int32_t Get(const E& entity) {
        return entity.Age().Value.TotalDays();
    }
    template <typename E>
    static void Set(E& entity, std::int32_t days) {
        entity.ReplaceAge(ecs::core::AgeDate(days, 0, 0));
    }
};

/// An identity handed out or loaded is marked in use, so the generator never hands it out again.
struct ReservedUid : Uid {
    template <typename E>
    static void Set(E& entity, ecs::core::Uid uid) {
        ecs::core::UidGenerator::Reserve(uid);
        entity.ReplaceUid(uid);
    }
};

/// A band's identity comes from the same generator as the entities': a loaded one stays in use, so a
/// band made after the load never joins a saved band by chance.
struct ReservedUnitGroup : UnitGroup {
    template <typename E>
    static void Set(E& entity, ecs::core::Uid uid) {
        ecs::core::UidGenerator::Reserve(uid);
        entity.ReplaceUnitGroup(uid);
    }
};
}  // namespace fields

TERRARCH_PROPERTY_ACCESS(UidPropertyAccess, RequiredPropertyAccess, fields::ReservedUid)
TERRARCH_PROPERTY_ACCESS(ObjectTypePropertyAccess, RequiredPropertyAccess, fields::ObjectType)
TERRARCH_PROPERTY_ACCESS(PositionPropertyAccess, OptionalPropertyAccess, fields::Position)
TERRARCH_PROPERTY_ACCESS(SpriteIndexPropertyAccess, OptionalPropertyAccess, fields::SpriteIndex)
TERRARCH_PROPERTY_ACCESS(LevelPropertyAccess, OptionalPropertyAccess, fields::Level)
TERRARCH_PROPERTY_ACCESS(SettlementPropertyAccess, OptionalPropertyAccess, fields::Settlement)
TERRARCH_PROPERTY_ACCESS(HealthPropertyAccess, OptionalPropertyAccess, fields::Health)
TERRARCH_PROPERTY_ACCESS(HungerPropertyAccess, OptionalPropertyAccess, fields::Hunger)
TERRARCH_PROPERTY_ACCESS(ProgressPropertyAccess, OptionalPropertyAccess, fields::Progress)
TERRARCH_PROPERTY_ACCESS(FriendsPropertyAccess, OptionalPropertyAccess, fields::Friends)
TERRARCH_PROPERTY_ACCESS(DefencePropertyAccess, OptionalPropertyAccess, fields::Defence)
TERRARCH_PROPERTY_ACCESS(AccuracyPropertyAccess, OptionalPropertyAccess, fields::Accuracy)
TERRARCH_PROPERTY_ACCESS(DodgePropertyAccess, OptionalPropertyAccess, fields::Dodge)
TERRARCH_PROPERTY_ACCESS(ExperiencePropertyAccess, OptionalPropertyAccess, fields::Experience)
TERRARCH_PROPERTY_ACCESS(KillsPropertyAccess, OptionalPropertyAccess, fields::Kills)
TERRARCH_PROPERTY_ACCESS(UnitGroupPropertyAccess, OptionalPropertyAccess, fields::ReservedUnitGroup)
TERRARCH_PROPERTY_ACCESS(OwnerPropertyAccess, OptionalPropertyAccess, fields::Owner)
/// Stands on no list: a loaded unit has no Inside component from its record.
TERRARCH_PROPERTY_ACCESS(InsidePropertyAccess, OptionalPropertyAccess, fields::Inside)
TERRARCH_PROPERTY_ACCESS(AgePropertyAccess, OptionalPropertyAccess, fields::Age)
TERRARCH_PROPERTY_ACCESS(DeathsPropertyAccess, OptionalPropertyAccess, fields::Deaths)
TERRARCH_PROPERTY_ACCESS(EffectTypePropertyAccess, RequiredPropertyAccess, fields::EffectType)
TERRARCH_PROPERTY_ACCESS(NextTickPropertyAccess, OptionalPropertyAccess, fields::NextTick)
TERRARCH_PROPERTY_ACCESS(ItemTypePropertyAccess, RequiredPropertyAccess, fields::ItemType)
TERRARCH_PROPERTY_ACCESS(AmountPropertyAccess, RequiredPropertyAccess, fields::Amount)
TERRARCH_PROPERTY_ACCESS(LeaderPropertyAccess, KeptWhenPresentPropertyAccess, fields::Leader)
TERRARCH_PROPERTY_ACCESS(RacePropertyAccess, KeptWhenPresentPropertyAccess, fields::Race)
TERRARCH_PROPERTY_ACCESS(MaterialIndexPropertyAccess, KeptWhenPresentPropertyAccess, fields::MaterialIndex)
TERRARCH_PROPERTY_ACCESS(CenterPositionPropertyAccess, OptionalPropertyAccess, fields::CenterPosition)
TERRARCH_PROPERTY_ACCESS(BornPropertyAccess, OptionalPropertyAccess, fields::Born)

#undef TERRARCH_PROPERTY_ACCESS
#undef TERRARCH_COMPONENT_FIELD

/// The flag Dead: captured as it stands, applied as saved, reset to false.
template <typename TEntity, typename TState>
class DeadPropertyAccess final : public IPropertyAccess<TEntity, TState> {
  public:
    void SetObjectValue(TEntity& entity, const TState& state) const override {
        entity.IsDead(static_cast<const IDeadProperty&>(state).Dead);
    }
    void SetPropertyValue(const TEntity& entity, TState& state) const override {
        static_cast<IDeadProperty&>(state).Dead = entity.IsDead();
    }
    void Reset(TState& state) const override { static_cast<IDeadProperty&>(state).Dead = false; }
};

/// The name: captured when the entity has one; applied only when the text is not empty, so a nameless
/// record leaves the entity to be named when it is configured.
template <typename TEntity, typename TState>
class NamePropertyAccess final : public IPropertyAccess<TEntity, TState> {
  public:
    void SetObjectValue(TEntity& entity, const TState& state) const override {
        const std::string& name = static_cast<const INameProperty&>(state).Name;
        if (!name.empty()) entity.ReplaceName(name);
    }
    void SetPropertyValue(const TEntity& entity, TState& state) const override {
        if (entity.HasName()) static_cast<INameProperty&>(state).Name = entity.Name().Value;
    }
    void Reset(TState& state) const override { static_cast<INameProperty&>(state).Name.clear(); }
};

}  // namespace terrarch::persistence
