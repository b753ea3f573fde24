// A settlement's production buildings, worked through the scripted bot: resources pile up in its store,
// and a unit of the required kind is upgraded into an archer of every level.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/scenario/scenario.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/building_races.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/settlements_building.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/economy/item_service.hpp"

namespace terrarch::scenarios::settlements {

using namespace harness;
using data::EItemType;
using data::EObjectType;
using TestUtils::GameEntity;

namespace {

/// One human, a warehouse and a production building of its settlement; the bot is told to work the
/// building, and the settlement's stock of the building's resource rises above zero, then again.
class AHumanProduceResourcesTest : public harness::AGameTest {
  protected:
    // The base substitution runs first, and the map and bot replacements are laid over it. The
    // three production scenarios below inherit this setup, so a change here reaches all of them.
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, data::ETileType::Plain);
        // The returned handle is kept because ProduceResource later queues its planned action
        // through this same processor.
        _planningSettlementBotProcessor = Mock::SettlementBot::Produce();
    }

    Routine CreateHuman() { co_yield CreateHumanOnMapCenter(); }

    // Places one building and joins it to the settlement of the level 0 human. It needs that human
    // to exist and to belong to a settlement already, so CreateHuman has to run before it.
    Routine CreateBuilding(EObjectType buildingType, std::int32_t buildingLevel, core::Vector2Short tile) {
        std::vector<GameEntity*> humans;
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, humans);
        const ecs::core::Uid settlement = humans.front()->InSettlement().Uid;
        GameEntity* building = TestUtils::PlaceBuilding(buildingType, tile, buildingLevel);
        // PlaceBuilding gives null when the building cannot stand on the tile. Throwing here ends
        // the scenario with a clear message instead of a null dereference on the next line.
        if (!building) throw std::runtime_error("[AHumanProduceResourcesTest] the building does not fit");
        building->AddInSettlement(settlement);
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
    }

    // Waits in two stages: first for the resource to appear in the settlement at all, then for it
    // to grow past the amount seen at that moment. The second stage shows that production goes on
    // after the first delivery. The type and level must match a building placed earlier, since it
    // is looked up again by both.
    Routine ProduceResource(EObjectType buildingType, std::int32_t buildingLevel, EItemType resource) {
        std::vector<GameEntity*> buildings;
        co_yield TestUtils::FindEntity(buildingType, buildingLevel, buildings);
        const ecs::core::Uid buildingUid = buildings.front()->Uid().Value;
        const ecs::core::Uid settlementUid = buildings.front()->InSettlement().Uid;
        auto& items = TestUtils::Get<world::settlements::IItemService>();
        // The starting amount goes to the log and takes no part in the checks below.
        engine::app::Log::Info("[HumanProduceWoodInSawmillTest] ---Before {} = {}", core::EnumToString(resource),
                               items.GetItemAmount(settlementUid, resource));
        // lowest() is the most negative finite float; min() would be the smallest positive one, a
        // very different value.
        _planningSettlementBotProcessor->Add(world::settlements::BuildingProduceResourcePlannedAction(
            buildingUid, std::numeric_limits<float>::lowest()));
        SetTimeScale(5);
        Routine first = TestUtils::HasSettlementResourcesByItemType(settlementUid, resource, 20);
        co_yield std::move(first);
        // Read after the first wait has ended and captured by value, so the bar stays fixed while
        // the stock changes. If the first wait ends with 2 in stock, the second needs 3 or more.
        const std::int32_t before = items.GetItemAmount(settlementUid, resource);
        const std::function<bool(std::int32_t)> grown = [before](std::int32_t amount) { return amount > before; };
        Routine second = TestUtils::HasSettlementResourcesByItemType(settlementUid, resource, grown, 20);
        co_yield std::move(second);
    }

    // The whole scenario in its required order. Saved data is cleared before the game starts, the
    // human comes before the buildings that look up its settlement, and the warehouse stands
    // before production is ordered. Both tiles lie inside the 16 by 16 map, whose side bounds any
    // new coordinate.
    Routine Produce(EObjectType buildingType, EItemType resource) {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield CreateHuman();
        co_yield CreateBuilding(EObjectType::HumanWarehouse, 0, {10, 10});
        co_yield CreateBuilding(buildingType, 0, {10, 3});
        co_yield ProduceResource(buildingType, 0, resource);
    }

    // Filled in SubstituteResources and used in ProduceResource, so it is null until the
    // substitution has run.
    std::shared_ptr<Mock::SettlementBot::PlanningSettlementBotProcessor> _planningSettlementBotProcessor;
};

class HumanProduceIronOreInMineTest final : public AHumanProduceResourcesTest {
  public:
    // The resource has to be one this building yields; with any other, the first wait in
    // ProduceResource would not be met.
    Routine Human_Produce_IronOre_In_Mine_Success() { co_yield Produce(EObjectType::HumanMine, EItemType::IronOre); }
};

