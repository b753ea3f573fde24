// World statistics: the counts rebuilt from the entities made or loaded, deaths, the infected, and the
// ageing of the world and its settlements; in the game scene, the effects of a destroyed owner counted
// out and ended while the owner is still present.
#include <gtest/gtest.h>

#include "game/world/map/storage/map_entity.hpp"

#include <memory>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/destroyed_cleanup.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/world/settlements/objects/object_cleanup_systems.hpp"
#include "game/world/settlements/life/world_statistics_systems.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/effects/effect_systems.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using data::EObjectType;
using data::ERaceType;
using data::EUnitType;
using ecs::core::AgeDate;

// Drives the counting systems by hand, without the scene: a test changes entities, calls Count,
// then reads the numbers from the world entity. Nothing is counted between two calls of Count.
class WorldStatistics : public SettlementsFixture {
  protected:
    WorldStatistics() {
        // the counters in the order of their rows
        Add<AddAnimalInWorldSystem>();
        Add<AddBuildingInWorldSystem>();
        Add<AddDeathsInWorldSystem>();
        Add<AddInfectedInWorldSystem>();
        Add<AddPopulationInWorldSystem>();
        Add<RemoveBuildingInWorldSystem>();
        Add<RemovePopulationInWorldSystem>();
        Add<RemoveAnimalInWorldSystem>();
        // Built outside Add because its constructor takes effectUtils and no world utils. It must
        // stand before RemoveInfectedInWorldSystem: it flags the effects of a destroyed owner, and
        // the next counter takes them out of Infected in the same Count.
        counters.push_back(std::make_unique<RemoveEffectsSystem>(gameFactory, effectUtils));
        Add<RemoveInfectedInWorldSystem>();
    }
    template <typename TSystem>
    void Add() {
        // Systems that react to effects need the effect factory, the others the game factory. The
        // choice is made at compile time, so the branch not taken is never instantiated and its
        // constructor call need not compile for that TSystem.
        if constexpr (std::is_base_of_v<ecs::core::AReactiveSystemWithPool<EffectEntity>, TSystem>) {
            counters.push_back(std::make_unique<TSystem>(effectFactory, worldUtils, GameUtils()));
        } else {
            counters.push_back(std::make_unique<TSystem>(gameFactory, worldUtils, GameUtils()));
        }
    }
    /// The counters' part of one frame.
    void Count() {
        for (auto& system : counters)
            system->Update();
    }
    ecs::generated::WorldEntity& Info() { return worldUtils.InfoEntity(); }
    // A race of None leaves the race component off the unit altogether, instead of adding one with
    // the value None. The population count depends on this difference.
    GameEntity& Creature(EObjectType type, EUnitType unitType, ERaceType race) {
        GameEntity& unit = Unit(type, {1, 1});
        unit.AddUnitType(unitType);
        if (race != ERaceType::None) unit.AddRace(race);
        return unit;
    }

    // Not run by the constructor: each test calls Initialize itself, so a test can first put saved
    // values into the world entity.
    InitializeWorldSystem initialize{worldUtils};
    std::vector<std::unique_ptr<engine::ecs::IUpdateSystem>> counters;
};

// The saved population of 55 must not survive: Initialize drops it to 0 and the first Count
// rebuilds it as 12 from the entities. Deaths and age can't be rebuilt that way, so they must come
// through unchanged.
TEST_F(WorldStatistics, ALoadedWorldIsCountedByTheEndOfTheFirstFrameKeepingDeathsAndAge) {
    ecs::generated::WorldEntity& info = Info();  // as loaded: saved deaths and age, stale counts
    info.ReplaceDeaths(9);
    info.ReplaceAge(AgeDate(3, 2, 40));
    info.ReplacePopulation(55);
    initialize.Initialize();
    EXPECT_EQ(info.Population().Value, 0);
    EXPECT_EQ(info.Animals().Value, 0);
    EXPECT_EQ(info.Buildings().Value, 0);
    EXPECT_EQ(info.Infected().Value, 0);
    for (int i = 0; i < 12; ++i)
        Creature(EObjectType::Human, EUnitType::Humanoid, ERaceType::Human).IsLoaded(true);
    for (int i = 0; i < 7; ++i)
        Creature(EObjectType::Wolf, EUnitType::Animal, ERaceType::None).IsLoaded(true);
    // The five huts share one cell, and the expected result is still 5: buildings are counted by
    // entity, not by occupied place.
    for (int i = 0; i < 5; ++i)
        GameUtils().CreateBuilding(EObjectType::HumanMainHut, {2, 2}).IsLoaded(true);
    Count();
    EXPECT_EQ(info.Population().Value, 12);
    EXPECT_EQ(info.Animals().Value, 7);
    EXPECT_EQ(info.Buildings().Value, 5);
    EXPECT_EQ(info.Deaths().Value, 9);
    EXPECT_EQ(info.Age().Value, AgeDate(3, 2, 40));
}

