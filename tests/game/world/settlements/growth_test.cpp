// Plant growth on its 0.5 s ticks, the sprite of each level, and the harvest animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/pixel_sprites.hpp"
#include "game/data/plants.hpp"
#include "game/world/settlements/objects/plant_growth_systems.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using data::EObjectType;

class GrowthTest : public SettlementsFixture {
  protected:
    // Builds a database with a single Bush row, in which only the maximum level and the time
    // between levels vary from test to test.
    static data::Impls::PlantsParametersDatabase Parameters(std::int32_t maxLevel, float levelChangeTime) {
        data::Impls::PlantsParametersDatabase::Data rows;
        rows.plants.push_back({0, 0, 10, data::ESpreadType::Bush, EObjectType::Bush, maxLevel, levelChangeTime,
                               data::EPlantType::Bush});
        data::Impls::PlantsParametersDatabase database(rows);
        // Must run before the database is handed over, as the systems here receive it ready for
        // lookups.
        database.Initialize();
        return database;
    }
    /// Ticks the system once at `now`.
    static void TickAt(GrowSystem& system, ecs::core::test::ManualTime& clock, float now) {
        clock.time = now;
        // A delta of one whole interval makes each call exactly one tick, however far apart the
        // times given are.
        clock.delta = GrowSystem::UPDATE_INTERVAL;
        system.Update();
    }

    // Carries no LastLevelChange yet: the system stamps it at the first tick, so growth is timed
    // from there and not from the plant's creation.
    GameEntity& GrowingBush() {
        GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
        bush.AddLevel(0);
        bush.IsGrowing(true);
        return bush;
    }
};

TEST_F(GrowthTest, APlantGrowsAtTheFirstTickStrictlyPastItsLevelChangeTime) {
    const auto parameters = Parameters(2, 1.0f);
    GrowSystem system(GameUtils(), time, parameters);
    system.Initialize();
    GameEntity& bush = GrowingBush();
    struct Tick {
        float now;
        std::int32_t level;
    };
    // met at 10.0; 11.0 - 10.0 is not more than 1.0
    for (const Tick t : {Tick{10.0f, 0}, Tick{10.5f, 0}, Tick{11.0f, 0}, Tick{11.5f, 1}, Tick{12.0f, 1},
                         Tick{12.5f, 1}, Tick{13.0f, 2}}) {
        // The first tick stamps 10.0. At 11.5 the difference of 1.5 gives level 1 and a new stamp,
        // so 12.5 is again exactly 1.0 and too early, and 13.0 gives level 2.
        TickAt(system, time, t.now);
        EXPECT_EQ(bush.Level().Index, t.level) << "at " << t.now;
    }
    EXPECT_FLOAT_EQ(bush.LastLevelChange().Value, 13.0f);
    // Reaching the last level does not end growth in the same tick; the flag is cleared by the
    // next one.
    EXPECT_TRUE(bush.IsGrowing());
    TickAt(system, time, 13.5f);
    EXPECT_FALSE(bush.IsGrowing());  // at its maximum
    EXPECT_EQ(bush.Level().Index, 2);
}

TEST_F(GrowthTest, APlantOfMaximumLevelZeroLosesGrowingAtItsSecondTick) {
    const auto parameters = Parameters(0, 1.0f);
    GrowSystem system(GameUtils(), time, parameters);
    system.Initialize();
    GameEntity& bush = GrowingBush();
    TickAt(system, time, 5.0f);
    EXPECT_TRUE(bush.IsGrowing());
    EXPECT_FLOAT_EQ(bush.LastLevelChange().Value, 5.0f);
    // Only 0.5 s have passed, less than the change time of 1.0, so the maximum level is tested
    // before the time.
    TickAt(system, time, 5.5f);
    EXPECT_FALSE(bush.IsGrowing());
    EXPECT_EQ(bush.Level().Index, 0);
}

