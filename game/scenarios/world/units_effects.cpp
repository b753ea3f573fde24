// The tools that put a status effect on creatures or take health away and give it back: healing after the
// plague, madness among three pigs, and the opposite pairs (acceleration and deceleration, blessing and
// cursing) that replace each other's effect, change the unit and keep it through a save.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/world/units_base.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::scenarios::units {

using namespace harness;
using data::EEffectType;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using TestUtils::GameEntity;

namespace {

// Each scenario plays the way a person would: it starts a game, opens a tool tab, picks a tool and
// taps a tile, then waits until entity checks hold. Healing first wounds a pig with another tool
// and then expects full health, while madness works on three pigs standing on one tile. The four
// opposite-pair classes share a single routine in their base and supply just the two tools, the
// two effects and a test of the unit's figures. Effects are asked of the effect service by unit
// uid, and figures are read from the entity. The tap on this tile relies on the units still being
// there.
constexpr core::Vector2Short kCenter{4, 4};

// Looks the service up on each call instead of caching it. Callers keep the address for one
// assertion at most, so the check after LoadWorld asks for the service again.
terrarch::world::units::IEffectService& Effects() {
    return TestUtils::Get<terrarch::world::units::IEffectService>();
}

// The two Has checks come first so that neither value is read from an entity lacking the
// component. The comparison is exact: 10 of 10 passes, 9 of 10 does not.
bool HasFullHealth(GameEntity& entity) {
    return entity.HasHealth() && entity.HasMaxHealth() && entity.Health().Value == entity.MaxHealth().Value;
}

}  // namespace

/// Every effect-tool class plays on an 8 x 8 bare plain with no tool locked.
class AEffectToolTest : public AToolGameTest {
  protected:
    // The base runs first, so that nothing it sets up can replace the map chosen here.
    void SubstituteResources() override {
        AToolGameTest::SubstituteResources();
        Mock::MapWithSize(8, ETileType::GroundPlain);
    }
};

// Runs in two halves, wound and then heal, each closed by its own assertion. Exactly one pig is
// placed, which is why both assertions count one unit and GetUnitPosition may take the first pig
// it meets.
class HealingToolTest final : public AEffectToolTest {
  public:
    Routine HealingTool_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        co_yield TestUtils::UseTool(kCenter);
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Plague);
        // a pig that walked off is followed
        for (int i = 0; i < 5; ++i)
            co_yield TestUtils::UseTool(GetUnitPosition());
        // Proves the wound before the cure. Without this step an untouched pig would already be at
        // full health, and the last assertion would pass with no healing done.
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Damage")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsUnit(); })
            .SetEntityMatch([](GameEntity& entity) {
                return entity.HasHealth() && entity.HasMaxHealth() && entity.Health().Value < entity.MaxHealth().Value;
            })
            .SetCount(1)
            .Build();
        // The Destroy tab is the open one by now, so the Unit tab has to come back before the
        // Healing tool can be clicked.
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Healing);
        // The tile is read again here, because the wait above can last up to 10 s and the pig may
        // have moved in that time.
        co_yield TestUtils::UseTool(GetUnitPosition());
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Healing")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsUnit(); })
            .SetEntityMatch(HasFullHealth)
            .SetCount(1)
            .Build();
    }

    /// The tile of the first pig of the world.
    static core::Vector2Short GetUnitPosition() {
        // Scans the live entity list on every call and keeps no pointer between taps. The type is
        // checked before the position, so MapPosition is read from pigs only.
        for (GameEntity* entity : ecs::core::Contexts::SharedInstance().Game().Entities())
            if (entity->HasObjectType() && entity->ObjectType().Value == EObjectType::Pig)
                return entity->MapPosition().Value;
        // Reached when no pig is left in the world, for instance if it died before the next tap.
        // The scenario then fails with this message instead of tapping a meaningless tile.
        throw std::runtime_error("[HealingToolTest] No pig");
    }
};

TERRARCH_SCENARIO("units", HealingToolTest, HealingTool_Test, 0);