// The object type is Zombie in all cases, so only the unit type and the race decide. The two
// counts are independent: a Humanoid without a race is in neither, while an Animal with the race
// Human is in both.
TEST_F(WorldStatistics, WhatCountsAsAnAnimalOrAPerson) {
    initialize.Initialize();
    struct Case {
        EUnitType unitType;
        ERaceType race;
        std::int32_t animals;
        std::int32_t population;
    };
    const Case cases[] = {
        {EUnitType::Undead, ERaceType::None, 1, 0},   {EUnitType::Insect, ERaceType::None, 1, 0},
        {EUnitType::Humanoid, ERaceType::None, 0, 0}, {EUnitType::Humanoid, ERaceType::Human, 0, 1},
        {EUnitType::Animal, ERaceType::Human, 1, 1},
    };
    for (const Case& c : cases) {
        // The creatures of earlier cases stay in the world, so the counts go back to 0 by hand.
        // Count then adds just the new creature: the third case expects 0 animals although the
        // Undead and the Insect still exist.
        Info().ReplaceAnimals(0);
        Info().ReplacePopulation(0);
        Creature(EObjectType::Zombie, c.unitType, c.race);
        Count();
        EXPECT_EQ(Info().Animals().Value, c.animals) << data::EnumToString(c.unitType) << " " << data::EnumToString(c.race);
        EXPECT_EQ(Info().Population().Value, c.population) << data::EnumToString(c.unitType) << " " << data::EnumToString(c.race);
    }
}

// Death and removal are separate steps. IsDead raises Deaths but leaves the unit in Animals or
// Population; IsDestroyed takes it out of them and must not raise Deaths a second time.
TEST_F(WorldStatistics, ADeathCountsWhenFlaggedAndTheUnitLeavesTheCountsWhenDestroyed) {
    initialize.Initialize();
    GameEntity& wolf = Creature(EObjectType::Wolf, EUnitType::Animal, ERaceType::None);
    GameEntity& man = Creature(EObjectType::Human, EUnitType::Humanoid, ERaceType::Human);
    GameEntity& hut = GameUtils().CreateBuilding(EObjectType::HumanMainHut, {3, 3});
    // Brings the three new entities into the counts first, so that the later falls to 0 start from
    // 1.
    Count();
    wolf.IsDead(true);
    man.IsDead(true);
    Count();
    EXPECT_EQ(Info().Deaths().Value, 2);
    EXPECT_EQ(Info().Animals().Value, 1);
    EXPECT_EQ(Info().Population().Value, 1);
    wolf.IsDestroyed(true);
    man.IsDestroyed(true);
    // The hut is destroyed without ever being dead: Buildings falls to 0 while Deaths stays at 2.
    hut.IsDestroyed(true);
    Count();
    EXPECT_EQ(Info().Deaths().Value, 2);
    EXPECT_EQ(Info().Animals().Value, 0);
    EXPECT_EQ(Info().Population().Value, 0);
    EXPECT_EQ(Info().Buildings().Value, 0);
}

