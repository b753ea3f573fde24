// The building tables: range lookups, connection tiles, upgrade rules and costs, era counts, resource
// defaults, races and unit production.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/building_views.hpp"

namespace terrarch::data {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Builds a parameters row whose level l has health 100 + l, so a test can tell from the health
// which level it was given. The type is a plain number so that a test can pick any place in a
// range, named or not.
BuildingParametersVo Params(int type, int levels, int mask = 0) {
    BuildingParametersVo row;
    row.type = static_cast<EObjectType>(type);
    row.buildingLayerMask = mask;
    row.placementArea = core::RectPoints(0, 0, 1, 1);
    for (int l = 0; l < levels; ++l)
        row.levels.push_back({100 + l, 7 - l, EEffectType::None, 10 * l});  // level fields are not read
    return row;
}

// Checks the split of object types into ranges first on its own, then through the databases that
// look up their rows by it.
TEST(BuildingParameters, RangesPickTheirArrayAndElement) {
    Impls::BuildingParametersDatabase::Data data;
    // Fills types 400 to 415 with three levels each, so positions 0 to 15 of the building array
    // exist.
    for (int i = 0; i < 16; ++i)
        data.parametersBuilding.push_back(Params(400 + i, 3));
    data.parametersEnvironment = {Params(600, 1), Params(601, 2)};
    data.parametersFloor = {Params(800, 1, 1)};
    data.parametersWall = {Params(1000, 1, 2)};
    Impls::BuildingParametersDatabase db(std::move(data));
    struct Case {
        int type;
        EBuildingRange range;
        long long index;
    };
    // The index is the type less the start of its range: 799 - 600 = 199 and 1198 - 1000 = 198.
    // The building range starts at 400 and also takes what the others leave, so 1199 gives 799 and
    // 205 gives -195. The index must therefore be signed.
    for (const Case c : {Case{600, EBuildingRange::Environment, 0}, Case{800, EBuildingRange::Floor, 0},
                         Case{1000, EBuildingRange::Wall, 0}, Case{415, EBuildingRange::Building, 15},
                         Case{799, EBuildingRange::Environment, 199}, Case{999, EBuildingRange::Floor, 199},
                         Case{1198, EBuildingRange::Wall, 198}, Case{1199, EBuildingRange::Building, 799},
                         Case{205, EBuildingRange::Building, -195}}) {
        // The split only does arithmetic and knows nothing of the array's length, so an index may
        // lie outside the array; Get is what throws then.
        const auto slot = BuildingRangeOf(static_cast<EObjectType>(c.type));
        EXPECT_EQ(slot.range, c.range) << c.type;
        EXPECT_EQ(slot.index, c.index) << c.type;
    }
    EXPECT_EQ(static_cast<int>(db.Get(static_cast<EObjectType>(600)).type), 600);
    EXPECT_EQ(static_cast<int>(db.Get(EObjectType::WoodenPier).type), 800);
    EXPECT_EQ(db.GetBuildingLayerMask(EObjectType::WoodenWall), 2);
    EXPECT_EQ(db.Get(EObjectType::HumanStoneCarver).type, EObjectType::HumanStoneCarver);
    EXPECT_EQ(db.GetBuildingLevel(EObjectType::HumanHut, 2).health, 102);  // by position, not by level field
    // HasLevel answers false for a position past the end or below zero, so it can be asked before
    // GetBuildingLevel, which throws for a missing level.
    EXPECT_TRUE(db.HasLevel(EObjectType::HumanHut, 2));
    EXPECT_FALSE(db.HasLevel(EObjectType::HumanHut, 3));
    EXPECT_FALSE(db.HasLevel(EObjectType::HumanHut, -1));
    // Chicken belongs to none of the filled arrays, and the lookup throws instead of returning
    // some other row.
    EXPECT_THROW(db.Get(EObjectType::Chicken), std::out_of_range);
    EXPECT_THROW(db.GetBuildingLevel(EObjectType::HumanHut, 3), std::out_of_range);
    // a feature has no personality array: it falls to the building array, beyond its end
    Impls::BuildingBehaviourParametersDatabase behaviour(
        {{{EObjectType::HumanMainHut, {1.5f, {}}}},
         {{EObjectType::WoodenPier, {0.5f, {}}}},
         {{EObjectType::HumanHut, {2.5f, {}}}}});  // the stored type of a row is not consulted
    // 1.5, 0.5 and 2.5 are exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(behaviour.GetBehaviour(EObjectType::HumanMainHut).countCoeff, 1.5f);
    EXPECT_EQ(behaviour.GetBehaviour(EObjectType::WoodenPier).countCoeff, 0.5f);
    // The answer comes from the wall array's first row, although that row is labelled HumanHut.
    EXPECT_EQ(behaviour.GetBehaviour(EObjectType::WoodenWall).countCoeff, 2.5f);
    EXPECT_THROW(behaviour.GetBehaviour(EObjectType::Volcano), std::out_of_range);
    Impls::BuildingGroupDatabase groups({{{EObjectType::HumanMainHut, EBuildingGroup::UnitProduce},
                                          {EObjectType::HumanHut, EBuildingGroup::Static}}});
    EXPECT_EQ(groups.Get(EObjectType::HumanMainHut), EBuildingGroup::UnitProduce);
    // There is no default group: a type without a row throws, so callers must ask only for types
    // that the table covers.
    EXPECT_THROW(groups.Get(EObjectType::ZombieHouse), std::out_of_range);
    EXPECT_THROW(groups.Get(EObjectType::Ent), std::out_of_range);
}

// The 32-bit mask is widened as a bit pattern. A plain conversion would copy the sign bit into the
// upper half, so INT32_MIN would become 0xFFFFFFFF80000000 and set 32 layers that the table never
// named.
TEST(BuildingParameters, LayerMasksWidenWithoutTheSign) {
    EXPECT_EQ(WidenBuildingLayerMask(2), 2);
    EXPECT_EQ(WidenBuildingLayerMask(INT32_MIN), std::int64_t{0x80000000});
    EXPECT_EQ(WidenBuildingLayerMask(-1), std::int64_t{0xFFFFFFFF});
}

// Fills every connection with a text made of the type and the directions, such as "WoodenPier.ud",
// so a failed comparison shows which field was taken by mistake.
BuildingTilesVo TilesRow(EObjectType type) {
    BuildingTilesVo row;
    row.objectType = type;
    const std::string p = EnumToString(type) + ".";
    row.upConnect = p + "u";
    row.downConnect = p + "d";
    row.rightConnect = p + "r";
    row.leftConnect = p + "l";
    row.upDownConnect = p + "ud";
    row.rightLeftConnect = p + "rl";
    row.upRightConnect = p + "ur";
    row.upLeftConnect = p + "ul";
    row.downRightConnect = p + "dr";
    row.downLeftConnect = p + "dl";
    row.upRightDownConnect = p + "urd";
    row.upLeftDownConnect = p + "uld";
    row.rightUpLeftConnect = p + "rul";
    row.rightDownLeftConnect = p + "rdl";
    row.crossConnect = p + "x";
    return row;
}

TEST(BuildingTiles, TilesFollowTheNeighbourMask) {
    BuildingTilesVo row = TilesRow(EObjectType::WoodenPier);
    // Configure fills Tiles from the connection fields, so it has to run before Tiles is indexed.
    row.Configure();
    using D = EDirectionType;
    // Lists all 16 combinations of the four directions. There are only 15 tiles, because a piece
    // without neighbours shares the tile of one with a neighbour above.
    const std::pair<EDirectionType, const char*> cases[] = {{D::None, "u"},
                                                            {D::Up, "u"},
                                                            {D::Down, "d"},
                                                            {D::Up | D::Down, "ud"},
                                                            {D::Left, "l"},
                                                            {D::Up | D::Left, "ul"},
                                                            {D::Down | D::Left, "dl"},
                                                            {D::Up | D::Left | D::Down, "uld"},
                                                            {D::Right, "r"},
                                                            {D::Up | D::Right, "ur"},
                                                            {D::Down | D::Right, "dr"},
                                                            {D::Up | D::Right | D::Down, "urd"},
                                                            {D::Right | D::Left, "rl"},
                                                            {D::Right | D::Up | D::Left, "rul"},
                                                            {D::Right | D::Down | D::Left, "rdl"},
                                                            {D::Up | D::Down | D::Left | D::Right, "x"}};
    // Fatal on purpose: with fewer tiles the loop below would index past the end of the vector.
    ASSERT_EQ(row.Tiles.size(), 15u);
    for (const auto& [mask, tile] : cases)
        EXPECT_EQ(row.Tiles[BuildingTilesVo::TileIndex(mask)], std::string("WoodenPier.") + tile)
            << EnumToString(mask);
}

// Follows a tiles database through its life: a lookup before Initialize throws, and afterwards
// each row is found under its type. The first list holds the floor rows, the second the wall rows.
TEST(BuildingTiles, RowsAreFiledByTypeOnceInitialised) {
    BuildingTilesVo pier = TilesRow(EObjectType::WoodenPier);
    BuildingTilesVo later = TilesRow(EObjectType::WoodenPier);
    // Two rows share one type and differ only in this tile, so the lookup below shows that the
    // later row replaces the earlier one.
    later.crossConnect = "later";
    BuildingTilesVo last = TilesRow(static_cast<EObjectType>(999));  // the last floor type has a slot too
    Impls::BuildingTilesDatabase db({{pier, later, last}, {TilesRow(EObjectType::WoodenWall)}});
    EXPECT_THAT([&] { db.Get(EObjectType::WoodenPier); },
                ThrowsMessage<std::logic_error>(
                    StrEq("[BuildingTilesDatabase] Tiles were asked for before Initialize")));
    db.Initialize();
    ASSERT_NE(db.Get(EObjectType::WoodenPier), nullptr);
    // The cross tile is the last of the 15, so back() is the text changed above.
    EXPECT_EQ(db.Get(EObjectType::WoodenPier)->Tiles.back(), "later");
    ASSERT_NE(db.Get(static_cast<EObjectType>(999)), nullptr);
    EXPECT_EQ(db.Get(EObjectType::WoodenWall)->Tiles.front(), "WoodenWall.u");
    // A type inside the floor or wall range that has no row gives a null pointer, which the caller
    // must check. A type outside both ranges throws instead, as Tree and 1199 do below.
    EXPECT_EQ(db.Get(static_cast<EObjectType>(900)), nullptr);
    EXPECT_EQ(db.Get(static_cast<EObjectType>(1198)), nullptr);
    EXPECT_THAT([&] { db.Get(EObjectType::Tree); },
                ThrowsMessage<std::runtime_error>(StrEq("[BuildingTilesDatabase] No tiles for object Tree")));
    EXPECT_THROW(db.Get(static_cast<EObjectType>(1199)), std::runtime_error);

    // A wall row in the floor list is refused by Initialize, so a misplaced row shows at start-up
    // and not at a later lookup.
    Impls::BuildingTilesDatabase wrongRange({{TilesRow(EObjectType::WoodenWall)}, {}});
    EXPECT_THROW(wrongRange.Initialize(), std::out_of_range);
}

// Builds a sprite level in which only the weights are set, one sprite for each number.
BuildingSpriteLevelVo Level(std::initializer_list<int> weights) {
    BuildingSpriteLevelVo level;
    for (int w : weights) {
        WeightBuildingSprite pair;
        pair.weight = w;
        level.sprites.push_back(pair);
    }
    return level;
}

TEST(BuildingSprites, CachingMakesRunningSumsInACopy) {
    // The first level's weights 2, 3 and 5 become the sums 2, 2 + 3 = 5 and 5 + 5 = 10.
    const BuildingSpritesVo row{EObjectType::HumanHut, {Level({2, 3, 5}), Level({4})}};
    const BuildingSpritesVo cached = row.Cache();
    EXPECT_EQ(cached.type, EObjectType::HumanHut);
    ASSERT_EQ(cached.levels.size(), 2u);
    EXPECT_EQ(cached.levels[0].sprites[0].MaxWeight(), 2);
    EXPECT_EQ(cached.levels[0].sprites[1].MaxWeight(), 5);
    EXPECT_EQ(cached.levels[0].sprites[2].MaxWeight(), 10);
    // The sum starts again at each level; carried over from the first level it would be 14.
    EXPECT_EQ(cached.levels[1].sprites[0].MaxWeight(), 4);
    EXPECT_EQ(row.levels[0].sprites[2].weight, 5);  // the table's own row is unchanged
}

// Types and rule kinds may be written as numbers or as names, and 401 is HumanHut. The inner
// "json" value is itself JSON kept as escaped text. HumanHut has two rows, and the last row has an
// unknown key and a rule with most fields left out; the tests below use each of these.
constexpr const char* kRules = R"([
    {"type": 401, "levels": [{"level": 0, "rules": []},
                             {"level": 1, "rules": [{"type": 0, "json": "", "comparisonRules": 1,
                                                     "rules": [{"type": 1, "json": "{\"t\":1}"}],
                                                     "comparisonType": 1}]}]},
    {"type": 401, "levels": [{"level": 2, "rules": []}]},
    {"type": "HumanBarrack", "levels": [{"level": 0, "rules": [{"type": "SettlersCount"}]}], "note": "ignored"}])";

