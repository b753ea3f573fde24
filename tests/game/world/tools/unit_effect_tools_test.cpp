// The unit effect tools and the plague: who is processed, what each tool leaves on a unit, what is
// reported, and the plague's skipped plants and never-skipped units.
#include <gtest/gtest.h>

#include "game/world/tools/units/unit_effect_tool_strategies.hpp"
#include "tests/game/world/tools/disaster_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EEffectType;
using data::EObjectType;
using data::EToolType;

// Each test places units on or beside the brush, runs a tool through Use and Stop, and then
// compares the effects, health or spawn requests with the reported events. The tools share the
// fixture's brush settings, bus, clock and mana, so one tool's use can hold back the next until
// Stop is called or time moves on. The plague is the exception: it acts at every use.
class UnitEffectTools : public DisasterFixture {
  protected:
    // The touched tile is the far corner of the square, not its middle, so x = 9 is already
    // outside.
    UnitEffectTools() { settable.brush = data::Brush(3, 3, true); }  // (6..8, 6..8) around (8, 8)

    // Passes the shared services first and the tool's own ones last, so it fits only tools whose
    // constructor keeps that order. `Own&` binds to lvalues, here the fixture's members. The tool
    // is built directly in the caller's variable and need not be movable.
    template <typename TTool, typename... Own>
    TTool Make(Own&... own) {
        return TTool(settable, Get<map::IMapMath>(), disasterPrices, mana, bus, time, disasterSettings, particles,
                     Get<ecs::core::IGameUtils>(), own...);
    }
    /// One interruption tick later.
    void Later() { time.time += 1.0f; }
};

TEST_F(UnitEffectTools, DeathReportsEveryUnitUnderTheBrushAtEveryTickDeadOrAlive) {
    GameEntity& alive = Unit(EObjectType::Wolf, {8, 8});
    GameEntity& dead = Unit(EObjectType::Human, {6, 7});
    dead.ReplaceHealth(0);  // killed, not yet flagged dead by the life systems
    Unit(EObjectType::Wolf, {9, 8});  // off the brush
    auto tool = Make<DeathToolStrategy>(damage);
    tool.Initialize();
    tool.Use({8, 8});
    // Without this step the second Use would fall within the same interruption tick and be held
    // back.
    Later();
    tool.Use({8, 8});
    tool.Stop();
    EXPECT_EQ(alive.Health().Value, 0);
    EXPECT_EQ(damage.BlowsOn(alive), 2u);
    EXPECT_EQ(damage.BlowsOn(dead), 2u);
    // The blow is the largest 32-bit signed value, enough for any health, and the unit's health
    // still ends at 0 and not below.
    EXPECT_EQ(damage.blows[0].second, 2147483647);
    ASSERT_EQ(events.objects.size(), 4u);  // two units at two ticks
    for (const auto& e : events.objects)
        EXPECT_EQ(e.ToolType, EToolType::Death);
    tool.Dispose();
}

TEST_F(UnitEffectTools, OpposedEffectsReplaceEachOtherAndMadnessStacks) {
    GameEntity& unit = Unit(EObjectType::Wolf, {8, 8});
    auto blessing = Make<BlessingToolStrategy>(effects);
    auto cursing = Make<CursingToolStrategy>(effects);
    auto accelerating = Make<AcceleratingToolStrategy>(effects);
    auto decelerating = Make<DeceleratingToolStrategy>(effects);
    auto madness = Make<MadnessToolStrategy>(effects);
    // Time stands still in this loop, so the order of the tools alone decides the result: Cursing
    // removes Blessing, Decelerating removes Accelerating, and Madness has no opposite here and is
    // added beside them.
    for (ABrushToolStrategy* tool : std::initializer_list<ABrushToolStrategy*>{
             &blessing, &cursing, &accelerating, &decelerating, &madness}) {
        tool->Use({8, 8});
        tool->Stop();  // reopens the shared gate
    }
    EXPECT_EQ(effects.Of(unit), (std::set<EEffectType>{EEffectType::Cursing, EEffectType::Decelerating,
                                                         EEffectType::Madness}));
    // One event per tool for the single unit, even for the two effects that were replaced later.
    EXPECT_EQ(events.objects.size(), 5u);
}

TEST_F(UnitEffectTools, HealingRestoresTheLivingAndClearsOnlyPlagueAndMadness) {
    GameEntity& hurt = Unit(EObjectType::Wolf, {8, 8}, 20);
    hurt.ReplaceHealth(3);
    GameEntity& dead = Unit(EObjectType::Wolf, {7, 7}, 20);
    dead.ReplaceHealth(0);
    dead.IsDead(true);
    // Both units start with the same four effects, so what is left on each shows what the tool
    // did: two on the living one, all four on the dead one.
    for (const GameEntity* e : {&hurt, &dead})
        for (const EEffectType t : {EEffectType::Plague, EEffectType::Madness, EEffectType::Cursing,
                                    EEffectType::Decelerating})
            effects.AddEffect(e->Uid().Value, t);
    auto tool = Make<HealingToolStrategy>(health, effects);
    tool.Use({8, 8});
    tool.Stop();
    // Healing fills health up to the 20 the unit was created with, from 3, and not by a fixed
    // step.
    EXPECT_EQ(hurt.Health().Value, 20);
    EXPECT_EQ(effects.Of(hurt), (std::set<EEffectType>{EEffectType::Cursing, EEffectType::Decelerating}));
    EXPECT_EQ(dead.Health().Value, 0);
    EXPECT_EQ(effects.Of(dead).size(), 4u);
    ASSERT_EQ(events.objects.size(), 1u);  // the dead unit is refused
}

