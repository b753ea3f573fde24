// Configuration of new and loaded units, plants and buildings, and the factory that gives them views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/building_races.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/objects/configure_game_entity.hpp"
#include "game/world/settlements/objects/object_systems.hpp"
#include "game/world/settlements/objects/plant_factory.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"
#include "game/world/units/life/name_generator_service.hpp"
#include "game/world/units/life/unit_factory.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using data::EItemType;
using data::EObjectType;

// Keeps the address of each entity it is given, in call order, and sets no combat values. A test
// can compare the whole list, which shows both which entity was passed on and that it was passed
// on once.
class CountingCombat final : public units::ICombatService {
  public:
    void InitializeCombatParameters(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};

// Gives no brain to the entity; it only keeps the address, so the tests can tell whether
// configuration asked for one.
class CountingBrains final : public units::IActionInitializeService {
  public:
    void InitializeDefaultBrain(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};

// Ignores the name config and draws nothing, so naming a unit leaves no trace in the script of
// random draws. A saved name has to differ from this one for a test to tell them apart.
class FixedNames final : public units::INameGeneratorService {
  public:
    std::string GetName(data::ENameConfig) override { return "Arvo"; }
};

/// Draws from the script in the order they are asked for; floats too.
class OrderedRandom final : public ecs::core::IRandomProvider {
  public:
    // Mutable because the draws are const methods of the interface but still have to log
    // themselves.
    mutable std::vector<std::string> asked;
    float Value() const override { return 0; }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override {
        asked.push_back("int " + std::to_string(min) + " " + std::to_string(max));
        // The upper bound is exclusive, so this is the largest legal draw: a range of 16 to 50
        // yields 49, and 0 to 7 yields 6.
        return max - 1;
    }
    std::int32_t Range(std::int32_t max) const override { return Range(0, max); }
    // The int and short arguments pick the 32-bit overload, so a short draw is logged as an int
    // with lower bound 0.
    std::int16_t Range(std::int16_t max) const override { return static_cast<std::int16_t>(Range(0, max)); }
    // Logs the kind of draw without its bounds and answers the midpoint, so a wrong float range
    // shows up only in the value that the entity ends up with.
    float Range(float min, float max) const override {
        asked.push_back("float");
        return (min + max) / 2;
    }
    // Unlike the two-bound overload, this one leaves no entry in the log.
    float Range(float max) const override { return max / 2; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
};

class RecordingUnits final : public units::IUnitFactory {
  public:
    void Instantiate(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};
class RecordingPlantViews final : public IPlantFactory {
  public:
    void Instantiate(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};
class RecordingBuildingViews final : public IBuildingFactory {
  public:
    void Instantiate(GameEntity& entity) override { entities.push_back(&entity); }
    std::vector<GameEntity*> entities;
};

// Wires the real item service, strategies and dispatcher to the shipped tables and to the
// recording doubles above. Members are built in declaration order, so everything a strategy takes
// must stay declared before it.
class ConfigurationTest : public SettlementsFixture {
  protected:
    // The body runs after all members are built, so the reference to the map service is already
    // bound when the service gets its size.
    ConfigurationTest() { objectsOnMap.Initialize(Side, Side); }

    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    Impls::ItemService items{itemUtils};
    OrderedRandom draws;
    FixedNames names;
    CountingBrains brains;
    CountingCombat combat;
    map::IObjectsOnMapService& objectsOnMap = Get<map::IObjectsOnMapService>();
    Impls::ConfigureUnitEntityStrategy unit{Get<data::IUnitSettingsDatabase>(), items, draws, names, brains,
                                            Get<data::IUnitRaceDatabase>(), combat, objectsOnMap,
                                            Get<data::IObjectParametersDatabase>()};
    Impls::ConfigurePlantEntityStrategy plant{Get<data::IPlantsParametersDatabase>(), items, objectsOnMap,
                                              Get<data::IObjectParametersDatabase>()};
    Impls::ConfigureBuildingEntityStrategy building{objectsOnMap, Get<data::IBuildingRaceDatabase>()};
    // Takes the addresses of the three strategies above. They must be declared first so that they
    // also outlive this object.
    Impls::ConfigureGameEntity configure{{&unit, &plant, &building}};
};

TEST_F(ConfigurationTest, ANewBushGetsItsTableValuesAndALoadedOneKeepsItsLevelAndItems) {
    GameEntity& fresh = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
    GameEntity& loaded = GameUtils().CreatePlant(EObjectType::Bush, {2, 2});
    // The flag, the level and the berries must be in place before Configure runs, since they stand
    // for what a save would have restored.
    loaded.IsLoaded(true);
    loaded.AddLevel(2);
    items.AddItems(loaded.Uid().Value, data::ItemVo{EItemType::Berry, 2});
    configure.Configure(fresh);
    configure.Configure(loaded);
    // Health and the spread flags come from configuration in both cases: the loaded bush was given
    // neither, yet ends up with the same values as the new one.
    for (GameEntity* bush : {&fresh, &loaded}) {
        EXPECT_EQ(bush->Health().Value, 10);
        EXPECT_EQ(bush->MaxHealth().Value, 10);
        EXPECT_TRUE(bush->IsGrowing());
        EXPECT_TRUE(bush->IsBushSpread());
        EXPECT_TRUE(bush->IsBush());
        EXPECT_FALSE(bush->IsTree());
    }
    EXPECT_EQ(fresh.Level().Index, 0);
    EXPECT_EQ(items.GetItemAmount(fresh.Uid().Value, EItemType::Berry), 6);
    EXPECT_EQ(loaded.Level().Index, 2);
    // Two berries and not eight: the starting stock of six is not added on top of what a loaded
    // bush already holds.
    EXPECT_EQ(items.GetItemAmount(loaded.Uid().Value, EItemType::Berry), 2);

    // A second plant type shows that the kind and spread flags follow the type: a palm is a tree
    // that spreads on sand, where the bush is neither.
    GameEntity& palm = GameUtils().CreatePlant(EObjectType::Palm, {3, 3});
    configure.Configure(palm);
    EXPECT_TRUE(palm.IsSandSpread());
    EXPECT_TRUE(palm.IsTree());
}

TEST_F(ConfigurationTest, ANewUnitDrawsItsValuesInOrderAndStartsFull) {
    GameEntity& wolf = Unit(EObjectType::Wolf, {4, 4});
    configure.Configure(wolf);
    // age, defence, accuracy, dodge: in this order, so a seed repeats
    EXPECT_EQ(draws.asked, (std::vector<std::string>{"int 16 50", "int 0 7", "float", "float"}));
    // The scripted draw answers one below the upper bound, so 16 to 50 gives 49 years; in the same
    // way 0 to 7 gives defence 6 below.
    EXPECT_EQ(wolf.Age().Value.Years(), 49);
    EXPECT_EQ(wolf.Defence().Value, 6);
    // Float draws answer the middle of their range, so 0.8 is the midpoint of the accuracy range,
    // and likewise for dodge.
    EXPECT_FLOAT_EQ(wolf.Accuracy().Value, 0.8f);
    EXPECT_FLOAT_EQ(wolf.Dodge().Value, 0.8f);
    EXPECT_EQ(wolf.Name().Value, "Arvo");
    EXPECT_EQ(wolf.Hunger().Value, 70);
    EXPECT_EQ(wolf.MaxHunger().Value, 70);
    EXPECT_FLOAT_EQ(wolf.Speed().Value, 1.3f);
    EXPECT_EQ(wolf.Experience().Value, 0);
    EXPECT_EQ(wolf.Kills().Value, 0);
    EXPECT_EQ(wolf.Friends().Value, 0);
    EXPECT_EQ(wolf.NextLevelExperience().Value, 100);
    EXPECT_EQ(wolf.Look().Value, data::ELookDirection::Down);
    EXPECT_EQ(wolf.UnitSpritePack().Value, data::ESpritePackType::Standard);
    EXPECT_EQ(wolf.CurrentAnimation().Value, "Idle");
    EXPECT_TRUE(wolf.IsPredator());
    EXPECT_FALSE(wolf.IsHerbivorous());
    EXPECT_EQ(items.GetItemAmount(wolf.Uid().Value, EItemType::Meat), 5);
    // Comparing whole lists also proves a single call. This has to stand before the sheep is
    // configured, which uses the same doubles.
    EXPECT_EQ(brains.entities, std::vector<GameEntity*>{&wolf});
    EXPECT_EQ(combat.entities, std::vector<GameEntity*>{&wolf});

    GameEntity& sheep = Unit(EObjectType::Sheep, {5, 5});
    // Set before Configure, to show that "Idle" is only a default for a unit without an animation.
    sheep.AddCurrentAnimation("Walk");
    configure.Configure(sheep);
    EXPECT_EQ(sheep.CurrentAnimation().Value, "Walk");  // kept
    EXPECT_TRUE(sheep.IsHerbivorous());
}

TEST_F(ConfigurationTest, ALoadedUnitKeepsItsSavedValuesAndTakesThoseOfItsLevel) {
    GameEntity& human = Unit(EObjectType::Human, {4, 4});
    human.IsLoaded(true);
    human.ReplaceLevel(2);
    human.AddAge(ecs::core::AgeDate(0, 0, 30));
    human.AddName("Saved");
    human.AddHunger(12);
    configure.Configure(human);
    // An empty log means that not one logged draw was made, so loading a unit does not advance the
    // random sequence through them.
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_EQ(human.Age().Value.Years(), 30);
    EXPECT_EQ(human.Name().Value, "Saved");
    // The saved hunger stays at 12 although the maximum from the table is 140; a new unit would
    // start with both equal.
    EXPECT_EQ(human.Hunger().Value, 12);
    EXPECT_EQ(human.MaxHunger().Value, 140);  // the shipped table's level 2
    EXPECT_FLOAT_EQ(human.Speed().Value, 1.1f);
    // This unit was given no saved defence, and configuration does not draw one to fill the gap.
    EXPECT_FALSE(human.HasDefence());
    // A loaded unit gets no starting meat, unlike the new wolf with its five pieces; otherwise
    // each load would add to its stock.
    EXPECT_EQ(items.GetItemAmount(human.Uid().Value, EItemType::Meat), 0);
}

TEST_F(ConfigurationTest, ABuildingGetsLevelZeroUnlessItHasOneAndItsRace) {
    GameEntity& hut = GameUtils().CreateBuilding(EObjectType::HumanHut, {2, 2});
    configure.Configure(hut);
    EXPECT_EQ(hut.Level().Index, 0);
    EXPECT_EQ(hut.Race().Value, data::ERaceType::Human);
    GameEntity& upgraded = GameUtils().CreateBuilding(EObjectType::HumanHut, {5, 5});
    // An existing level must survive, so it is set to something other than the default 0.
    upgraded.AddLevel(1);
    configure.Configure(upgraded);
    EXPECT_EQ(upgraded.Level().Index, 1);
}

TEST_F(ConfigurationTest, ObjectsOfNoKindCannotBeConfiguredNorInstantiated) {
    // Created directly in the context instead of through the helpers for plants, units or
    // buildings. It has an object type but no kind, which shows that the type alone does not
    // select a strategy or a view factory.
    GameEntity& bare = contexts.Game().CreateEntity();
    bare.AddObjectType(EObjectType::Bush);
    try {
        configure.Configure(bare);
        // Reached only if nothing was thrown. An exception of a type other than std::logic_error
        // is not caught here and fails the test as well.
        FAIL() << "configured an entity of no kind";
    } catch (const std::logic_error& e) {
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(std::string(e.what()).rfind("[ConfigureGameEntity] Cannot configure entity: ", 0), 0u) << e.what();
    }
    RecordingUnits units;
    RecordingPlantViews plants;
    RecordingBuildingViews buildings;
    Impls::ObjectFactory factory(units, plants, buildings);
    try {
        factory.Instantiate(bare);
        FAIL() << "instantiated an entity of no kind";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("[ObjectFactory] Cannot instantiate entity ", 0), 0u) << e.what();
    }
    GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
    GameEntity& wolf = Unit(EObjectType::Wolf, {2, 2});
    GameEntity& hut = GameUtils().CreateBuilding(EObjectType::HumanHut, {4, 4});
    for (GameEntity* e : {&bush, &wolf, &hut}) factory.Instantiate(*e);
    // Each list holds exactly one entity, which also shows that the refused entity above reached
    // none of the three factories.
    EXPECT_EQ(plants.entities, std::vector<GameEntity*>{&bush});
    EXPECT_EQ(units.entities, std::vector<GameEntity*>{&wolf});
    EXPECT_EQ(buildings.entities, std::vector<GameEntity*>{&hut});
}

TEST_F(ConfigurationTest, TheSystemsConfigureAndInstantiateNewObjectsInOneUpdate) {
    RecordingUnits units;
    RecordingPlantViews plants;
    RecordingBuildingViews buildings;
    Impls::ObjectFactory factory(units, plants, buildings);
    ConfigureSystem configureSystem(gameFactory, configure);
    InstantiateSystem instantiateSystem(gameFactory, factory);
    // Both systems are activated before the plants are created, and configuring runs before
    // instantiating, so a view factory receives an entity that already has its values.
    configureSystem.Activate();
    instantiateSystem.Activate();
    GameEntity& bush = GameUtils().CreatePlant(EObjectType::Bush, {1, 1});
    GameEntity& gone = GameUtils().CreatePlant(EObjectType::Bush, {2, 1});
    // Marked destroyed before the first update, so neither system may touch it: it gets no health
    // and no view.
    gone.IsDestroyed(true);
    configureSystem.Update();
    instantiateSystem.Update();
    EXPECT_TRUE(bush.HasHealth());
    EXPECT_FALSE(gone.HasHealth());
    EXPECT_EQ(plants.entities, std::vector<GameEntity*>{&bush});
}

}  // namespace
}  // namespace terrarch::world::settlements::test
