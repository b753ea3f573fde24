// The plant tools over the fixture's map: the tile under the pointer, the mana, and the tiles the placement
// would refuse.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.hpp"
#include "game/core/enum_utils.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"
#include "tests/game/world/tools/drop_tools_world.hpp"

namespace terrarch::world::tools::test {
namespace {

using core::Vector2Short;
using data::EObjectType;
using data::ETileType;
using ecs::core::PlacePlant;

/// The pointer where the test puts it.
class SetPointer final : public IPointerScreenPosition {
  public:
    // Empty means that there is no pointer input, which the tools have to take as nothing to do.
    std::optional<engine::scene::Vector2> position;
    std::optional<engine::scene::Vector2> ScreenPosition() const override { return position; }
};

class PlantTools : public DropToolWorld {
  protected:
    PlantTools() {
        // 32 pixels a unit, the eye on the origin: screen and world convert without rounding error
        eye->SetPixelSize(960, 640);
        eye->SetOrthographicSize(10.0f);
        eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        mana.value = 100;
    }
    PlantToolServices Services() {
        return {pointer,   *camera, Holder(), Get<map::IMapMath>(), Get<ecs::core::ICommandsBuffer>(),
                allPrices, mana,    bus,      Get<map::IPlacementService>(), Get<map::IPlacedOnTileService>()};
    }
    /// Puts the pointer over the world point.
    void PointAt(float x, float y) {
        // Goes from world to screen through the same camera that the tools are given, so the tool
        // has to convert the pixels back to reach the tile.
        const engine::scene::Vector3 screen = camera->WorldToScreenPoint({x, y, 0.0f});
        pointer.position = engine::scene::Vector2{screen.x, screen.y};
    }
    /// The first tile type the placement lets the plant grow on.
    ETileType SuitableFor(EObjectType plant) {
        // Asks the placement service itself instead of naming a ground, so the tests hold whatever
        // the placement rules allow for a plant.
        for (const ETileType type : core::EnumValues<ETileType>())
            if (Get<map::IPlacementService>().IsTileSuitable(plant, type)) return type;
        ADD_FAILURE() << "no tile suits the plant";
        // ADD_FAILURE does not leave the function, so a value is still needed. The test is already
        // marked as failed.
        return ETileType::Sand;
    }
    // Copies the queued commands out, so the result stays valid when a test clears the buffer
    // afterwards.
    std::vector<PlacePlant> Commands() {
        auto holder = Get<ecs::core::ICommandsBuffer>().GetCommands<PlacePlant>();
        return {holder.Array().begin(), holder.Array().end()};
    }

    SetPointer pointer;
};

// The order has to match the expected list of the test below, which pairs the two by index.
std::vector<std::unique_ptr<APlantToolStrategy>> AllTools(const PlantToolServices& s) {
    std::vector<std::unique_ptr<APlantToolStrategy>> tools;
    tools.push_back(std::make_unique<BushToolStrategy>(s));
    tools.push_back(std::make_unique<CactusToolStrategy>(s));
    tools.push_back(std::make_unique<PalmToolStrategy>(s));
    tools.push_back(std::make_unique<TreeToolStrategy>(s));
    tools.push_back(std::make_unique<CristmasTreeToolStrategy>(s));
    return tools;
}

TEST_F(PlantTools, EachToolPlantsItsKindAtThePointerTileAndPaysOnce) {
    const std::vector<std::pair<EToolType, EObjectType>> expected{{EToolType::Bush, EObjectType::Bush},
                                                                  {EToolType::Cactus, EObjectType::Cactus},
                                                                  {EToolType::Palm, EObjectType::Palm},
                                                                  {EToolType::Tree, EObjectType::Tree},
                                                                  {EToolType::ChristmasTree, EObjectType::ChristmasTree}};
    auto tools = AllTools(Services());
    // 10.4 rounds to 10 and 7.6 to 8. The brush offset then takes one from each, which gives the
    // tile (9, 7).
    PointAt(10.4f, 7.6f);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(data::EnumToString(expected[i].first));
        EXPECT_EQ(tools[i]->Type(), expected[i].first);
        // The five tools share one tile, so its ground is changed to suit each plant in turn. A
        // use only queues a command and nothing here carries it out, so the tile is still free for
        // the next tool.
        Tile(9, 7).ReplaceTileType(SuitableFor(expected[i].second));
        // Without this the commands of the earlier tools would still be counted.
        Get<ecs::core::ICommandsBuffer>().Clear<PlacePlant>();
        tools[i]->Use({2.0f, 2.0f});  // the world point of the use is not where it plants
        const std::vector<PlacePlant> commands = Commands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].PlantType, expected[i].second);
        EXPECT_EQ(commands[0].PlacePosition, (Vector2Short{9, 7}));
        EXPECT_TRUE(commands[0].AnimateAppear);
        EXPECT_FALSE(commands[0].IsToolStrategy);
    }
    // Five uses at a price of 5 leave 75 of the 100.
    EXPECT_EQ(mana.value, 100 - 5 * 5);
    EXPECT_EQ(mana.subSignals, (std::vector<std::int32_t>{5, 5, 5, 5, 5}));
    const auto spends = analytics.Of("mana.spend");
    // Stops the test here if there are fewer spends, since the next line reads index 4.
    ASSERT_EQ(spends.size(), 5u);
    EXPECT_EQ(spends[4], (platform::AnalyticsParameters{{"Tools", "ChristmasTree"}}));
    EXPECT_TRUE(windows.empty());
}

