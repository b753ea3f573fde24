// The settlement service, the settlement colours, the name factory and the material setter system.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/settlements/grid/settlement_material_setter_system.hpp"
#include "game/world/settlements/core/settlement_name_factory.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"
#include "game/world/units/life/name_generator_service.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using core::Vector2Short;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

// The service is expected to touch walkways through one call alone, so that call is counted and
// the rest do nothing.
class CountingWalkways final : public ISettlementWalkwayService {
  public:
    void AddWalkwayFrom(SettlementEntity&, GameEntity&) override {}
    void ReleaseWalkwayCell(SettlementEntity&, Vector2Short) override {}
    void CompleteWalkwayCell(SettlementEntity&, Vector2Short) override {}
    bool HasPlannedPosition(SettlementEntity&, Vector2Short) override { return false; }
    void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent&) override { ++configured; }
    WalkwayCell TryGetWalkwayPositionInBuildingNeed(SettlementEntity&) override { return {}; }
    void RemoveWalkwaysByBuilding(SettlementEntity&, GameEntity&) override {}
    int configured = 0;
};

// Gives the same name each time and notes which kind of name was asked for.
class RecordingNames final : public units::INameGeneratorService {
  public:
    std::string GetName(data::ENameConfig type) override {
        asked.push_back(type);
        return "Oakford";
    }
    std::vector<data::ENameConfig> asked;
};

// Building allowances by type, set by each test. A type without an entry has an allowance of 0.
class Allowances final : public data::IBuildingsAvailableByEraDatabase {
  public:
    std::int32_t GetAvailableBuildingAmount(EObjectType type, data::EEraType era) const override {
        // The fixture's era is fixed to Primal, so this checks that the service passes on the
        // current era and not some default.
        EXPECT_EQ(era, data::EEraType::Primal);
        const auto it = amounts.find(type);
        return it == amounts.end() ? 0 : it->second;
    }
    std::vector<EObjectType> GetAvailableBuildingsByEra(data::EEraType) const override { return {}; }
    std::map<EObjectType, std::int32_t> amounts;
};

// Returns the same list whatever settlement, group or type is asked for. A service that trusted
// the cache to filter by type would therefore count wrong, which the test on building numbers
// makes use of.
class GroupCache final : public ISettlementBuildingGroupCache {
  public:
    void Register(Uid, GameEntity&) override {}
    GameEntities GetBuildingsGroup(Uid, data::EBuildingGroup) override { return group; }
    GameEntities GetBuildingsGroupByType(Uid, EObjectType) override { return group; }
    GameEntities GetBuildings(Uid) override { return group; }
    GameEntities GetWarehouse(Uid) override { return {}; }
    GameEntities group;
};

// Returns the units in exactly the order a test puts them in, which lets the choice of a leader be
// checked by position.
class ProfessionCache final : public ISettlementUnitProfessionCache {
  public:
    void AddUnit(GameEntity&, EUnitProfessionType) override {}
    void RemoveUnit(Uid, GameEntity&, EUnitProfessionType) override {}
    GameEntities GetUnitsWithType(Uid, EUnitProfessionType) override { return units; }
    std::vector<UnitCountByType::Entry> GetSettlementUnitsCount(Uid) override { return {}; }
    std::int32_t GetSettlementUnitsCount(Uid, EUnitProfessionType) override { return 0; }
    GameEntities GetSettlementUnits(Uid) override { return units; }
    CountUnitInSettlementByProfession GetMaxUnitsOfType(EUnitProfessionType type) override {
        return {Uid::Empty, 0, type};
    }
    void Dispose() override {}
    GameEntities units;
};

class FourColours final : public data::ISettlementColorsDatabase {
  public:
    const std::vector<data::ColorF>& GetColors() const override { return colors; }
    const data::MaterialId& GetMaterial() const override { return material; }
    const data::MaterialId& GetFireMaterial() const override { return fire; }
    // Red, green, blue and yellow. Having four of them means that a material index n stands for
    // colour n % 4 in the tests below.
    std::vector<data::ColorF> colors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    data::MaterialId material = "SettlementObject";
    data::MaterialId fire = "Burning";
};