// Three effects on two owners end up applied, yet Infected is 1: Burning is not an infection, and
// the second Plague belongs to a dead owner.
TEST_F(WorldStatistics, AnAppliedPlagueOfALivingOwnerIsInfectedUntilTheEffectIsDestroyed) {
    initialize.Initialize();
    GameEntity& sick = Creature(EObjectType::Human, EUnitType::Humanoid, ERaceType::Human);
    GameEntity& corpse = Creature(EObjectType::Human, EUnitType::Humanoid, ERaceType::Human);
    corpse.IsDead(true);
    effectUtils.CreateEffect(data::EEffectType::Plague, sick.Uid().Value);
    effectUtils.CreateEffect(data::EEffectType::Burning, sick.Uid().Value);
    effectUtils.CreateEffect(data::EEffectType::Plague, corpse.Uid().Value);
    Count();
    EXPECT_EQ(Info().Infected().Value, 0);  // not applied yet
    for (EffectEntity* effect : effectUtils.GetEntitiesWithOwner(sick.Uid().Value))
        effect->IsApplied(true);
    for (EffectEntity* effect : effectUtils.GetEntitiesWithOwner(corpse.Uid().Value))
        effect->IsApplied(true);
    Count();
    EXPECT_EQ(Info().Infected().Value, 1);  // a dead owner's plague does not count
    // Only the Plague is flagged; Burning stays applied on the living owner, so the fall to 0
    // comes from the Plague alone.
    for (EffectEntity* effect : effectUtils.GetEntitiesWithOwner(sick.Uid().Value))
        if (effect->EffectType().Value == data::EEffectType::Plague) effect->IsDestroyed(true);
    Count();
    EXPECT_EQ(Info().Infected().Value, 0);
}

// Here the test flags the owner and never the effect, so the result rests on RemoveEffectsSystem
// passing the destruction on to the effects.
TEST_F(WorldStatistics, ThePlagueOfADestroyedUnitLowersInfected) {
    initialize.Initialize();
    GameEntity& sick = Creature(EObjectType::Human, EUnitType::Humanoid, ERaceType::Human);
    effectUtils.CreateEffect(data::EEffectType::Plague, sick.Uid().Value);
    for (EffectEntity* effect : effectUtils.GetEntitiesWithOwner(sick.Uid().Value))
        effect->IsApplied(true);
    Count();
    // Without a proven start at 1, the final check for 0 would also pass if the plague had never
    // been counted.
    ASSERT_EQ(Info().Infected().Value, 1);
    sick.IsDestroyed(true);  // its effects are flagged in the same pass, just before they are counted
    Count();
    EXPECT_EQ(Info().Infected().Value, 0);
    EXPECT_EQ(Info().Population().Value, 0);
}

// AgeDate takes days, months and years, with 360 days to the year. The world goes from 5 to 25
// days, and the town from 1 year, which is 360 days, to 380.
TEST_F(WorldStatistics, TwelveSecondsAgeTheWorldAndEverySettlementTwentyDays) {
    AddWorldAgeSystem ageing(time, worldUtils, settlementUtils);
    ecs::generated::SettlementEntity& town = settlementUtils.Create();
    town.AddAge(AgeDate(0, 0, 1));
    ecs::generated::SettlementEntity& ruin = settlementUtils.Create();  // no Age: not a live settlement
    Info().ReplaceAge(AgeDate(5, 0, 0));
    ageing.Initialize();
    // A hundred updates with no elapsed time must add no day, so ageing follows the time delta and
    // not the number of frames.
    time.delta = 0.0f;  // a time scale of zero
    for (int frame = 0; frame < 100; ++frame)
        ageing.Update();
    EXPECT_EQ(Info().Age().Value, AgeDate(5, 0, 0));
    // 24 steps of 0.5 s make 12 s. A half is exact in binary floating point, so the sum reaches 12
    // without a rounding error that could delay the last step.
    time.delta = 0.5f;
    for (int frame = 0; frame < 24; ++frame)
        ageing.Update();
    EXPECT_EQ(Info().Age().Value.TotalDays(), 25);
    EXPECT_EQ(town.Age().Value.TotalDays(), 360 + 20);
    EXPECT_FALSE(ruin.HasAge());
}

