// SettlementWalkwayService: where a finished building's walkway goes (the search, its cell limit and its
// reject budget), shared cells, the next cell to build, removal and the check of saved walkways.
#include <gtest/gtest.h>

#include "tests/game/world/settlements/walkway_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using Cells = std::vector<Vector2Short>;

class WalkwayService : public WalkwayFixture {
  protected:
    /// Plans from the building and returns the settlement's only walkway (nullptr when none was planned).
    Walkway* PlanFrom(GameEntity& building) {
        service->AddWalkwayFrom(*settlement, building);
        if (Walkways().empty()) return nullptr;
        EXPECT_EQ(Walkways().size(), 1u);
        return Walkways().front().get();
    }
};

TEST_F(WalkwayService, ARoadOnTheBuildingsOwnTileMeansNoWalkway) {
    GameEntity& a = Building({10, 10});
    Building({16, 10});
    Road({10, 10});
    EXPECT_EQ(PlanFrom(a), nullptr);
}

TEST_F(WalkwayService, ARoadNoNearerThanTheNearestFinishedBuildingDoesNotBecomeTheEnd) {
    GameEntity& a = Building({10, 10});
    GameEntity& b = Building({12, 10});  // 4 away, squared
    Road({10, 8});                       // 4 away as well, inside the search circle
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), (Cells{{10, 10}, {11, 10}, {12, 10}}));
    EXPECT_EQ(walkway->StartPointUid(), a.Uid().Value);
    EXPECT_EQ(walkway->EndPointUid(), b.Uid().Value);
}

TEST_F(WalkwayService, ANearerRoadBecomesTheEndAndIsNotPartOfTheWalkway) {
    GameEntity& a = Building({10, 10});
    Building({12, 10});
    Road({10, 9});
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), (Cells{{10, 10}})) << "the first step lands on the road";
    EXPECT_EQ(walkway->EndPointUid(), TileUid({10, 9})) << "the end is the uid the map holds for the road";
}

TEST_F(WalkwayService, OnlyFinishedBuildingsOfTheSameSettlementAreEnds) {
    GameEntity& a = Building({10, 10});
    Building({11, 10}, 3);                    // still under construction
    Building({10, 11}, 0, &NewSettlement());  // another settlement's
    GameEntity& end = Building({10, 14});
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), Line({10, 10}, {10, 14}));
    EXPECT_EQ(walkway->EndPointUid(), end.Uid().Value);
}

TEST_F(WalkwayService, WithoutAnotherFinishedBuildingOrWithAWalkwayAlreadyNothingIsPlanned) {
    GameEntity& a = Building({10, 10});
    EXPECT_EQ(PlanFrom(a), nullptr);
    GameEntity& b = Building({10, 13});
    ASSERT_NE(PlanFrom(a), nullptr);
    service->AddWalkwayFrom(*settlement, a);
    service->AddWalkwayFrom(*settlement, b);  // b is the end of a's walkway
    EXPECT_EQ(Walkways().size(), 1u);
}

TEST_F(WalkwayService, TheFirstStepFollowsTheLongerAxisAndATieGoesVertically) {
    struct Case {
        Vector2Short end;
        Cells path;
    };
    const Case cases[] = {
        {{13, 13}, {{10, 10}, {10, 11}, {10, 12}, {10, 13}, {11, 13}, {12, 13}, {13, 13}}},
        {{13, 11}, {{10, 10}, {11, 10}, {11, 11}, {12, 11}, {13, 11}}},
        {{7, 7}, {{10, 10}, {10, 9}, {10, 8}, {10, 7}, {9, 7}, {8, 7}, {7, 7}}},
        {{6, 9}, {{10, 10}, {9, 10}, {9, 9}, {8, 9}, {7, 9}, {6, 9}}},
    };
    for (const Case& c : cases) {
        Walkways().clear();
        contexts.Game().DestroyAllEntities();
        GameEntity& a = Building({10, 10});
        Building(c.end);
        Walkway* walkway = PlanFrom(a);
        ASSERT_NE(walkway, nullptr) << c.end.ToString();
        EXPECT_EQ(walkway->PlannedWalkwayCells(), c.path) << c.end.ToString();
    }
}

