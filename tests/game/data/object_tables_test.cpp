// The object and plant tables: level lookups by position, first rows winning, plant order, weights.
#include <gtest/gtest.h>

#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"

namespace terrarch::data {
namespace {

// Checks the object, placement, spread and plant tables and the running weights of building
// sprites. Object, placement and spread rows are searched in order, so the first row of a repeated
// type answers and a type without one raises an error that names it. Plant tables answer by
// position instead, which is right only after Initialize has sorted their rows. Level builds one
// level row whose last two fields are fixed, as no test here reads them.
ObjectLevelParametersVo Level(int level, EObjectSize size, EConsumeFoodStrategy food) {
    return {level, size, food, EItemType::Meat, 1};
}

TEST(ObjectParameters, LevelsAreReadByPositionAndTheFirstRowWins) {
    Impls::ObjectParametersDatabase::Data data;
    // The level fields 5, 9 and 0 disagree with the positions 0, 1 and 2 on purpose, so a lookup
    // by the field could not pass. The second Pig row has another group and no levels, to show
    // that it is never used.
    data.parameters = {
        {EObjectType::Pig,
         EObjectGroup::Unit,
         {Level(5, EObjectSize::Small, EConsumeFoodStrategy::Meat),
          Level(9, EObjectSize::Medium, EConsumeFoodStrategy::Meat),
          Level(0, EObjectSize::Giant, EConsumeFoodStrategy::Fish)}},
        {EObjectType::Pig, EObjectGroup::Building, {}},
    };
    Impls::ObjectParametersDatabase db(std::move(data));
    EXPECT_EQ(db.GetObjectSize(EObjectType::Pig, 2),
              EObjectSize::Giant);  // whatever the row's level field says
    EXPECT_EQ(db.GetObjectComposition(EObjectType::Pig, 2), EConsumeFoodStrategy::Fish);
    EXPECT_EQ(db.Get(EObjectType::Pig).group, EObjectGroup::Unit);
    // Pig has three levels, so the valid positions are 0 to 2. Both sides of that range throw
    // instead of reading outside the list.
    EXPECT_THROW(db.GetObjectSize(EObjectType::Pig, 3), std::out_of_range);
    EXPECT_THROW(db.GetObjectSize(EObjectType::Pig, -1), std::out_of_range);
    try {
        db.GetObjectComposition(EObjectType::Wolf, 0);
        // Reached only if the call did not throw. FAIL records the failure and returns, so the
        // handler is not involved.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[ObjectParametersDatabase] No parameters for type Wolf.");
    }
}

TEST(PlacementAndSpread, SearchInOrderWithTheirOwnMisses) {
    Impls::PlacementParametersDatabase placement(
        {{{EObjectType::Bush, TileLayers({ETileType::Plain}), TileLayers({ETileType::Plain})},
          {EObjectType::Bush, TileLayers({ETileType::Sand}), TileLayers({ETileType::Sand})}}});
    // Only the first Bush row lists Plain; the second would answer with Sand.
    EXPECT_TRUE(placement.Get(EObjectType::Bush).mayPlacedOnTiles.Contains(ETileType::Plain));
    try {
        placement.Get(EObjectType::Tree);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[PlacementParametersDatabase] No parameters for object type Tree");
    }
    Impls::PlantsSpreadDatabase spread({{{ESpreadType::Tree, 1, 2, 3, 4}, {ESpreadType::Tree, 9, 9, 9, 9}}});
    EXPECT_EQ(spread.Get(ESpreadType::Tree).density, 4);
    try {
        spread.Get(ESpreadType::Snow);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[PlantsSpreadDatabase] No spread setting for Snow");
    }
}

TEST(PlantTables, AnswerByPlantTypeOnceInitialised) {
    // The seven plant types in mixed order, so an unsorted table gives wrong answers. Health is
    // ten times the type, which marks each row.
    const int order[] = {7, 1, 3, 2, 4, 6, 5};
    Impls::PlantsParametersDatabase::Data params;
    Impls::PlantPrefabsDatabase::Data prefabs;
    for (int t : order) {
        PlantParametersVo p;
        p.type = static_cast<EObjectType>(t);
        p.health = t * 10;
        params.plants.push_back(p);
        prefabs.plants.push_back({static_cast<EObjectType>(t),
                                  {SpriteVariants{{fmt::format("p{}_0", t)}},
                                   SpriteVariants{{fmt::format("p{}_1a", t), fmt::format("p{}_1b", t)}}}});
    }
    Impls::PlantsParametersDatabase paramDb(params);
    Impls::PlantPrefabsDatabase prefabDb(prefabs);
    // A plant is read at its type minus one. Bush therefore takes the first row, which is still
    // type 7 with health 70.
    EXPECT_EQ(paramDb.Get(EObjectType::Bush).health, 70);  // before Initialize: the editor order
    paramDb.Initialize();
    prefabDb.Initialize();
    // Once sorted, type 3 stands at position 2 and has health 30, and the same holds for the other
    // types in both tables.
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(paramDb.Get(static_cast<EObjectType>(t)).health, t * 10);
        EXPECT_EQ(prefabDb.Get(static_cast<EObjectType>(t), 1)[1], fmt::format("p{}_1b", t));
        EXPECT_EQ(paramDb.Plants()[t - 1].type, static_cast<EObjectType>(t));
    }
    // Types outside the seven plants have no position in the table and must throw, not borrow
    // another plant's row.
    EXPECT_THROW(paramDb.Get(EObjectType::None), std::out_of_range);
    EXPECT_THROW(paramDb.Get(EObjectType::Chicken), std::out_of_range);
    EXPECT_THROW(prefabDb.Get(EObjectType::Tree, 2), std::out_of_range);
}

TEST(WeightBuildingSprite, CachesRunningSums) {
    std::vector<WeightBuildingSprite> pairs(3);
    pairs[0].weight = 2;
    pairs[1].weight = 3;
    pairs[2].weight = 5;
    std::int32_t last = 0;
    // Each call takes the sum so far and returns it with its own weight added: 2, then 2 + 3 = 5,
    // then 5 + 5 = 10. The calls must follow list order, each fed with the last result.
    for (auto& p : pairs)
        last = p.CacheWeight(last);
    EXPECT_EQ(pairs[0].MaxWeight(), 2);
    EXPECT_EQ(pairs[1].MaxWeight(), 5);
    EXPECT_EQ(pairs[2].MaxWeight(), 10);

    // Stands in for the random source and ignores the bound it is given, so the draw is known.
    struct FixedDraw {
        std::int32_t value;
        std::int32_t Range(std::int32_t) { return value; }
    };
    FixedDraw four{4};
    // A draw of 4 lies past the first sum, 2, and below the second, 5, so index 1 is chosen.
    EXPECT_EQ(core::WeightedRandomExtension::GetWeightedRandomIndex(four, pairs), 1);
}

}  // namespace
}  // namespace terrarch::data
