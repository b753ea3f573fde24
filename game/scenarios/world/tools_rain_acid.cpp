// The weather tools and what the world makes of them: rain puts a fire out, lets grass grow on bare plain
// and fills dug basins, whose water spreads ring by ring; acid rain dissolves rock, turns to water under
// rain and hurts and kills an animal standing in it.
#include <utility>

#include "engine/scenario/scenario.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/tools_common.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"

namespace terrarch::scenarios::tools {

using namespace harness;
using data::EObjectType;
using data::EToolCategory;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;

namespace {

// Both parameters are taken by value because this is a coroutine: its frame owns them for the
// whole wait. The condition names no position, so it holds wherever HasTile finds the type.
Routine WaitForTile(std::string conditionName, ETileType tileType, float timeout) {
    Routine wait = TestUtils::AssertThat(
        std::move(conditionName), [tileType] { return TestUtils::HasTile(tileType); }, timeout);
    co_yield std::move(wait);
}

}  // namespace

// The world starts as uniform Plain, so when a scenario asks the whole map for another tile type,
// that type can only come from its own tools or what they set off. Grass is the exception, being
// the starting tile, and has to be checked on one tile.
class RainToolTest final : public AUniformToolTest<16, ETileType::Plain> {
  public:
    // Three squares share one centre and are painted from the widest to the narrowest, brush 3,
    // then 2, then 1. Each stroke replaces only the middle of the one before and leaves a ring of
    // it. In the reverse order the last stroke would cover the other two.
    Routine WaterSpilling_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::ShallowWater);
        co_yield TestUtils::SelectBrush("rect", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolView(EToolType::Ocean);
        co_yield TestUtils::SelectBrush("rect", 2);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolView(EToolType::DeepOcean);
        co_yield TestUtils::SelectBrush("rect", 1);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        // The smallest brush keeps the rain inside the innermost square, so water in the outer
        // rings has to have spread there.
        co_yield TestUtils::SelectBrush("rect", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        TestUtils::SetTimeScale(5);
        // The waits follow the water outwards and run one after another, so each limit starts when
        // the previous wait ends: 10, 15 and 20 allow at most 45 in total.
        co_yield WaitForTile("Deep ocean spilled condition", ETileType::DeepOcean, 10);
        co_yield WaitForTile("Ocean spilled condition", ETileType::Ocean, 15);
        co_yield WaitForTile("Shallow water spilled condition", ETileType::ShallowWater, 20);
    }

    // Fire has to be seen on one chosen tile before its absence there means anything, so the
    // scenario waits twice on the same tile with opposite conditions.
    Routine FireExtinguishing_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::NapalmBomb);
        co_yield TestUtils::SelectBrush("circle", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        // a size-0 stroke at the centre falls on the tile one down and left of it
        const core::Vector2Short centerTile = TestUtils::MapCenter();
        // With a centre of (8, 8) this picks tile (7, 7). The lambdas below capture a copy of this
        // MapEntity and rely on it still answering for the live tile.
        const world::map::MapEntity center =
            TestUtils::Get<world::map::IMapEntityHolder>().GetEntity({centerTile.x - 1, centerTile.y - 1});
        // Without this wait the later check could pass before the bomb had lit anything, because a
        // tile that never burned has no fire either.
        Routine fired = TestUtils::AssertThat("Fired condition", [center] { return center.HasFire(); }, 3);
        co_yield std::move(fired);
        // The rain tool was chosen before the fire was confirmed, so nothing but the uses
        // themselves delays the rain once the tile burns.
        for (int uses = 0; uses < 5; ++uses)
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
        Routine extinguished =
            TestUtils::AssertThat("Fire extinguishing condition", [center] { return !center.HasFire(); }, 5);
        co_yield std::move(extinguished);
    }

    Routine GrassGrowing_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::GroundPlain);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // the world is all grass: only the painted centre tells whether the rain made it grow
        const world::map::MapEntity center =
            TestUtils::Get<world::map::IMapEntityHolder>().GetEntity(TestUtils::MapCenter());
        // If the ground tool missed this tile it would still be Plain, and the wait below would
        // succeed at once without any growth. This scenario selects no brush, so the check also
        // proves that the brush in use covers the centre.
        Check(center.TileType() == ETileType::GroundPlain, "The plain ground tool left no bare ground at the centre");
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        Routine grown = TestUtils::AssertThat(
            "Grass grow condition", [center] { return center.TileType() == ETileType::Plain; }, 10);
        co_yield std::move(grown);
    }
};