// Wires the real settlement, grid and material services to scripted fakes, without a scene or
// frames. The services hold on to what they are given, so each member is declared after the ones
// it is built from.
struct SettlementFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    ecs::core::Impls::SettlementUtils settlements{contexts.Settlement()};
    map::test::ScriptedRandom random;
    test::FakeBuildingParameters parameters;
    test::FakeGridSettings margins;
    Impls::SettlementGridService grid{margins, random, parameters};
    FourColours colours;
    Impls::SettlementMaterialService materials{settlements, random, colours};
    CountingWalkways walkways;
    RecordingNames names;
    persistence::testing::FixedTechnologies era{data::EEraType::Primal};
    Allowances allowances;
    GroupCache groups;
    ProfessionCache professions;
    Impls::SettlementService service{game,  settlements, walkways,   grid,   materials,  names,
                                     era,   allowances,  groups,     professions};
    std::vector<std::string> errors;
    engine::app::Connection sink = engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view m) {
        // Errors alone are kept, so a test can demand that a lookup stays silent or that it
        // complains.
        if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
    });

    // Runs before each test body, as the materials have to exist before any of them is asked for.
    SettlementFixture() { materials.Initialize(); }

    /// A configured settlement (so in the settlements group) with one zone of settlement land `land`.
    SettlementEntity& WithZone(core::RectPoints land) {
        SettlementEntity& s = service.Create(Uid::Empty);
        // Without this the settlement would not be in the settlements group and the search would
        // pass it over.
        service.ConfigureSettlement(s);
        // Takes the leader away so that the distance can come from the grid alone.
        s.RemoveLeader();
        s.AddGrid(std::make_shared<SettlementGridZones>());
        // The first rectangle is a single cell at the corner and the second the whole land.
        // Distances in the tests are measured to the nearest cell of the land.
        s.Grid().Value->emplace_back(core::RectPoints{land.x, land.y, 1, 1}, land);
        return s;
    }
};

// Founding and configuring are two separate steps. The checks on Area, Age and Walkways make sure
// that founding leaves the second step's components out.
TEST_F(SettlementFixture, FoundingAddsIdentityNameLeaderRaceAndColourOnly) {
    SettlementEntity& s = service.Create(Uid(77));
    EXPECT_TRUE(s.HasUid());
    EXPECT_EQ(s.Name().Value, "Oakford");
    EXPECT_EQ(names.asked, std::vector<data::ENameConfig>{data::ENameConfig::HumanSettlement});
    EXPECT_EQ(s.Leader().Uid, Uid(77));
    EXPECT_EQ(s.Race().Value, data::ERaceType::Human);
    EXPECT_TRUE(s.HasMaterialIndex());
    EXPECT_FALSE(s.HasArea());
    EXPECT_FALSE(s.HasAge());
    EXPECT_FALSE(s.HasWalkways());
    // The name is found by Uid. The next line asks for a Uid that no settlement has, which must
    // not throw.
    EXPECT_EQ(service.GetSettlementName(s.Uid().Value), "Oakford");
    EXPECT_EQ(service.GetSettlementName(Uid(12345)), "");
}

TEST_F(SettlementFixture, ConfigurationAddsWhatIsMissingOnce) {
    SettlementEntity& fresh = service.Create(Uid(1));
    service.ConfigureSettlement(fresh);
    EXPECT_EQ(fresh.Area().Value, 0);
    EXPECT_EQ(fresh.Population().Value, 0);
    EXPECT_EQ(fresh.CreateSettlerTime().Value, 0.0f);
    EXPECT_EQ(fresh.Woodcutters().Value, 0);
    EXPECT_TRUE(fresh.Walkways().Value->empty());
    EXPECT_TRUE(fresh.GardenBed().Value->empty());
    EXPECT_EQ(fresh.Deaths().Value, 0);
    EXPECT_EQ(fresh.Born().Value, 0);
    EXPECT_EQ(fresh.Age().Value, ecs::core::AgeDate(0, 0, 0));
    // The fresh settlement had no walkways, so the service gave it an empty list and there was
    // nothing stored for the walkway service to prepare.
    EXPECT_EQ(walkways.configured, 0);

    // A bare settlement with part of its components set stands in for a loaded one. Configuration
    // must fill in the rest without touching these.
    SettlementEntity& loaded = settlements.Create();
    auto stored = std::make_shared<std::vector<std::shared_ptr<Walkway>>>();
    auto beds = std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>(
        1, std::make_shared<GardenBedArea>(core::RectPoints{1, 1, 2, 2}));
    loaded.AddWalkways(stored);
    loaded.AddGardenBed(beds);
    loaded.AddDeaths(3);
    loaded.AddBorn(5);
    loaded.AddAge(ecs::core::AgeDate(1, 2, 3));
    service.ConfigureSettlement(loaded);
    EXPECT_EQ(walkways.configured, 1);
    // Compares the shared pointers, so the stored list itself must still be in place; an equal
    // copy would fail.
    EXPECT_EQ(loaded.Walkways().Value, stored);
    EXPECT_EQ(loaded.GardenBed().Value, beds);
    EXPECT_EQ(loaded.Deaths().Value, 3);
    EXPECT_EQ(loaded.Born().Value, 5);
    EXPECT_EQ(loaded.Age().Value, ecs::core::AgeDate(1, 2, 3));
    // Was missing, so it is added, although the other components were already there.
    EXPECT_EQ(loaded.Buildings().Value, 0);

    // The presence of Area marks a settlement as configured. The value 40 differs from the
    // starting 0, so a second configuration that reset it would be noticed.
    loaded.ReplaceArea(40);
    service.ConfigureSettlement(loaded);  // has Area: nothing
    EXPECT_EQ(walkways.configured, 1);
    EXPECT_EQ(loaded.Area().Value, 40);
}

