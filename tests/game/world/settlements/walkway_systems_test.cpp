// The walkway systems: a finished building plans its walkway once; a road replaced by a tile walkways may
// cross is released, a road replaced by anything else is not.
#include "game/world/settlements/grid/walkway_systems.hpp"

#include <gtest/gtest.h>

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "tests/game/world/settlements/walkway_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using Cells = std::vector<Vector2Short>;

// The system acts on a building's progress reaching 0. In the first update (10, 14) is finished
// but has no other finished building to go to, the site still stands at 5, and the third building
// belongs to no settlement.
TEST_F(WalkwayFixture, AFinishedSettlementBuildingPlansItsWalkwayOnce) {
    WalkwayCreationSystem system(gameFactory, settlementUtils, *service);
    system.Activate();
    Building({10, 14});
    GameEntity& site = Building({10, 10}, 5);
    GameEntity& loose = Get<ecs::core::IGameUtils>().CreateBuilding(data::EObjectType::HumanHut, {20, 10});
    loose.AddProgress(0);  // in no settlement
    system.Update();
    EXPECT_TRUE(Walkways().empty()) << "a building under construction plans nothing";

    // The walkway starts at the building that has just finished, so its five cells run from (10,
    // 10) up to (10, 14).
    site.ReplaceProgress(0);
    system.Update();
    ASSERT_EQ(Walkways().size(), 1u);
    EXPECT_EQ(Walkways()[0]->StartPointUid(), site.Uid().Value);
    EXPECT_EQ(Walkways()[0]->PlannedWalkwayCells(), Line({10, 10}, {10, 14}));

    // Progress goes up and back to 0 before one update, so the site counts as finished a second
    // time while its walkway exists.
    site.ReplaceProgress(3);
    site.ReplaceProgress(0);
    system.Update();
    EXPECT_EQ(Walkways().size(), 1u) << "a building keeps its first walkway";

    // The building is marked destroyed before its progress reaches 0, so the update meets it both
    // finished and destroyed.
    GameEntity& ruin = Building({30, 30}, 4);
    ruin.IsDestroyed(true);
    ruin.ReplaceProgress(0);
    system.Update();
    EXPECT_EQ(Walkways().size(), 1u) << "a destroyed building plans nothing";
}

TEST_F(WalkwayFixture, ARoadReplacedByATileWalkwaysMayCrossIsReleasedInEverySettlement) {
    SettlementEntity& other = NewSettlement();
    Walkways().push_back(std::make_shared<Walkway>(Cells{{5, 5}, {5, 6}}, Uid(1), Uid(2)));
    Walkways().push_back(std::make_shared<Walkway>(Cells{{5, 6}}, Uid(3), Uid(2)));
    Walkways(&other).push_back(std::make_shared<Walkway>(Cells{{5, 6}}, Uid(4), Uid(5)));
    // The service works on one settlement at a time, so each needs its own call; one call
    // completes the cell in both walkways of the first settlement.
    for (SettlementEntity* s : {settlement, &other})
        service->CompleteWalkwayCell(*s, {5, 6});
    service->CompleteWalkwayCell(*settlement, {5, 5});

    auto& commands = Get<ecs::core::ICommandsBuffer>();
    const auto change = [&commands](Vector2Short p, data::ETileType from, data::ETileType to) {
        commands.New<ecs::core::ChangeTile>().Set(p, from, to, ecs::core::EReasonType::World, std::nullopt);
    };
    // Each change fails one half of the rule: the first leaves a road but for a tile that may not
    // be crossed, the second ends on a crossable tile but did not start as a road.
    change({5, 5}, data::ETileType::Road, data::ETileType::Rock);   // walkways may not cross rock
    change({5, 6}, data::ETileType::Plain, data::ETileType::Sand);  // was not a road
    UpdateWalkwaySystem system(commands, *service, settlementUtils, Get<map::ITileLayersService>());
    system.Update();
    EXPECT_TRUE(Walkways()[0]->IsCompleted());
    EXPECT_TRUE(Walkways(&other)[0]->IsCompleted());

    // Without the clear, the next update would read the two earlier changes again.
    commands.Clear<ecs::core::ChangeTile>();
    change({5, 6}, data::ETileType::Road, data::ETileType::Sand);
    system.Update();
    EXPECT_TRUE(Walkways()[0]->IsCellCompleted(0));
    EXPECT_FALSE(Walkways()[0]->IsCellCompleted(1)) << "the first walkway that had the cell gives it back";
    EXPECT_TRUE(Walkways()[1]->IsCompleted()) << "the second keeps it";
    EXPECT_FALSE(Walkways(&other)[0]->IsCompleted()) << "every settlement releases the cell";
}

}  // namespace
}  // namespace terrarch::world::settlements::test
