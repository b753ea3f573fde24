// Settlement workers place and finish buildings of every kind and level the game offers.
#include "game/scenarios/world/settlements_building.hpp"

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/scenario/scenario.hpp"
#include "game/core/enum_traits.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/technology_tables.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/data_assets.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/stage.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/units/ai/tree_actions.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::scenarios::settlements {

using namespace harness;
using data::EObjectType;
using TestUtils::GameEntity;
using TestUtils::SettlementEntity;

// Drives a settlement's bot through placing and then constructing one building at a time, and
// checks that exactly one complete building of the type results. A human is put on the map first,
// because CreateBuilding waits for a settlement to exist. The scenarios loop over a type's levels
// or an era's building types and restart the game between rounds. They share two objects set up by
// SubstituteResources: the planner that receives the bot's actions and the fake database that sets
// how many buildings of a type are available.
bool IsProgressComplete(GameEntity& entity) {
    // Progress reads 0 when the work is done, and an entity with no progress at all counts as done
    // too; a building still at 3 does not.
    return !entity.HasProgress() || entity.Progress().Value == 0;
}

// Wraps the library's action in a decorator carrying the largest finite float and hands it to the
// unit's brain by reference. The caller receives ownership, so discarding the result destroys the
// very object the brain was given. An action missing from the library throws before the brain is
// touched.
std::unique_ptr<world::units::ActionDecorator> AddPreferredWork(GameEntity& unit, data::EActionType action) {
    auto* found = TestUtils::Get<world::units::IActionLibrary>().Get(action);
    if (!found) throw std::runtime_error(fmt::format("[Settlements] No {} action", core::EnumToString(action)));
    auto work = std::make_unique<world::units::ActionDecorator>(*found, std::numeric_limits<float>::max());
    unit.Brain().Value->AddWork(*work);
    return work;
}

// Both the planner and the availability fake are kept as members as well as substituted, since
// CreateBuilding changes them while the game is running. An override must call this one first, or
// CreateBuilding has neither.
void ABuildingTest::SubstituteResources() {
    AGameTest::SubstituteResources();
    Mock::MapWithSize(32, data::ETileType::Plain);
    Mock::TechnologyState::Apply();
    PlanningProcessor = Mock::SettlementBot::Produce();
    _buildingsAvailableByEraDatabase = std::make_shared<Mock::BuildingsAvailableByEraDatabase>();
    core::ResourceSubstitute::AddSubstitute<data::IBuildingsAvailableByEraDatabase>(
        _buildingsAvailableByEraDatabase);
}

// The first settlement with a uid (10 s).
Routine FindAnySettlement(SettlementEntity*& settlement) {
    // The predicate and the routine below are named locals rather than temporaries inside the
    // co_yield. The result is written through the caller's reference, so that pointer must outlive
    // the wait.
    const std::function<bool(SettlementEntity&)> anySettlement = [](SettlementEntity& s) { return s.HasUid(); };
    Routine found = TestUtils::FindSettlementEntity(
        anySettlement, [&settlement](const std::vector<SettlementEntity*>& all) { settlement = all.front(); });
    co_yield std::move(found);
}

Routine ABuildingTest::CreateHuman() {
    co_yield CreateHumanOnMapCenter();
}

Routine CreateHumanOnMapCenter() {
    co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
    co_yield TestUtils::ClickOnToolView(data::EToolType::Human);
    co_yield TestUtils::UseTool(TestUtils::MapCenter());
}

