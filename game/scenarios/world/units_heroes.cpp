// The band of legendary heroes joins the settlement beside it, and still does after a save and a restart.
#include <optional>
#include <stdexcept>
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
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;
using TestUtils::SettlementEntity;

// Two scenarios place the band of heroes and look at settlement membership afterwards. The first
// puts a human and a hut on the map, adds the band, and compares each hero's settlement with the
// human's. The second places the band alone, saves, runs the game again and only then adds a
// human, expecting one settlement with more than one inhabitant. Both go through the real tools,
// and both depend on order: the first needs the human in place before the band, the second needs
// the save before the second start.
class LegendaryHeroesJoinToSettlementTest final : public AUnitOnMapTest<8, ETileType::Plain> {
  public:
    Routine LegendaryHeroes_JoinToSettlement_Success() {
        co_yield TestUtils::RunGame();
        co_yield units::UseUnitToolOnMapCenter(EToolType::Human);
        co_yield TestUtils::CreateBuilding(*planningProcessor, *buildingsAvailableByEraDatabase, EObjectType::HumanHut,
                                           0, 1);
        co_yield TestUtils::ClickOnToolView(EToolType::LegendaryHeroes);
        co_yield TestUtils::UseTool(core::Vector2Short{4, 4});
        // Gives the band time to join. The memberships below are read once with no retry, so a
        // hero that joined later than this would count as outside.
        co_yield WaitForSeconds{2};

        // The human stands at index 0 because its settlement is the one the others are measured
        // against. A new hero type belongs after it.
        const std::vector<EObjectType> order{EObjectType::Human,         EObjectType::HumanHeroArcher,
                                             EObjectType::HumanHeroWizard, EObjectType::HumanHeroPriest,
                                             EObjectType::HumanHeroWarrior, EObjectType::HumanHeroHeavyWarrior};
        // Runs parallel to order: entry i is the settlement of order[i], and an empty entry means
        // a unit in none.
        std::vector<std::optional<ecs::core::Uid>> settlements;
        for (const EObjectType type : order) {
            // Declared inside the loop so that every type starts with an empty list and front()
            // cannot be a unit of the previous type.
            std::vector<GameEntity*> found;
            co_yield TestUtils::FindEntity(type, 0, found);
            GameEntity& first = *found.front();
            // InSettlement is read only when the component is there; otherwise the absence itself
            // is recorded and takes part in the comparison.
            settlements.push_back(first.HasInSettlement() ? std::optional(first.InSettlement().Uid) : std::nullopt);
        }
        // Starts at 1, since entry 0 is the reference. The first mismatch ends the scenario: if
        // only the priest at index 3 differed, the message would name the priest and both
        // settlements.
        for (std::size_t i = 1; i < order.size(); ++i)
            if (settlements[i] != settlements[0])
                throw std::runtime_error(fmt::format("Expected: {} in the settlement of the Human ({}), but was: {}",
                                                     units::Name(order[i]), settlements[0] ? settlements[0]->ToString() : "none",
                                                     settlements[i] ? settlements[i]->ToString() : "none"));
    }
};

TERRARCH_SCENARIO("units", LegendaryHeroesJoinToSettlementTest, LegendaryHeroes_JoinToSettlement_Success, 0);

// Here the band exists before any human does, and it goes through a save and a second start before
// the human arrives.
class LegendaryHeroesDoesNotUnitGroupExceptionTest final : public AUnitTest {
  public:
    Routine LegendaryHeroesDoesNotUnitGroupTest() {
        co_yield TestUtils::RunGame();
        const core::Vector2Short center = TestUtils::MapCenter();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::LegendaryHeroes);
        co_yield TestUtils::Click(center);
        co_yield TestUtils::SaveWorld();
        // the Classic world goes on from the save, its band rebuilt from the records
        co_yield TestUtils::RunGame();
        co_yield TestUtils::SkipFrames(1);
        co_yield units::UseUnitToolOnMapCenter(EToolType::Human);
        // There is no separate match, so the filter alone decides what is counted. Heroes have
        // object types of their own and do not disturb the count of one Human.
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Has human unit")
            .SetTimeout(5)
            .SetEntityFilter([](GameEntity& entity) {
                return entity.HasObjectType() && entity.ObjectType().Value == EObjectType::Human &&
                       entity.HasInSettlement();
            })
            .SetCount(1)
            .Build();
        co_yield TestUtils::AssertEntityMatch<SettlementEntity>("Find settlement")
            .SetTimeout(5)
            .SetEntityFilter([](SettlementEntity& settlement) {
                // More than 1 means that the new human does not live there alone: a population of
                // 1 fails, 2 passes. Has checks guard both components before the value is read.
                return settlement.HasUid() && settlement.HasPopulation() && settlement.Population().Value > 1;
            })
            .SetCount(1)
            .Build();
    }

  protected:
    // Sets the map itself because this class derives from AUnitTest, unlike the scenario above,
    // which gets its map from template arguments.
    void SubstituteResources() override {
        AUnitTest::SubstituteResources();
        // the map's side must be a power of two
        Mock::MapWithSize(8, ETileType::Plain);
    }
};

TERRARCH_SCENARIO("units", LegendaryHeroesDoesNotUnitGroupExceptionTest, LegendaryHeroesDoesNotUnitGroupTest, 100000);

}  // namespace terrarch::scenarios::units
