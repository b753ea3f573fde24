// The fire automaton: weakening, burn, burning down, spreading, healing, burning objects and the fire and
// burn particles.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/world/map/automata/fire_systems.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "tests/game/world/map/environment_fixture.hpp"

namespace terrarch::world::map::test {
namespace {

using data::EParticleEffectType;

// Runs the fire and healing rules by hand on a 16 x 16 map of inert Hill and reads fire, burn and
// tile type back. A test paints a few tiles, puts fire or burn on them, moves the hand-set clock
// through Pass or Cycle and checks the same tiles. The clock has to move before an Update, because
// the elapsed time decides how many passes run. Settings rows and table values changed after
// construction still count, since the fire rule reads them when it visits a tile.
class Fire : public EnvironmentFixture, public ::testing::Test {
  protected:
    // Every row gets the same numbers, so by default a visit takes 5 from a fire and adds 5 burn.
    // Initialize runs in the body, once the rows are filled and the container is built.
    Fire() {
        for (data::TileFireDistributionSettingVo& row : fireSettings.rows) {
            row.fireGoesOut = 5;
            row.fireBurningCoeff = 1.0f;
            row.fireDistributionThreshold = 10;
        }
        Forest().isCanDistribute = true;
        Forest().isDestroyable = true;
        system.Initialize();
        restore.Initialize();
    }
    // Returns the row by reference, so a test edits in place what the system will read.
    data::TileFireDistributionSettingVo& Forest() {
        return fireSettings.rows[static_cast<std::size_t>(ETileType::Forest)];
    }
    /// One pass of the fire automaton (a quarter second).
    void Pass() {
        Step(0.25f);
        system.Update();
    }
    /// A whole cycle of four passes: with one burning tile, exactly one visit of it.
    void Cycle() {
        Step(1.0f);
        system.Update();
    }
    // Writes the fire straight onto the tile, past IFireService, so even a Rock tile can be given
    // one.
    MapEntity Burning(std::int32_t x, std::int32_t y, std::int32_t fire, ETileType type = ETileType::Forest) {
        Set(x, y, type);
        Tile(x, y).ReplaceFire(fire);
        return Tile(x, y);
    }