TEST(BuildingUpgrades, RulesComeFromTheTextAndTheFirstRowDecides) {
    Impls::BuildingUpgradeDatabase::Data data;
    data.upgradeRules.text = kRules;
    // HumanHut is split over two rows here too, with level 2 only in the second.
    data.upgradeResources = {
        {EObjectType::HumanHut, {{0, {{EItemType::Wood, 5}}}, {1, {{EItemType::Stone, 2}}}}},
        {EObjectType::HumanHut, {{2, {{EItemType::Crystall, 1}}}}}};
    Impls::BuildingUpgradeDatabase db(std::move(data));

    const auto& rules = db.GetRules(EObjectType::HumanHut, 1);
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].comparisonRules, EComparisonType::Or);
    EXPECT_EQ(rules[0].comparisonType, EComparisonType::Or);
    ASSERT_EQ(rules[0].rules.size(), 1u);
    EXPECT_EQ(rules[0].rules[0].type, ERuleType::LearnTech);
    // Reading the table removes one layer of escaping, and the inner JSON stays a string that is
    // not parsed here.
    EXPECT_EQ(rules[0].rules[0].json, R"({"t":1})");
    // This rule gives only its type, so the fields it leaves out are not required by this reading.
    EXPECT_EQ(db.GetRules(EObjectType::HumanBarrack, 0)[0].type, ERuleType::SettlersCount);
    EXPECT_EQ(&db.GetUpgradeRules(), &db.GetUpgradeRules());  // parsed once and kept
    EXPECT_EQ(db.GetItems(EObjectType::HumanHut, 1), (std::vector<ItemVo>{{EItemType::Stone, 2}}));

    struct Miss {
        std::function<void()> call;
        const char* message;
    };
    // Level 2 of HumanHut exists in the second row of both tables, yet both lookups fail: the
    // first row of a building is the only one searched. The messages tell an unknown building from
    // a known one without that level.
    const Miss misses[] = {
        {[&] { db.GetRules(EObjectType::HumanMine, 0); },
         "[BuildingUpgradeDatabase] No upgrade rules for building HumanMine"},
        {[&] { db.GetRules(EObjectType::HumanHut, 2); },
         "[BuildingUpgradeDatabase] No upgrade rules for building HumanHut level 2"},
        {[&] { db.GetItems(EObjectType::HumanMine, 0); },
         "[BuildingUpgradeDatabase] No upgrade resources for building HumanMine"},
        {[&] { db.GetItems(EObjectType::HumanHut, 2); },
         "[BuildingUpgradeDatabase] No upgrade resources for building HumanHut level 2"},
    };
    for (const auto& miss : misses)
        EXPECT_THAT(miss.call, ThrowsMessage<std::runtime_error>(StrEq(miss.message)));
}