TEST_F(SettlementFixture, TheLimitIsASquaredDistanceInCells) {
    SettlementEntity& eight = WithZone({10, -10, 3, 3});  // nearest cell (10, -8): 8 rows from (10, 0), 64
    // Read as a plain distance, 8 would be well within 50. Getting nothing shows that the limit is
    // compared with the square.
    EXPECT_EQ(service.GetClosestSettlement({10, 0}, 50.0f), nullptr);  // 64 is past a limit of 50
    EXPECT_EQ(service.GetClosestSettlement({10, 0}, 64.0f), &eight);  // equal to the limit counts
    SettlementEntity& seven = WithZone({17, 0, 3, 3});   // nearest cell (17, 0): 7 columns away, 49
    EXPECT_EQ(service.GetClosestSettlement({10, 0}, 50.0f), &seven);
    // Both settlements are too far, at 64 and 49. The nearest one is not returned when it is past
    // the limit.
    EXPECT_EQ(service.GetClosestSettlement({10, 0}, 48.0f), nullptr);
    (void)eight;
    SettlementEntity& tie = WithZone({3, 0, 1, 1});  // 7 columns the other way: 49, later in the list
    // Both are at 49. The later one wins, so an equal distance replaces the best found so far.
    EXPECT_EQ(service.GetClosestSettlement({10, 0}, 50.0f), &tie);
    // The land from (17, 0) with size 3 by 3 covers columns 17 to 19 and rows 0 to 2, so (18, 1)
    // lies in it. The largest float as the limit amounts to no limit.
    EXPECT_EQ(service.GetClosestSettlement({18, 1}, std::numeric_limits<float>::max()), &seven);  // inside: 0
}

TEST_F(SettlementFixture, SettlementsOutOfReachAreNeverChosen) {
    // neither leader, grid, population nor buildings: never, however near
    SettlementEntity& empty = service.Create(Uid::Empty);
    service.ConfigureSettlement(empty);
    empty.RemoveLeader();
    // a leader without a grid is measured from the leader
    GameEntity& leader = game.CreateUnit(EObjectType::Human, {3.0f, 4.0f}, 0);
    // Its leader stands at (3, 4), so from (0, 0) the squared distance is 9 + 16 = 25.
    SettlementEntity& led = service.Create(leader.Uid().Value);
    service.ConfigureSettlement(led);
    // a leader that is gone, and no grid: nothing to measure (no null access), skipped
    SettlementEntity& orphan = service.Create(Uid(999999));
    service.ConfigureSettlement(orphan);
    // populated but neither grid nor leader
    SettlementEntity& crowd = service.Create(Uid::Empty);
    service.ConfigureSettlement(crowd);
    crowd.RemoveLeader();
    // Gives it people, which makes it more than an empty settlement, but there is still no
    // position to measure from.
    crowd.ReplacePopulation(4);
    // not yet configured: not in the settlements group
    service.Create(leader.Uid().Value);

    // The limit equals the distance of 25 and still counts. The unconfigured settlement has the
    // same leader and is just as near; as ties go to the later one, getting this one shows that
    // the other was not considered.
    EXPECT_EQ(service.GetClosestSettlement({0, 0}, 25.0f), &led);
    EXPECT_EQ(service.GetClosestSettlement({0, 0}, 24.0f), nullptr);
    (void)orphan;
    (void)crowd;

    GameEntity& walker = game.CreateUnit(EObjectType::Human, {0.0f, 0.0f}, 0);
    // The position goes to cell (0, 0), as a half is rounded to the even number. Rounded up it
    // would be (1, 1), at 4 + 9 = 13 and within 24, and the unit would have joined.
    EXPECT_FALSE(service.TryAddUnitToNearestSettlement(walker, {0.5f, 0.5f}, 24.0f));  // (0, 0): 25 away
    EXPECT_FALSE(walker.HasInSettlement());
    // From (2, 0) the distance is 17, within 20. The unit itself still stands at (0, 0), 25 away,
    // so it is the position passed in that counts and not the unit's own.
    EXPECT_TRUE(service.TryAddUnitToNearestSettlement(walker, {1.5f, 0.5f}, 20.0f));  // (2, 0): 1 + 16
    EXPECT_EQ(walker.InSettlement().Uid, led.Uid().Value);
}

