// A world record applied to the running game scene, as a load applies it: the saved garden beds a
// settlement keeps are only those that cannot index off the map, and spawns queued before the load are
// forgotten.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/settlement_state.hpp"
#include "game/persistence/world/state_access.hpp"
#include "game/persistence/world/state_pools.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::persistence {
namespace {

using world::settlements::GardenBedArea;

/// The seed-42 game scene, its world captured into a record and loaded back as a slot load does.
class WorldApply : public ::testing::Test {
  protected:
    WorldApply() {
        engine::app::Random::InitState(42);
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), folder);
        loop.RunFrame();
    }
    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    GameState* Capture() {
        GameState* state = Get<IGameStatePool>().Spawn();
        Get<IAccess<GameState>>().WriteState(*state);
        return state;
    }
    /// The world is reset and the record applied; the record goes back to its pool.
    void Load(GameState* state) {
        Get<ecs::core::IBootstrap>().Reset();
        ecs::core::UidGenerator::Clear();
        Get<IAccess<GameState>>().ReadState(*state);
        Get<IGameStatePool>().Despawn(state);
    }
    int Humans() {
        int count = 0;
        auto units = Get<ecs::core::IGameUtils>().UnitsOnMapGroup();
        for (const ecs::generated::GameEntity* unit : units.List())
            count += unit->ObjectType().Value == data::EObjectType::Human ? 1 : 0;
        return count;
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder folder;
    std::unique_ptr<app::testing::GameSceneFixture> scene;
};

TEST_F(WorldApply, SavedGardenBedsOfTheWrongSizeOrOffTheMapAreDroppedAndABadIndexRestarts) {
    auto& founder = Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Human, {10.0f, 10.0f}, 0);
    const ecs::core::Uid town = Get<world::settlements::ISettlementService>().Create(founder.Uid().Value).Uid().Value;
    founder.AddInSettlement(town);
    loop.RunFrame();

    GameState* state = Capture();
    ASSERT_EQ(state->Settlements.size(), 1u);
    const core::RectPoints map = Get<world::map::IMap>().RectPoints();
    const auto right = static_cast<std::int16_t>(map.x + map.width);
    const auto bed = [](core::RectPoints zone, std::int32_t index) {
        auto area = std::make_shared<GardenBedArea>(zone);
        area->CurrentIndex = index;
        return area;
    };
    const auto kept = bed({4, 4, 3, 5}, 7);
    state->Settlements[0]->GardenBed = {
        kept,
        bed({10, 4, 3, 5}, 99),                                           // an index past the zone
        bed({20, 4, 5, 3}, 0),                                            // turned on its side
        bed({static_cast<std::int16_t>(right - 2), 4, 3, 5}, 0),          // over the right edge
        bed({4, static_cast<std::int16_t>(map.y - 1), 3, 5}, 0),          // over the bottom edge
        bed({static_cast<std::int16_t>(right - 3), 4, 3, 5}, -1),         // at the edge, a negative index
    };
    std::vector<std::string> errors;
    {
        auto sink = engine::app::Log::AddSink([&errors](engine::app::LogLevel level, std::string_view line) {
            if (level == engine::app::LogLevel::Error) errors.emplace_back(line);
        });
        Load(state);
    }

    const auto* settlement = Get<ecs::core::ISettlementUtils>().GetEntityWithUid(town);
    ASSERT_NE(settlement, nullptr);
    const auto& beds = *settlement->GardenBed().Value;
    ASSERT_EQ(beds.size(), 3u);
    EXPECT_EQ(beds[0], kept);
    EXPECT_EQ(beds[0]->CurrentIndex, 7);
    EXPECT_EQ(beds[1]->Zone, core::RectPoints(10, 4, 3, 5));
    EXPECT_EQ(beds[1]->CurrentIndex, 0);
    EXPECT_EQ(beds[2]->Zone.x, right - 3);
    EXPECT_EQ(beds[2]->CurrentIndex, 0);
    EXPECT_EQ(errors.size(), 3u) << "one per bed dropped";
    loop.RunFrame();  // the loaded world runs
}

TEST_F(WorldApply, SpawnsQueuedInTheWorldLeftBehindNeverReachTheLoadedOne) {
    GameState* state = Capture();
    const int humans = Humans();
    int called = 0;
    Get<world::units::IUnitService>().Spawn(data::EObjectType::Human, {10.0f, 10.0f}, 0,
                                            [&called](ecs::generated::GameEntity&) { ++called; });
    Load(state);
    for (int f = 0; f < 3; ++f)
        loop.RunFrame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Humans(), humans) << "the loaded world has the people it was saved with";
}

}  // namespace
}  // namespace terrarch::persistence
