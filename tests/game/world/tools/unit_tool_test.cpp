// The unit tools: the price of a tap, the clamp to the map, refusals, the kinds chosen by the tile, one
// event per touch, people joining or founding settlements, the heroes' band and the zombie house.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <algorithm>

#include "game/data/progression_types.hpp"
#include "game/data/building_races.hpp"
#include "game/data/moving_layers.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/tools/units/unit_band_tool_strategies.hpp"
#include "game/world/tools/units/unit_tool_strategies.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/world/tools/brush_tool_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EObjectType;
using data::ETileType;
using data::EToolType;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

/// Every unit tool of the tests costs 5 at entry 0 (the other entries are never read).
data::Impls::ToolsManaPriceDatabase::Data UnitPrices() {
    // The 99s give a wrong lookup away: a tool that read entry 1 or 2 would take 99 from the
    // balance instead of 5.
    data::Impls::ToolsManaPriceDatabase::Data data;
    for (const EToolType type : {EToolType::Chicken, EToolType::Bear, EToolType::Golem, EToolType::Penguin,
                                 EToolType::Human, EToolType::LegendaryHeroes, EToolType::ZombieHouse})
        data.toolManaPrices.push_back({type, {5, 99, 99}});
    return data;
}

/// Joins when told to, else founds settlements of its own context and notes what it was asked.
class ScriptedSettlements final : public settlements::ISettlementService {
  public:
    explicit ScriptedSettlements(ecs::generated::SettlementContext& context) : context_(context) {}
    // The answer to every join question; a test flips it between taps to choose joining or
    // founding.
    bool join = false;
    std::vector<core::Vector2> joinPoints;
    std::vector<float> joinLimits;
    std::vector<ecs::core::Uid> leaders;

    SettlementEntity& Create(ecs::core::Uid leaderUid) override {
        SettlementEntity& s = context_.CreateEntity();
        // The uid comes from the number of leaders noted so far, so it must be made before the
        // push below: the first settlement is 900, the second 901.
        s.AddUid(ecs::core::Uid(900 + static_cast<std::int32_t>(leaders.size())));
        s.AddLeader(leaderUid);
        leaders.push_back(leaderUid);
        return s;
    }
    void ConfigureSettlement(SettlementEntity&) override {}
    bool IsEnoughBuildingsByType(ecs::core::Uid, EObjectType) override { return false; }
    // Only notes the question and gives the set answer. The unit is left untouched, so a person
    // who "joined" here carries no settlement of its own.
    bool TryAddUnitToNearestSettlement(GameEntity&, core::Vector2 position, float maxSqrDistance) override {
        joinPoints.push_back(position);
        joinLimits.push_back(maxSqrDistance);
        return join;
    }
    SettlementEntity* GetClosestSettlement(core::Vector2Short, float) override { return nullptr; }
    std::string GetSettlementName(ecs::core::Uid) override { return ""; }
    void AssignLeader(SettlementEntity&) override {}

  private:
    ecs::generated::SettlementContext& context_;
};

// One flag answers both placement questions, so a test can refuse or allow a building without
// preparing the ground for it.
class SettablePlacement final : public settlements::IBuildingPlacementService {
  public:
    bool allowed = true;
    std::vector<core::Vector2Short> asked;
    GameEntity* TryCreateBuilding(EObjectType, core::Vector2Short, bool, std::int32_t) override { return nullptr; }
    core::Vector2Short GetRandomBuildingPosition(core::Vector2Short p) override { return p; }
    core::RectPoints GetRect(core::Vector2Short, EObjectType, std::int32_t) const override { return {}; }
    // The position is noted before the answer, so refused questions are in the list too and the
    // newest one is at its back.
    bool CanPlaceDefault(EObjectType, core::Vector2Short position) override {
        asked.push_back(position);
        return allowed;
    }
    bool CanPlace(const settlements::PlacementBuilder&, EObjectType, core::Vector2Short) override { return allowed; }
};

/// A chicken and then a shark, which no land tile holds.
class ChickenAndShark final : public ASeveralUnitToolStrategy {
  public:
    ChickenAndShark(const UnitToolServices& services, const map::IMapMath& mapMath)
        : ASeveralUnitToolStrategy(services, mapMath) {}
    // Borrows the heroes' type because the price table needs an entry for it; a band placed by
    // this class therefore costs 5 as well.
    EToolType Type() const override { return EToolType::LegendaryHeroes; }

  protected:
    // The order matters: the chicken has to be placed before the shark fails, or the band would
    // end with nobody on the map.
    std::vector<EObjectType> UnitsType() const override { return {EObjectType::Chicken, EObjectType::Shark}; }
};