TEST_F(SettlementFixture, EnoughBuildingsCountsTheExactTypeAgainstTheEra) {
    auto building = [this](EObjectType type) {
        GameEntity& b = game.CreateBuilding(type, {0, 0});
        // The cache keeps a plain pointer; the entity belongs to the game context.
        groups.group.push_back(&b);
    };
    building(EObjectType::HumanHut);
    building(EObjectType::HumanWarehouse);
    building(EObjectType::HumanHut);
    building(EObjectType::HumanWarehouse);
    building(EObjectType::HumanWarehouse);
    // Any Uid will do, as the cache and the allowances do not look at it.
    const Uid s(5);
    allowances.amounts[EObjectType::HumanHut] = 2;
    // Two huts against an allowance of 2: reaching the allowance is enough.
    EXPECT_TRUE(service.IsEnoughBuildingsByType(s, EObjectType::HumanHut));
    allowances.amounts[EObjectType::HumanHut] = 3;
    // The list holds five buildings, two of them huts. Counting them all would give 5 against 3
    // and be enough; counting huts gives 2 and is not.
    EXPECT_FALSE(service.IsEnoughBuildingsByType(s, EObjectType::HumanHut));
    // There is no mine in the list, and 0 built against an allowance of 0 counts as enough.
    EXPECT_TRUE(service.IsEnoughBuildingsByType(s, EObjectType::HumanMine));  // allowance 0
}

TEST_F(SettlementFixture, TheLeaderIsTheFirstUnitAliveAndNotDueToGo) {
    SettlementEntity& s = service.Create(Uid(3));
    GameEntity& destroyed = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    destroyed.IsDestroyed(true);
    GameEntity& leaving = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    // Still alive, but with a time set for its destruction, so it would soon leave the settlement
    // without a leader again.
    leaving.AddDestroyAfterTime(10.0f);
    GameEntity& building = game.CreateBuilding(EObjectType::HumanHut, {0, 0});
    GameEntity& first = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    GameEntity& second = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    // Three entries that are each unfit for a different reason: destroyed, due to be destroyed,
    // and not a unit.
    professions.units = {&destroyed, &leaving, &building};
    service.AssignLeader(s);
    // The earlier leader stays although no such unit exists here, so the service does not clear a
    // leader it cannot replace.
    EXPECT_EQ(s.Leader().Uid, Uid(3));  // none qualifies: unchanged
    professions.units = {&destroyed, &leaving, &building, &first, &second};
    service.AssignLeader(s);
    // Both people qualify and the one listed first is taken, with the unfit entries ahead of them
    // passed over.
    EXPECT_EQ(s.Leader().Uid, first.Uid().Value);
}

TEST_F(SettlementFixture, ColoursGoRoundWithoutRepeatingAnIndex) {
    // Each draw picks a position among the indices still free in the round. From 0, 1, 2, 3 a draw
    // of 2 takes 2, then 0 takes 0, 1 takes 3 out of 1 and 3, and 0 takes the 1 that is left.
    random.draws = {2, 0, 1, 0, 3, 3, 0, 0};
    std::vector<std::int32_t> picked;
    for (int i = 0; i < 8; ++i)
        picked.push_back(materials.PickOutMaterialIndex());
    // The second round offers 4 to 7, so indices go on rising instead of being handed out again.
    // The draw of 3 takes 7; the next 3 is past its bound of 3 and comes out as the first index
    // left, 4.
    EXPECT_EQ(picked, (std::vector<std::int32_t>{2, 0, 3, 1, 7, 4, 5, 6}));
    // The bound is the number of indices still free, so it falls from 4 to 1 and starts again with
    // the new round.
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{4, 3, 2, 1, 4, 3, 2, 1}));

    const int colorId = engine::render::Material::PropertyToId("_Color");
    // Indices 6 and 2 share one material, since 6 % 4 = 2; a higher index brings no new colour.
    EXPECT_EQ(materials.GetMaterial(6), materials.GetMaterial(2));
    EXPECT_EQ(materials.GetMaterial(2)->GetColor(colorId), (engine::render::Color{0, 0, 255, 255}));
    EXPECT_EQ(materials.GetMaterial(2)->Name(), "SettlementObject");
    // 7 % 4 = 3 is the yellow entry, with each component of 1 turned into 255. The fire materials
    // use the same colours on a different base material.
    EXPECT_EQ(materials.GetFireMaterial(7)->GetColor(colorId), (engine::render::Color{255, 255, 0, 255}));
    EXPECT_EQ(materials.GetFireMaterial(7)->Name(), "Burning");
    EXPECT_NE(materials.GetMaterial(0), materials.GetDefaultMaterial());
    // The default material carries no settlement colour at all, so an entity without a settlement
    // is not tinted.
    EXPECT_FALSE(materials.GetDefaultMaterial()->HasProperty(colorId));
}

