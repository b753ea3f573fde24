// Plant placing and spreading: the density test by spread kind, placing on a tile, the spread attempts on
// random tiles and the plant commands with their animation, sound and tool events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/audio_engine.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/plants.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/settlements/objects/plant_service_impl.hpp"
#include "game/world/settlements/objects/plant_systems.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using core::Vector2Short;
using data::EObjectType;
using data::ESpreadType;

/// One spread row for every kind: plantingsArea 2, density 3.
class FixedSpread final : public data::IPlantsSpreadDatabase {
  public:
    // Get returns this row whatever kind is asked for, so all strategies share the same density
    // and wait. The 5 is the lower end of the wait, which is why a kind initialised at time 10 is
    // due at 15 in the cooldown test.
    data::PlantSpreadVo row{ESpreadType::Bush, 5, 9, 2, 3};
    const data::PlantSpreadVo& Get(ESpreadType) const override { return row; }
};

class RecordingAudio final : public core::IWorldAudioEngine {
  public:
    // Name and position are pushed together, so the same index in both lists means the same sound.
    void Play(const std::string& name, engine::scene::Vector3 at) override {
        played.push_back(name);
        positions.push_back(at);
    }
    std::vector<std::string> played;
    std::vector<engine::scene::Vector3> positions;
};

class CountingStrategy final : public ISpreadStrategy {
  public:
    float Interruption() override { return 1; }
    // Records the tile instead of planting, so a test sees exactly which tiles the service let
    // through and with which tool flag.
    void TryPlant(const map::MapEntity& tile, bool isTool) override {
        tiles.push_back(tile.TilePosition());
        tools.push_back(isTool);
    }
    std::vector<Vector2Short> tiles;
    std::vector<bool> tools;
};

struct FixedMapSettings final : data::IMapSettings {
    // Both sides have to agree with the fixture's Side, since the spread system draws tiles within
    // these bounds and the fixture supplies the tiles. The cooldown test compares a recorded bound
    // with Side.
    data::MapSetting setting{8, 8};
    const data::MapSetting& MapSetting() const override { return setting; }
};

class PlantsTest : public SettlementsFixture {
  protected:
    // Every test starts with the whole map plain, so a refusal comes from what the test itself
    // changed on a tile.
    PlantsTest() {
        for (std::int32_t y = 0; y < Side; ++y)
            for (std::int32_t x = 0; x < Side; ++x) Tile(x, y).ReplaceTileType(data::ETileType::Plain);
    }
    // The audio engine keeps its world in static state, and one test points it at a recorder local
    // to its body. Resetting it here keeps that pointer from reaching the next test.
    ~PlantsTest() override { core::AudioEngine::SetWorld(nullptr); }

    /// A plant of the Bush spread kind at `at`, as configuration leaves it.
    GameEntity& BushAt(core::Vector2 at) {
        // Created directly, not through the service, so no tile becomes occupied. The map position
        // stays (0, 0). The density test measures the world position set next, which is how a case
        // can place a bush at 6.01. The spread flag puts the plant in the group that is counted.
        GameEntity& plant = GameUtils().CreatePlant(EObjectType::Bush, Vector2Short(0, 0));
        plant.ReplacePosition(at);
        plant.IsBushSpread(true);
        return plant;
    }
    // Returns copies, so the result can still be read after the buffer is cleared.
    std::vector<ecs::core::PlacePlant> Queued() {
        auto holder = Get<ecs::core::ICommandsBuffer>().GetCommands<ecs::core::PlacePlant>();
        auto array = holder.Array();
        return {array.begin(), array.end()};
    }

    // Members are built in declaration order, and the service is given both the spread row and the
    // groups, so these two must stay above it.
    FixedSpread spread;
    Impls::PlantGroupsService groups{contexts.Game()};
    Impls::PlantService service{GameUtils(),
                                Get<map::IPlacementService>(),
                                Holder(),
                                Get<data::IPlantsParametersDatabase>(),
                                groups,
                                Get<map::IPlacedOnTileService>(),
                                Get<ecs::core::ICommandsBuffer>(),
                                spread};
};

