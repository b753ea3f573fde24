// The skill strategies and the skill service.
#include "game/world/units/skills/skills.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/rx/frame_streams.hpp"
#include "game/core/list_pool.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/variables.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::units {

// Runs unit skills: SkillService looks up the skill entity a unit owns and passes the call to the
// strategy stored under its skill type, which picks a target, tells whether a cast is possible and
// performs it. Execute here is the cast path both strategies share: parse the level's JSON, call
// UseSkill, show SkillUsing on the owner, start the cooldown. Healing hands its choice from
// FindTarget to UseSkill through the owner's Target, so the search has to come before the cast.
// Summoning leaves Target alone and finishes each raised unit a frame later, through a stored
// subscription.
template <typename TSkillVariable>
void ASkillStrategy<TSkillVariable>::Execute(GameEntity& ownerEntity, SkillEntity& skillEntity,
                                             const data::SkillLevelVariableVo& skillLevelVariableVo) {
    // Parsing comes first, so malformed text throws before the owner's task or the cooldown is
    // touched.
    const TSkillVariable variable = DeserializeVariable(skillLevelVariableVo.variables);
    const bool used = UseSkill(ownerEntity, skillEntity, variable);
    ownerEntity.ReplaceTask(ETaskType::SkillUsing);
    if (!used) return;
    // The cooldown is kept as an absolute end time, not a remaining one: a cast at time 100 with a
    // cooldown of 5 stores 105.
    const float end = time_.Time() + skillLevelVariableVo.cooldown;
    if (skillEntity.HasCooldown())
        skillEntity.ReplaceCooldown(end);
    else
        skillEntity.AddCooldown(end);
}

template <typename TSkillVariable>
TSkillVariable ASkillStrategy<TSkillVariable>::DeserializeVariable(std::string_view variables) {
    // A null result means there was no record to read; the default member values of the variable
    // struct then stand in for it.
    std::shared_ptr<TSkillVariable> parsed = data::JsonDeserialize<TSkillVariable>(variables);
    return parsed ? *parsed : TSkillVariable{};
}

// The template's member bodies live in this source file, so every variable record needs its
// instantiation here; a strategy with a new record fails to link without one.
template class ASkillStrategy<HealingSkillVariable>;
template class ASkillStrategy<SummonSkeletonsSkillVariable>;

namespace {

// A unit lacking either component counts as unhurt. The comparison is strict: 9 of 10 is wounded,
// 10 of 10 is not.
bool IsWounded(const GameEntity& unit) {
    return unit.HasHealth() && unit.HasMaxHealth() && unit.Health().Value < unit.MaxHealth().Value;
}

}  // namespace

// Target is written only on success. After a failed search the owner keeps its former Target,
// which UseSkill would heal, so callers must check the result before casting.
bool HealSkillStrategy::FindTarget(GameEntity& ownerEntity) {
    GameEntity* target = nullptr;
    if (IsWounded(ownerEntity)) {
        target = &ownerEntity;  // the healer first, even when others are wounded
    } else if (ownerEntity.HasInSettlement() && ownerEntity.HasVision() && ownerEntity.Vision().Value) {
        const ecs::core::Uid settlement = ownerEntity.InSettlement().Uid;
        for (GameEntity* unit : ownerEntity.Vision().Value->GetGroup(map::EVisibleObjectGroup::Units)) {
            // The first match in the group's order wins; neither distance nor the amount of
            // missing health is compared.
            if (IsWounded(*unit) && unit->HasInSettlement() && unit->InSettlement().Uid == settlement) {
                target = unit;
                break;
            }
        }
    }
    if (!target) return false;
    // Target holds the uid instead of a pointer, so the cast does not depend on the entity's
    // address staying valid.
    ownerEntity.ReplaceTarget(target->Uid().Value, ETaskType::SkillUsing, ETargetType::GameEntity);
    return true;
}

bool HealSkillStrategy::UseSkill(GameEntity& ownerEntity, SkillEntity&, const HealingSkillVariable& variable) {
    if (!ownerEntity.HasTarget()) return false;
    // a target that is gone is the health service's to report; the cast counts all the same
    health_.Add(ownerEntity.Target().Uid, variable.recoveryHealth);
    return true;
}