TEST_F(UnitEffectTools, TheZombieVirusTurnsHumanoidsOnlyAndAZombieIsRequestedWhereTheyStood) {
    GameEntity& man = Unit(EObjectType::Human, {8.25f, 7.75f});
    man.AddUnitType(data::EUnitType::Humanoid);
    GameEntity& wolf = Unit(EObjectType::Wolf, {7, 8});
    wolf.AddUnitType(data::EUnitType::Animal);
    // This unit has no unit type component at all; the tool has to pass over it without reading
    // one.
    GameEntity& untyped = Unit(EObjectType::Wolf, {6, 6});
    auto tool = Make<ZombieVirusToolStrategy>(spawns);
    tool.Use({8, 8});
    tool.Stop();
    ASSERT_EQ(spawns.requests.size(), 1u);
    EXPECT_EQ(spawns.requests[0].type, EObjectType::Zombie);
    // The zombie gets the man's exact position, fractions included, not the corner or middle of
    // his tile.
    EXPECT_FLOAT_EQ(spawns.requests[0].position.x, 8.25f);
    EXPECT_FLOAT_EQ(spawns.requests[0].position.y, 7.75f);
    EXPECT_EQ(spawns.requests[0].level, 0);
    EXPECT_TRUE(man.IsDead());
    EXPECT_TRUE(man.IsDestroyed());
    EXPECT_FALSE(wolf.IsDead());
    EXPECT_FALSE(untyped.IsDestroyed());
    EXPECT_EQ(disasterEvents.zombies, 1);
    ASSERT_EQ(events.objects.size(), 1u);
    // The report names what the unit was, Human, and not the Zombie that takes its place.
    EXPECT_EQ(events.objects[0].ObjectType, EObjectType::Human);
}

TEST_F(UnitEffectTools, ThePlagueSkipsPlantsOnLowDrawsButNeverUnits) {
    settable.brush = data::Brush(1, 3, true);  // (6, 7), (7, 7), (8, 7)
    GameEntity& skipped = Placed(EObjectType::Tree, {6, 7}, true);
    GameEntity& infected = Placed(EObjectType::Tree, {7, 7}, true);
    GameEntity& building = Placed(EObjectType::Volcano, {8, 7}, false);
    GameEntity& walker = Unit(EObjectType::Wolf, {6, 7});
    GameEntity& onBuilding = Unit(EObjectType::Human, {8, 7});
    // In tile order, 0.29 skips the tree at (6, 7) and 0.3 infects the one at (7, 7): a draw below
    // 0.3 skips, and 0.3 itself passes.
    draws.values = {0.29f, 0.3f, 0.9f, 0.0f, 0.0f, 0.0f};  // the second call draws 0 for every tile
    // Built by hand because this constructor differs from the one Make serves: it takes no
    // disaster settings, but needs the holder and the random draws.
    PlagueToolDrawStrategy tool(settable, Get<map::IMapMath>(), disasterPrices, mana, bus, time,
                                Get<ecs::core::IGameUtils>(), effects, Holder(), particles, draws);
    tool.Initialize();
    tool.Use({8, 8});
    EXPECT_TRUE(effects.Of(skipped).empty());
    EXPECT_EQ(effects.Of(infected), std::set<EEffectType>{EEffectType::Plague});
    EXPECT_TRUE(effects.Of(building).empty());  // not a plant
    EXPECT_EQ(effects.Of(walker), std::set<EEffectType>{EEffectType::Plague});
    EXPECT_EQ(effects.Of(onBuilding), std::set<EEffectType>{EEffectType::Plague});
    // The infected tree is not reported; the two events belong to the wolf and the human.
    ASSERT_EQ(events.tools.size(), 2u);  // one per unit, at the use itself
    EXPECT_EQ(events.tools[0].ToolType, EToolType::Plague);
    // The particle effect plays once for the whole use, not once per tile or unit.
    ASSERT_EQ(particles.plays.size(), 1u);
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::Plague);
    // Emptied so that the checks below see only what the second use adds.
    effects.effects.clear();
    tool.Use({8, 8});  // no interruption gate: every use acts and reports again, units whatever the draws
    EXPECT_TRUE(effects.Of(infected).empty());
    EXPECT_EQ(effects.Of(walker), std::set<EEffectType>{EEffectType::Plague});
    EXPECT_EQ(events.tools.size(), 4u);
    // Infecting a plant does not count as changing its tile, so the counter is still 0 after two
    // uses.
    EXPECT_EQ(tool.ChangedTilesCounter().Value(), 0);
    tool.Dispose();
}

}  // namespace
}  // namespace terrarch::world::tools::test
