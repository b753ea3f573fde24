// Skills: the strategy of each skill type (which target, whether a cast is possible now, what a cast
// does, with the variables of the skill's level read afresh from their JSON text) and the skill service
// through which the AI and the cast system reach them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/object_type.hpp"
#include "game/data/record_fields.hpp"
#include "game/data/unit_enums.hpp"
#include "game/world/units/ai/skill_service.hpp"

namespace terrarch::data {
class IBrushDatabase;
class ISkillDatabase;
class IUnitSkillDatabase;
struct UnitSkillParameter;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
class ISkillUtils;
class ITimeProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
class IMapMath;
}

namespace terrarch::world::units {

class IActionLibrary;
class IAllowForMovingService;
class IHealthService;
class IUnitService;

using data::ESkillType;
using ecs::generated::GameEntity;
using ecs::generated::SkillEntity;

/// The variables of a healing level.
struct HealingSkillVariable {
    std::int32_t recoveryHealth = 0;  // health given to the target per cast
    TERRARCH_FIELDS(HealingSkillVariable, recoveryHealth)
};

/// The variables of a summoning level.
struct SummonSkeletonsSkillVariable {
    std::int32_t cooldown = 0;  // read by nothing: the level row's cooldown applies
    std::int32_t countPerCast = 0;
    std::int32_t limit = 0;  // a cast is possible only while the caster owns fewer Game entities
    TERRARCH_FIELDS(SummonSkeletonsSkillVariable, cooldown, countPerCast, limit)
};

/// What one skill type does.
class ISkillStrategy {
  public:
    virtual ~ISkillStrategy() = default;
    virtual ESkillType SkillType() const = 0;
    /// Looks for a target; may write the owner's Target.
    virtual bool FindTarget(GameEntity& ownerEntity) = 0;
    virtual bool IsSkillAvailable(GameEntity& ownerEntity, SkillEntity& skillEntity) = 0;
    virtual void Execute(GameEntity& ownerEntity, SkillEntity& skillEntity,
                         const data::SkillLevelVariableVo& skillLevelVariableVo) = 0;
};

/// A strategy whose level variables are a TSkillVariable record.
template <typename TSkillVariable>
class ASkillStrategy : public ISkillStrategy {
  public:
    explicit ASkillStrategy(const ecs::core::ITimeProvider& time) : time_(time) {}
    bool IsSkillAvailable(GameEntity&, SkillEntity&) override { return true; }
    /// Casts with the level's variables; the owner shows SkillUsing whether or not the skill was used, and
    /// only a used skill starts its cooldown (ending the level's cooldown seconds from now).
    void Execute(GameEntity& ownerEntity, SkillEntity& skillEntity,
                 const data::SkillLevelVariableVo& skillLevelVariableVo) final;

  protected:
    /// One cast; false when nothing was done (no target, no place).
    virtual bool UseSkill(GameEntity& ownerEntity, SkillEntity& skillEntity, const TSkillVariable& variable) = 0;
    /// Parsed on every call: the texts are small and casts rare. Empty text reads as all zeros; malformed
    /// text throws data::DataError.
    static TSkillVariable DeserializeVariable(std::string_view variables);

  private:
    const ecs::core::ITimeProvider& time_;
};

/// Mends the healer itself when wounded, else the first wounded member of its settlement that it sees.
class HealSkillStrategy final : public ASkillStrategy<HealingSkillVariable> {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IHealthService&>;
    using Contracts = engine::di::Contracts<ISkillStrategy>;
    HealSkillStrategy(const ecs::core::ITimeProvider& time, IHealthService& health)
        : ASkillStrategy(time), health_(health) {}
    ESkillType SkillType() const override { return ESkillType::Healing; }
    bool FindTarget(GameEntity& ownerEntity) override;

  protected:
    bool UseSkill(GameEntity& ownerEntity, SkillEntity& skillEntity, const HealingSkillVariable& variable) override;