class HumanProduceStoneInQuarryTest final : public AHumanProduceResourcesTest {
  public:
    Routine Human_Produce_Stone_In_Quarry_Success() {
        co_yield Produce(EObjectType::HumanQuarry, EItemType::StoneBlock);
    }
};

class HumanProduceWoodInSawmillTest final : public AHumanProduceResourcesTest {
  public:
    Routine Human_Produce_Wood_In_Sawmill_Success() {
        co_yield Produce(EObjectType::HumanSawmill, EItemType::WoodBoards);
    }
};

/// Every level of the archer, from every unit its price accepts, each in a fresh world with only that
/// unit, its own settlement and the building that produces the archer.
class HumanArcherProduceTest final : public harness::AGameTest {
  public:
    Routine HumanArcherProduce_FromWorker_Test() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        // The level count is taken from the settings, so a level added there is covered without a
        // change here. A null entry gives a count of zero and the loop does not run.
        const auto* archer = TestUtils::Get<data::IUnitSettingsDatabase>().Get(EObjectType::HumanArcher);
        const std::size_t levels = archer ? archer->levels.size() : 0;
        for (std::size_t level = 0; level < levels; ++level) {
            // Levels are zero-based indexes: with three of them the calls get 0, 1 and 2.
            co_yield CreateUnit(EObjectType::HumanArcher, static_cast<std::int32_t>(level));
            TestUtils::ClearContexts();
        }
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, data::ETileType::Plain);
        _planningSettlementBotProcessor = Mock::SettlementBot::Produce();
    }

  private:
    // Building and price are copied into locals before the loop, so they outlast the game restarts
    // inside it. Each required unit of the price gets a run of its own, which treats the entries
    // as alternatives, not as a list to be met together.
    Routine CreateUnit(EObjectType unitType, std::int32_t unitLevel) {
        const data::UnitProducingBuilding building =
            TestUtils::Get<data::IUnitProducingBuildingDatabase>().FindBuilding(unitType, unitLevel);
        const data::UnitLevelPrice price = TestUtils::Get<data::IUnitPricesDatabase>().GetPrice(unitType, unitLevel);
        for (const data::RequiredUnit& required : price.requiredUnits) {
            TestUtils::ClearPersistence();
            co_yield TestUtils::RunGame();
            TestUtils::SpawnUnit(required.unitType, {3, 3}, required.level);
            std::vector<GameEntity*> units;
            co_yield TestUtils::FindEntity(required.unitType, required.level, units);
            GameEntity& unit = *units.front();
            // The settlement is made from the unit, then its uid is set on the unit and later on
            // the producer. All three must share this uid, because the price is paid into that
            // settlement.
            const ecs::core::Uid settlementUid = TestUtils::CreateSettlement(unit).Uid().Value;
            unit.ReplaceInSettlement(settlementUid);
            // Stocks exactly the price of this level, so the upgrade does not depend on any
            // gathering.
            TestUtils::AddItems(settlementUid, price.price);
            GameEntity* producer = TestUtils::PlaceBuilding(building.BuildingType, {6, 6}, building.Level);
            if (!producer) throw std::runtime_error("[HumanArcherProduceTest] the producing building does not fit");
            producer->ReplaceInSettlement(settlementUid);
            _planningSettlementBotProcessor->Add(world::settlements::UnitUpgradePlannedAction(
                producer->Uid().Value, unit.Uid().Value, unitType, unitLevel, 0));
            // HasLevel is tested before Level() is read, as an entity may lack that component.
            // Matching the exact index keeps an archer of another level from passing.
            const std::function<bool(GameEntity&)> atLevel = [unitLevel](GameEntity& entity) {
                return entity.HasLevel() && entity.Level().Index == unitLevel;
            };
            Routine upgraded = TestUtils::HasGameEntityType(unitType, atLevel, 1, 20);
            co_yield std::move(upgraded);
            co_yield WaitForSeconds{0.5f};
            // The processor outlives the single run, so an action left in it would carry the uids
            // of this world into the next one.
            _planningSettlementBotProcessor->Clear();
        }
    }

    std::shared_ptr<Mock::SettlementBot::PlanningSettlementBotProcessor> _planningSettlementBotProcessor;
};

}  // namespace

// The macro takes the class and method by name, so renaming either means changing its registration
// too.
TERRARCH_SCENARIO("settlements", HumanProduceIronOreInMineTest, Human_Produce_IronOre_In_Mine_Success, 0);
TERRARCH_SCENARIO("settlements", HumanProduceStoneInQuarryTest, Human_Produce_Stone_In_Quarry_Success, 0);
TERRARCH_SCENARIO("settlements", HumanProduceWoodInSawmillTest, Human_Produce_Wood_In_Sawmill_Success, 0);
TERRARCH_SCENARIO("settlements", HumanArcherProduceTest, HumanArcherProduce_FromWorker_Test, 0);

}  // namespace terrarch::scenarios::settlements