// The action library arrives as a Lazy and is asked for its value only in SwapWorks. The other
// services are held by reference and must outlive the strategy.
SummonSkeletonsSkillStrategy::SummonSkeletonsSkillStrategy(
    const ecs::core::ITimeProvider& time, data::IBrushDatabase& brushes, map::IMapMath& mapMath,
    const ecs::core::IRandomProvider& random, IAllowForMovingService& allowForMoving, IUnitService& unitService,
    ecs::core::IGameUtils& gameUtils, engine::di::Lazy<IActionLibrary> actionLibrary,
    const data::IUnitSkillDatabase& unitSkills, const data::ISkillDatabase& skills)
    : ASkillStrategy(time),
      brushes_(brushes),
      mapMath_(mapMath),
      random_(random),
      allowForMoving_(allowForMoving),
      unitService_(unitService),
      gameUtils_(gameUtils),
      actionLibrary_(std::move(actionLibrary)),
      unitSkills_(unitSkills),
      skills_(skills) {}

bool SummonSkeletonsSkillStrategy::IsSkillAvailable(GameEntity& ownerEntity, SkillEntity& skillEntity) {
    // The unit's own type and level choose the skill's level index, and that index chooses the row
    // holding the limit.
    const data::UnitSkillParameter parameter =
        FindSkillParameter(unitSkills_, ownerEntity, skillEntity.SkillType().Value);
    const data::SkillLevelVariableVo& level =
        skills_.GetSkillByLevel(ESkillType::SummonSkeletons, parameter.skillLevelIndex);
    const SummonSkeletonsSkillVariable variable = DeserializeVariable(level.variables);
    const std::size_t owned = gameUtils_.GetEntitiesWithOwner(ownerEntity.Uid().Value).Count();
    // The limit is tested before a cast, not per raised unit: with limit 3 and 2 owned, a cast of
    // 2 is allowed and may end at 4. Widening to a signed type keeps a zero or negative limit from
    // turning into a huge unsigned number.
    return static_cast<std::int64_t>(owned) < variable.limit;
}