// Works in two phases, placement and then construction, each with a single planned action in the
// planner. It needs a running game in which a settlement exists or is about to appear, so call
// CreateHuman first. It can be called repeatedly in one world, because it leaves the planner empty
// and the time scale at 1.
Routine ABuildingTest::CreateBuilding(EObjectType buildingType, std::int32_t buildingLevel) {
    _buildingsAvailableByEraDatabase->SetAvailable(buildingType, 1);
    const std::vector<data::ItemVo> price =
        TestUtils::Get<data::IBuildingUpgradeDatabase>().GetItems(buildingType, buildingLevel);
    SettlementEntity* settlement = nullptr;
    co_yield FindAnySettlement(settlement);

    // The settlement receives the items listed for this type and level before any action is
    // planned, so the building does not depend on workers gathering them.
    TestUtils::AddItems(settlement->Uid().Value, price);
    PlanningProcessor->AddSingle(world::settlements::BuildingPlacementPlannedAction(buildingType, buildingLevel, 0));
    SetTimeScale(5);
    std::vector<GameEntity*> placed;
    co_yield TestUtils::FindEntity(buildingType, buildingLevel, placed);
    // The construction action targets one particular building, so its uid can be read only after
    // the placed entity has been found.
    const ecs::core::Uid buildingUid = placed.front()->Uid().Value;

    // Removes the placement action, so that construction is the only thing left to plan.
    PlanningProcessor->Clear();
    PlanningProcessor->AddSingle(world::settlements::BuildingConstructionPlannedAction(buildingUid, 0));
    const std::function<bool(GameEntity&)> complete = IsProgressComplete;
    Routine built = TestUtils::HasGameEntityType(buildingType, complete, 1, 10);
    co_yield std::move(built);

    PlanningProcessor->Clear();
    SetTimeScale(1);
    co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
}

namespace {

/// How a per-type scenario starts the world of its next level.
enum class ERestart { KeepContexts, ClearContexts };

/// One building type at each of its levels, each level in a fresh world with one human.
class ABuildingLevelsTest : public ABuildingTest {
  protected:
    // Runs one world per level: with three levels the game starts three times, once before the
    // loop and twice inside it. A type with no levels starts the game once and builds nothing.
    Routine BuildEveryLevel(EObjectType buildingType, ERestart restart) {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        const auto levels = TestUtils::Get<data::IBuildingParametersDatabase>().Get(buildingType).levels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            co_yield CreateHuman();
            co_yield CreateBuilding(buildingType, levels[i].level);
            // No restart follows the last level, so its world is the one left when the scenario
            // ends.
            if (i + 1 == levels.size()) break;
            // Saved state has to go before RunGame, or the next world could load the previous
            // level's human and building.
            TestUtils::ClearPersistence();
            if (restart == ERestart::ClearContexts) TestUtils::ClearContexts();
            co_yield TestUtils::RunGame();
        }
    }
};

class HumanArcherTowerBuildingTest final : public ABuildingLevelsTest {
  public:
    Routine Human_Produce_ArcherTower_Success() {
        co_yield BuildEveryLevel(EObjectType::HumanArcherTower, ERestart::KeepContexts);
    }
};

/// With huts limited to one, each level places its hut and exactly one complete hut stands afterwards.
class HumanHutBuildingLimitTest final : public ABuildingLevelsTest {
  public:
    Routine Human_Produce_Limit_Amount_Hut_Success() {
        co_yield BuildEveryLevel(EObjectType::HumanHut, ERestart::ClearContexts);
    }
};

class HumanMineBuildingTest final : public ABuildingLevelsTest {
  public:
    Routine Human_Produce_Mine_Success() { co_yield BuildEveryLevel(EObjectType::HumanMine, ERestart::ClearContexts); }
};

class HumanQuarryBuildingTest final : public ABuildingLevelsTest {
  public:
    Routine Human_Produce_Quarry_Success() {
        co_yield BuildEveryLevel(EObjectType::HumanQuarry, ERestart::KeepContexts);
    }
};

class HumanSawmillBuildingTest final : public ABuildingLevelsTest {
  public:
    Routine Human_Produce_Sawmill_Success() {
        co_yield BuildEveryLevel(EObjectType::HumanSawmill, ERestart::ClearContexts);
    }
};

constexpr const char* kBuildingsAvailableByEraPath = "Settings/Game/Objects/Building/BuildingsAvailableByEraDatabase";