/// The game scene, started and run for one frame.
class SceneStatistics : public ::testing::Test {
  protected:
    SceneStatistics() {
        // The seed is set before the scene is built, so random draws made during its construction
        // and first frame repeat from run to run. This is why the scene is a pointer filled here
        // and not a plain member.
        engine::app::Random::InitState(42);
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), prefs);
        loop.RunFrame();
    }
    template <typename T>
    T& Get() {
        return scene->Container().Resolve<T>();
    }
    // Gives the place of the first system that is a T or derives from it, or -1 when there is
    // none. The result is signed so that -1 can be told from a real index.
    template <typename T, typename TSystem>
    static std::ptrdiff_t IndexOf(const std::vector<TSystem*>& systems) {
        for (std::size_t i = 0; i < systems.size(); ++i)
            if (dynamic_cast<T*>(systems[i]) != nullptr) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    // Declared before the scene, which is built with the loop and the folder: members are
    // destroyed in reverse order, so both outlive it.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder prefs;
    std::unique_ptr<app::testing::GameSceneFixture> scene;
};

TEST_F(SceneStatistics, EffectsOfADestroyedOwnerAreCountedOutAndEndedWhileTheOwnerIsPresent) {
    const auto& runner = dynamic_cast<ecs::core::Bootstrap&>(Get<ecs::core::IBootstrap>());
    const auto& update = runner.UpdateSystems();
    const std::ptrdiff_t flagged = IndexOf<RemoveEffectsSystem>(update);
    // Must stop the test when the system is absent: with -1, the checks below would compare
    // against the meaningless indexes 0 and 1.
    ASSERT_GE(flagged, 0);
    EXPECT_EQ(IndexOf<RemoveInfectedInWorldSystem>(update), flagged + 1);
    // The names differ by one letter: RemoveEffectsSystem flags the effects of a destroyed owner,
    // RemoveEffectSystem ends them. Ending comes after the counting out, so the counter still
    // finds the flagged effect.
    EXPECT_EQ(IndexOf<units::RemoveEffectSystem>(update), flagged + 2);

    // a plagued person of a settlement, destroyed: the world and the settlement both count it out
    auto& settlements = Get<ecs::core::ISettlementUtils>();
    ecs::generated::SettlementEntity& town = settlements.Create();
    // The Age is what makes the settlement a live one.
    town.AddAge(AgeDate{});
    // on dry land: configured, a person on water would drown and take the plague with him
    core::Vector2 land{};
    for (const map::MapEntity& tile : Get<map::IMapEntityHolder>().Entities())
        if (tile.TileType() == data::ETileType::Plain && !tile.HasPlacedOnTile()) {
            land = core::Vector2{static_cast<float>(tile.TilePosition().x), static_cast<float>(tile.TilePosition().y)};
            break;
        }
    GameEntity& man = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::Human, land, 0);
    man.AddInSettlement(town.Uid().Value);
    ASSERT_TRUE(Get<units::IEffectService>().AddEffect(man.Uid().Value, data::EEffectType::Plague));
    // Gives the new effect time to be applied and counted; the two assertions after it prove that
    // both counts stand at 1 before the owner is destroyed.
    for (int frame = 0; frame < 3; ++frame)
        loop.RunFrame();
    auto& info = Get<ecs::core::IWorldUtils>().InfoEntity();
    ASSERT_EQ(info.Infected().Value, 1);
    ASSERT_EQ(town.Infected().Value, 1);
    man.IsDestroyed(true);
    // A single frame has to be enough, since flagging, counting out and ending follow each other
    // in one update pass.
    loop.RunFrame();
    EXPECT_EQ(info.Infected().Value, 0);
    EXPECT_EQ(town.Infected().Value, 0);  // the plague's End ran
}

// The system must be absent from the update list, hence -1, and first in the cleanup list. The
// object cleanup must then have an index above 0, which also fails if it is not registered at all.
TEST_F(SceneStatistics, DamagedIsClearedInTheCleanupPhaseBeforeTheObjectsGo) {
    const auto& runner = dynamic_cast<ecs::core::Bootstrap&>(Get<ecs::core::IBootstrap>());
    EXPECT_EQ(IndexOf<RemoveDamagedSystem>(runner.UpdateSystems()), -1);
    const auto& cleanup = runner.CleanupSystems();
    ASSERT_FALSE(cleanup.empty());
    EXPECT_NE(dynamic_cast<RemoveDamagedSystem*>(cleanup[0]), nullptr);
    EXPECT_GT(IndexOf<ecs::core::GameEntityCleanupSystem>(cleanup), 0);
}

}  // namespace
}  // namespace terrarch::world::settlements::test