// Three pigs go on one tile and a single use of the tool there has to reach all of them. The end
// of the scenario is then decided by how many units still live.
class MadnessToolTest final : public AEffectToolTest {
  public:
    Routine MadnessTool_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        for (int i = 0; i < 3; ++i)
            co_yield TestUtils::UseTool(kCenter);
        co_yield TestUtils::ClickOnToolView(EToolType::Madness);
        co_yield TestUtils::UseTool(kCenter);
        // Held as a pointer so that the matcher can capture it by value.
        auto* effects = &Effects();
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Was madness applied")
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsUnit(); })
            .SetEntityMatch([effects](GameEntity& entity) {
                // The service finds a unit by its uid, so an entity without one is turned down
                // before the question is asked.
                return entity.HasUid() && effects->HasEffect(entity.Uid().Value, EEffectType::Madness);
            })
            .SetCount(3)
            .Build();
        // no limit of its own: the runner's ends it
        co_yield engine::scenario::WaitUntil{[] {
            // Counted from zero on every poll, so the figure follows the deaths: 3, then 2, then
            // 1.
            int living = 0;
            // Dead units can still be in the entity list, hence the IsDead test beside IsUnit.
            for (GameEntity* entity : ecs::core::Contexts::SharedInstance().Game().Entities())
                if (entity->IsUnit() && !entity->IsDead()) ++living;
            // Exactly one has to be left. A count of 0 does not end the wait either, so a world
            // where all have died is no pass.
            return living == 1;
        }};
    }
};

TERRARCH_SCENARIO("units", MadnessToolTest, MadnessTool_Test, 0);

/// One tool of an opposite pair used after the other: its effect replaces the other's, shows in the
/// unit's parameters and survives a save.
class AOppositeToolTest : public AEffectToolTest {
  public:
    // The order matters: the opposite tool goes first so that the current one has something to
    // replace. For AcceleratingToolTest that means Decelerating, then Accelerating, then a check
    // that the first is gone and the second is present.
    Routine EffectTool_Test() {
        // Has to precede RunGame, so that the game does not go on from a world saved by an earlier
        // scenario.
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        co_yield TestUtils::UseTool(kCenter);
        co_yield TestUtils::ClickOnToolView(OppositeTool());
        co_yield TestUtils::UseTool(kCenter);
        // Both tools of a pair are on the Unit tab opened above, so no tab click is needed between
        // them.
        co_yield TestUtils::ClickOnToolView(CurrentTool());
        co_yield TestUtils::UseTool(kCenter);
        co_yield WaitUntilOppositeEffectDisappears(
            fmt::format("{} effect disappear check", core::EnumToString(OppositeEffect())), 1);
        // Confirms the state before saving, so that a failure after loading can be told apart from
        // an effect that was never there.
        co_yield WaitUntilCurrentEffect(fmt::format("{} effect preload check", core::EnumToString(CurrentEffect())), 1);
        co_yield TestUtils::SaveWorld();
        co_yield TestUtils::LoadWorld();
        // Repeats the same check on the loaded world. It searches the entities afresh and uses no
        // pointer from before the load, and the count of 1 also demands that the pig came back
        // exactly once.
        co_yield WaitUntilCurrentEffect(fmt::format("{} postload check", core::EnumToString(CurrentEffect())), 1);
    }

  protected:
    // These hooks are all that a pair class supplies. Tool and effect must belong together, since
    // the routine taps the tool and then asks the service for the effect.
    virtual EToolType CurrentTool() const = 0;
    virtual EEffectType CurrentEffect() const = 0;
    virtual EToolType OppositeTool() const = 0;
    virtual EEffectType OppositeEffect() const = 0;
    // Compares the unit with the settings of its type and level, not with a value remembered from
    // before the effect, so the same test works after a load.
    virtual bool DoesUnitParametersAffectedByCurrentEffect(GameEntity& unit) const = 0;

