// Unit and settlement selection over the object grid: the disc order, ties, and the settlement's state.
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/settlement_context.hpp"
#include "game/ui/shell/window_catalogue.hpp"
#include "game/world/tools/units/selection_tool_strategies.hpp"
#include "tests/game/world/tools/drop_tools_world.hpp"

namespace terrarch::world::tools::test {
namespace {

using ecs::core::Uid;
using ecs::generated::GameEntity;

class SelectionTools : public DropToolWorld {
  protected:
    // The tile and the position are given separately because they play different parts: the tile
    // decides when the disc scan meets the entity, the position how near it is to the click. A
    // test can thus list an entity under tile (6, 5) and still place it at x = 5.3.
    GameEntity& At(std::int16_t tileX, std::int16_t tileY, float x, float y) {
        GameEntity& entity = Object(tileX, tileY);
        entity.ReplacePosition({x, y});
        return entity;
    }
    GameEntity& Unit(std::int16_t tileX, std::int16_t tileY, float x, float y) {
        GameEntity& unit = At(tileX, tileY, x, y);
        unit.IsUnit(true);
        return unit;
    }
    ecs::generated::SettlementEntity& Settlement() {
        auto& settlement = contexts.Settlement().CreateEntity();
        settlement.AddUid(Uid(nextUid++));
        return settlement;
    }

    ecs::core::Impls::InputUtils input{contexts.Input()};
    ecs::core::Impls::SettlementUtils settlements{contexts.Settlement()};
    SelectUnitToolStrategy selectUnit{Map(), bus, input, Get<map::IMapGridReadOnly>()};
    SelectSettlementToolStrategy selectSettlement{Map(), bus, settlements, input, Get<map::IMapGridReadOnly>()};
};

// Three ways to find nothing: a unit outside the disc, an entity inside it that is not a unit, and
// a disc without tiles. None of them may set the current unit or open a window.
TEST_F(SelectionTools, NoUnitInTheDiscSelectsNothing) {
    Unit(10, 5, 10.0f, 5.0f);  // 5 columns away
    At(5, 6, 5.0f, 6.0f);      // no unit
    selectUnit.Use({5.0f, 5.0f});
    EXPECT_FALSE(input.CurrentUnit());
    EXPECT_TRUE(windows.empty());
    selectUnit.Use({-20.0f, 5.0f});  // off the map: an empty disc
    EXPECT_TRUE(windows.empty());
}

// Both units are at squared distance 1 from the click, so the order of the scan decides: an equal
// distance replaces the earlier find, and column 6 comes after column 4.
TEST_F(SelectionTools, OfEquallyNearUnitsTheOneMetLaterIsSelected) {
    Unit(4, 5, 4.0f, 5.0f);
    GameEntity& later = Unit(6, 5, 6.0f, 5.0f);  // a later column of the disc
    selectUnit.Use({5.0f, 5.0f});
    EXPECT_EQ(input.CurrentUnit(), later.Uid().Value);
    EXPECT_EQ(windows, std::vector<std::string>{"UnitInformation"});
    EXPECT_TRUE(ui::framework::FindWindowByName("Game", windows[0]).has_value()) << "a name the catalogue has";

    // The same tie within one tile: both are at squared distance 0.25, from (0, 0.5) and (0.5, 0),
    // and the one listed later wins.
    GameEntity& first = Unit(8, 8, 8.0f, 8.5f);
    GameEntity& second = Unit(8, 8, 8.5f, 8.0f);  // later in the tile's list
    selectUnit.Use({8.0f, 8.0f});
    EXPECT_EQ(input.CurrentUnit(), second.Uid().Value);
    EXPECT_NE(first.Uid().Value, second.Uid().Value);
}

// The tree competes although it has no settlement: being nearest, it leaves nothing to select.
// Once the house moves from 1.44 to 1 the distances tie, and the house wins because its column is
// scanned later.
TEST_F(SelectionTools, ANearerLoneTreeInAnEarlierTileHidesAFartherHouse) {
    auto& village = Settlement();
    At(4, 5, 4.0f, 5.0f);                    // the tree: d = 1, column 4
    GameEntity& house = At(6, 5, 6.2f, 5.0f);  // d = 1.44, column 6
    house.AddInSettlement(village.Uid().Value);
    selectSettlement.Use({5.0f, 5.0f});
    EXPECT_FALSE(input.CurrentSettlement());
    EXPECT_TRUE(windows.empty());

    house.ReplacePosition({6.0f, 5.0f});  // as near as the tree
    selectSettlement.Use({5.0f, 5.0f});
    EXPECT_EQ(input.CurrentSettlement(), village.Uid().Value);
    EXPECT_EQ(windows, std::vector<std::string>{"SettlementInformation"});
    EXPECT_TRUE(ui::framework::FindWindowByName("Game", windows[0]).has_value()) << "a name the catalogue has";
}

// A house that is the nearest so far ends the scan. Column 4 yields one at 0.64, so the tree at
// 0.09 in column 6 is never compared. Changing the scan order would change this result.
TEST_F(SelectionTools, AHouseInAnEarlierTileIsSelectedAtOnceEvenWhenATreeIsNearer) {
    auto& village = Settlement();
    GameEntity& house = At(4, 5, 4.2f, 5.0f);  // d = 0.64
    house.AddInSettlement(village.Uid().Value);
    At(6, 5, 5.3f, 5.0f);  // the tree: d = 0.09, but in a later column
    selectSettlement.Use({5.0f, 5.0f});
    EXPECT_EQ(input.CurrentSettlement(), village.Uid().Value);
}

// Both houses are found by the scan; it is the lookup of their settlement that refuses them, one
// flagged as destroyed and one whose uid matches no entity.
TEST_F(SelectionTools, ADestroyedOrMissingSettlementOpensNoWindow) {
    auto& ruin = Settlement();
    ruin.IsDestroyed(true);
    At(5, 5, 5.0f, 5.0f).AddInSettlement(ruin.Uid().Value);
    At(9, 9, 9.0f, 9.0f).AddInSettlement(Uid(4242));  // no such settlement
    selectSettlement.Use({5.0f, 5.0f});
    selectSettlement.Use({9.0f, 9.0f});
    EXPECT_FALSE(input.CurrentSettlement());
    EXPECT_TRUE(windows.empty());
}

}  // namespace
}  // namespace terrarch::world::tools::test