TEST(BuildingUpgrades, MalformedRulesThrowEachTimeAndStrictReadingNamesUnknownKeys) {
    // The text breaks off inside an array, yet the database can still be built; the error comes at
    // the first lookup, because the rules are parsed only when asked for.
    Impls::BuildingUpgradeDatabase db({{R"([{"type": 401, "levels": [)"}, {}});
    EXPECT_THROW(db.GetRules(EObjectType::HumanHut, 0), DataError);
    EXPECT_THROW(db.GetRules(EObjectType::HumanHut, 0), DataError);  // nothing was kept
    // The flag turns strict reading on. The same text passes without it, and with it the fault
    // names the element by its position from zero, so the third row is upgradeRules[2].
    EXPECT_NO_THROW(Impls::BuildingUpgradeDatabase::ParseRules(kRules, false));
    EXPECT_THAT([] { Impls::BuildingUpgradeDatabase::ParseRules(kRules, true); },
                ThrowsMessage<DataError>(testing::HasSubstr("upgradeRules[2]: unknown key 'note'")));
}

TEST(BuildingsAvailableByEra, CountsAndListsByEra) {
    using E = EEraType;
    // HumanHut has two rows and HumanMine lists Primal twice, so the checks below show which entry
    // wins.
    Impls::BuildingsAvailableByEraDatabase db(
        {{{EObjectType::HumanHut, {{E::Prehistoric, 3}}},
          {EObjectType::HumanMine, {{E::Primal, 0}, {E::Primal, 4}}},
          {EObjectType::HumanHut, {{E::Primal, 5}, {E::Prehistoric, 9}}}}});
    // The first matching entry counts, so the answer is 3 and not the 9 of the later row.
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, E::Prehistoric), 3);
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, E::Primal), 5);   // found in a later row
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanMine, E::Primal), 0);  // the first entry counts
    // An era that no row of the building names means none are available; it is not an error.
    EXPECT_EQ(db.GetAvailableBuildingAmount(EObjectType::HumanHut, E::MagicEpoch), 0);
    // The list has one element for each matching entry, in table order. HumanMine therefore
    // appears twice, even though one of its entries allows 0, and callers must not take the list
    // as free of duplicates.
    EXPECT_EQ(
        db.GetAvailableBuildingsByEra(E::Primal),
        (std::vector<EObjectType>{EObjectType::HumanMine, EObjectType::HumanMine, EObjectType::HumanHut}));
    EXPECT_TRUE(db.GetAvailableBuildingsByEra(E::Medieval).empty());
}

