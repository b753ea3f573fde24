// Plants in the running game scene on seed 42: every request of world generation became a plant or was
// refused by its tile, and each plant was configured and shown in the update that made it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/generation/map_generation_systems.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EObjectType;
using ecs::generated::GameEntity;

// Holds the kind and tile of one call. The animation and tool flags are left out because the test
// below compares neither.
struct Request {
    EObjectType type;
    core::Vector2Short position;
};

/// Seen by the generation passes only: records each request and hands it on to the scene's service.
class RecordingPlantRequests final : public IPlantService {
  public:
    explicit RecordingPlantRequests(engine::di::Container& container) : _container(container) {}
    void TrySpreadPlant(EObjectType type, core::Vector2Short at, bool animate, bool isTool) override {
        // Recorded before it is handed on, so the list also holds requests the service goes on to
        // refuse, in the order they were made. The test replays that order to work out which
        // request won a tile.
        requests.push_back({type, at});
        Real().TrySpreadPlant(type, at, animate, isTool);
    }
    GameEntity* PlacePlant(EObjectType type, core::Vector2Short at) override { return Real().PlacePlant(type, at); }
    // Answered from the entity's own flags, without resolving the scene's service.
    bool IsMature(const GameEntity& entity) const override { return entity.IsPlant() && !entity.IsGrowing(); }
    // A strategy run this way goes straight to the scene's service, so this call adds nothing to
    // the recorded requests.
    bool ExecuteStrategy(ISpreadStrategy& strategy, core::Vector2Short at, bool isTool) override {
        return Real().ExecuteStrategy(strategy, at, isTool);
    }
    std::vector<Request> requests;

  private:
    // Resolved on each call because the recorder is built while bindings are still being set up.
    // The recorder's own binding applies only to injection into plant generation systems, so this
    // direct lookup reaches the scene's service. Without that condition the call would come back
    // here and recurse.
    IPlantService& Real() { return _container.Resolve<IPlantService>(); }
    engine::di::Container& _container;
};

TEST(PlantsScene, GenerationRequestsBecomeConfiguredPlantsWithViewsInTheFirstFrame) {
    // Seeded before the scene is built, so that the draws made while it is set up and run start
    // from a fixed state.
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    app::testing::TempDataFolder prefs;
    RecordingPlantRequests* recorder = nullptr;
    app::testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), prefs, [&recorder](engine::di::Container& c) {
        auto owned = std::make_unique<RecordingPlantRequests>(c);
        // The raw pointer is taken before the move hands ownership to the binding. It is read
        // further down, while the scene still holds its container.
        recorder = owned.get();
        c.Bind<IPlantService>()
            .FromInstance(std::move(owned))
            .AsCached()
            .WhenInjectedIntoDerivedFrom<map::APlantGenerationSystem>();
    });
    loop.RunFrame();
    ASSERT_NE(recorder, nullptr);
    // Guards against an empty pass: with no requests the loop below would check nothing and both
    // counts would be 0.
    ASSERT_GT(recorder->requests.size(), 100u);

    auto& c = scene.Container();
    auto& game = c.Resolve<ecs::core::IGameUtils>();
    auto& holder = c.Resolve<map::IMapEntityHolder>();
    auto& placement = c.Resolve<map::IPlacementService>();
    std::map<EObjectType, int> placed;
    std::size_t made = 0;
    std::map<std::pair<int, int>, bool> seen;  // tiles an earlier request took
    for (const Request& r : recorder->requests) {
        const map::MapEntity tile = holder.GetEntity(r.position);
        const bool taken = seen.count({r.position.x, r.position.y}) > 0;
        // Only an accepted request marks its tile. If a tree and then a bush ask for the same
        // plain tile, the tree counts and the bush is skipped, so `made` grows by 1. A request
        // refused for its tile type leaves the tile open to a later one.
        if (!taken && placement.IsTileSuitable(r.type, tile.TileType())) {
            ASSERT_TRUE(tile.HasPlacedOnTile()) << "a suitable free tile got no plant";
            GameEntity* plant = game.GetEntityWithUid(tile.PlacedOnTile());
            ASSERT_NE(plant, nullptr);
            EXPECT_EQ(plant->ObjectType().Value, r.type);
            seen[{r.position.x, r.position.y}] = true;
            ++placed[r.type];
            ++made;
        }
    }
    auto plants = game.PlantGroup();
    // The loop showed that every accepted request has its plant. Equal counts add the reverse,
    // that no plant exists beyond those requests.
    EXPECT_EQ(plants->size(), made);
    for (GameEntity* plant : plants.List()) {
        ASSERT_TRUE(plant->HasHealth());
        EXPECT_GT(plant->Health().Value, 0);
        ASSERT_TRUE(plant->HasLevel());
        EXPECT_EQ(plant->Level().Index, 0);
        ASSERT_TRUE(plant->HasSprite());
        EXPECT_NE(plant->Sprite().Value, nullptr);
        ASSERT_TRUE(plant->HasLink());
        EXPECT_TRUE(plant->IsGrowing());
    }
    // forests, plains and sands each grew their kinds
    EXPECT_GT(placed[EObjectType::Tree], 0);
    // A kind that was never counted reads as 0, because operator[] inserts it, so one of the two
    // kinds is enough here.
    EXPECT_GT(placed[EObjectType::Bush] + placed[EObjectType::Straw], 0);
    EXPECT_GT(placed[EObjectType::Palm] + placed[EObjectType::Cactus], 0);
    loop.RunFrame();  // a second frame places nothing twice
    EXPECT_EQ(game.PlantGroup()->size(), made);
}

}  // namespace
}  // namespace terrarch::world::settlements