TEST_F(PlantTools, HalvesRoundToEvenBeforeTheBrushOffset) {
    TreeToolStrategy tree{Services()};
    Tile(9, 7).ReplaceTileType(SuitableFor(EObjectType::Tree));
    Tile(11, 7).ReplaceTileType(SuitableFor(EObjectType::Tree));
    // Rounding halves upwards would take 10.5 to 11 and so to tile 10. Rounding to even gives 10
    // and tile 9, the same as for 10.4.
    for (const auto& point : {std::pair{10.4f, 7.6f}, std::pair{10.5f, 7.5f}, std::pair{11.5f, 7.5f}}) {
        Get<ecs::core::ICommandsBuffer>().Clear<PlacePlant>();
        PointAt(point.first, point.second);
        tree.Use({0.0f, 0.0f});
        const std::vector<PlacePlant> commands = Commands();
        ASSERT_EQ(commands.size(), 1u) << point.first << ", " << point.second;
        // 10.5 rounds to 10, 11.5 to 12, 7.5 to 8
        EXPECT_EQ(commands[0].PlacePosition, (Vector2Short{point.first > 11 ? std::int16_t(11) : std::int16_t(9), 7}));
    }
}

TEST_F(PlantTools, ARefusedTileIsNeitherAskedForNorPaid) {
    TreeToolStrategy tree{Services()};
    PointAt(10.4f, 7.6f);
    // The refusal below proves something only if the placement really forbids this ground, so that
    // is checked first.
    ASSERT_FALSE(Get<map::IPlacementService>().IsTileSuitable(EObjectType::Tree, ETileType::GroundDeepOcean));
    Tile(9, 7).ReplaceTileType(ETileType::GroundDeepOcean);
    tree.Use({});
    EXPECT_TRUE(Commands().empty());

    // The ground suits the tree again, so the object standing on the tile is the one reason left
    // to refuse.
    Tile(9, 7).ReplaceTileType(SuitableFor(EObjectType::Tree));
    Tile(9, 7).AddPlacedOnTile(ecs::core::Uid(77));  // something stands there already
    tree.Use({});
    EXPECT_TRUE(Commands().empty());

    // 0.4 rounds to 0 and the offset makes it -1, which is off the map. The tool has to notice
    // this before it reads a tile.
    PointAt(0.4f, 0.4f);  // the tile (-1, -1)
    tree.Use({});
    pointer.position.reset();  // no input at all
    tree.Use({});
    EXPECT_TRUE(Commands().empty());
    // Four refused uses have cost nothing: no mana, no spend event, and no window that asks for
    // mana.
    EXPECT_EQ(mana.value, 100);
    EXPECT_TRUE(mana.subs.empty());
    EXPECT_TRUE(analytics.Of("mana.spend").empty());
    EXPECT_TRUE(windows.empty());
}