TEST(ResourceBuildingSettings, RowsOrDefaults) {
    // Each pair is a level and its workers. The first row skips level 2, so its entry for level 3
    // stands at position 2.
    Impls::ResourceBuildingSettingsDatabase db(
        {{{EObjectType::HumanSawmill, {{0, 2}, {1, 3}, {3, 7}}, 25, EItemType::WoodBoards},
          {EObjectType::HumanSawmill, {{0, 9}, {1, 9}, {2, 9}, {3, 4}}, 99, EItemType::Stone}}});
    EXPECT_EQ(db.GetWorkersAmount(EObjectType::HumanSawmill, 1), 3);
    // the first row has only three entries, so level 3 is answered by the second row
    EXPECT_EQ(db.GetWorkersAmount(EObjectType::HumanSawmill, 3), 4);
    // Speed and item are taken from the first row of the building, so the second row's 99 and
    // Stone do not show.
    EXPECT_EQ(db.GetProduceSpeed(EObjectType::HumanSawmill), 25);
    EXPECT_EQ(db.GetResourceItem(EObjectType::HumanSawmill), EItemType::WoodBoards);

    Impls::ResourceBuildingSettingsDatabase single(
        {{{EObjectType::HumanMine, {{0, 2}, {1, 2}, {3, 5}}, 30, EItemType::IronOre}}});
    // The row has three entries, at positions 0 to 2, so level 3 lies past its end. Its entry {3,
    // 5} is not used, and with no second row to ask the answer is the default of 1.
    EXPECT_EQ(single.GetWorkersAmount(EObjectType::HumanMine, 3), 1);
    // A building without a row still gets usable answers: 1 worker, speed 10 and no item.
    EXPECT_EQ(single.GetWorkersAmount(EObjectType::HumanQuarry, 0), 1);
    EXPECT_EQ(single.GetProduceSpeed(EObjectType::HumanQuarry), 10);
    EXPECT_EQ(single.GetResourceItem(EObjectType::HumanQuarry), EItemType::None);
}