TEST_F(SettlementFixture, EntitiesTakeTheirSettlementsMaterial) {
    SettlementEntity& s = service.Create(Uid(1));
    // Five wraps to colour 1, which is what the member is compared with below.
    s.ReplaceMaterialIndex(5);
    GameEntity& member = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    GameEntity& stray = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    GameEntity& lost = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    member.AddInSettlement(s.Uid().Value);
    // The unit claims a settlement that does not exist. Unlike the stray one, which belongs to
    // none, this is an error and not a normal case.
    lost.AddInSettlement(Uid(424242));
    EXPECT_EQ(materials.GetMaterial(member), materials.GetMaterial(1));
    EXPECT_EQ(materials.GetFireMaterial(member), materials.GetFireMaterial(1));
    EXPECT_EQ(materials.GetMaterial(stray), materials.GetDefaultMaterial());
    EXPECT_EQ(materials.GetFireMaterial(stray), materials.GetFireDefaultMaterial());
    // Checked before the lost unit is looked up, so that having no settlement is shown to be
    // silent.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(materials.GetMaterial(lost), materials.GetDefaultMaterial());  // gone: default, and an error
    EXPECT_EQ(materials.GetFireMaterial(Uid(424242)), materials.GetFireDefaultMaterial());
    // One error for each of the two failed lookups, the normal and the fire material.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Uid #424242"), std::string::npos);
}

TEST_F(SettlementFixture, JoiningASettlementDressesTheObjectInItsColour) {
    ecs::core::Impls::CollectorFactory<GameEntity> factory{contexts.Game()};
    // Built before the units join, because its collector gathers changes from its creation onwards
    // and would miss earlier ones.
    SettlementMaterialSetterSystem system{factory, materials};
    SettlementEntity& s = service.Create(Uid(1));
    s.ReplaceMaterialIndex(3);
    GameEntity& unit = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    GameEntity& gone = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
    unit.AddInSettlement(s.Uid().Value);
    gone.AddInSettlement(s.Uid().Value);
    // Flagged after joining, so the collector may hold the unit already and the system has to pass
    // it over when it runs.
    gone.IsDestroyed(true);
    system.Update();
    // Both the default and the current material are set.
    EXPECT_EQ(unit.DefaultMaterial().Value, materials.GetMaterial(3));
    EXPECT_EQ(unit.Material().Value, materials.GetMaterial(3));
    EXPECT_FALSE(gone.HasMaterial());

    s.ReplaceMaterialIndex(2);
    // The Uid is the same as before. It is this replacement that puts the unit before the system
    // again, which then reads the new index 2.
    unit.ReplaceInSettlement(s.Uid().Value);  // a replace counts too
    system.Update();
    EXPECT_EQ(unit.Material().Value, materials.GetMaterial(2));
}

class ThreeNames final : public data::ISettlementNamesDatabase {
  public:
    const std::vector<std::string>& GetNames() const override { return names; }
    std::vector<std::string> names{"Ashby", "Brook", "Cole"};
};

// The factory draws one position in the list for each name and does not remember what it gave out
// before.
TEST(SettlementNameFactory, DrawsOneNameUniformly) {
    map::test::ScriptedRandom random;
    ThreeNames names;
    Impls::SettlementNameFactory factory{names, random};
    // With three names, position 2 is Cole and position 0 is Ashby.
    random.draws = {2, 0};
    EXPECT_EQ(factory.Create(), "Cole");
    EXPECT_EQ(factory.Create(), "Ashby");
    // The bound is the full length of the list both times, so each name has the same chance at
    // every draw.
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{3, 3}));
    // With the list emptied there is no position to draw, and the factory must cope without
    // reading a name.
    names.names.clear();
    EXPECT_EQ(factory.Create(), "");
}

}  // namespace
}  // namespace terrarch::world::settlements