TEST_F(WalkwayService, ARoadMetOnTheWayEndsTheWalkwayBesideIt) {
    GameEntity& a = Building({10, 10});
    GameEntity& b = Building({10, 20});
    Road({10, 15});  // beyond the search circle: b stays the end
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), Line({10, 10}, {10, 14}));
    EXPECT_EQ(walkway->EndPointUid(), b.Uid().Value);
}

TEST_F(WalkwayService, TheSearchGoesAroundWhatWalkwaysMayNotCrossAndStaysOnTheMap) {
    GameEntity& a = Building({0, 10});
    Building({0, 30});
    Holder().GetEntity(Vector2Short(0, 20)).ReplaceTileType(data::ETileType::Rock);
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    // up to the rock, then right (left is off the map), up beside it and back to the column at the end
    Cells expected = Line({0, 10}, {0, 19});
    for (const Vector2Short c : Line({1, 19}, {1, 30}))
        expected.push_back(c);
    expected.push_back({0, 30});
    EXPECT_EQ(walkway->PlannedWalkwayCells(), expected);
}

TEST_F(WalkwayService, AWalkwayHoldsAtMost33Cells) {
    GameEntity& a = Building({2, 2});
    Building({2, 34});
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), Line({2, 2}, {2, 34}));
    EXPECT_EQ(walkway->PlannedWalkwayCells().size(), 33u);

    Walkways().clear();
    contexts.Game().DestroyAllEntities();
    GameEntity& far = Building({2, 2});
    Building({2, 35});
    EXPECT_EQ(PlanFrom(far), nullptr) << "34 cells are needed and no road is near";
}

TEST_F(WalkwayService, ABranchThatNeedsA34thCellBacktracks) {
    GameEntity& a = Building({2, 2});
    GameEntity& b = Building({2, 36});
    // (2, 34) is the 33rd cell: none of its neighbours may join, so the search steps back to (2, 33),
    // whose left neighbour is a road
    Road({1, 33});
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), Line({2, 2}, {2, 33}));
    EXPECT_EQ(walkway->EndPointUid(), b.Uid().Value);

    // a road beside the 33rd cell itself is still reached: a road ends the search before the cell limit
    Walkways().clear();
    Holder().GetEntity(Vector2Short(1, 33)).ReplaceTileType(data::ETileType::Plain);
    Road({1, 34});
    walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), Line({2, 2}, {2, 34}));
}

TEST_F(WalkwayService, OnceTheRejectBudgetIsSpentOnlyARoadEndsTheSearch) {
    // b is out of reach; the search goes straight up and spends its budget on the variations of the last
    // cells of that column long before it comes back down. Unwinding, it then rejects every plain
    // neighbour but stops at the road beside the 21st cell.
    GameEntity& a = Building({24, 2});
    GameEntity& b = Building({24, 44});
    Road({25, 22});
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    EXPECT_EQ(walkway->PlannedWalkwayCells(), Line({24, 2}, {24, 22}))
        << "the plain cells beside (24, 23) and above were rejected once the budget was spent";
    EXPECT_EQ(walkway->EndPointUid(), b.Uid().Value);
}

TEST_F(WalkwayService, TheSearchCountsItsRejectedCellsAndStopsTryingPlainCellsPastTheBudget) {
    Cells path;
    std::int32_t rejected = -1;
    // the 33rd cell's three neighbours are rejected, then the 32nd cell's left neighbour is a road
    Road({1, 33});
    EXPECT_TRUE(service->CreateWalkwayRecursive({2, 2}, {2, 36}, *settlement, path, &rejected));
    EXPECT_EQ(rejected, 3);
    EXPECT_EQ(path.size(), 32u);

    // out of reach over open plain: the budget runs out; what is tried after it is rejected too
    EXPECT_FALSE(service->CreateWalkwayRecursive({24, 2}, {24, 44}, *settlement, path, &rejected));
    EXPECT_EQ(rejected, 2109) << "2,049 to pass the budget, then every cell tried while unwinding";
    EXPECT_TRUE(path.empty());
}