TEST(RacesAndProduction, LookupsAndTheirDefaults) {
    // The lists stand in race order, None first and then Human. HumanHut is put in both to show
    // which one decides.
    Impls::BuildingRaceDatabase races(
        {{{{EObjectType::ZombieHouse, EObjectType::HumanHut}}, {{EObjectType::HumanHut}}}});
    EXPECT_EQ(races.GetRace(EObjectType::HumanHut), ERaceType::None);  // the lower race of two
    // A building in no list also gives None, so that answer alone does not tell whether the
    // building is in the table.
    EXPECT_EQ(races.GetRace(EObjectType::HumanMine), ERaceType::None);
    // This reads the race's own list directly, so HumanHut counts as a Human building here
    // although GetRace above gave None for it.
    EXPECT_EQ(races.GetRaceBuildings(ERaceType::Human), std::vector<EObjectType>{EObjectType::HumanHut});
    Impls::BuildingRaceDatabase human({{{}, {{EObjectType::HumanMine}}}});
    EXPECT_EQ(human.GetRace(EObjectType::HumanMine), ERaceType::Human);

    // Human stands in two rows, and the first one decides.
    Impls::UnitRaceDatabase units(
        {{{ERaceType::Human, EObjectType::Human}, {ERaceType::None, EObjectType::Human}}});
    EXPECT_EQ(units.GetRace(EObjectType::Human), ERaceType::Human);
    EXPECT_EQ(units.GetRace(EObjectType::Wolf), ERaceType::None);

    // Each row holds the building's units by level and then its units by era. HumanArcher with
    // number 0 is in both buildings, and HumanWizard stands only under an era, so the searches
    // below can tell the cases apart.
    Impls::UnitProducingBuildingDatabase producing(
        {{{EObjectType::HumanBarrack,
           {{{{EObjectType::HumanWarrior, 0}}},
            {{{EObjectType::HumanWarrior, 1}, {EObjectType::HumanArcher, 0}}}},
           {}},
          {EObjectType::HumanMainHut, {{{{EObjectType::HumanArcher, 0}}}}, {{{{EObjectType::HumanWizard, 3}}}}}}});
    EXPECT_EQ(producing.GetBuilding(EObjectType::HumanBarrack, 1).size(), 2u);
    // A building without a row trains nothing and gives an empty list, but a level past the end of
    // a known building's list throws.
    EXPECT_TRUE(producing.GetBuilding(EObjectType::Shipyard, 0).empty());
    EXPECT_THROW(producing.GetBuilding(EObjectType::HumanBarrack, 2), std::out_of_range);
    // HumanMainHut has the same unit and number at level 0, but the HumanBarrack row comes first
    // in the table, so its level 1 is the answer.
    EXPECT_EQ(producing.FindBuilding(EObjectType::HumanArcher, 0),
              (UnitProducingBuilding{EObjectType::HumanBarrack, 1}));
    // The number must match as well as the unit. When nothing is found the result is None with
    // level -1, so callers must check it before using the level as an index.
    EXPECT_EQ(producing.FindBuilding(EObjectType::HumanWizard, 0),
              (UnitProducingBuilding{EObjectType::None, -1}));
    // the eras' units are apart from the levels: no building level trains them
    EXPECT_EQ(producing.GetUnitsByEra(EObjectType::HumanMainHut, EEraType::Prehistoric),
              (std::vector<ProducingUnit>{{EObjectType::HumanWizard, 3}}));
    EXPECT_EQ(producing.FindBuilding(EObjectType::HumanWizard, 3), (UnitProducingBuilding{EObjectType::None, -1}));
    // The era is a position in the building's list: HumanMainHut has one entry, so Prehistoric is
    // found and Primal lies past the end. HumanBarrack has no era entries at all, so even
    // Prehistoric throws there.
    EXPECT_THROW(producing.GetUnitsByEra(EObjectType::HumanMainHut, EEraType::Primal), std::out_of_range);
    EXPECT_THROW(producing.GetUnitsByEra(EObjectType::HumanBarrack, EEraType::Prehistoric), std::out_of_range);
    EXPECT_TRUE(producing.GetUnitsByEra(EObjectType::Shipyard, EEraType::Prehistoric).empty());
}

}  // namespace
}  // namespace terrarch::data
