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
#include "game/world/map/placed_on_tile_service.hpp"
#include "game/world/map/placement_service.hpp"
#include "game/world/tools/plant_tool_strategies.hpp"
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
        const engine::scene::Vector3 screen = camera->WorldToScreenPoint({x, y, 0.0f});
        pointer.position = engine::scene::Vector2{screen.x, screen.y};
    }
    /// The first tile type the placement lets the plant grow on.
    ETileType SuitableFor(EObjectType plant) {
        for (const ETileType type : core::EnumValues<ETileType>())
            if (Get<map::IPlacementService>().IsTileSuitable(plant, type)) return type;
        ADD_FAILURE() << "no tile suits the plant";
        return ETileType::Sand;
    }
    std::vector<PlacePlant> Commands() {
        auto holder = Get<ecs::core::ICommandsBuffer>().GetCommands<PlacePlant>();
        return {holder.Array().begin(), holder.Array().end()};
    }

    SetPointer pointer;
};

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
    PointAt(10.4f, 7.6f);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(data::EnumToString(expected[i].first));
        EXPECT_EQ(tools[i]->Type(), expected[i].first);
        Tile(9, 7).ReplaceTileType(SuitableFor(expected[i].second));
        Get<ecs::core::ICommandsBuffer>().Clear<PlacePlant>();
        tools[i]->Use({2.0f, 2.0f});  // the world point of the use is not where it plants
        const std::vector<PlacePlant> commands = Commands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].PlantType, expected[i].second);
        EXPECT_EQ(commands[0].PlacePosition, (Vector2Short{9, 7}));
        EXPECT_TRUE(commands[0].AnimateAppear);
        EXPECT_FALSE(commands[0].IsToolStrategy);
    }
    EXPECT_EQ(mana.value, 100 - 5 * 5);
    EXPECT_EQ(mana.subSignals, (std::vector<std::int32_t>{5, 5, 5, 5, 5}));
    const auto spends = analytics.Of("mana.spend");
    ASSERT_EQ(spends.size(), 5u);
    EXPECT_EQ(spends[4], (platform::AnalyticsParameters{{"Tools", "ChristmasTree"}}));
    EXPECT_TRUE(windows.empty());
}

TEST_F(PlantTools, HalvesRoundToEvenBeforeTheBrushOffset) {
    TreeToolStrategy tree{Services()};
    Tile(9, 7).ReplaceTileType(SuitableFor(EObjectType::Tree));
    Tile(11, 7).ReplaceTileType(SuitableFor(EObjectType::Tree));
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
    ASSERT_FALSE(Get<map::IPlacementService>().IsTileSuitable(EObjectType::Tree, ETileType::GroundDeepOcean));
    Tile(9, 7).ReplaceTileType(ETileType::GroundDeepOcean);
    tree.Use({});
    EXPECT_TRUE(Commands().empty());

    Tile(9, 7).ReplaceTileType(SuitableFor(EObjectType::Tree));
    Tile(9, 7).AddPlacedOnTile(ecs::core::Uid(77));  // something stands there already
    tree.Use({});
    EXPECT_TRUE(Commands().empty());

    PointAt(0.4f, 0.4f);  // the tile (-1, -1)
    tree.Use({});
    pointer.position.reset();  // no input at all
    tree.Use({});
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mana.value, 100);
    EXPECT_TRUE(mana.subs.empty());
    EXPECT_TRUE(analytics.Of("mana.spend").empty());
    EXPECT_TRUE(windows.empty());
}

TEST_F(PlantTools, ShortManaOpensTheWindowAtEachTapAndPlantsNothing) {
    PalmToolStrategy palm{Services()};
    PointAt(10.4f, 7.6f);
    Tile(9, 7).ReplaceTileType(SuitableFor(EObjectType::Palm));
    mana.value = 4;
    palm.Use({});
    palm.Use({});
    EXPECT_EQ(windows, (std::vector<std::string>{"UnlockToolByMana", "UnlockToolByMana"}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mana.value, 4);

    mana.value = 5;  // exactly the price
    palm.Use({});
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(windows.size(), 2u);
}

}  // namespace
}  // namespace terrarch::world::tools::test