/// Every building each era offers, at the level the technologies up to that era unlock, one era per world.
class CreateAllBuildingsByEraTest final : public ABuildingTest {
  public:
    Routine Create_All_Buildings_By_Era_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        const std::vector<data::EEraType> eras = TestUtils::Get<data::ITechnologyTreeDatabase>().EraToLearn();
        const auto& technologies = TestUtils::Get<data::ITechnologyDatabase>();
        for (std::size_t e = 0; e < eras.size(); ++e) {
            const data::EEraType era = eras[e];
            // Reads the loaded asset, whose field name differs by one letter from the base class's
            // fake, _buildingsAvailableByEraDatabase. The asset decides which types to try; the
            // fake is what CreateBuilding opens up for each of them.
            const std::vector<EObjectType> types = _buildingAvailableByEraDatabase->GetAvailableBuildingsByEra(era);
            // An era that offers nothing gets no human, yet still passes through the restart
            // below.
            if (!types.empty()) {
                co_yield CreateHuman();
                std::vector<GameEntity*> humans;
                co_yield TestUtils::FindEntity(EObjectType::Human, 4, humans);
                GameEntity* human = humans.front();
                // A single human serves the era's whole list, so its health is raised to last
                // through every building. The maximum goes up first, so the new health never
                // exceeds it.
                human->ReplaceMaxHealth(10000);
                human->ReplaceHealth(10000);
                for (const EObjectType type : types) {
                    if (NeedsWater(type)) {
                        engine::app::Log::Info("[CreateAllBuildingsByEraTest] {} skipped: the plain map has no water",
                                               core::EnumToString(type));
                        continue;
                    }
                    // The level follows from the era, so the same type may be built at a higher
                    // level in a later world.
                    co_yield CreateBuilding(type, technologies.GetBuildingLevelByEra(type, era));
                }
            }
            if (e + 1 == eras.size()) break;
            TestUtils::ClearPersistence();
            TestUtils::ClearContexts();
            co_yield TestUtils::RunGame();
        }
    }

  protected:
    void SubstituteResources() override {
        ABuildingTest::SubstituteResources();
        FindBuildingsAvailableByEraDatabase();
    }

  private:
    /// A shipyard stands only beside three shore cells in a row, and a type that no plain tile suits (the
    /// pier) only on water: neither has a place on this map.
    static bool NeedsWater(EObjectType type) {
        // A shipyard is decided by its type alone, before the placement service is asked. Any
        // other type needs water exactly when plain is unsuitable for it: a type that plain suits
        // gives false and is built.
        return type == EObjectType::Shipyard ||
               !TestUtils::Get<world::map::IPlacementService>().IsTileSuitable(type, data::ETileType::Plain);
    }

    void FindBuildingsAvailableByEraDatabase() {
        _buildingAvailableByEraDatabase =
            LoadDataAsset<data::Impls::BuildingsAvailableByEraDatabase>(kBuildingsAvailableByEraPath);
        // A missing asset stops the scenario during setup, before the era loop would dereference a
        // null pointer.
        if (!_buildingAvailableByEraDatabase)
            throw std::runtime_error(fmt::format("[{}] can't find database of type {}.", "CreateAllBuildingsByEraTest",
                                                 "terrarch::data::Impls::BuildingsAvailableByEraDatabase"));
    }

    std::unique_ptr<data::Impls::BuildingsAvailableByEraDatabase> _buildingAvailableByEraDatabase;
};

}  // namespace

TERRARCH_SCENARIO("settlements", HumanHutBuildingLimitTest, Human_Produce_Limit_Amount_Hut_Success, 0);
TERRARCH_SCENARIO("settlements", HumanArcherTowerBuildingTest, Human_Produce_ArcherTower_Success, 0);
TERRARCH_SCENARIO("settlements", HumanMineBuildingTest, Human_Produce_Mine_Success, 0);
TERRARCH_SCENARIO("settlements", HumanQuarryBuildingTest, Human_Produce_Quarry_Success, 0);
TERRARCH_SCENARIO("settlements", HumanSawmillBuildingTest, Human_Produce_Sawmill_Success, 0);
TERRARCH_SCENARIO("settlements", CreateAllBuildingsByEraTest, Create_All_Buildings_By_Era_Success, 1000000);

}  // namespace terrarch::scenarios::settlements