// Puts the real moving rules and unit service behind the tools, on a map of plain tiles. The
// balance of 100 pays for twenty taps at 5, so only a test that lowers it can run short.
class UnitToolFixture : public BrushToolFixture {
  protected:
    UnitToolFixture() {
        Fill(ETileType::Plain);
        mana.value = 100;
    }
    // Overwrites every tile, so a test that needs single odd tiles sets them after the fill.
    void Fill(ETileType type) {
        for (std::int32_t y = 0; y < Side; ++y)
            for (std::int32_t x = 0; x < Side; ++x)
                Tile(x, y).ReplaceTileType(type);
    }
    /// The queued units, made.
    std::vector<GameEntity*> Spawned() {
        // Use only queues a unit. Without this run the context would hold no new units, and
        // several taps can be queued before one run.
        unitService.ExecuteRequests();
        std::vector<GameEntity*> all;
        // The context gives back everything it holds, so the result adds up over a test: a second
        // call returns the earlier units together with the new ones.
        contexts.Game().GetEntities(all);
        std::vector<GameEntity*> units;
        for (GameEntity* e : all)
            if (e->IsUnit()) units.push_back(e);
        // Tests index the result by order of creation, which the context's own order need not
        // follow. Sorting by uid gives that order as long as later units get larger uids.
        std::sort(units.begin(), units.end(),
                  [](GameEntity* a, GameEntity* b) { return static_cast<std::int32_t>(a->Uid().Value) < static_cast<std::int32_t>(b->Uid().Value); });
        return units;
    }

    // Members are initialised in the order they are declared, so the prices, the moving service
    // and the unit service stand above the services that are built from them.
    data::Impls::ToolsManaPriceDatabase unitPrices{UnitPrices()};
    units::Impls::AllowForMovingService moving{Holder(), buildingTiles, Get<data::IMovingLayersDatabase>(),
                                               Get<data::IUnitSettingsDatabase>()};
    units::Impls::UnitService unitService{Get<ecs::core::IGameUtils>()};
    UnitToolServices services{moving, random, Map(), unitService, particles, unitPrices, mana, bus};
};

// Covers both sides of the price check: a balance equal to the price is enough, while an empty one
// opens the unlock window and neither spends nor spawns.
TEST_F(UnitToolFixture, ATapIsPaidAtEntryZeroAndAShortBalanceOnlyOpensTheWindow) {
    ChickenToolStrategy chicken(services);
    // Exactly the price, the smallest balance that still pays: 5 - 5 leaves 0 for the second tap.
    mana.value = 5;
    chicken.Use({4.0f, 4.0f});
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(mana.subSignals, std::vector<std::int32_t>{5});
    EXPECT_EQ(analytics.Of("mana.spend"), (std::vector<platform::AnalyticsParameters>{{{"Tools", "Chicken"}}}));
    chicken.Use({5.0f, 5.0f});  // 0 < 5
    EXPECT_EQ(windows, std::vector<std::string>{"UnlockToolByMana"});
    // Still the one subtraction of the first tap.
    EXPECT_EQ(mana.subs.size(), 1u);
    EXPECT_TRUE(particles.plays.empty());  // short of mana is no refusal
    const auto units = Spawned();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->ObjectType().Value, EObjectType::Chicken);
    EXPECT_EQ(units[0]->Position().Value, (core::Vector2{4.0f, 4.0f}));
}

// Each axis is clamped by itself: (-3, 7.4) becomes (0, 7.4), with the fraction of y kept, and
// (40, -2) becomes (16, 0).
TEST_F(UnitToolFixture, ATapOffTheMapSpawnsOnItsEdge) {
    ChickenToolStrategy chicken(services);
    chicken.Use({-3.0f, 7.4f});
    chicken.Use({40.0f, -2.0f});  // the far edge is the rectangle's, x = 16, on the last tile
    const auto units = Spawned();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->Position().Value, (core::Vector2{0.0f, 7.4f}));
    EXPECT_EQ(units[1]->Position().Value, (core::Vector2{16.0f, 0.0f}));
    // A clamped tap is an ordinary one: no refusal is shown and both taps are paid.
    EXPECT_TRUE(particles.plays.empty());
    EXPECT_EQ(mana.subs.size(), 2u);
}

