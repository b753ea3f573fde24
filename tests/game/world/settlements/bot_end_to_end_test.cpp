// The settlement bot in the running game scene on seed 42: a few people found a settlement, technologies
// unlock its first buildings, and the bot plans, places and builds them with its workers; walls and piers
// are held to their era limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/world/settlements/scene_places.hpp"

namespace terrarch::world::settlements {
namespace {

using core::Vector2Short;
using data::EObjectType;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

struct BotInTheGame : ::testing::Test {
    BotInTheGame() {
        engine::app::Random::InitState(42);
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), prefs);
        loop.RunFrame();
    }
    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    Vector2Short Place(EObjectType type) { return test::FirstPlaceFromCentre(scene->Container(), type); }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder prefs;
    std::unique_ptr<app::testing::GameSceneFixture> scene;
};

/// Five people found a settlement near the middle of the map.
SettlementEntity& Found(BotInTheGame& t) {
    auto& game = t.Get<ecs::core::IGameUtils>();
    const Vector2Short at = t.Place(EObjectType::HumanMainHut);
    GameEntity& founder = game.CreateUnit(EObjectType::Human, {float(at.x), float(at.y)}, 0);
    SettlementEntity& town = t.Get<ISettlementService>().Create(founder.Uid().Value);
    founder.AddInSettlement(town.Uid().Value);
    for (int i = 1; i < 5; ++i)
        game.CreateUnit(EObjectType::Human, {float(at.x + i), float(at.y)}, 0).AddInSettlement(town.Uid().Value);
    return town;
}

TEST_F(BotInTheGame, PlacesAndBuildsOnlyWhatTechnologiesUnlocked) {
    const ecs::core::Uid uid = Found(*this).Uid().Value;
    auto town = [&]() -> SettlementEntity& { return *Get<ecs::core::ISettlementUtils>().GetEntityWithUid(uid); };
    for (int f = 0; f < 60; ++f)  // the first construction plans come on the 60th bot call
        loop.RunFrame();
    ASSERT_NE(Get<ISettlementBotContextsHolder>().Find(uid), nullptr);
    EXPECT_EQ(town().Buildings().Value, 0) << "nothing is unlocked yet";

    // what the unlock-building technologies hand the bots
    auto& unlocked = Get<IAvailableBuildingManager>();
    unlocked.AddAvailableBuilding(EObjectType::HumanMainHut, 0);
    unlocked.AddAvailableBuilding(EObjectType::HumanHut, 0);
    for (int f = 0; f < 2400; ++f)  // 80 s: before the founders, who have no wheat yet, starve
        loop.RunFrame();
    ASSERT_NE(Get<ecs::core::ISettlementUtils>().GetEntityWithUid(uid), nullptr);
    const GameEntities buildings = Get<ISettlementBuildingGroupCache>().GetBuildings(uid);
    EXPECT_GE(buildings.size(), 2u);
    EXPECT_EQ(town().Buildings().Value, static_cast<std::int32_t>(buildings.size()));
    int finished = 0;
    for (GameEntity* building : buildings) {
        const EObjectType type = building->ObjectType().Value;
        EXPECT_TRUE(type == EObjectType::HumanMainHut || type == EObjectType::HumanHut) << data::EnumToString(type);
        EXPECT_EQ(building->InSettlement().Uid, uid);
        if (!building->HasProgress() || building->Progress().Value == 0) ++finished;
    }
    EXPECT_GE(finished, 1) << "the workers build what they placed";
}

TEST_F(BotInTheGame, WallsAndPiersCountTheSettlementsOwnBuildingsAgainstTheEraLimit) {
    // walls and piers are in no building group: their limit counts the settlement's own buildings of the type
    const ecs::core::Uid uid = Found(*this).Uid().Value;
    // the era of Architecture3; Architecture2's is before it
    Get<persistence::ITechnologiesState>().SetEra(data::EEraType::Agricultural);
    auto& unlocked = Get<IAvailableBuildingManager>();
    unlocked.AddAvailableBuilding(EObjectType::WoodenWall, 0);  // what the two technologies hand the bots
    unlocked.AddAvailableBuilding(EObjectType::WoodenPier, 0);
    Get<IItemService>().AddItems(uid, data::ItemVo{data::EItemType::Wood, 30});  // the price of a few
    auto& buildings = Get<ISettlementBuildingService>();
    EXPECT_TRUE(buildings.CanBuild(uid, EObjectType::WoodenWall));
    EXPECT_TRUE(buildings.CanBuild(uid, EObjectType::WoodenPier));

    for (int f = 0; f < 30; ++f)  // the placement planner is due every 10th bot call
        loop.RunFrame();
    ISettlementBotContext* bot = Get<ISettlementBotContextsHolder>().Find(uid);
    ASSERT_NE(bot, nullptr);
    const auto planned = std::count_if(bot->WorkActions().begin(), bot->WorkActions().end(), [](const auto& work) {
        const auto* plan = dynamic_cast<const BuildingPlacementPlannedAction*>(&work->PlannedAction());
        return plan && plan->ObjectType == EObjectType::WoodenWall;
    });
    EXPECT_EQ(planned, 1) << "one wall at a time";
    const auto count = [&](EObjectType type) {
        GameEntities found;
        buildings.GetBuildings(uid, type, found);
        return static_cast<std::int32_t>(found.size());
    };
    for (int f = 0; f < 300 && count(EObjectType::WoodenWall) == 0; ++f)  // the worker walks to the place
        loop.RunFrame();
    EXPECT_GE(count(EObjectType::WoodenWall), 1) << "the bot placed a wall";

    // at the era's limit the type may not be planned any more
    auto& game = Get<ecs::core::IGameUtils>();
    std::int16_t x = 0;
    for (const EObjectType type : {EObjectType::WoodenWall, EObjectType::WoodenPier}) {
        SCOPED_TRACE(data::EnumToString(type));
        const std::int32_t limit = Get<data::IBuildingsAvailableByEraDatabase>().GetAvailableBuildingAmount(
            type, data::EEraType::Agricultural);
        ASSERT_GT(limit, count(type));
        while (count(type) < limit - 1)
            game.CreateBuilding(type, Vector2Short(x++, 0)).AddInSettlement(uid);
        EXPECT_TRUE(buildings.CanBuild(uid, type));
        game.CreateBuilding(type, Vector2Short(x++, 0)).AddInSettlement(uid);
        EXPECT_FALSE(buildings.CanBuild(uid, type));
    }
}

}  // namespace
}  // namespace terrarch::world::settlements
