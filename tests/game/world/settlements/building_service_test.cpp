// Buildings: initialisation at a level, the weighted sprite variant kept from construction to completion
// and through loading, completion with its effect and event, upgrades, the completion and load systems,
// and the view factory.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.hpp"
#include "game/core/audio_engine.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/buildings/building_systems.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/rules/rule_matcher.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using data::EEffectType;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using progression::Events::SettlementCompleteBuildingEvent;

class Prefabs final : public data::IBuildingPrefabsDatabase {
  public:
    const data::PrefabId& GetView() const override { return view; }
    const std::vector<data::BuildingSpritesVo>& Get() const override { return rows; }
    data::PrefabId view = "view_building";
    std::vector<data::BuildingSpritesVo> rows;
};

class NoUpgrades final : public data::IBuildingUpgradeDatabase {
  public:
    const std::vector<data::RuleVo>& GetRules(EObjectType, int) const override { return rules; }
    const std::vector<data::ItemVo>& GetItems(EObjectType, int) const override { return items; }
    std::vector<data::RuleVo> rules;
    std::vector<data::ItemVo> items;
};

class RecordingEffects final : public units::IEffectService {
  public:
    // Records the call before judging the type, so a request with None is listed too although it
    // returns false. An empty list in a test therefore means that AddEffect was not called.
    bool AddEffect(Uid target, EEffectType type) override {
        added.emplace_back(target, type);
        return type != EEffectType::None;
    }
    void RemoveEffect(Uid target, EEffectType type) override { removed.emplace_back(target, type); }
    bool HasEffect(Uid, EEffectType) override { return false; }
    std::vector<std::pair<Uid, EEffectType>> added, removed;
};

class CountingCombat final : public units::ICombatService {
  public:
    // Keeps the entity's address, not a copy, so the tests compare by identity: the list must hold
    // exactly the building that was initialised.
    void InitializeCombatParameters(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};

class CountingBrains final : public units::IActionInitializeService {
  public:
    void InitializeDefaultBrain(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};

class Unlocks final : public IAvailableBuildingManager {
  public:
    // Overwrites the stored level, so a later call with a lower level takes the higher one back.
    void AddAvailableBuilding(EObjectType type, std::int32_t level) override { levels[type] = level; }
    // A type without an entry is not available at any level. With an entry, the stored level must
    // reach the asked one: a stored 1 satisfies a request for level 1, a stored 0 does not.
    bool IsUpgradeAvailable(EObjectType type, std::int32_t level) const override {
        const auto it = levels.find(type);
        return it != levels.end() && it->second >= level;
    }
    std::span<const AvailableBuilding> GetAvailableTechnologies(data::ERaceType) const override { return {}; }
    std::map<EObjectType, std::int32_t> levels;
};

class NoRules final : public IRuleMatcher {
  public:
    // Answers false even for an empty span. The upgrade test still expects CanUpgrade to be true
    // with the empty lists of NoUpgrades, so a building without rules must not be held back by
    // this answer.
    bool Match(std::span<const data::RuleVo>) override { return false; }
};

class RecordingWorldAudio final : public core::IWorldAudioEngine {
  public:
    void Play(const std::string& name, engine::scene::Vector3 position) override { played.emplace_back(name, position); }
    std::vector<std::pair<std::string, engine::scene::Vector3>> played;
};

struct Variant {
    std::int32_t weight;
    const char* construction;
    const char* completed;
};

// Keeps the order of the list, because a variant's position in it is what SpriteIndex refers to: 0
// for the first entry, 1 for the second.
data::BuildingSpriteLevelVo Level(std::initializer_list<Variant> variants) {
    data::BuildingSpriteLevelVo level;
    for (const Variant& v : variants) {
        data::WeightBuildingSprite sprite;
        sprite.weight = v.weight;
        sprite.construction = v.construction;
        sprite.completed = v.completed;
        level.sprites.push_back(sprite);
    }
    return level;
}

struct BuildingFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    map::test::ScriptedRandom random;
    test::FakeBuildingParameters parameters;
    Prefabs prefabs;
    NoUpgrades upgrades;
    RecordingEffects effects;
    CountingCombat combat;
    CountingBrains brains;
    Unlocks unlocks;
    NoRules rules;
    test::RecordingTiles tiles;
    test::NamedSprites sprites;
    // Members are built in declaration order and destroyed in reverse, so the fakes handed to the
    // two services have to stay above them, and spriteService above service.
    Impls::BuildingSpriteService spriteService{tiles, prefabs, random, sprites};
    Impls::BuildingService service{upgrades, parameters, spriteService, effects, rules, unlocks, brains, combat};
    std::vector<SettlementCompleteBuildingEvent> events;
    // The callback writes into events through this, so the subscription is declared after events
    // and goes first on destruction.
    engine::rx::Disposable subscription =
        progression::GameEventService::OnEventObservable<SettlementCompleteBuildingEvent>().Subscribe(
            [this](const SettlementCompleteBuildingEvent& e) { events.push_back(e); });

