// The utility services of the Settlement, Effect, Item and Skill contexts: creation with identities,
// lookups through the indices and snapshots of their cached groups as pooled lists.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/core/entity_lists.hpp"
#include "game/ecs/core/item_stock.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/effect_context.hpp"
#include "game/ecs/generated/item_context.hpp"
#include "game/ecs/generated/settlement_context.hpp"
#include "game/ecs/generated/skill_context.hpp"

namespace terrarch::ecs::core {

class ISettlementUtils {
  public:
    virtual ~ISettlementUtils() = default;
    /// A new settlement carrying only a fresh Uid.
    virtual generated::SettlementEntity& Create() = 0;
    /// The settlement with that identity, or nullptr.
    virtual generated::SettlementEntity* GetEntityWithUid(Uid uid) = 0;
    /// The live settlements: those with an Age that are not destroyed.
    virtual EntityList<generated::SettlementEntity> SettlementsGroup() = 0;
};

namespace SettlementEntityExtensions {
/// Whether `point` lies in one of the settlement's garden beds, edges included; false without GardenBed.
bool IsPointOnGardenBed(const generated::SettlementEntity& settlement, terrarch::core::Vector2Short point);
}  // namespace SettlementEntityExtensions

class IEffectUtils {
  public:
    virtual ~IEffectUtils() = default;
    /// A new effect with, in this order, a fresh Uid, EffectType and Owner.
    virtual void CreateEffect(data::EEffectType type, Uid owner) = 0;
    virtual engine::ecs::EntityRange<generated::EffectEntity> GetEntitiesWithOwner(Uid uid) = 0;
    /// Effects not yet through the uniqueness filter.
    virtual EntityList<generated::EffectEntity> NotApplyGroup() = 0;
    /// Effects to apply that are not applied yet.
    virtual EntityList<generated::EffectEntity> NotAppliedGroup() = 0;
    /// Applied effects that run every frame.
    virtual EntityList<generated::EffectEntity> ExecutableGroup() = 0;
    virtual EntityList<generated::EffectEntity> DestroyedGroup() = 0;
};

class IItemUtils {
  public:
    virtual ~IItemUtils() = default;
    /// A new item with, in this order, a fresh Uid, Owner, ItemType and Amount.
    virtual generated::ItemEntity& CreateItem(Uid ownerUid, data::EItemType type, std::int32_t amount) = 0;
    virtual engine::ecs::EntityRange<generated::ItemEntity> GetEntitiesWithOwner(Uid uid) = 0;
    /// The same items of each owner, in the same order, with their types and amounts beside them.
    virtual ItemStock& Stock() = 0;
};

class ISkillUtils {
  public:
    virtual ~ISkillUtils() = default;
    /// A new skill with a fresh Uid, Owner and SkillType; the level is looked up again at each cast.
    virtual void Create(Uid uidOwner, data::ESkillType skillType) = 0;
    /// The same from a unit-skill record (only its skill type is kept).
    template <typename TSkillParameter>
    void Create(Uid uidOwner, const TSkillParameter& skillLevel) {
        Create(uidOwner, skillLevel.skillType);
    }
    /// Skills cooling down that are not destroyed.
    virtual EntityList<generated::SkillEntity> CooldownGroup() = 0;
    virtual generated::SkillEntity* GetEntityWithUid(Uid uid) = 0;
    virtual engine::ecs::EntityRange<generated::SkillEntity> GetEntitiesWithOwner(Uid uid) = 0;
};

namespace Impls {

class SettlementUtils final : public ISettlementUtils, public IContextAccess<generated::SettlementContext> {
  public:
    using Inject = di::Inject<generated::SettlementContext&>;
    using Contracts = di::Contracts<ISettlementUtils>;
    explicit SettlementUtils(generated::SettlementContext& settlement);
    generated::SettlementEntity& Create() override;
    generated::SettlementEntity* GetEntityWithUid(Uid uid) override {
        return settlement_.GetEntityWithUid(uid);
    }
    EntityList<generated::SettlementEntity> SettlementsGroup() override;

  private:
    generated::SettlementContext& settlement_;
    engine::ecs::Group<generated::SettlementEntity>& settlementGroup_;
};

class EffectUtils final : public IEffectUtils, public IContextAccess<generated::EffectContext> {
  public:
    using Inject = di::Inject<generated::EffectContext&>;
    using Contracts = di::Contracts<IEffectUtils>;
    explicit EffectUtils(generated::EffectContext& effect);
    void CreateEffect(data::EEffectType type, Uid owner) override;
    engine::ecs::EntityRange<generated::EffectEntity> GetEntitiesWithOwner(Uid uid) override {
        return effect_.GetEntitiesWithOwner(uid);
    }
    EntityList<generated::EffectEntity> NotApplyGroup() override;
    EntityList<generated::EffectEntity> NotAppliedGroup() override;
    EntityList<generated::EffectEntity> ExecutableGroup() override;
    EntityList<generated::EffectEntity> DestroyedGroup() override;

  private:
    using Group = engine::ecs::Group<generated::EffectEntity>;
    generated::EffectContext& effect_;
    Group& notApplyGroup_;
    Group& notAppliedGroup_;
    Group& executableGroup_;
    Group& destroyedGroup_;
};

class ItemUtils final : public IItemUtils, public IContextAccess<generated::ItemContext> {
  public:
    using Inject = di::Inject<generated::ItemContext&>;
    using Contracts = di::Contracts<IItemUtils>;
    explicit ItemUtils(generated::ItemContext& item) : item_(item), stock_(item) {}
    generated::ItemEntity& CreateItem(Uid ownerUid, data::EItemType type, std::int32_t amount) override;
    engine::ecs::EntityRange<generated::ItemEntity> GetEntitiesWithOwner(Uid uid) override {
        return item_.GetEntitiesWithOwner(uid);
    }
    ItemStock& Stock() override { return stock_; }

  private:
    generated::ItemContext& item_;
    ItemStock stock_;
};

class SkillUtils final : public ISkillUtils, public IContextAccess<generated::SkillContext> {
  public:
    using Inject = di::Inject<generated::SkillContext&>;
    using Contracts = di::Contracts<ISkillUtils>;
    explicit SkillUtils(generated::SkillContext& skillContext);
    using ISkillUtils::Create;
    void Create(Uid uidOwner, data::ESkillType skillType) override;
    EntityList<generated::SkillEntity> CooldownGroup() override;
    generated::SkillEntity* GetEntityWithUid(Uid uid) override { return skillContext_.GetEntityWithUid(uid); }
    engine::ecs::EntityRange<generated::SkillEntity> GetEntitiesWithOwner(Uid uid) override {
        return skillContext_.GetEntitiesWithOwner(uid);
    }

  private:
    generated::SkillContext& skillContext_;
    engine::ecs::Group<generated::SkillEntity>& cooldownGroup_;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