// TrySpreadPlant places nothing itself. A request that passes the density test becomes a
// PlacePlant command in the buffer, so the buffer is what each case inspects.
TEST_F(PlantsTest, TheDensityTestCountsTheKindWithinThePlantingsAreaInclusive) {
    struct Case {
        const char* name;
        std::vector<core::Vector2> others;
        bool appended;
    };
    // All distances are from (4, 4) with radius 2 and density 3. In the first case (4, 6) lies
    // exactly 2 away and counts, giving 3 plants, so the request is dropped. In the third, (6.01,
    // 4) lies 2.01 away and does not count, so 2 remain and the command is queued.
    const std::vector<Case> cases = {
        {"three in range, one exactly at the radius", {{4, 4}, {5, 4}, {4, 6}}, false},
        {"two in range", {{4, 4}, {5, 5}}, true},
        {"a third just past the radius", {{4, 4}, {5, 5}, {6.01f, 4}}, true},
        {"none", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameEntity*> made;
        for (const core::Vector2 at : c.others) made.push_back(&BushAt(at));
        service.TrySpreadPlant(EObjectType::Bush, Vector2Short(4, 4), false, false);
        const auto queued = Queued();
        EXPECT_EQ(queued.size(), c.appended ? 1u : 0u);
        if (c.appended && !queued.empty()) {
            EXPECT_EQ(queued[0].PlantType, EObjectType::Bush);
            EXPECT_EQ(queued[0].PlacePosition, Vector2Short(4, 4));
        }
        // The cases share one fixture. A command or bush left over from one case would be counted
        // in the next.
        Get<ecs::core::ICommandsBuffer>().Clear<ecs::core::PlacePlant>();
        for (GameEntity* e : made) e->Destroy();
    }
}

TEST_F(PlantsTest, OtherSpreadKindsDoNotCountAndNoneHasNoGroup) {
    // Three trees at distances 0, 1 and 1 would reach the density of 3 if they counted, so the
    // queued straw shows that only plants of the same spread kind are looked at.
    for (const core::Vector2 at : {core::Vector2{4, 4}, core::Vector2{4, 5}, core::Vector2{5, 4}}) {
        GameEntity& tree = GameUtils().CreatePlant(EObjectType::Tree, Vector2Short(0, 0));
        tree.ReplacePosition(at);
        tree.IsForestSpread(true);
    }
    service.TrySpreadPlant(EObjectType::Straw, Vector2Short(4, 4), true, true);  // straw spreads as a bush
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(queued[0].AnimateAppear);
    EXPECT_TRUE(queued[0].IsToolStrategy);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it has to
    // mention the type.
    try {
        groups.GetGroupFor(ESpreadType::None);
        FAIL() << "None has no group";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
    }
    EXPECT_THROW(groups.GetGroupFor(static_cast<ESpreadType>(9)), std::out_of_range);
}

// Each refusal is reported as a null pointer, whether the tile is unsuitable, off the map or
// already taken.
TEST_F(PlantsTest, PlacingNeedsASuitableFreeTileOnTheMap) {
    Tile(1, 1).ReplaceTileType(data::ETileType::Ocean);
    EXPECT_EQ(service.PlacePlant(EObjectType::Bush, Vector2Short(1, 1)), nullptr);
    EXPECT_EQ(service.PlacePlant(EObjectType::Bush, Vector2Short(-1, 3)), nullptr);
    // Side is the first row past the end, as valid coordinates run from 0 to Side - 1. Together
    // with -1 above, this covers both edges.
    EXPECT_EQ(service.PlacePlant(EObjectType::Bush, Vector2Short(3, Side)), nullptr);
    GameEntity* plant = service.PlacePlant(EObjectType::Bush, Vector2Short(2, 3));
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(plant->IsPlant());
    EXPECT_TRUE(plant->IsInstantiated());
    EXPECT_EQ(plant->MapPosition().Value, Vector2Short(2, 3));
    // The tile stores the plant's uid, not a pointer, and this entry is what makes the next
    // request for (2, 3) fail.
    EXPECT_EQ(Tile(2, 3).PlacedOnTile(), plant->Uid().Value);
    EXPECT_EQ(service.PlacePlant(EObjectType::Tree, Vector2Short(2, 3)), nullptr);  // taken
    // Placing through the service alone sets no growing flag here, so the plant counts as mature
    // at once. Setting the flag is enough to turn the answer.
    EXPECT_TRUE(service.IsMature(*plant));
    plant->IsGrowing(true);
    EXPECT_FALSE(service.IsMature(*plant));
}

TEST_F(PlantsTest, AStrategyIsTriedOnlyOnTilesOfTheMapThatNeitherBurnNorAreBurnt) {
    // Burning and burnt are separate states of a tile, and either one alone must block the
    // strategy.
    Tile(1, 1).ReplaceFire(3);
    Tile(2, 2).ReplaceBurnt(1);
    CountingStrategy strategy;
    EXPECT_FALSE(service.ExecuteStrategy(strategy, Vector2Short(1, 1), false));
    EXPECT_FALSE(service.ExecuteStrategy(strategy, Vector2Short(2, 2), false));
    EXPECT_FALSE(service.ExecuteStrategy(strategy, Vector2Short(Side, 0), false));
    EXPECT_TRUE(strategy.tiles.empty());
    // True means that the tile was handed to the strategy, not that something grew: this strategy
    // plants nothing and the result is still true.
    EXPECT_TRUE(service.ExecuteStrategy(strategy, Vector2Short(3, 3), true));
    EXPECT_EQ(strategy.tiles, std::vector<Vector2Short>{Vector2Short(3, 3)});
    EXPECT_EQ(strategy.tools, std::vector<bool>{true});
}

TEST_F(PlantsTest, TheCommandsMakeOnePlantPerTileWithTheAnimationsSoundsAndEventsOfTheirKind) {
    RecordingAudio audio;
    core::AudioEngine::SetWorld(&audio);
    std::vector<progression::Events::UseToolEvent> tools;
    std::vector<progression::Events::GrowPlantEvent> grown;
    auto toolSubscription = progression::GameEventService::OnEventObservable<progression::Events::UseToolEvent>()
                                .Subscribe([&tools](const auto& e) { tools.push_back(e); });
    auto growSubscription = progression::GameEventService::OnEventObservable<progression::Events::GrowPlantEvent>()
                                .Subscribe([&grown](const auto& e) { grown.push_back(e); });
    auto& commands = Get<ecs::core::ICommandsBuffer>();
    // The last two arguments are the animation and tool flags. Commands run in the order they were
    // added, so the tree gets (1, 1) and the bush after it is refused.
    commands.New<ecs::core::PlacePlant>().Build(EObjectType::Tree, Vector2Short(1, 1), true, true);
    commands.New<ecs::core::PlacePlant>().Build(EObjectType::Bush, Vector2Short(1, 1), true, true);  // taken
    // Animated but not from a tool, so this bush gets a sound and an animation and raises neither
    // event. The straw after it has both flags off and appears silently.
    commands.New<ecs::core::PlacePlant>().Build(EObjectType::Bush, Vector2Short(2, 5), true, false);
    commands.New<ecs::core::PlacePlant>().Build(EObjectType::Straw, Vector2Short(6, 6), false, false);
    PlacePlantCommandsSystem system(commands, service, Get<data::IPlantsParametersDatabase>());
    system.Update();

    auto plants = GameUtils().PlantGroup();
    ASSERT_EQ(plants->size(), 3u);
    // Three plants but two sounds: the refused bush and the unanimated straw play nothing.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"TreeSpawn", "BushSpawn"}));
    ASSERT_EQ(audio.positions.size(), 2u);
    EXPECT_EQ(audio.positions[1].x, 2.0f);
    EXPECT_EQ(audio.positions[1].y, 5.0f);
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0].ToolType, data::EToolType::PlantSeeds);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].PlantType, EObjectType::Tree);
    for (GameEntity* plant : plants.List()) {
        const bool generated = plant->ObjectType().Value == EObjectType::Straw;
        EXPECT_EQ(plant->HasCurrentAnimation(), !generated);
        if (!generated) {
            EXPECT_EQ(plant->CurrentAnimation().Value, "PlantAppear");
        }
    }
    // The update has to use up its commands, or the next one would try them all again.
    EXPECT_FALSE(commands.HasCommands<ecs::core::PlacePlant>());
    // The handlers write into vectors local to this test, while the event service is reached
    // through static calls, so the subscriptions are ended before those vectors go away.
    toolSubscription.Dispose();
    growSubscription.Dispose();
}