TEST_F(WalkwayService, AGardenBedIsNotCrossed) {
    settlement->AddGardenBed(std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>(
        std::vector<std::shared_ptr<GardenBedArea>>{
            std::make_shared<GardenBedArea>(core::RectPoints(9, 12, 3, 1))}));
    GameEntity& a = Building({10, 10});
    Building({10, 14});
    Walkway* walkway = PlanFrom(a);
    ASSERT_NE(walkway, nullptr);
    // (10, 12) is on the bed: the search turns left at (10, 11), is pushed back down by the bed and goes
    // round its left end
    EXPECT_EQ(walkway->PlannedWalkwayCells(), (Cells{{10, 10},
                                                     {10, 11},
                                                     {9, 11},
                                                     {9, 10},
                                                     {8, 10},
                                                     {8, 11},
                                                     {8, 12},
                                                     {8, 13},
                                                     {8, 14},
                                                     {9, 14},
                                                     {10, 14}}));
}

TEST_F(WalkwayService, OneUnitCompletesASharedCellInBothWalkwaysButAReleaseFreesItInTheFirstOnly) {
    Walkways().push_back(std::make_shared<Walkway>(Cells{{5, 5}, {5, 6}}, Uid(1), Uid(2)));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{4, 6}, {5, 6}}, Uid(3), Uid(2)));
    service->CompleteWalkwayCell(*settlement, {5, 6});
    EXPECT_TRUE(Walkways()[0]->IsCellCompleted(1));
    EXPECT_TRUE(Walkways()[1]->IsCellCompleted(1));
    EXPECT_TRUE(service->HasPlannedPosition(*settlement, {4, 6}));
    EXPECT_FALSE(service->HasPlannedPosition(*settlement, {4, 5}));

    service->ReleaseWalkwayCell(*settlement, {5, 6});
    EXPECT_FALSE(Walkways()[0]->IsCellCompleted(1));
    EXPECT_TRUE(Walkways()[1]->IsCellCompleted(1)) << "the release stops at the first walkway that had it";
    service->ReleaseWalkwayCell(*settlement, {5, 6});
    EXPECT_FALSE(Walkways()[1]->IsCellCompleted(1)) << "the next release reaches the second";
}

TEST_F(WalkwayService, TheNeededCellIsTheFirstOpenCellNobodyWorksOn) {
    Walkways().push_back(std::make_shared<Walkway>(Cells{{5, 5}, {5, 6}}, Uid(1), Uid(2)));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{6, 6}, {6, 7}}, Uid(3), Uid(2)));
    service->CompleteWalkwayCell(*settlement, {5, 5});
    WalkwayCell cell = service->TryGetWalkwayPositionInBuildingNeed(*settlement);
    EXPECT_TRUE(cell.ok);
    EXPECT_EQ(cell.position, Vector2Short(5, 6));

    GameEntity& worker = Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Human, {5, 6}, 0);
    worker.AddTarget(TileUid({5, 6}), units::ETaskType::WalkwayMaking, units::ETargetType::Tile);
    EXPECT_EQ(service->TryGetWalkwayPositionInBuildingNeed(*settlement).position, Vector2Short(6, 6));
    worker.ReplaceTarget(TileUid({5, 6}), units::ETaskType::Attacking, units::ETargetType::Tile);
    EXPECT_EQ(service->TryGetWalkwayPositionInBuildingNeed(*settlement).position, Vector2Short(5, 6))
        << "only walkway work on the cell counts";

    for (const Vector2Short c : {Vector2Short(5, 6), Vector2Short(6, 6), Vector2Short(6, 7)})
        service->CompleteWalkwayCell(*settlement, c);
    cell = service->TryGetWalkwayPositionInBuildingNeed(*settlement);
    EXPECT_FALSE(cell.ok);
    EXPECT_EQ(cell.position, Vector2Short::zero);
}