  private:
    IHealthService& health_;
};

/// Raises skeletons on the tiles of a small circle around the caster; they follow and guard it.
class SummonSkeletonsSkillStrategy final : public ASkillStrategy<SummonSkeletonsSkillVariable>,
                                           public engine::di::IDisposable {
  public:
    static constexpr std::string_view kBrushName = "circle";
    static constexpr std::int32_t kBrushSize = 1;
    static constexpr std::array<data::EObjectType, 3> kUnitTypes{
        data::EObjectType::Skeleton, data::EObjectType::SkeletonArcher, data::EObjectType::SkeletonWarrior};

    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, data::IBrushDatabase&, map::IMapMath&,
                                      const ecs::core::IRandomProvider&, IAllowForMovingService&, IUnitService&,
                                      ecs::core::IGameUtils&, engine::di::Lazy<IActionLibrary>,
                                      const data::IUnitSkillDatabase&, const data::ISkillDatabase&>;
    using Contracts = engine::di::Contracts<ISkillStrategy, engine::di::IDisposable>;
    SummonSkeletonsSkillStrategy(const ecs::core::ITimeProvider& time, data::IBrushDatabase& brushes,
                                 map::IMapMath& mapMath, const ecs::core::IRandomProvider& random,
                                 IAllowForMovingService& allowForMoving, IUnitService& unitService,
                                 ecs::core::IGameUtils& gameUtils, engine::di::Lazy<IActionLibrary> actionLibrary,
                                 const data::IUnitSkillDatabase& unitSkills, const data::ISkillDatabase& skills);

    ESkillType SkillType() const override { return ESkillType::SummonSkeletons; }
    /// Always true; the target stays as it is.
    bool FindTarget(GameEntity&) override { return true; }
    /// The caster owns fewer Game entities (of any kind) than its level's limit.
    bool IsSkillAvailable(GameEntity& ownerEntity, SkillEntity& skillEntity) override;
    /// Cancels the brain changes of raised units that are still waiting for their frame.
    void Dispose() override { subscriptions_.Dispose(); }

  protected:
    bool UseSkill(GameEntity& ownerEntity, SkillEntity& skillEntity,
                  const SummonSkeletonsSkillVariable& variable) override;

  private:
    /// The new unit follows its caster; from the next frame it wanders around and guards it instead of
    /// grazing.
    void OnSpawn(GameEntity& unit, ecs::core::Uid caster);
    void SwapWorks(ecs::core::Uid unit);

    data::IBrushDatabase& brushes_;
    map::IMapMath& mapMath_;
    const ecs::core::IRandomProvider& random_;
    IAllowForMovingService& allowForMoving_;
    IUnitService& unitService_;
    ecs::core::IGameUtils& gameUtils_;
    engine::di::Lazy<IActionLibrary> actionLibrary_;
    const data::IUnitSkillDatabase& unitSkills_;
    const data::ISkillDatabase& skills_;
    engine::rx::CompositeDisposable subscriptions_;
};

/// The level parameter of the unit's skill of that type: the first of the unit-skill row of the unit's
/// type and level, or skill type 0 at level index 0 when the row lists none. A level index outside the
/// row throws std::out_of_range.
data::UnitSkillParameter FindSkillParameter(const data::IUnitSkillDatabase& unitSkills, const GameEntity& unit,
                                            ESkillType skillType);

namespace Impls {

class SkillService final : public ISkillService {
  public:
    using Inject = engine::di::Inject<ecs::core::ISkillUtils&, std::vector<ISkillStrategy*>>;
    using Contracts = engine::di::Contracts<ISkillService>;
    /// A later strategy of a type replaces an earlier one.
    SkillService(ecs::core::ISkillUtils& skillUtils, std::vector<ISkillStrategy*> strategies);

    SkillEntity* GetSkillByOwner(ecs::core::Uid owner) override;
    bool FindTarget(GameEntity& ownerEntity) override;
    bool IsSkillAvailable(GameEntity& ownerEntity) override;
    void Execute(GameEntity& ownerEntity, SkillEntity& skillEntity,
                 const data::SkillLevelVariableVo& skillLevelVariableVo) override;

  private:
    /// Throws std::out_of_range "[SkillService] No skill strategy for {type}" for a type none serves.
    ISkillStrategy& StrategyFor(ESkillType type) const;

    ecs::core::ISkillUtils& skillUtils_;
    std::array<ISkillStrategy*, terrarch::core::kEnumCount<ESkillType>> strategies_{};
};

}  // namespace Impls
}  // namespace terrarch::world::units
