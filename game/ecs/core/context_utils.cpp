// Utility services of the Settlement, Effect, Item and Skill contexts.
#include "game/ecs/core/context_utils.hpp"

#include "game/ecs/core/uid_generator.hpp"

namespace terrarch::ecs::core {

namespace SettlementEntityExtensions {
// Scans the beds in order and stops at the first that contains the point, so overlapping beds do
// no harm and an empty list gives false. Each element must be non-null, since it is dereferenced
// unchecked.
bool IsPointOnGardenBed(const generated::SettlementEntity& settlement, terrarch::core::Vector2Short point) {
    // The component can be present with a null Value; both tests must precede the loop, which
    // dereferences it.
    if (!settlement.HasGardenBed() || !settlement.GardenBed().Value) return false;
    for (const auto& area : *settlement.GardenBed().Value) {
        if (area->Zone.Contains(point)) return true;
    }
    return false;
}
}  // namespace SettlementEntityExtensions

namespace Impls {

using generated::EffectMatcher;
using generated::SettlementMatcher;
using generated::SkillMatcher;

// The group asks for Age, which Create does not add: a new settlement stays out of
// SettlementsGroup until its caller adds one.
SettlementUtils::SettlementUtils(generated::SettlementContext& settlement)
    : settlement_(settlement),
      settlementGroup_(settlement.GetGroup(
          SettlementMatcher::AllOf({SettlementMatcher::Age()}).NoneOf({SettlementMatcher::Destroyed()}))) {}

generated::SettlementEntity& SettlementUtils::Create() {
    generated::SettlementEntity& entity = settlement_.CreateEntity();
    entity.AddUid(UidGenerator::Next());
    return entity;
}

EntityList<generated::SettlementEntity> SettlementUtils::SettlementsGroup() {
    return Snapshot(settlementGroup_);
}

// The matchers split an effect's life into stages. With EffectType alone it is in notApplyGroup_;
// adding Apply moves it to notAppliedGroup_; adding Applied takes it out of there, and into
// executableGroup_ if it also has Executable. Destroyed removes it from all three and leaves it in
// destroyedGroup_ alone, whatever else it carries.
EffectUtils::EffectUtils(generated::EffectContext& effect)
    : effect_(effect),
      notApplyGroup_(effect.GetGroup(EffectMatcher::AllOf({EffectMatcher::EffectType()})
                                         .NoneOf({EffectMatcher::Apply(), EffectMatcher::Destroyed()}))),
      notAppliedGroup_(effect.GetGroup(EffectMatcher::AllOf({EffectMatcher::Apply()})
                                           .NoneOf({EffectMatcher::Applied(), EffectMatcher::Destroyed()}))),
      executableGroup_(
          effect.GetGroup(EffectMatcher::AllOf({EffectMatcher::Executable(), EffectMatcher::Applied()})
                              .NoneOf({EffectMatcher::Destroyed()}))),
      destroyedGroup_(effect.GetGroup(EffectMatcher::Destroyed())) {}

void EffectUtils::CreateEffect(data::EEffectType type, Uid owner) {
    generated::EffectEntity& entity = effect_.CreateEntity();
    entity.AddUid(UidGenerator::Next());
    // From here the entity matches notApplyGroup_, with its Uid set but its Owner still to come.
    entity.AddEffectType(type);
    entity.AddOwner(owner);
}

EntityList<generated::EffectEntity> EffectUtils::NotApplyGroup() {
    return Snapshot(notApplyGroup_);
}
EntityList<generated::EffectEntity> EffectUtils::NotAppliedGroup() {
    return Snapshot(notAppliedGroup_);
}
EntityList<generated::EffectEntity> EffectUtils::ExecutableGroup() {
    return Snapshot(executableGroup_);
}
EntityList<generated::EffectEntity> EffectUtils::DestroyedGroup() {
    return Snapshot(destroyedGroup_);
}

// Does not merge stacks: two calls with the same owner and type make two items. The amount is
// passed on as given, with no range check here.
generated::ItemEntity& ItemUtils::CreateItem(Uid ownerUid, data::EItemType type, std::int32_t amount) {
    generated::ItemEntity& entity = item_.CreateEntity();
    entity.AddUid(UidGenerator::Next());
    entity.AddOwner(ownerUid);
    entity.AddItemType(type);
    entity.AddAmount(amount);
    return entity;
}

// A skill fresh from Create has no Cooldown, so it joins this group only once one is added.
SkillUtils::SkillUtils(generated::SkillContext& skillContext)
    : skillContext_(skillContext),
      cooldownGroup_(skillContext.GetGroup(
          SkillMatcher::AllOf({SkillMatcher::Cooldown()}).NoneOf({SkillMatcher::Destroyed()}))) {}

// Does not look for an existing skill of that type, so a repeated call gives the owner a second
// entity. Nothing is returned; callers reach the skill through GetEntitiesWithOwner.
void SkillUtils::Create(Uid uidOwner, data::ESkillType skillType) {
    generated::SkillEntity& entity = skillContext_.CreateEntity();
    entity.AddUid(UidGenerator::Next());
    entity.AddOwner(uidOwner);
    entity.AddSkillType(skillType);
}

EntityList<generated::SkillEntity> SkillUtils::CooldownGroup() {
    return Snapshot(cooldownGroup_);
}

}  // namespace Impls
}  // namespace terrarch::ecs::core