TERRARCH_SCENARIO("tools", RainToolTest, FireExtinguishing_Test, 0);
TERRARCH_SCENARIO("tools", RainToolTest, GrassGrowing_Test, 0);
TERRARCH_SCENARIO("tools", RainToolTest, WaterSpilling_Test, 80000);

// Sand as the starting tile means that the map holds neither rock nor water until a scenario
// brings them, which lets AcidReaction_Test judge both by searching the whole map.
class AcidToolTest final : public AUniformToolTest<16, ETileType::Sand> {
  public:
    // Both scenarios raise the time scale to 5 and do not lower it themselves. It is put back to 1
    // here, before the base tears the rest down.
    void TearDown() override {
        TestUtils::SetTimeScale(1);
        AUniformToolTest::TearDown();
    }

    // Runs in two stages, and the second needs the first: acid has to consume the rock before rain
    // is poured on the same spot to turn the acid into water.
    Routine AcidReaction_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Rock);
        co_yield TestUtils::SelectBrush("circle", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::AcidRain);
        // The acid brush, 3, is wider than the rock's, 0, so the painted rock lies well inside the
        // acid.
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        TestUtils::SetTimeScale(5);
        Routine melted =
            TestUtils::AssertThat("Rock melting condition", [] { return !TestUtils::HasTile(ETileType::Rock); }, 10);
        co_yield std::move(melted);
        // The lambdas below hold this pointer rather than a reference to a local, and the service
        // has to stay alive until the last wait ends.
        auto* layers = &TestUtils::Get<world::map::ITileLayersService>();
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Any tile type that the layer service counts as water will do, so the scenario does not
        // depend on which depth the rain produces.
        Routine dissolved = TestUtils::AssertThat(
            "Acid dissolved in water condition",
            [layers] { return TestUtils::HasTile([layers](ETileType type) { return layers->IsWaterLayer(type); }); },
            10);
        co_yield std::move(dissolved);
    }

    // The acid is poured first and the pig placed on it at the same centre, so the animal is in
    // acid from the start. The two waits then demand the stages in order, first hurt, then dead.
    Routine AcidUnitReaction_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::AcidRain);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        TestUtils::SetTimeScale(5);
        // the damage flag lives only within the frame of the blow: the pig counts as damaged once the flag
        // was raised on it
        const TestUtils::DamageWatch damaged;
        // The matcher keeps the address of the watch, so the watch has to be declared before this
        // routine and outlive it. As a local of the coroutine it lives in the frame across every
        // suspension.
        Routine hurt = TestUtils::AssertEntityMatch<GameEntity>("Pig damaging condition")
                           .SetTimeout(10)
                           .SetEntityMatch([watch = &damaged](GameEntity& entity) {
                               // HasObjectType is tested before ObjectType is read, because a unit
                               // may lack that component. Keep this order when adding conditions.
                               return entity.IsUnit() && watch->Saw(entity) && entity.HasObjectType() &&
                                      entity.ObjectType().Value == EObjectType::Pig;
                           })
                           .SetCount(1)
                           .Build();
        co_yield std::move(hurt);
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Pig is dead condition")
            .SetTimeout(10)
            .SetEntityMatch([](GameEntity& entity) {
                // The dead pig must still exist as an entity to be counted: the wait wants exactly
                // one match, so a body already removed would not satisfy it.
                return entity.IsUnit() && entity.IsDead() && entity.HasObjectType() &&
                       entity.ObjectType().Value == EObjectType::Pig;
            })
            .SetCount(1)
            .Build();
    }
};

TERRARCH_SCENARIO("tools", AcidToolTest, AcidReaction_Test, 80000);
TERRARCH_SCENARIO("tools", AcidToolTest, AcidUnitReaction_Test, 80000);

}  // namespace terrarch::scenarios::tools