bool SummonSkeletonsSkillStrategy::UseSkill(GameEntity& ownerEntity, SkillEntity&,
                                            const SummonSkeletonsSkillVariable& variable) {
    const data::Brush& brush = brushes_.GetBrush(kBrushName, kBrushSize);
    auto tiles = core::ListPool<core::Vector2Short>::Instance().Obtain();
    mapMath_.GetTilePositions(ownerEntity.Position().Value, brush, tiles.List());
    // With no tiles around the caster the cast does not count, so Execute starts no cooldown.
    if (tiles->empty()) return false;
    const ecs::core::Uid caster = ownerEntity.Uid().Value;  // each cast keeps its own caster
    std::int32_t raised = 0;
    // Each pass either raises a unit or drops a tile, so the loop ends even when every tile is
    // refused. With a count of 3 and two tiles, one of them blocked, all three units can rise on
    // the free one.
    while (raised < variable.countPerCast && !tiles->empty()) {
        const auto index = static_cast<std::size_t>(random_.Range(static_cast<std::int32_t>(tiles->size())));
        // The unit type is drawn anew on each pass, so one cast can mix the three kinds.
        const data::EObjectType type =
            kUnitTypes[static_cast<std::size_t>(random_.Range(static_cast<std::int32_t>(kUnitTypes.size())))];
        const core::Vector2Short tile = (*tiles)[index];
        if (allowForMoving_.CanMove(type, tile)) {
            // the tile stays a candidate: several raised units may share it
            unitService_.Spawn(type, static_cast<core::Vector2>(tile), 0,
                               [this, caster](GameEntity& unit) { OnSpawn(unit, caster); });
            ++raised;
        } else {
            // The refusal was for the type just drawn, yet the tile is dropped for the other types
            // as well for the rest of this cast.
            tiles->erase(tiles->begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Once there were tiles the cast counts, and the cooldown starts, however many units were
    // raised.
    return true;
}

// Ownership is set at once, while the change of works waits for the next frame.
void SummonSkeletonsSkillStrategy::OnSpawn(GameEntity& unit, ecs::core::Uid caster) {
    unit.ReplaceOwner(caster);
    const ecs::core::Uid uid = unit.Uid().Value;  // the entity may be gone or reused by the next frame
    // The callback captures this, so the subscription is stored where Dispose can cancel it.
    subscriptions_.Add(engine::rx::NextFrame().Subscribe([this, uid](engine::rx::Unit) { SwapWorks(uid); }));
}

void SummonSkeletonsSkillStrategy::SwapWorks(ecs::core::Uid uid) {
    GameEntity* unit = gameUtils_.GetEntityWithUid(uid);
    // A frame has passed since the spawn, so the unit is looked up again and may be missing,
    // marked destroyed or without a brain; it is then left alone.
    if (!unit || unit->IsDestroyed() || !unit->HasBrain() || !unit->Brain().Value) return;
    IBrain& brain = *unit->Brain().Value;
    brain.RemoveWork(EActionType::HerbivorousWandering);
    IActionLibrary& library = actionLibrary_.Value();
    // An action the library does not hold is skipped, and the other one is still added.
    for (EActionType type : {EActionType::WanderingAroundOwner, EActionType::ProtectOwnerGroup})
        if (IAction* action = library.Get(type)) brain.AddWork(*action);
}

data::UnitSkillParameter FindSkillParameter(const data::IUnitSkillDatabase& unitSkills, const GameEntity& unit,
                                            ESkillType skillType) {
    const std::vector<data::UnitSkillParameter>& row =
        unitSkills.GetByUnitLevel(unit.ObjectType().Value, unit.Level().Index);
    const auto found = std::find_if(row.begin(), row.end(),
                                    [skillType](const data::UnitSkillParameter& p) { return p.skillType == skillType; });
    // Returning a copy lets the fallback be a temporary and frees callers from the lifetime of the
    // database row.
    return found != row.end() ? *found : data::UnitSkillParameter{};
}

namespace Impls {

SkillService::SkillService(ecs::core::ISkillUtils& skillUtils, std::vector<ISkillStrategy*> strategies)
    : skillUtils_(skillUtils) {
    for (ISkillStrategy* strategy : strategies) {
        const auto slot = static_cast<std::size_t>(strategy->SkillType());
        // A negative enum value becomes a huge index in the unsigned cast, so this single
        // comparison rejects both ends.
        if (slot >= strategies_.size())
            throw std::out_of_range(fmt::format("[SkillService] No slot for skill type {}",
                                                static_cast<int>(strategy->SkillType())));
        strategies_[slot] = strategy;
    }
}

// A unit is served by the first skill entity found for it; with several, FindTarget and
// IsSkillAvailable judge that one alone.
SkillEntity* SkillService::GetSkillByOwner(ecs::core::Uid owner) {
    for (SkillEntity* skill : skillUtils_.GetEntitiesWithOwner(owner))
        if (skill->Owner().Uid == owner) return skill;
    return nullptr;
}

bool SkillService::FindTarget(GameEntity& ownerEntity) {
    SkillEntity* skill = GetSkillByOwner(ownerEntity.Uid().Value);
    // A unit without a skill gets false, whereas a skill whose type has no strategy throws from
    // StrategyFor.
    return skill && StrategyFor(skill->SkillType().Value).FindTarget(ownerEntity);
}

bool SkillService::IsSkillAvailable(GameEntity& ownerEntity) {
    SkillEntity* skill = GetSkillByOwner(ownerEntity.Uid().Value);
    return skill && StrategyFor(skill->SkillType().Value).IsSkillAvailable(ownerEntity, *skill);
}

// The caller supplies the skill entity and level row; availability, target and running cooldown
// are not tested here, so that must happen beforehand.
void SkillService::Execute(GameEntity& ownerEntity, SkillEntity& skillEntity,
                           const data::SkillLevelVariableVo& skillLevelVariableVo) {
    StrategyFor(skillEntity.SkillType().Value).Execute(ownerEntity, skillEntity, skillLevelVariableVo);
}

ISkillStrategy& SkillService::StrategyFor(ESkillType type) const {
    const auto slot = static_cast<std::size_t>(type);
    // The bound is tested before the slot is read; a null slot means no strategy was registered
    // for that type.
    if (slot >= strategies_.size() || !strategies_[slot])
        throw std::out_of_range(
            fmt::format("[SkillService] No skill strategy for {}", terrarch::core::EnumToString(type)));
    return *strategies_[slot];
}

}  // namespace Impls
}  // namespace terrarch::world::units