TEST_F(WalkwayService, RemovingABuildingTakesTheWalkwaysThatStartOrEndThere) {
    GameEntity& a = Building({10, 10});
    GameEntity& b = Building({12, 10});
    GameEntity& c = Building({20, 20});
    Walkways().push_back(std::make_shared<Walkway>(Cells{{10, 10}}, a.Uid().Value, b.Uid().Value));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{12, 10}}, b.Uid().Value, c.Uid().Value));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{20, 20}}, c.Uid().Value, a.Uid().Value));
    EXPECT_EQ(service->GetWalkwaysByBuilding(*settlement, b.Uid().Value).size(), 2u);

    GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Human, {1, 1}, 0);
    {
        LoggedLines errors(engine::app::LogLevel::Error);
        service->RemoveWalkwaysByBuilding(*settlement, unit);
        EXPECT_EQ(errors.lines,
                  (std::vector<std::string>{fmt::format(
                      "[SettlementWalkwayService] Entity {} is not building", unit.Uid().Value)}));
    }
    EXPECT_EQ(Walkways().size(), 3u);

    service->RemoveWalkwaysByBuilding(*settlement, b);
    ASSERT_EQ(Walkways().size(), 1u);
    EXPECT_EQ(Walkways()[0]->StartPointUid(), c.Uid().Value);
    SettlementEntity& bare = settlementUtils.Create();
    service->RemoveWalkwaysByBuilding(bare, a);  // no list: nothing to do
    EXPECT_TRUE(service->GetWalkwaysByBuilding(bare, a.Uid().Value).empty());
}

TEST_F(WalkwayService, ConfiguringSavedWalkwaysReadsTheTilesAndDropsThoseThatCannotBe) {
    Road({3, 4});
    Cells longest = Line({1, 1}, {1, 33});  // 33 cells: may be planned
    Cells tooLong = Line({2, 1}, {2, 34});  // 34 cells: may not
    Walkways().push_back(std::make_shared<Walkway>(Cells{{3, 3}, {3, 4}}, Uid(1), Uid(2)));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{47, 47}, {48, 47}}, Uid(3), Uid(4)));
    Walkways().push_back(std::make_shared<Walkway>(longest, Uid(5), Uid(6)));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{0, -1}}, Uid(7), Uid(8)));
    Walkways().push_back(std::make_shared<Walkway>(tooLong, Uid(9), Uid(10)));
    Walkways()[0]->ReserveCell({3, 3});  // a loaded bit is never trusted

    LoggedLines errors(engine::app::LogLevel::Error);
    service->ConfigureWalkwayComponent(settlement->Walkways());
    ASSERT_EQ(Walkways().size(), 2u);
    EXPECT_EQ(Walkways()[0]->StartPointUid(), Uid(1));
    EXPECT_EQ(Walkways()[1]->StartPointUid(), Uid(5));
    EXPECT_FALSE(Walkways()[0]->IsCellCompleted(0));
    EXPECT_TRUE(Walkways()[0]->IsCellCompleted(1));
    EXPECT_EQ(errors.lines,
              (std::vector<std::string>{
                  "[SettlementWalkwayService] Saved walkway dropped: 2 cells from Uid #3 to Uid #4",
                  "[SettlementWalkwayService] Saved walkway dropped: 1 cells from Uid #7 to Uid #8",
                  "[SettlementWalkwayService] Saved walkway dropped: 34 cells from Uid #9 to Uid #10"}));
}

}  // namespace
}  // namespace terrarch::world::settlements::test
