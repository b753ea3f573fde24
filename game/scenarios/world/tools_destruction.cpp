// The tools that take single objects away: the axe fells trees, the demolition tool pulls buildings down,
// the death tool kills people and the zombie virus turns a person into a zombie. Each scenario makes the
// objects with the player's own tools first, counts them, then strikes.
#include "engine/scenario/scenario.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/tools_common.hpp"

namespace terrarch::scenarios::tools {

using namespace harness;
using data::EObjectType;
using data::EToolCategory;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using engine::scenario::WaitForSecondsRealtime;
using TestUtils::GameEntity;

namespace {

// Scans all entities of the shared game context and counts those the rule accepts at this moment.
// The parameter is a plain function pointer, so a lambda passed here cannot capture anything.
int CountGame(bool (*rule)(GameEntity&)) {
    int count = 0;
    for (GameEntity* entity : ecs::core::Contexts::SharedInstance().Game().Entities())
        if (rule(*entity)) ++count;
    return count;
}

}  // namespace

class AxeToolTest final : public AUniformToolTest<8, ETileType::Forest> {
  public:
    // Trees are planted first to give the axe something to fell, and success is measured as a drop
    // from the count taken in between.
    Routine Axe_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::PlantSeeds);
        co_yield TestUtils::Click(TestUtils::MapCenter());
        // The planted trees need time to appear; counting at once could give a number that is too
        // low to compare with.
        co_yield WaitForSeconds{2};
        // Destroyed trees are left out here and in the final match, so both counts follow the same
        // rule. With 6 trees before, 5 or fewer must remain. With none before, the condition could
        // not hold, since no count is below zero.
        const int beforeTreeCount =
            CountGame([](GameEntity& entity) { return entity.IsTree() && !entity.IsDestroyed(); });
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Axe);
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        co_yield WaitForSeconds{5};
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Tree destroyed")
            .SetTimeout(5)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsTree(); })
            .SetEntityMatch([](GameEntity& entity) { return !entity.IsDestroyed(); })
            .SetCountCondition([beforeTreeCount](int count) { return count < beforeTreeCount; })
            .Build();
    }
};

TERRARCH_SCENARIO("tools", AxeToolTest, Axe_Test, 0);

class DemolitionToolTest final : public AGameTest {
  public:
    // Polled by the wait loop in Demolition_Test; a building already marked destroyed does not
    // count as standing.
    static int GetBuildingCount() {
        return CountGame([](GameEntity& entity) { return entity.IsBuilding() && !entity.IsDestroyed(); });
    }

    // No building is placed by the scenario: it creates a person and waits until a building turns
    // up. The demolition tool and its brush are chosen before the wait, so the strike can follow
    // as soon as one stands.
    Routine Demolition_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        co_yield engine::scenario::NextFrame{};
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Demolition);
        co_yield TestUtils::SelectBrush("rect", 3);
        TestUtils::SetTimeScale(5);
        // Real-time waits ignore the time scale, so at scale 5 each poll lets about five game
        // seconds pass.
        co_yield WaitForSecondsRealtime{1};
        // no limit of its own: the scenario's ends it
        while (GetBuildingCount() < 1)
            co_yield WaitForSecondsRealtime{1};
        // Normal speed returns before the strike, so the timeout that follows is not run against a
        // sped-up game.
        TestUtils::SetTimeScale(1);
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        // The condition is a count below 1, so every building has to be gone; if two stood at the
        // strike, felling one would not be enough.
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Building destroyed")
            .SetTimeout(5)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsBuilding(); })
            .SetEntityMatch([](GameEntity& entity) { return !entity.IsDestroyed(); })
            .SetCountCondition([](int count) { return count < 1; })
            .Build();
    }

  protected:
    // The map is set after the base substitution, and the technology state is replaced as well,
    // which the uniform-world base class does not do. That is why this class derives from
    // AGameTest directly.
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(32, ETileType::Forest);
        Mock::TechnologyState::Apply();
    }
};

TERRARCH_SCENARIO("tools", DemolitionToolTest, Demolition_Test, 120000);

class DeathToolTest final : public AUniformToolTest<32, ETileType::Plain> {
  public:
    Routine Death_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        // Five taps with a pause after each, so that every tap is handled before the next one
        // comes.
        for (int taps = 0; taps < 5; ++taps) {
            co_yield TestUtils::Click(TestUtils::CenterScreen());
            co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        }
        // Taken before the strike and captured by value below. It counts units without asking
        // whether they are dead, so it is an upper bound for the living ones.
        const int unitsCount = CountGame([](GameEntity& entity) { return entity.IsUnit(); });
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Death);
        co_yield TestUtils::Click(TestUtils::CenterScreen());
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Units death")
            .SetTimeout(2)
            .SetEntityFilter([](GameEntity& entity) { return entity.IsUnit(); })
            .SetCustomMatch([unitsCount](const std::vector<GameEntity*>& units) {
                // The custom match sees the whole filtered list, so the living are counted by
                // hand. It works whether a dead unit stays as an entity or is removed: from 5
                // units, 4 or fewer alive passes either way.
                int alive = 0;
                for (GameEntity* unit : units)
                    if (!unit->IsDead()) ++alive;
                return alive < unitsCount;
            })
            .Build();
    }
};

TERRARCH_SCENARIO("tools", DeathToolTest, Death_Test, 0);

class ZombieVirusToolTest final : public AUniformToolTest<16, ETileType::Plain> {
  public:
    // Saved data is cleared so that no earlier unit is in the world. Both tools are used on the
    // same tile, which is what brings the virus to the person just created.
    Routine ZombieVirus_Test() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // No tab is clicked in between, because this tool is picked from the Unit tab that is
        // already open.
        co_yield TestUtils::ClickOnToolView(EToolType::ZombieVirus);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Has zombie")
            .SetTimeout(1)
            .SetEntityFilter([](GameEntity& entity) {
                // The component check comes before ObjectType() is read, since && stops at the
                // first false part.
                return entity.IsUnit() && entity.HasObjectType() && entity.ObjectType().Value == EObjectType::Zombie;
            })
            .SetEntityMatch([](GameEntity& entity) { return !entity.IsDead(); })
            .SetCount(1)
            .Build();
    }
};

TERRARCH_SCENARIO("tools", ZombieVirusToolTest, ZombieVirus_Test, 0);

}  // namespace terrarch::scenarios::tools