    // The message is taken by value because a routine is suspended between frames: the text then
    // lives in its own frame and can be moved on to the assertion.
    Routine WaitUntilOppositeEffectDisappears(std::string errorMessage, std::int32_t unitCount) {
        auto* effects = &Effects();
        const EEffectType opposite = OppositeEffect();
        co_yield TestUtils::AssertEntityMatch<GameEntity>(std::move(errorMessage))
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsUnit(); })
            .SetEntityMatch([effects, opposite](GameEntity& entity) {
                return !effects->HasEffect(entity.Uid().Value, opposite);
            })
            .SetCount(unitCount)
            .Build();
    }

    // Effect and figures are tested together on the same unit, so an effect that is recorded but
    // leaves the figures untouched does not pass for the speed pair. The matcher captures this to
    // reach the virtual check, so the test object must outlive the wait.
    Routine WaitUntilCurrentEffect(std::string errorMessage, std::int32_t unitCount) {
        auto* effects = &Effects();
        const EEffectType current = CurrentEffect();
        co_yield TestUtils::AssertEntityMatch<GameEntity>(std::move(errorMessage))
            .SetTimeout(10)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsUnit(); })
            .SetEntityMatch([this, effects, current](GameEntity& entity) {
                return effects->HasEffect(entity.Uid().Value, current) &&
                       DoesUnitParametersAffectedByCurrentEffect(entity);
            })
            .SetCount(unitCount)
            .Build();
    }

    // The speed from the settings is the yardstick for both speed classes. If it is 2,
    // acceleration needs more than 2 and deceleration less, and a unit at exactly 2 passes
    // neither.
    static float LevelSpeed(GameEntity& unit) {
        return TestUtils::Get<data::IUnitSettingsDatabase>()
            .GetParameters(unit.ObjectType().Value, unit.Level().Index)
            .speed;
    }
    // Returns the settings by value, so callers compare two fields of one copy after a single
    // lookup.
    static data::CombatLevelSettings Combat(GameEntity& unit) {
        return TestUtils::Get<data::ICombatDatabase>().Get(unit.ObjectType().Value, unit.Level().Index);
    }
};

class AcceleratingToolTest final : public AOppositeToolTest {
  protected:
    EToolType CurrentTool() const override { return EToolType::Accelerating; }
    EEffectType CurrentEffect() const override { return EEffectType::Accelerating; }
    EToolType OppositeTool() const override { return EToolType::Decelerating; }
    EEffectType OppositeEffect() const override { return EEffectType::Decelerating; }
    bool DoesUnitParametersAffectedByCurrentEffect(GameEntity& unit) const override {
        return unit.Speed().Value > LevelSpeed(unit);
    }
};

class DeceleratingToolTest final : public AOppositeToolTest {
  protected:
    EToolType CurrentTool() const override { return EToolType::Decelerating; }
    EEffectType CurrentEffect() const override { return EEffectType::Decelerating; }
    EToolType OppositeTool() const override { return EToolType::Accelerating; }
    EEffectType OppositeEffect() const override { return EEffectType::Accelerating; }
    bool DoesUnitParametersAffectedByCurrentEffect(GameEntity& unit) const override {
        return unit.Speed().Value < LevelSpeed(unit);
    }
};

class BlessingToolTest final : public AOppositeToolTest {
  protected:
    EToolType CurrentTool() const override { return EToolType::Blessing; }
    EEffectType CurrentEffect() const override { return EEffectType::Blessing; }
    EToolType OppositeTool() const override { return EToolType::Cursing; }
    EEffectType OppositeEffect() const override { return EEffectType::Cursing; }
    bool DoesUnitParametersAffectedByCurrentEffect(GameEntity& unit) const override {
        const data::CombatLevelSettings combat = Combat(unit);
        // Both figures must hold at once. With settings of 10 damage and 100 health, a unit at 12
        // and 90 fails although its damage rose. Maximum health is compared, so current wounds do
        // not matter.
        return unit.Damage().Value >= combat.damage && unit.MaxHealth().Value >= combat.health;
    }
};

class CursingToolTest final : public AOppositeToolTest {
  protected:
    EToolType CurrentTool() const override { return EToolType::Cursing; }
    EEffectType CurrentEffect() const override { return EEffectType::Cursing; }
    EToolType OppositeTool() const override { return EToolType::Blessing; }
    EEffectType OppositeEffect() const override { return EEffectType::Blessing; }
    bool DoesUnitParametersAffectedByCurrentEffect(GameEntity& unit) const override {
        const data::CombatLevelSettings combat = Combat(unit);
        // The mirror of the blessing test, again on both figures: against settings of 10 and 100,
        // a unit at 8 and 110 fails.
        return unit.Damage().Value <= combat.damage && unit.MaxHealth().Value <= combat.health;
    }
};

// One routine is registered under four classes, and the virtual hooks choose the pair. Each pair
// is thus played in both orders.
TERRARCH_SCENARIO("units", AcceleratingToolTest, EffectTool_Test, 0);
TERRARCH_SCENARIO("units", DeceleratingToolTest, EffectTool_Test, 0);
TERRARCH_SCENARIO("units", BlessingToolTest, EffectTool_Test, 0);
TERRARCH_SCENARIO("units", CursingToolTest, EffectTool_Test, 0);

}  // namespace terrarch::scenarios::units
