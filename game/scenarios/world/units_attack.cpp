// A freshly spawned attacker finds and kills a victim that stands still, and the attackers hostile to
// people also pull down the people's hut.
#include <functional>
#include <optional>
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

namespace terrarch::scenarios::units {

using namespace harness;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using TestUtils::GameEntity;

// Source joins three static case lists, and Test plays each case: it places a victim, stops its
// brain, spawns the attacker and waits until no such victim is left. Where a case names a
// building, the hut has to disappear as well.
class UnitAttackEnemyTest final : public AUnitTest {
  public:
    // One attacker and victim pair. ToString joins the enum names, so HumanArcher against Skeleton
    // reads "HumanArcher_Attack_Skeleton".
    struct UnitAttackEnemyData {
        EObjectType AttackerType;
        EObjectType EnemyType;
        // Leave this empty or use HumanHut: Test builds a HumanHut for any value, then waits for
        // the type given here to be gone. It is read only when the victim is Human.
        std::optional<EObjectType> BuildingType;
        std::function<Routine(const UnitAttackEnemyData&)> AfterTest;

        std::string ToString() const { return units::Name(AttackerType) + "_Attack_" + units::Name(EnemyType); }
        Routine OnAfterTest() const {
            // Calling an empty std::function throws, hence the test. Without a hook the routine
            // ends at once, so Test can yield it unconditionally.
            if (AfterTest) co_yield AfterTest(*this);
        }
    };

    /// Built anew on every read: the human attackers, the golems, the undead.
    static std::vector<UnitAttackEnemyData> Source() {
        std::vector<UnitAttackEnemyData> source;
        // The list holds pointers so that the groups are not copied just to be walked. Their order
        // gives the case order: 6 human attackers, 8 golems and 4 undead make 18.
        for (const auto* group : {&HumanSources(), &GolemSources(), &UndeadSources()})
            source.insert(source.end(), group->begin(), group->end());
        return source;
    }

    // The case is taken by value so that it lives in the coroutine frame; OnAfterTest reads it
    // through its own object after many suspensions.
    Routine Test(UnitAttackEnemyData data) {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::SkipFrames(1);
        // A person is placed with the tool, as a player would do it, while any other victim is
        // spawned directly at the centre.
        if (data.EnemyType == EObjectType::Human) {
            co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
            co_yield TestUtils::ClickOnToolView(EToolType::Human);
            co_yield TestUtils::UseTool(core::Vector2Short{5, 7});
            if (data.BuildingType)
                co_yield TestUtils::CreateBuilding(*planningProcessor, *buildingsAvailableByEraDatabase,
                                                   EObjectType::HumanHut, 0, 1);
            // The victim's brain is stopped only after the hut is up, but before the attacker
            // exists, so the attacker meets a victim that no longer acts.
            co_yield TestUtils::SetBrainStopped(EObjectType::Human, true);
        } else {
            const auto center = TestUtils::MapCenter();
            TestUtils::SpawnUnit(data.EnemyType, {float(center.x), float(center.y)}, 0);
            co_yield TestUtils::SetBrainStopped(data.EnemyType, true);
        }
        units::SetTimeScale(1);
        // The attacker comes last. The wait below is for a count of zero, which would also hold if
        // no victim had been placed yet.
        TestUtils::SpawnUnit(data.AttackerType, {1, 1}, 0);

        const EObjectType enemy = data.EnemyType;
        // the victims that still exist count, dead or not: a kill is a victim gone from the world
        co_yield TestUtils::AssertEntityMatch<GameEntity>(
            fmt::format("{} kill {}.", units::Name(data.AttackerType), units::Name(enemy)))
            .SetTimeout(15)
            .SetEntityFilter([enemy](GameEntity& entity) { return units::IsUnitOf(entity, enemy); })
            .SetCount(0)
            .Build();
        // The same two conditions decided above whether a hut was built. This wait starts only
        // once the victim is gone, so a case may take up to 15 and then 20.
        if (data.BuildingType && enemy == EObjectType::Human) {
            const EObjectType building = *data.BuildingType;
            co_yield TestUtils::AssertEntityMatch<GameEntity>(
                fmt::format("{} kill {}.", units::Name(data.AttackerType), units::Name(building)))
                .SetTimeout(20)
                .SetEntityFilter([building](GameEntity& entity) {
                    return entity.IsBuilding() && entity.HasObjectType() && entity.ObjectType().Value == building;
                })
                .SetCount(0)
                .Build();
        }
        co_yield data.OnAfterTest();
    }

  protected:
    // The base runs first so that its fakes are in place before the map is set. The side has to be
    // a power of two and greater than 7, because Test places the person at (5, 7).
    void SubstituteResources() override {
        AUnitTest::SubstituteResources();
        Mock::MapWithSize(8, ETileType::Plain);
    }

  private:
    // Fills the aggregate in field order and leaves AfterTest empty, so none of the listed cases
    // has a hook.
    static UnitAttackEnemyData Case(EObjectType attacker, EObjectType victim, std::optional<EObjectType> building) {
        return {attacker, victim, building, {}};
    }
    // The list is a function-local static: it is built on the first call and lives until the
    // program ends, which keeps the addresses taken in Source valid. These cases name no building,
    // since their victim is a Skeleton.
    static const std::vector<UnitAttackEnemyData>& HumanSources() {
        static const std::vector<UnitAttackEnemyData> source{
            Case(EObjectType::HumanArcher, EObjectType::Skeleton, std::nullopt),
            Case(EObjectType::HumanWizard, EObjectType::Skeleton, std::nullopt),
            Case(EObjectType::HumanHeroArcher, EObjectType::Skeleton, std::nullopt),
            Case(EObjectType::HumanHeroHeavyWarrior, EObjectType::Skeleton, std::nullopt),
            Case(EObjectType::HumanHeroWarrior, EObjectType::Skeleton, std::nullopt),
            Case(EObjectType::HumanHeroWizard, EObjectType::Skeleton, std::nullopt),
        };
        return source;
    }
    // Each case here also demands the hut's fall, so the attacker has to go on to the building
    // after the person is dead.
    static const std::vector<UnitAttackEnemyData>& GolemSources() {
        static const std::vector<UnitAttackEnemyData> source{
            Case(EObjectType::GolemAcid, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::GolemEarth, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::GolemLava, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::GolemSand, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::GolemSnow, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::GolemStone, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::GolemWater, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::Ent, EObjectType::Human, EObjectType::HumanHut),
        };
        return source;
    }
    static const std::vector<UnitAttackEnemyData>& UndeadSources() {
        static const std::vector<UnitAttackEnemyData> source{
            Case(EObjectType::SkeletonWarrior, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::SkeletonArcher, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::Skeleton, EObjectType::Human, EObjectType::HumanHut),
            Case(EObjectType::Necromancer, EObjectType::Human, EObjectType::HumanHut),
        };
        return source;
    }
};

TERRARCH_SCENARIO_CASES("units", UnitAttackEnemyTest, Test, 0, Source);

}  // namespace terrarch::scenarios::units
