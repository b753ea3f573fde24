// Skills: a priest heals a wounded person of its own settlement, a necromancer summons an undead follower.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/world/units_base.hpp"
#include "game/world/units/combat/health_service.hpp"

namespace terrarch::scenarios::units {

using namespace harness;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;

namespace {

// Two scenarios let a unit with a skill act on its own and wait for the result. The healing one
// places a human, spawns a healer into the same settlement, takes half the human's health away and
// waits until it is full again. The summoning one spawns a chief alone and waits for one unit of
// another kind. Chiefs and healers are spawned directly at this point instead of through a tool,
// and each scenario takes its types from a table of cases.
engine::scene::Vector2 MapCenterPoint() {
    const core::Vector2Short center = TestUtils::MapCenter();
    return {static_cast<float>(center.x), static_cast<float>(center.y)};
}

}  // namespace

// The healer and its patient must share a settlement before the wound is dealt. The scenario
// therefore sets the membership by hand and does not wait for the healer to join.
class HealerHealHumanTest final : public AUnitTest {
  public:
    struct UnitHealTargetData {
        EObjectType Healer;
        EObjectType Target;
        std::string ToString() const { return units::Name(Healer) + "_heal_" + units::Name(Target); }
    };

    // Must return a reference to one lasting vector: Source calls it twice, once for begin() and
    // once for end(), and two separate copies would give iterators of different vectors.
    static const std::vector<UnitHealTargetData>& HumanSource() {
        static const std::vector<UnitHealTargetData> source{{EObjectType::HumanPriest, EObjectType::Human}};
        return source;
    }
    /// Built anew on every read.
    static std::vector<UnitHealTargetData> Source() {
        std::vector<UnitHealTargetData> source;
        source.insert(source.end(), HumanSource().begin(), HumanSource().end());
        return source;
    }

    static constexpr std::int32_t MapSize = 4;
    static constexpr ETileType TileMap = ETileType::Plain;

    Routine Test(UnitHealTargetData data) {
        co_yield TestUtils::RunGame();
        co_yield units::UseUnitToolOnMapCenter(EToolType::Human);
        std::vector<GameEntity*> found;
        co_yield TestUtils::FindEntity(data.Target, 0, found);
        GameEntity* target = found.front();
        // Copied out now, because the healer spawned later is given this same settlement.
        const ecs::core::Uid settlement = target->InSettlement().Uid;
        co_yield TestUtils::SkipFrames(1);

        TestUtils::SpawnUnit(data.Healer, MapCenterPoint(), 0);
        // Lets a frame pass between the spawn and the search for the spawned unit.
        co_yield TestUtils::SkipFrames(1);
        // Emptied before reuse, so that front() below is the healer and not the human found
        // earlier.
        found.clear();
        co_yield TestUtils::FindEntity(data.Healer, 0, found);
        // Done before the wound, so the healer already belongs to the settlement when there is
        // something to heal.
        found.front()->ReplaceInSettlement(settlement);

        // half the health off, the fraction dropped: health 7 loses 3
        const auto wound = static_cast<std::int32_t>(-0.5f * static_cast<float>(target->Health().Value));
        // A negative amount takes health away. The cast drops the fraction towards zero: health 10
        // gives -5, and health 1 would give 0, which is no wound at all.
        TestUtils::Get<terrarch::world::units::IHealthService>().Add(*target, wound);
        co_yield WaitForSeconds{2};

        // A local copy of the type alone, so the filter need not capture the whole case.
        const EObjectType targetType = data.Target;
        co_yield TestUtils::AssertEntityMatch<GameEntity>(
            fmt::format("{} healed {}.", units::Name(data.Healer), units::Name(targetType)))
            .SetTimeout(15)
            .SetEntityFilter([targetType](GameEntity& entity) { return units::IsUnitOf(entity, targetType); })
            .SetEntityMatch([](GameEntity& entity) {
                // Healed means back at the exact maximum; a partial recovery keeps the assertion
                // waiting until its 15 s are up.
                return entity.HasHealth() && entity.HasMaxHealth() && entity.Health().Value == entity.MaxHealth().Value;
            })
            .SetCount(1)
            .Build();
    }

  protected:
    void SubstituteResources() override {
        AUnitTest::SubstituteResources();
        Mock::MapWithSize(MapSize, TileMap);
    }
};

TERRARCH_SCENARIO_CASES("units", HealerHealHumanTest, Test, 0, Source);

// The chief is the only unit the scenario places itself, so a unit of any other type has to have
// come from what happened afterwards.
class ChiefSummonUnitsTest final : public AUnitOnMapTest<8, ETileType::Plain> {
  public:
    struct ChiefSummonUnitsData {
        EObjectType ChiefType;
        EObjectType UnitType;  // named by the condition only
        std::string ToString() const { return units::Name(ChiefType) + "_summon_" + units::Name(UnitType); }
    };

    // Returned by reference to a static for the same reason as HumanSource: Source takes its two
    // iterators from two calls.
    static const std::vector<ChiefSummonUnitsData>& Sources() {
        static const std::vector<ChiefSummonUnitsData> source{{EObjectType::Necromancer, EObjectType::Skeleton}};
        return source;
    }
    /// Built anew on every read.
    static std::vector<ChiefSummonUnitsData> Source() {
        std::vector<ChiefSummonUnitsData> source;
        source.insert(source.end(), Sources().begin(), Sources().end());
        return source;
    }

    Routine Test(ChiefSummonUnitsData data) {
        co_yield TestUtils::RunGame();
        TestUtils::SpawnUnit(data.ChiefType, MapCenterPoint(), 0);
        co_yield WaitForSeconds{2};
        const EObjectType chief = data.ChiefType;
        co_yield TestUtils::AssertEntityMatch<GameEntity>(
            fmt::format("{} summon {}.", units::Name(chief), units::Name(data.UnitType)))
            .SetTimeout(15)
            .SetEntityFilter([chief](GameEntity& entity) {
                // Everything but the chief's own type is counted, so the chief cannot satisfy the
                // condition by itself. IsUnit keeps out other objects, and HasObjectType guards
                // the read that follows.
                return entity.IsUnit() && entity.HasObjectType() && entity.ObjectType().Value != chief;
            })
            .SetCount(1)
            .Build();
    }
};

TERRARCH_SCENARIO_CASES("units", ChiefSummonUnitsTest, Test, 0, Source);

}  // namespace terrarch::scenarios::units