// The refusal comes from the moving rules, since the chicken cannot stand on deep ocean; the
// balance of 100 would have paid.
TEST_F(UnitToolFixture, ARefusedTapShowsTheProhibitedParticleAndCostsNothing) {
    Fill(ETileType::DeepOcean);
    ChickenToolStrategy chicken(services);
    chicken.Use({2.5f, 3.0f});
    ASSERT_EQ(particles.plays.size(), 1u);
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::Prohibited);
    EXPECT_EQ(particles.plays[0].position, (engine::scene::Vector2{2.5f, 3.0f}));  // the scripted v is 0
    EXPECT_TRUE(mana.subs.empty());
    chicken.Stop();
    EXPECT_TRUE(events.tools.empty());  // a touch wholly refused is no use
    EXPECT_TRUE(Spawned().empty());
}

// Sand and road refuse the bear, snow ground turns it into a white bear and plain ground gives the
// common one.
TEST_F(UnitToolFixture, TheBearFollowsTheTile) {
    BearToolStrategy bear(services);
    Tile(1, 1).ReplaceTileType(ETileType::Sand);
    Tile(2, 1).ReplaceTileType(ETileType::Road);
    Tile(3, 1).ReplaceTileType(ETileType::SnowGroundPlain);
    bear.Use({1.0f, 1.0f});
    bear.Use({2.0f, 1.0f});
    // Checked before the two good taps, so both refusals are known to come from sand and road.
    EXPECT_EQ(particles.Count(data::EParticleEffectType::Prohibited), 2u);
    bear.Use({3.0f, 1.0f});
    bear.Use({5.0f, 5.0f});
    const auto units = Spawned();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->ObjectType().Value, EObjectType::WhiteBear);
    EXPECT_EQ(units[1]->ObjectType().Value, EObjectType::Bear);
}

// The golem is refused on a garden bed and becomes a stone golem on rock; the penguin needs snow
// and is refused on plain ground.
TEST_F(UnitToolFixture, GolemsAndPenguinsFollowTheTile) {
    GolemToolStrategy golem(services);
    PenguinToolStrategy penguin(services, Get<map::ITileLayersService>());
    Tile(1, 1).ReplaceTileType(ETileType::GardenBed);
    Tile(2, 2).ReplaceTileType(ETileType::Rock);
    Tile(4, 4).ReplaceTileType(ETileType::SnowGroundPlain);
    golem.Use({1.0f, 1.0f});
    // The particle counts run over both tools: one after the golem's refusal, two after the
    // penguin's.
    EXPECT_EQ(particles.Count(data::EParticleEffectType::Prohibited), 1u);
    golem.Use({2.0f, 2.0f});
    penguin.Use({6.0f, 6.0f});  // plain: no snow
    EXPECT_EQ(particles.Count(data::EParticleEffectType::Prohibited), 2u);
    penguin.Use({4.0f, 4.0f});
    // Only the accepted taps queued a unit, so index 0 is the golem and index 1 the penguin.
    const auto units = Spawned();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->ObjectType().Value, EObjectType::GolemStone);
    EXPECT_EQ(units[1]->ObjectType().Value, EObjectType::Penguin);
}

// The event belongs to the touch and not to the tap: it waits for Stop, and Stop sends it only if
// something was placed since the last one.
TEST_F(UnitToolFixture, ThreeTapsOfOneTouchPushOneUseToolEvent) {
    ChickenToolStrategy chicken(services);
    for (float x : {1.0f, 2.0f, 3.0f})
        chicken.Use({x, 1.0f});
    chicken.Stop();
    // The units are still only queued at this point, so the event does not wait for them to be
    // made.
    ASSERT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.tools[0].ToolType, EToolType::Chicken);
    chicken.Stop();  // a new touch that spawned nothing
    EXPECT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(Spawned().size(), 3u);
}

// The same tool takes both ways: a successful join must create no settlement, and a failed one
// must create a settlement led by the new person.
TEST_F(UnitToolFixture, APersonJoinsANearSettlementOrFoundsOneAndLeadsIt) {
    ScriptedSettlements settlements(contexts.Settlement());
    persistence::testing::FixedTechnologies era;
    HumanToolStrategy human(services, settlements, Get<data::IUnitProducingBuildingDatabase>(),
                            era);
    settlements.join = true;
    // The questions put to the settlements are checked only after the spawn run, so the test does
    // not fix whether they are asked at the tap or when the person is made.
    human.Use({3.5f, 2.4f});
    auto units = Spawned();
    ASSERT_EQ(units.size(), 1u);
    // 3.5 goes up to 4 and 2.4 down to 2, so the join is asked for the tile and not for the exact
    // point of the tap.
    EXPECT_EQ(settlements.joinPoints, (std::vector<core::Vector2>{{4.0f, 2.0f}}));  // its tile, halves away from 0
    EXPECT_EQ(settlements.joinLimits, std::vector<float>{50.0f});
    EXPECT_TRUE(settlements.leaders.empty());

    settlements.join = false;
    human.Use({8.0f, 8.0f});
    units = Spawned();
    ASSERT_EQ(units.size(), 2u);
    // The joined person is still in the list at index 0, so the founder is at index 1.
    GameEntity& founder = *units[1];
    EXPECT_EQ(settlements.leaders, std::vector<ecs::core::Uid>{founder.Uid().Value});
    ASSERT_TRUE(founder.HasInSettlement());
    // 900 is the first uid the double hands out, which also shows that the earlier join created
    // nothing.
    EXPECT_EQ(founder.InSettlement().Uid, ecs::core::Uid(900));
}