    // Built after the bases, so Get can already resolve services, and destroyed before the doubles
    // it works with.
    FireDistributionSystem system{time,         Holder(),      Get<ITileLayersService>(),
                                  fireSettings, fireTable,     Get<IMapService>(),
                                  particles,    Get<ecs::core::IGameUtils>(), effects};
    // Pass and Cycle leave this system alone: burn heals only where a test calls its Update.
    RestoreAfterBurntSystem restore{time, Holder(), fireTable, Get<IMapService>(), particles};
};

// A half goes to the even neighbour, so 2.5 gives 2 and -2.5 gives -2, where std::round would give
// 3 and -3. The burn amounts below depend on it.
TEST_F(Fire, RoundingTakesHalvesToEven) {
    EXPECT_EQ(RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(RoundHalfToEven(3.5f), 4);
    EXPECT_EQ(RoundHalfToEven(-2.5f), -2);
    EXPECT_EQ(RoundHalfToEven(1.4f), 1);
}

// The loss is capped by what is left: 3 of the possible 5, times 1.5, is 4.5 burn. The fire then
// stays on the tile at 0 until the next visit removes it, which adds nothing.
TEST_F(Fire, AWeakFireLosesWhatItHasThenGoesWithoutBurn) {
    Forest().fireBurningCoeff = 1.5f;
    const MapEntity tile = Burning(5, 5, 3);
    Cycle();
    EXPECT_TRUE(tile.HasFire());
    EXPECT_EQ(tile.Fire(), 0);
    EXPECT_EQ(tile.Burnt(), 4);  // round(4.5) = 4
    Cycle();
    EXPECT_FALSE(tile.HasFire());
    EXPECT_EQ(tile.Burnt(), 4);
}

// The cap applies before the loss: 12 counts as 10, and 10 - 5 leaves 5. Without it 7 would
// remain.
TEST_F(Fire, AFireCountsAtMostMaxFire) {
    fireTable.maxFire = 10;
    const MapEntity tile = Burning(5, 5, 12);
    Pass();
    EXPECT_EQ(tile.Fire(), 5);
    EXPECT_EQ(tile.Burnt(), 5);
}

// Two visits would take the fire from 40 to 30, but the burning occupant makes up the loss. Burn
// still grows by 5 a visit.
TEST_F(Fire, ABurningObjectFeedsTheFire) {
    const MapEntity tile = Burning(5, 5, 40);
    GameEntity& unit = Unit({5, 5}, true);
    effects.present.insert({static_cast<std::int32_t>(unit.Uid().Value), data::EEffectType::Burning});
    Cycle();
    Cycle();
    EXPECT_EQ(tile.Fire(), 40);
    EXPECT_EQ(tile.Burnt(), 10);
}

// Both tiles go from 95 past 100 with this visit's 10. The forest changes type and its burn starts
// over at those 10, while the plain tile stops at 100 and keeps its type.
TEST_F(Fire, AFullyBurntDestroyableTileBurnsDownAndRestartsItsBurn) {
    Forest().fireGoesOut = 10;
    const MapEntity forest = Burning(5, 5, 50);
    forest.ReplaceBurnt(95);
    fireSettings.rows[static_cast<std::size_t>(ETileType::Plain)].fireGoesOut = 10;
    const MapEntity plain = Burning(9, 9, 50, ETileType::Plain);  // not destroyable
    plain.ReplaceBurnt(95);
    ClearFrame();
    Pass();
    EXPECT_EQ(forest.TileType(), ETileType::GroundForest);
    EXPECT_EQ(forest.Burnt(), 10);
    EXPECT_EQ(forest.Fire(), 40);  // the tile keeps its fire
    EXPECT_TRUE(Commands().empty());  // burning down writes no command
    EXPECT_EQ(plain.TileType(), ETileType::Plain);
    EXPECT_EQ(plain.Burnt(), 100);
}

// Rock's row has the same loss and burn numbers as the others, so a fire of 50 would last for many
// visits. It is the tile type that ends it here, and no burn is left behind.
TEST_F(Fire, AFireOnAResistantTileGoesOutAtItsFirstVisit) {
    const MapEntity tile = Burning(5, 5, 50, ETileType::Rock);
    Pass();
    EXPECT_FALSE(tile.HasFire());
    EXPECT_FALSE(tile.HasBurnt());
}

// The thresholds are compared after the visit's own change: burn 14 becomes 19, short of 20, and
// fire 14 becomes 9, short of 10. In the first case the neighbour gets the remaining 20 plus a
// bonus of 4.
TEST_F(Fire, FirePassesOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        bool canPass;
        std::int32_t burnt;        // the source's burn before the visit
        std::int32_t fire;         // before the visit; 5 is lost
        ETileType neighbour;
        bool neighbourBurning;
        std::int32_t expected;     // the neighbour's fire after the visit; -1 for none
    };
    const Case cases[] = {
        {"passes", true, 20, 25, ETileType::Plain, false, 24},  // round(4) + 20
        {"source may not pass", false, 20, 25, ETileType::Plain, false, -1},
        {"too little burn", true, 14, 25, ETileType::Plain, false, -1},  // 14 + 5 < 20
        {"too weak", true, 20, 14, ETileType::Plain, false, -1},          // 9 < 10
        {"not a fire-distribute type", true, 20, 25, ETileType::GroundPlain, false, -1},
        {"resistant", true, 20, 25, ETileType::Rock, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forest().isCanDistribute = c.canPass;
        const MapEntity source = Burning(5, 5, c.fire);
        source.ReplaceBurnt(c.burnt);
        Set(5, 6, c.neighbour);
        Pass();
        EXPECT_EQ(Tile(5, 6).HasFire() ? Tile(5, 6).Fire() : -1, c.expected);
        // The map is shared by the cases, so a fire left on the neighbour would be read as passed
        // on in the next one. The source's burn needs no reset, as the loop overwrites it.
        Get<IMapService>().RemoveFire(Tile(5, 6));
        Get<IMapService>().RemoveFire(source);
        ClearFrame();
    }
    // a neighbour already burning keeps its own fire
    Forest().isCanDistribute = true;
    // The source is strong and burnt enough to pass 24 on, as in the first case, so an overwrite
    // would show.
    Burning(5, 5, 25).ReplaceBurnt(20);
    Burning(5, 6, 7, ETileType::Plain);
    Pass();
    EXPECT_EQ(Tile(5, 6).Fire(), 7);
}

/// The fixture's rows but one, whose type has none: asking for it throws as a short table does.
class OneRowMissing final : public data::ITileFireDistributionSettingsDatabase {
  public:
    // Keeps a reference, so the wrapped rows must outlive this object.
    OneRowMissing(const FireSettings& rows, ETileType missing) : rows_(rows), missing_(missing) {}
    const data::TileFireDistributionSettingVo& Get(ETileType type) const override {
        if (type == missing_) throw std::out_of_range("no settings row");
        return rows_.Get(type);
    }

  private:
    const FireSettings& rows_;
    ETileType missing_;
};

// The first case has burn 0 + 5, too little to pass fire on, and still throws: the neighbour's row
// is fetched before the burn is weighed.
TEST_F(Fire, AMissingSettingsRowThrowsOnceANeighbourOfItsTypeIsLookedAt) {
    struct Case {
        const char* name;
        std::int32_t burnt;  // the source's burn before the visit: 20 passes fire on
        ETileType neighbour;
        bool throws;
    };
    const Case cases[] = {
        {"too little burn to pass, beside the type", 0, ETileType::Plain, true},
        {"enough burn to pass, beside the type", 20, ETileType::Plain, true},
        {"beside a resistant tile", 0, ETileType::Rock, false},
        {"beside a type with its row", 0, ETileType::Forest, false},
    };
    const OneRowMissing settings(fireSettings, ETileType::Plain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // a rule of its own each time, so that a pass cut short by a throw leaves nothing to catch up on
        FireDistributionSystem rule{time,     Holder(),  Get<ITileLayersService>(),
                                    settings, fireTable, Get<IMapService>(),
                                    particles, Get<ecs::core::IGameUtils>(), effects};
        rule.Initialize();
        const MapEntity source = Burning(5, 5, 25);
        source.ReplaceBurnt(c.burnt);
        Set(5, 6, c.neighbour);
        // A full second covers a whole cycle, so the source's turn comes within the one Update.
        Step(1.0f);
        if (c.throws) {
            EXPECT_THROW(rule.Update(), std::out_of_range);
        } else {
            EXPECT_NO_THROW(rule.Update());
            EXPECT_EQ(source.Fire(), 20);  // the visit ran to its end
        }
        // Needed after a throw too, since the source is still burning then. RemoveFire is also
        // called on a neighbour that never caught fire.
        Get<IMapService>().RemoveFire(Tile(5, 6));
        Get<IMapService>().RemoveFire(source);
        Get<IMapService>().RemoveBurnt(source);
        ClearFrame();
    }
}

// Each round is 0.5 + 1.5 seconds, one whole cycle of four slices, so the tile heals once a round:
// 25, 15, 5, then the burn is removed instead of going below zero.
TEST_F(Fire, BurnHealsByTenAVisitUntilItIsGone) {
    EXPECT_EQ(restore.Interval(), 0.5f);  // 1 / BurntRestoreCoeff
    Set(5, 5, ETileType::GroundPlain);
    Tile(5, 5).ReplaceBurnt(25);
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        Step(0.5f);
        restore.Update();
        seen.push_back(Tile(5, 5).HasBurnt() ? Tile(5, 5).Burnt() : -1);
        // slices 1 to 3 skip the only entry; the next cycle's slice 0 visits it again
        Step(1.5f);
        restore.Update();
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{15, 5, -1}));
    // The interval is worked out from the coefficient in Initialize, so that is where a negative
    // one is refused.
    fireTable.burntRestoreCoeff = -1.0f;
    EXPECT_THROW(restore.Initialize(), std::invalid_argument);
}

// Update runs before the frame's events are cleared. The second tile names an occupant that no
// entity has; it must be passed over without an effect or an error.
TEST_F(Fire, AnObjectOnATileThatCatchesFireBurnsThatFrame) {
    FireDistributeOnPlacedObjectSystem onObjects(Holder(), Get<ecs::core::IGameUtils>(), effects);
    Set(5, 5, ETileType::Forest);
    GameEntity& unit = Unit({5, 5}, true);
    Set(6, 6, ETileType::Forest);
    Tile(6, 6).AddPlacedOnTile(ecs::core::Uid(424242));  // no entity has it
    ASSERT_TRUE(Get<IFireService>().Burn(Tile(5, 5)));
    ASSERT_TRUE(Get<IFireService>().Burn(Tile(6, 6)));
    onObjects.Update();
    ASSERT_EQ(effects.added.size(), 1u);
    EXPECT_EQ(effects.added[0].first, unit.Uid().Value);
    EXPECT_EQ(effects.added[0].second, data::EEffectType::Burning);
}

// ClearFrame splits old from new: the fire on (1, 1) and the burn on (2, 2) came before it and
// draw nothing. The list is compared in order, so plays have to come before stops.
TEST_F(Fire, TheParticlesFollowTheFramesFiresAndBurns) {
    DrawFireParticleSystem fires(Holder(), particles);
    SetTileBurntColorSystem burns(Holder(), particles);
    Tile(1, 1).ReplaceFire(10);
    Tile(2, 2).ReplaceBurnt(10);
    Tile(3, 3).ReplaceFire(10);
    ClearFrame();
    Tile(3, 3).RemoveFire();
    Tile(4, 4).ReplaceFire(10);
    fires.Update();
    burns.Update();
    EXPECT_EQ(particles.calls, (std::vector<ParticleCall>{{EParticleEffectType::Fire, {4, 4}, true},
                                                          {EParticleEffectType::Fire, {3, 3}, false}}));
}

// Pins the whole rule on a full map, so a change in visit order, rounding or spreading is likely
// to move these numbers. Healing does not run here, so the burn of dead fires stays and can be
// summed.
TEST_F(Fire, AForestFireRunsToAPinnedEnd) {
    for (const MapEntity& tile : Holder().Entities())
        tile.ReplaceTileType((tile.TilePosition().x + tile.TilePosition().y) % 7 == 0 ? ETileType::Sand
                                                                                      : ETileType::Forest);
    Burning(8, 8, 100);
    // 200 passes of a quarter second are 50 full cycles, enough for the fire to die out.
    for (int i = 0; i < 200; ++i)
        Pass();
    std::int32_t ground = 0;
    std::int32_t burning = 0;
    std::int64_t burnt = 0;
    for (const MapEntity& tile : Holder().Entities()) {
        ground += tile.TileType() == ETileType::GroundForest;
        burning += tile.HasFire();
        burnt += tile.HasBurnt() ? tile.Burnt() : 0;
    }
    // the fire is held between two sand diagonals; weakened fires die before they burn their tiles down
    EXPECT_EQ(ground, 7);
    EXPECT_EQ(burning, 0);
    EXPECT_EQ(burnt, 1840);
    // The counts say how much burned; the hash also fixes where, as it takes the types in index
    // order.
    EXPECT_EQ(TypesHash(), 14693731457888228358ull);
}

}  // namespace
}  // namespace terrarch::world::map::test