TEST_F(PlantTools, ShortManaOpensTheWindowAtEachTapAndPlantsNothing) {
    PalmToolStrategy palm{Services()};
    PointAt(10.4f, 7.6f);
    Tile(9, 7).ReplaceTileType(SuitableFor(EObjectType::Palm));
    // One less than the price of 5. The ground suits the palm, so only the mana stands in the way.
    mana.value = 4;
    palm.Use({});
    palm.Use({});
    // The second tap opens the window again; the tool does not remember that it has already asked.
    EXPECT_EQ(windows, (std::vector<std::string>{"UnlockToolByMana", "UnlockToolByMana"}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mana.value, 4);

    // The price itself is enough: the use is paid, leaves 0, and opens no third window.
    mana.value = 5;  // exactly the price
    palm.Use({});
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(windows.size(), 2u);
}

/// A spread kind that is only told apart by its index.
class NamedSpread final : public settlements::ISpreadStrategy {
  public:
    explicit NamedSpread(int index) : index(index) {}
    int index;
    float Interruption() override { return 1.0f; }
    void TryPlant(const map::MapEntity&, bool) override {}
};

/// Notes each strategy run; kind 1 answers false, the others true.
class StrategyRuns final : public settlements::IPlantService {
  public:
    struct Run {
        int index;
        Vector2Short tile;
        bool isTool;
    };
    std::vector<Run> runs;
    // Seeds have to go through ExecuteStrategy, so a call here fails the test.
    void TrySpreadPlant(EObjectType, Vector2Short, bool, bool) override { ADD_FAILURE() << "seeds only run kinds"; }
    ecs::generated::GameEntity* PlacePlant(EObjectType, Vector2Short) override { return nullptr; }
    bool IsMature(const ecs::generated::GameEntity&) const override { return false; }
    bool ExecuteStrategy(settlements::ISpreadStrategy& strategy, Vector2Short tile, bool isTool) override {
        // The cast is valid because the fixture passes only NamedSpread objects as kinds.
        const int index = static_cast<NamedSpread&>(strategy).index;
        runs.push_back({index, tile, isTool});
        // The run is noted before the answer is given, so a refused kind still appears in runs.
        return index != 1;
    }
};

class PlantSeeds : public DropToolWorld {
  protected:
    PlantSeeds() {
        // Enough mana for the drops of these tests, so a missing effect is not due to the price.
        mana.value = 1000;
        seeds.Initialize();
    }
    // The tool is disposed while the services it refers to, here and in the base fixture, are
    // still alive.
    ~PlantSeeds() override { seeds.Dispose(); }
    /// One tap over the tile; its drop lands with the spread start `start`. The count it added.
    std::int32_t Drop(Vector2Short tile, std::int32_t start) {
        // The counter keeps its value from one drop to the next, so the result is the difference
        // and not the total.
        const std::int32_t before = seeds.ChangedTilesCounter().Value();
        // The use is given one unit beyond the tile on both axes, because the brush offset takes
        // one away: (5, 6) falls on the tile (4, 5).
        seeds.Use({float(tile.x + 1), float(tile.y + 1)});
        seeds.Stop();
        // The start is queued before the drop lands, because the spread start is drawn at the
        // landing and not at the tap.
        values.ints.push_back(start);
        LandAll();
        return seeds.ChangedTilesCounter().Value() - before;
    }

    // The kinds and runs are declared before the tool that refers to them, so they exist first and
    // are destroyed last.
    NamedSpread kinds[3]{NamedSpread(0), NamedSpread(1), NamedSpread(2)};
    StrategyRuns runs;
    PlantSeedsToolStrategy seeds{ToolServices(), Drops(),
                                 PlantSeedsToolStrategy::Services{{&kinds[0], &kinds[1], &kinds[2]},
                                                                  Get<map::ITileLayersService>(),
                                                                  runs,
                                                                  Get<map::IMapService>(),
                                                                  values}};
};

TEST_F(PlantSeeds, OnGrassGroundGrowGrassThenTryEveryKindFromARandomOne) {
    Tile(4, 5).ReplaceTileType(ETileType::GroundForest);
    // All three kinds are tried and two accept. The count is 2 and not 3, so the ground turning to
    // grass is not counted.
    EXPECT_EQ(Drop({4, 5}, 2), 2);  // kind 1 refuses
    EXPECT_EQ(particles.Count(data::EParticleEffectType::PlantSeeds), 1u);
    EXPECT_EQ(Tile(4, 5).TileType(), ETileType::Forest);
    ASSERT_EQ(runs.runs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The start 2 wraps round the three kinds: 2, then 0, then 1.
        EXPECT_EQ(runs.runs[i].index, std::vector<int>({2, 0, 1})[i]);
        EXPECT_EQ(runs.runs[i].tile, (Vector2Short{4, 5}));
        EXPECT_TRUE(runs.runs[i].isTool);
    }

    Tile(6, 6).ReplaceTileType(ETileType::Sand);  // not grass ground: kept
    runs.runs.clear();
    // From the start 0 the refusing kind 1 comes in the middle, and kind 2 is still tried after
    // it.
    EXPECT_EQ(Drop({6, 6}, 0), 2);
    EXPECT_EQ(Tile(6, 6).TileType(), ETileType::Sand);
    EXPECT_EQ(runs.runs.size(), 3u);
}

TEST_F(PlantSeeds, SeedsOnBurntOrBurningTilesDoNothing) {
    Tile(4, 5).ReplaceTileType(ETileType::GroundPlain);
    // The ground would take grass, as in the test above. The burnt value alone holds it back here,
    // and the fire value does so on the other tile.
    Tile(4, 5).ReplaceBurnt(40);
    Tile(8, 8).ReplaceTileType(ETileType::GroundPlain);
    Tile(8, 8).ReplaceFire(60);
    EXPECT_EQ(Drop({4, 5}, 0), 0);
    EXPECT_EQ(Drop({8, 8}, 0), 0);
    EXPECT_EQ(particles.Count(data::EParticleEffectType::PlantSeeds), 2u);  // they fell all the same
    // No kind is even asked, so the zero counts do not come from kinds that refused.
    EXPECT_TRUE(runs.runs.empty());
    EXPECT_EQ(Tile(4, 5).TileType(), ETileType::GroundPlain);
    EXPECT_EQ(Tile(8, 8).TileType(), ETileType::GroundPlain);
}

}  // namespace
}  // namespace terrarch::world::tools::test