TEST_F(PlantsTest, ADueKindTriesUpToTwentyRandomTilesUntilOneNeitherBurnsNorIsBurnt) {
    const data::IPlantsParametersDatabase& parameters = Get<data::IPlantsParametersDatabase>();
    Impls::BushSpreadStrategy bush(parameters, spread, random, service);
    Impls::TreeSpreadStrategy tree(parameters, spread, random, service);
    FixedMapSettings settings;
    // The order of this list sets both the index of each kind in Cooldowns and whose turn comes
    // first in a round of tries.
    PlantSpreadSystem system(settings, time, random, service, {&bush, &tree});
    time.time = 10;
    system.Initialize();
    // the scripted random gives the lower end of a float range: both wait 5 s
    EXPECT_EQ(system.Cooldowns(), (std::vector<float>{15, 15}));
    // Nothing in this test initialises the strategies directly, so the filled list shows that the
    // system's Initialize does it.
    EXPECT_EQ(bush.Plants(), (std::vector<EObjectType>{EObjectType::Bush}));

    for (std::int32_t y = 0; y < Side; ++y)
        for (std::int32_t x = 0; x < Side; ++x) Tile(x, y).ReplaceFire(1);
    time.time = 14.9f;
    // Drops the draws recorded so far, so that the checks below see only those of the following
    // updates.
    random.bounds.clear();
    system.Update();
    EXPECT_TRUE(random.bounds.empty());  // nobody is due
    // A kind is due at exactly its cooldown time, not only after it. Cooldowns hold points in
    // time, not seconds left.
    time.time = 15;
    system.Update();
    EXPECT_EQ(random.bounds.size(), 2u * 2u * 20u);  // x and y, two kinds, 20 tries each
    // Failing all 20 tries does not start a new wait, so both kinds try again on the next update.
    EXPECT_EQ(system.Cooldowns(), (std::vector<float>{15, 15}));  // still due

    Tile(3, 4).RemoveFire();
    random.bounds.clear();
    // first round: the bush kind on (1, 1), the tree kind on (2, 2), both burning; then the bush kind on
    // (3, 4) with its first plant type; the tree kind goes on trying (0, 0)
    random.draws = {1, 1, 2, 2, 3, 4, 0};
    system.Update();
    // The bush kind succeeded at time 15 and waits until 15 + 5 = 20. The tree kind met only
    // burning tiles and keeps its 15.
    EXPECT_EQ(system.Cooldowns(), (std::vector<float>{20, 15}));
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].PlantType, EObjectType::Bush);
    EXPECT_EQ(queued[0].PlacePosition, Vector2Short(3, 4));
    EXPECT_TRUE(queued[0].AnimateAppear);
    EXPECT_FALSE(queued[0].IsToolStrategy);
    EXPECT_EQ(random.bounds.front(), Side);
}

TEST_F(PlantsTest, ASpreadingKindWithoutPlantTypesIsAConfigurationError) {
    data::Impls::PlantsParametersDatabase::Data rows;
    // The only row is of the bush kind, so the snow strategy finds nothing to plant. It has to
    // fail while initialising, before any draw from an empty list could happen. The bush strategy
    // below reads the same rows and shows that they are otherwise valid.
    rows.plants.push_back({0, 0, 10, ESpreadType::Bush, EObjectType::Bush, 2, 20, data::EPlantType::Bush});
    data::Impls::PlantsParametersDatabase parameters(rows);
    parameters.Initialize();
    Impls::SnowSpreadStrategy snow(parameters, spread, random, service);
    EXPECT_THROW(snow.Initialize(), std::invalid_argument);
    Impls::BushSpreadStrategy bush(parameters, spread, random, service);
    EXPECT_NO_THROW(bush.Initialize());
}

}  // namespace
}  // namespace terrarch::world::settlements::test