class SpriteTest : public GrowthTest {
  protected:
    SpriteTest() {
        data::Impls::PlantPrefabsDatabase::Data data;
        data.plantView = "view_plant";
        // One sprite list per level: three sprites, two sprites, none. The digits in the names are
        // not level and index: plant_bush_1_0 is index 1 of level 0, and plant_bush_2_1 is index 1
        // of level 1.
        data.plants.push_back({EObjectType::Bush,
                               {{{"plant_bush_0_0", "plant_bush_1_0", "plant_bush_1_1"}},
                                {{"plant_bush_2_0", "plant_bush_2_1"}},
                                {{}}}});
        prefabs = std::make_unique<data::Impls::PlantPrefabsDatabase>(data);
        prefabs->Initialize();
        system = std::make_unique<PlantUpgradeSystem>(gameFactory, *prefabs, random, sprites);
        // Activated before a test creates plants, so that the levels they are given are collected
        // for the next Update.
        system->Activate();
    }
    core::PixelSpriteCatalogue sprites = core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    std::unique_ptr<data::Impls::PlantPrefabsDatabase> prefabs;
    // Declared after the database and the sprites it was given, so it is destroyed before them.
    std::unique_ptr<PlantUpgradeSystem> system;
};

TEST_F(SpriteTest, AKeptSpriteIndexStaysWhileTheLevelHasThatManyElseANewOneIsDrawn) {
    struct Case {
        std::int32_t held;
        std::int32_t draw;
        std::int32_t index;
        const char* sprite;
    };
    // from level 0 (3 sprites) to level 1 (2 sprites)
    // index 1 is kept; index 2 is past the new count, so the scripted draw decides
    for (const Case c : {Case{1, 0, 1, "plant_bush_2_1"}, Case{2, 1, 1, "plant_bush_2_1"},
                         Case{2, 0, 0, "plant_bush_2_0"}}) {
        SCOPED_TRACE(c.held);
        GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
        bush.AddSpriteIndex(c.held);
        bush.AddLevel(0);
        // Level 0 has three sprites, so held indices 1 and 2 are both valid and survive this first
        // update.
        system->Update();
        EXPECT_EQ(bush.SpriteIndex().Value, c.held);
        // For held index 1 the scripted draw is 0, yet the result stays 1, which shows that a
        // valid index is not drawn again.
        random.draws = {c.draw};
        bush.ReplaceLevel(1);
        system->Update();
        EXPECT_EQ(bush.SpriteIndex().Value, c.index);
        EXPECT_EQ(bush.Sprite().Value, sprites.Get(c.sprite));
        bush.Destroy();
    }
}

TEST_F(SpriteTest, ALevelWithoutSpritesIsAConfigurationError) {
    GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
    bush.AddLevel(2);
    // The error surfaces in Update and not in AddLevel, because the system reacts to the level
    // change only when it is run.
    EXPECT_THROW(system->Update(), std::invalid_argument);
}

TEST_F(GrowthTest, OnlyAHarvestedPlantNotOnItsWayOutPlaysTheInteraction) {
    InteractedAnimationSystem system(gameFactory);
    system.Activate();
    GameEntity& harvested = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
    GameEntity& dying = GameUtils().CreatePlant(EObjectType::Bush, {2, 2});
    // The pending destruction marks this plant as on its way out. Its animation must survive, or
    // the interaction would replace it.
    dying.AddDestroyAfterTime(3.0f);
    dying.AddCurrentAnimation("DestroyAnimation");
    harvested.IsInteracted(true);
    dying.IsInteracted(true);
    system.Update();
    EXPECT_EQ(harvested.CurrentAnimation().Value, "PlantInteract");
    // The flag is cleared once handled, so a later harvest can set it again and be noticed.
    EXPECT_FALSE(harvested.IsInteracted());
    EXPECT_EQ(dying.CurrentAnimation().Value, "DestroyAnimation");
}

}  // namespace
}  // namespace terrarch::world::settlements::test
