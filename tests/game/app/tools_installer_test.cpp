// The tool installer in a started game scene: the use-tool list holds the 69 strategies in the tool
// list's order, one object per tool type; the four bombs are also reachable as explosion tools.
#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <vector>

#include "engine/di/container.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "game/world/tools/disasters/earthquake_tool_strategy.hpp"
#include "game/world/tools/disasters/explosion_tool_strategies.hpp"
#include "game/world/tools/disasters/heat_lightning_volcano_tool_strategies.hpp"
#include "game/world/tools/disasters/laser_ray_tool_strategy.hpp"
#include "game/world/tools/disasters/meteorite_tool_strategy.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"
#include "game/world/tools/landscape/rain_tool_strategies.hpp"
#include "game/world/tools/units/selection_tool_strategies.hpp"
#include "game/world/tools/landscape/terrain_tool_strategies.hpp"
#include "game/world/tools/units/unit_band_tool_strategies.hpp"
#include "game/world/tools/units/unit_effect_tool_strategies.hpp"
#include "game/world/tools/units/unit_tool_strategies.hpp"

namespace terrarch::app {
namespace {

using namespace world::tools;

// Gives both tests the container of a started game scene, so they look at the strategies as the
// game itself has bound them and build none of their own.
class ToolsInstallerTest : public testing::GameSceneSuite {};

TEST_F(ToolsInstallerTest, TheUseToolListHoldsEveryStrategyInTheToolListsOrder) {
    // The order is part of what is tested, since the two vectors are compared element by element.
    // type_index wraps what typeid returns so that it can be stored in a vector and compared.
    const std::vector<std::type_index> expected{
        typeid(DownToolStrategy), typeid(UpToolStrategy), typeid(ShallowWaterTileToolStrategy),
        typeid(ForestGroundTileToolStrategy), typeid(PlainGroundTileToolStrategy), typeid(RockTileToolStrategy),
        typeid(SandTileToolStrategy), typeid(AxeToolStrategy), typeid(DemolitionToolStrategy),
        typeid(SickleToolStrategy), typeid(BucketToolStrategy), typeid(FingerToolStrategy),
        typeid(DeepOceanToolStrategy), typeid(OceanToolStrategy), typeid(HillToolStrategy),
        typeid(ChickenToolStrategy), typeid(SheepToolStrategy), typeid(PigToolStrategy), typeid(BearToolStrategy),
        typeid(WolfToolStrategy), typeid(HumanToolStrategy), typeid(ZombieToolStrategy),
        typeid(ZombieHouseToolStrategy), typeid(AncientCockroachToolStrategy), typeid(HealingToolStrategy),
        typeid(BlessingToolStrategy), typeid(CursingToolStrategy), typeid(AcceleratingToolStrategy),
        typeid(DeceleratingToolStrategy), typeid(ZombieVirusToolStrategy), typeid(MadnessToolStrategy),
        typeid(AcidSlimeToolStrategy), typeid(GolemToolStrategy), typeid(NecromancerToolStrategy),
        typeid(EntToolStrategy), typeid(CowToolStrategy), typeid(LegendaryHeroesToolStrategy),
        typeid(RabbitToolStrategy), typeid(SharkToolStrategy), typeid(FishToolStrategy), typeid(FoxToolStrategy),
        typeid(CrabToolStrategy), typeid(CatToolStrategy), typeid(PenguinToolStrategy),
        typeid(RainToolDrawStrategy), typeid(PlantSeedsToolStrategy), typeid(FreezingToolStrategy),
        typeid(HeatToolStrategy), typeid(FireToolStrategy), typeid(LightingToolDrawStrategy),
        typeid(DeathToolStrategy), typeid(LavaToolStrategy), typeid(VolcanoToolStrategy), typeid(AcidToolStrategy),
        typeid(PlagueToolDrawStrategy), typeid(GrenadeToolStrategy), typeid(NapalmExplosionStrategy),
        typeid(MegaExplosionStrategy), typeid(EarthquakeToolStrategy), typeid(MeteoriteToolStrategy),
        typeid(LaserRayToolStrategy), typeid(BlackHoleExplosionToolStrategy), typeid(PalmToolStrategy),
        typeid(TreeToolStrategy), typeid(CristmasTreeToolStrategy), typeid(CactusToolStrategy),
        typeid(BushToolStrategy), typeid(SelectUnitToolStrategy), typeid(SelectSettlementToolStrategy)};
    // Guards the list above against a slip in editing, before it is held against the container. A
    // new tool needs its entry at the right place above and a new count both here and in the last
    // check.
    ASSERT_EQ(expected.size(), 69u);

    std::vector<std::type_index> bound;
    std::set<data::EToolType> types;
    for (IUseToolStrategy* strategy : Container().ResolveAll<IUseToolStrategy>()) {
        // The star matters: typeid on the dereferenced interface gives the class of the object
        // behind it, while typeid on the pointer would give the same pointer type for every entry.
        bound.emplace_back(typeid(*strategy));
        types.insert(strategy->Type());
    }
    EXPECT_EQ(bound, expected);
    // The comparison of classes can't see two different classes that answer with the same tool
    // type. Such a pair would leave the set with 68 entries instead of 69.
    EXPECT_EQ(types.size(), 69u) << "two strategies serve one tool";
}

// The explosion list is a second way to reach strategies that are also in the use-tool list. Its
// order is checked first, then that it leads to the same object and not to a second instance of
// the class.
TEST_F(ToolsInstallerTest, TheFourBombsAreTheExplosionToolsAndTheSameObjectsAsTheirTools) {
    std::vector<std::type_index> bombs;
    for (IExplosionTool* tool : Container().ResolveAll<IExplosionTool>()) bombs.emplace_back(typeid(*tool));
    const std::vector<std::type_index> expected{typeid(GrenadeToolStrategy), typeid(NapalmExplosionStrategy),
                                                typeid(MegaExplosionStrategy), typeid(BlackHoleExplosionToolStrategy)};
    EXPECT_EQ(bombs, expected);

    // The first entry is the grenade, by the order just compared.
    IExplosionTool* grenade = Container().ResolveAll<IExplosionTool>().front();
    bool sameObject = false;
    // One object can have different addresses for its two interfaces, so the strategy is cast to
    // IExplosionTool before the pointers are compared. The cast gives null for a strategy that is
    // no explosion tool, and null can't equal the grenade.
    for (IUseToolStrategy* strategy : Container().ResolveAll<IUseToolStrategy>())
        sameObject = sameObject || dynamic_cast<IExplosionTool*>(strategy) == grenade;
    EXPECT_TRUE(sameObject);
}

}  // namespace
}  // namespace terrarch::app