// The level is read from the era at each tap: one tool is used throughout while the era changes
// under it.
TEST_F(UnitToolFixture, APersonsLevelFollowsTheEraAndTrainersStayAsTheyWere) {
    ScriptedSettlements settlements(contexts.Settlement());
    persistence::testing::FixedTechnologies era;
    const auto& producing = Get<data::IUnitProducingBuildingDatabase>();
    HumanToolStrategy human(services, settlements, producing, era);
    const struct {
        data::EEraType era;
        std::int32_t level;
    } cases[] = {{data::EEraType::Prehistoric, 0}, {data::EEraType::Primal, 0},
                 {data::EEraType::Agricultural, 0}, {data::EEraType::EMedieval, 1},
                 {data::EEraType::Medieval, 2},      {data::EEraType::MagicMedieval, 3},
                 {data::EEraType::MagicEpoch, 4}};
    // Ties the table to the enum: an era added later fails here until it gets a row and an
    // expected level.
    ASSERT_EQ(std::size(cases), data::kEnumCount<data::EEraType>);
    // Steps by 2 give x = 1, 3, 5 up to 13 for the seven rows, all inside a map that ends at 16.
    float x = 1.0f;
    for (const auto& c : cases) {
        era.SetEra(c.era);
        human.Use({x, 3.0f});
        x += 2.0f;
        const auto units = Spawned();
        ASSERT_FALSE(units.empty());
        // The list is sorted by uid, so its last unit is the person this row has just made.
        EXPECT_EQ(units.back()->Level().Index, c.level) << data::EnumToString(c.era);
    }
    EXPECT_EQ(Spawned().size(), std::size(cases));
    // the eras' people are no building's training: the main hut still trains levels 0 to 2 only
    for (std::int32_t level = 0; level < 5; ++level) {
        // Levels 0, 1 and 2 lead to the main hut at the same level; 3 and 4 must give the default
        // value, which stands for no building.
        const data::UnitProducingBuilding expected =
            level < 3 ? data::UnitProducingBuilding{EObjectType::HumanMainHut, level} : data::UnitProducingBuilding{};
        EXPECT_EQ(producing.FindBuilding(EObjectType::Human, level), expected) << level;
    }
}

// Follows one band through order, group, position and price, then checks that groups stay apart
// between taps and that a band which cannot start is refused as a whole.
TEST_F(UnitToolFixture, TheHeroesFormAFreshGroupOnTheCircleAroundTheTap) {
    LegendaryHeroesToolStrategy heroes(services, Get<map::IMapMath>());
    heroes.Use({8.0f, 8.0f});
    // Read before the next Use, because each tap draws a new group and replaces this one.
    const ecs::core::Uid first = heroes.GroupUid();
    const auto units = Spawned();
    ASSERT_EQ(units.size(), 5u);
    const std::vector<EObjectType> order{EObjectType::HumanHeroArcher, EObjectType::HumanHeroWarrior,
                                         EObjectType::HumanHeroWizard, EObjectType::HumanHeroHeavyWarrior,
                                         EObjectType::HumanHeroPriest};
    std::vector<core::Vector2Short> circle;
    // Builds the expected candidates with the same shape and size the band is to use, so the test
    // does not depend on the order in which the shape lists its tiles.
    Get<map::IMapMath>().GetTilePositions(core::Vector2{8.0f, 8.0f}, "circle", 1, circle);
    ASSERT_FALSE(circle.empty());
    // the scripted draws are all 0: every hero takes the circle's first tile, which may hold several
    const core::Vector2 tile{static_cast<float>(circle[0].x), static_cast<float>(circle[0].y)};
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->ObjectType().Value, order[i]);
        EXPECT_EQ(units[i]->UnitGroup().Uid, first);
        EXPECT_EQ(units[i]->Position().Value, tile);
    }
    // One draw for each hero, all with the full size of the circle as bound: a taken tile is not
    // removed from the candidates.
    EXPECT_EQ(random.bounds, std::vector<std::int32_t>(5, static_cast<std::int32_t>(circle.size())));
    // The price is for the band: 5 in all, not 25 for five heroes.
    EXPECT_EQ(mana.subs, std::vector<std::int32_t>{5});

    // two taps before the spawn run: each band keeps its own group
    heroes.Use({4.0f, 4.0f});
    const ecs::core::Uid second = heroes.GroupUid();
    heroes.Use({12.0f, 12.0f});
    const auto bands = Spawned();
    // The first five units are still counted: indices 5 to 9 are the second band and 10 to 14 the
    // third, so 5 and 14 check one unit of each.
    ASSERT_EQ(bands.size(), 15u);
    EXPECT_EQ(bands[5]->UnitGroup().Uid, second);
    EXPECT_EQ(bands[14]->UnitGroup().Uid, heroes.GroupUid());
    EXPECT_NE(second, heroes.GroupUid());
    // Forgets the paid taps, so that the empty list further down speaks of the refused one alone.
    mana.subs.clear();

    Fill(ETileType::DeepOcean);  // the archer cannot stand: the band is refused
    heroes.Use({8.0f, 8.0f});
    EXPECT_NE(heroes.GroupUid(), first);  // drawn even for a refused tap
    EXPECT_EQ(particles.Count(data::EParticleEffectType::Prohibited), 1u);
    EXPECT_TRUE(mana.subs.empty());
    // This one Stop closes all four taps. Three placed a band and the last was refused, and a
    // refusal at the end does not take the event back.
    heroes.Stop();
    EXPECT_EQ(events.tools.size(), 1u);  // the first tap of the touch placed the band
}