    BuildingFixture() {
        data::BuildingParametersVo& hut = parameters.Row(EObjectType::HumanHut, {0, 0, 2, 2});
        hut.isTileCover = true;
        // The first number of a row comes back as MaxHealth and the last as the starting Progress
        // of an unfinished building: 100 and 300 at level 0, 200 and 600 at level 1. Two rows make
        // level 0 upgradable and level 1 the last one.
        hut.levels = {{100, 0, EEffectType::Blessing, 300}, {200, 1, EEffectType::Accelerating, 600}};
        data::BuildingParametersVo& tower = parameters.Row(EObjectType::HumanArcherTower, {0, 0, 1, 2});
        tower.hasBrain = true;
        tower.levels = {{80, 0, EEffectType::None, 50}};
        // The wall gets parameters but no row in prefabs.rows; the configuration test relies on
        // that gap.
        parameters.Row(EObjectType::WoodenWall).levels = {{30, 0, EEffectType::None, 150}};

        data::BuildingSpritesVo hutSprites;
        hutSprites.type = EObjectType::HumanHut;
        // Both variants of a level share the construction picture, so during construction they
        // differ by SpriteIndex alone, and the name tells them apart after completion. The weights
        // add up to 8 at level 0 and to 2 at level 1, which lets the tests recognise the level
        // from the bound of the draw.
        hutSprites.levels = {Level({{5, "hut0.building", "hut0.a"}, {3, "hut0.building", "hut0.b"}}),
                             Level({{1, "hut1.building", "hut1.a"}, {1, "hut1.building", "hut1.b"}})};
        data::BuildingSpritesVo towerSprites;
        towerSprites.type = EObjectType::HumanArcherTower;
        towerSprites.levels = {Level({{1, "tower.building", "tower.done"}})};
        prefabs.rows = {hutSprites, towerSprites};
        // Comes after prefabs.rows is filled and before a test initialises its first building;
        // keep that order when adding rows.
        spriteService.Initialize();
    }
    // Puts every building on the same cell, (4, 6), which the sound test later expects as the
    // position of the sound.
    GameEntity& Building(EObjectType type) { return game.CreateBuilding(type, {4, 6}); }
    std::string SpriteName(const GameEntity& e) { return e.Sprite().Value->Name(); }
};

TEST_F(BuildingFixture, APlacedCompletedBuildingHasNoLevelEffect) {
    GameEntity& hut = Building(EObjectType::HumanHut);
    random.draws = {6};  // cumulative weights 5, 8: 6 picks the second variant
    service.InitializeBuilding(hut, 0, true);
    // Zero progress means no work is left; an unfinished level 0 hut would start at 300 here.
    EXPECT_EQ(hut.Progress().Value, 0);
    EXPECT_EQ(hut.MaxHealth().Value, 100);
    EXPECT_EQ(hut.Level().Index, 0);
    EXPECT_TRUE(hut.IsTileCover());
    EXPECT_TRUE(hut.IsUpgradable());
    EXPECT_FALSE(hut.IsLoaded());
    EXPECT_EQ(hut.SpriteIndex().Value, 1);
    EXPECT_EQ(SpriteName(hut), "hut0.b");
    // One draw, bounded by the total weight 5 + 3. The scripted 6 is past the 5 of the first
    // variant but below 8, hence index 1.
    EXPECT_EQ(random.bounds, std::vector<std::int32_t>{8});
    // Level 0 does carry Blessing, so the empty list shows that placing a finished building skips
    // what CompleteBuilding does: neither effect nor event.
    EXPECT_TRUE(effects.added.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(combat.entities, std::vector<GameEntity*>{&hut});
    EXPECT_TRUE(brains.entities.empty());
}

TEST_F(BuildingFixture, TheVariantIsKeptFromConstructionToCompletionAndThroughLoading) {
    GameEntity& hut = Building(EObjectType::HumanHut);
    random.draws = {4};  // the first variant
    service.InitializeBuilding(hut, 0, false);
    EXPECT_EQ(hut.Progress().Value, 300);
    EXPECT_EQ(SpriteName(hut), "hut0.building");
    EXPECT_EQ(hut.SpriteIndex().Value, 0);

    // No system runs in this fixture, so setting the progress to 0 does not complete anything by
    // itself; CompleteBuilding has to be called by hand.
    hut.ReplaceProgress(0);
    service.CompleteBuilding(hut);
    EXPECT_EQ(SpriteName(hut), "hut0.a");
    EXPECT_EQ(random.bounds.size(), 1u);  // no second draw
    EXPECT_EQ(effects.added, (std::vector<std::pair<Uid, EEffectType>>{{hut.Uid().Value, EEffectType::Blessing}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ObjectType, EObjectType::HumanHut);

    // loaded from a save: its progress and variant stay
    GameEntity& loaded = Building(EObjectType::HumanHut);
    // The components are set by hand to values that a fresh initialisation would not give: 120
    // instead of the level's 300 for the progress, and variant 1 where the first hut drew 0. If
    // loading initialised the building anew, the checks below would show it.
    loaded.IsLoaded(true);
    loaded.AddLevel(0);
    loaded.AddProgress(120);
    loaded.AddSpriteIndex(1);
    ecs::core::Impls::CollectorFactory<GameEntity> unused{contexts.Game()};
    (void)unused;
    BuildingLoadSystem load{game, service};
    // Initialize alone handles the buildings already flagged as loaded, without an Update, and
    // clears the flag. The building must therefore have its components before this call.
    load.Initialize();
    EXPECT_FALSE(loaded.IsLoaded());
    EXPECT_EQ(loaded.Progress().Value, 120);
    EXPECT_EQ(SpriteName(loaded), "hut0.building");
    EXPECT_EQ(loaded.SpriteIndex().Value, 1);
    loaded.ReplaceProgress(0);
    service.CompleteBuilding(loaded);
    EXPECT_EQ(SpriteName(loaded), "hut0.b");
    // Still the single draw of the first hut: neither loading nor completing the loaded one asked
    // for another.
    EXPECT_EQ(random.bounds.size(), 1u);
}

TEST_F(BuildingFixture, UpgradesAskForTheNextLevelAndDrawANewVariant) {
    GameEntity& hut = Building(EObjectType::HumanHut);
    service.InitializeBuilding(hut, 0, false);
    // CanUpgrade asks for the level after the current one, here 0 + 1 = 1, so an entry of 1 is
    // just enough and the 0 set further down is not.
    unlocks.levels[EObjectType::HumanHut] = 1;
    EXPECT_FALSE(service.CanUpgrade(hut));  // under construction, though unlocked
    hut.ReplaceProgress(0);
    EXPECT_TRUE(service.CanUpgrade(hut));
    unlocks.levels[EObjectType::HumanHut] = 0;
    EXPECT_FALSE(service.CanUpgrade(hut));  // not unlocked

    random.draws = {1};
    // Forgets the draw made by InitializeBuilding, so that the bound checked below belongs to the
    // upgrade.
    random.bounds.clear();
    service.UpgradeBuilding(hut);
    // CompleteBuilding never ran for this hut and HasEffect answers false, yet the removal is
    // requested: the upgrade drops the old level's effect without first checking that it is there.
    EXPECT_EQ(effects.removed, (std::vector<std::pair<Uid, EEffectType>>{{hut.Uid().Value, EEffectType::Blessing}}));
    EXPECT_EQ(hut.Level().Index, 1);
    // The upgrade puts the building back under construction with the new level's work, so it has
    // to be completed again.
    EXPECT_EQ(hut.Progress().Value, 600);
    EXPECT_EQ(hut.MaxHealth().Value, 200);
    EXPECT_FALSE(hut.IsUpgradable());
    EXPECT_EQ(random.bounds, std::vector<std::int32_t>{2});  // a fresh draw over the new level's variants
    EXPECT_EQ(SpriteName(hut), "hut1.building");
    hut.ReplaceProgress(0);
    EXPECT_FALSE(service.CanUpgrade(hut));  // no level 2
}

TEST_F(BuildingFixture, BrainsTilesAndConfigurationErrors) {
    GameEntity& tower = Building(EObjectType::HumanArcherTower);
    service.InitializeBuilding(tower, 0, true);
    // The tower's row sets hasBrain, and the hut's does not, which is why the first test expects
    // this list to be empty.
    EXPECT_EQ(brains.entities, std::vector<GameEntity*>{&tower});
    EXPECT_FALSE(tower.IsTileCover());

    GameEntity& wall = Building(EObjectType::WoodenWall);
    service.InitializeBuilding(wall, 0, false);
    // A wall is drawn by the tile service and gets no Sprite component. It has no sprite row, just
    // like the mine below, but does not throw, so the missing row is not what sends a building to
    // the tiles.
    EXPECT_EQ(tiles.redrawnEntities, std::vector<GameEntity*>{&wall});
    EXPECT_FALSE(wall.HasSprite());
    EXPECT_EQ(wall.Progress().Value, 150);

    // Gives the mine a valid level, so that the failure comes from the sprite lookup and not from
    // missing parameters.
    parameters.Row(EObjectType::HumanMine).levels = {{10, 0, EEffectType::None, 5}};
    GameEntity& mine = Building(EObjectType::HumanMine);
    // The inner handler checks the exact message and rethrows, because EXPECT_THROW can judge the
    // type only if the exception leaves the statement.
    EXPECT_THROW(
        try { service.InitializeBuilding(mine, 0, true); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "[BuildingSpriteService No sprite for HumanMine]");
            throw;
        },
        std::runtime_error);
    // The hut has levels 0 and 1, so 5 is past the end and must throw instead of being clamped.
    EXPECT_THROW(service.InitializeBuilding(Building(EObjectType::HumanHut), 5, true), std::out_of_range);
}

// The base fixture is built first, so service exists when the system takes it, and no building
// exists yet, so the changes made in a test come after the collector factory and system are set
// up.
struct CompletedSystemFixture : BuildingFixture {
    ecs::core::Impls::ComponentReplacedCollectorFactory<GameEntity> factory{contexts.Game()};
    BuildingCompletedSystem system{factory, service};
    RecordingWorldAudio audio;
    CompletedSystemFixture() { core::AudioEngine::SetWorld(&audio); }
    // The audio engine is reached through a static setter and outlives the test. The destructor
    // body runs before the members are destroyed, so the pointer is cleared while audio still
    // exists.
    ~CompletedSystemFixture() override { core::AudioEngine::SetWorld(nullptr); }
};

TEST_F(CompletedSystemFixture, ConstructionSoundsAtStartAndEndThenCompletes) {
    GameEntity& hut = Building(EObjectType::HumanHut);
    service.InitializeBuilding(hut, 0, false);  // none -> 300: work starts
    system.Update();
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0].first, "BuildingConstruction");
    EXPECT_EQ(audio.played[0].second.x, 4.0f);
    EXPECT_EQ(audio.played[0].second.y, 6.0f);
    // The step from 300 to 100 lowers the work without ending it, the case between the two that
    // sound.
    hut.ReplaceProgress(100);  // lowered: no sound, no completion
    system.Update();
    EXPECT_EQ(audio.played.size(), 1u);
    hut.ReplaceProgress(0);
    system.Update();
    EXPECT_EQ(audio.played.size(), 2u);
    // The building is completed by the system this time: one event and one effect, although the
    // system was updated three times.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(effects.added.size(), 1u);
}

TEST_F(CompletedSystemFixture, ADoomedBuildingSoundsWithoutCompleting) {
    GameEntity& timed = Building(EObjectType::HumanHut);
    service.InitializeBuilding(timed, 0, false);
    // Lowers the work and updates first, so the start of construction is already handled before
    // the building is doomed.
    timed.ReplaceProgress(5);
    system.Update();
    // The mark is added before the progress reaches 0, so the system sees both in the same update
    // and must let the mark win over completion.
    timed.AddDestroyAfterTime(3.0f);
    timed.ReplaceProgress(0);
    GameEntity& destroyed = Building(EObjectType::HumanHut);
    service.InitializeBuilding(destroyed, 0, false);
    system.Update();
    // Drops the sounds of both huts so far, so the count of 1 below belongs to the destroyed hut.
    audio.played.clear();
    destroyed.IsDestroyed(true);
    destroyed.ReplaceProgress(0);
    system.Update();
    EXPECT_EQ(audio.played.size(), 1u);  // the destroyed one still sounds
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(effects.added.empty());
    // The construction picture stays although the progress is 0: completion swaps the picture, not
    // the progress value.
    EXPECT_EQ(SpriteName(timed), "hut0.building");
}

}  // namespace
}  // namespace terrarch::world::settlements
