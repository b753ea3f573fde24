// The settlement bot in the running game scene on seed 42: a few people found a settlement, technologies
// unlock its first buildings, and the bot plans, places and builds them with its workers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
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

}  // namespace
}  // namespace terrarch::world::settlements