TEST_F(UnitToolFixture, ABandWhoseCandidatesRunOutKeepsWhatWasPlacedAndStartsOverNextTime) {
    ChickenAndShark band(services, Get<map::IMapMath>());
    // The chicken is placed and the band moves on to the shark, which finds no tile, so the band
    // ends with one unit.
    band.Use({8.0f, 8.0f});
    band.Use({3.0f, 3.0f});
    const auto units = Spawned();
    ASSERT_EQ(units.size(), 2u);  // a chicken each time: the index went back to the first kind
    EXPECT_EQ(units[0]->ObjectType().Value, EObjectType::Chicken);
    EXPECT_EQ(units[1]->ObjectType().Value, EObjectType::Chicken);
    EXPECT_EQ(mana.subs.size(), 2u);  // a band that placed someone is paid
}

// The house goes through the commands buffer instead of the unit service, and its refusal shows no
// particle, unlike that of the unit tools.
TEST_F(UnitToolFixture, TheZombieHouseIsRequestedAndReportedAtOnceOrRefusedSilently) {
    SettablePlacement placement;
    // The tool is given this same buffer, so whatever it requests can be read back here.
    auto& commands = Get<ecs::core::ICommandsBuffer>();
    ZombieHouseToolStrategy house(Holder(), commands, services, placement);
    placement.allowed = false;
    house.Use({3.0f, 4.0f});
    EXPECT_FALSE(commands.HasCommands<ecs::core::CreateBuilding>());
    EXPECT_TRUE(particles.plays.empty());
    EXPECT_TRUE(mana.subs.empty());

    placement.allowed = true;
    // The values tell the two roundings apart: halves away from zero, as used for people, would
    // give (3, 5).
    house.Use({2.5f, 4.5f});  // halves to even: (2, 4)
    // The refused tap was asked about too, so only the last entry belongs to this one.
    EXPECT_EQ(placement.asked.back(), (core::Vector2Short{2, 4}));
    // The command below is a reference into this holder, so the holder is kept in a local for as
    // long as the command is read.
    auto holder = commands.GetCommands<ecs::core::CreateBuilding>();
    ASSERT_EQ(holder.Array().size(), 1u);
    const ecs::core::CreateBuilding& command = holder.Array()[0];
    EXPECT_EQ(command.BuildingType, EObjectType::ZombieHouse);
    EXPECT_EQ(command.TilePosition, (core::Vector2Short{2, 4}));
    EXPECT_TRUE(command.IsCompleted);
    EXPECT_EQ(command.SettlementUid, ecs::core::Uid::Empty);
    EXPECT_EQ(mana.subs, std::vector<std::int32_t>{5});
    // Already there before Stop, because the house is reported by the tap itself; the Stop below
    // must not report it a second time.
    ASSERT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.tools[0].ToolType, EToolType::ZombieHouse);
    house.Stop();
    EXPECT_EQ(events.tools.size(), 1u);
}

}  // namespace
}  // namespace terrarch::world::tools::test
