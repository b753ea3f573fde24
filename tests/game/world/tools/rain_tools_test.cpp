// Rain, acid rain, lava rain, freezing and fire: the change of each landed tile, the forms and the loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/audio_engine.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/landscape/rain_tool_strategies.hpp"
#include "tests/game/world/tools/drop_tools_world.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::ETileType;
using ecs::generated::GameEntity;

/// Every event of the main audio engine as "Play Rain" / "Stop Rain", while registered.
class RecordingMainAudio final : public core::IMainAudioEngine {
  public:
    // Registration is global and lasts as long as this object, so sounds are recorded between its
    // construction and destruction.
    RecordingMainAudio() { core::AudioEngine::SetMain(this); }
    ~RecordingMainAudio() override { core::AudioEngine::SetMain(nullptr); }
    std::vector<std::string> events;
    void Event(const core::IAudioEvent& e) override {
        // Whatever is not Play is written as "Stop ".
        events.push_back((e.AudioAction() == core::EAudioAction::Play ? "Play " : "Stop ") + e.EventName());
    }
    void StopAll() override {}
};

class RainTools : public DropToolWorld {
  protected:
    // The tools are members, so they already exist when this body initialises them; the destructor
    // body disposes them before any member is destroyed. An all-rock map gives each test a plain
    // start, and a test sets just the tiles it needs otherwise.
    RainTools() {
        for (const map::MapEntity& tile : Holder().Entities())
            tile.ReplaceTileType(ETileType::Rock);
        for (ABrushToolStrategy* tool : std::vector<ABrushToolStrategy*>{&rain, &acid, &lava, &freezing, &fire})
            tool->Initialize();
        mana.value = 1000;
    }
    ~RainTools() override {
        for (ABrushToolStrategy* tool : std::vector<ABrushToolStrategy*>{&rain, &acid, &lava, &freezing, &fire})
            tool->Dispose();
    }
    RainToolDrawStrategy::Services RainServices() {
        return {effects,
                Get<map::IGrassService>(),
                Get<map::IWaterService>(),
                Get<map::IMapService>(),
                Get<map::IMapGridReadOnly>(),
                Get<map::ITileLayersService>()};
    }
    /// One tap whose one-tile brush covers the tile, its drop landed; the tiles it counted.
    std::int32_t Drop(ABrushToolStrategy& tool, core::Vector2Short tile) {
        // The counter keeps adding up over taps, so the result is a difference. The tap goes one
        // tile up and right of the target because the one-tile brush covers the tile down and left
        // of the point: for (3, 3) the tool is used at (4, 4). The drop lands after Stop, and its
        // changes are still counted.
        const std::int32_t before = tool.ChangedTilesCounter().Value();
        tool.Use({float(tile.x + 1), float(tile.y + 1)});
        tool.Stop();
        LandAll();
        return tool.ChangedTilesCounter().Value() - before;
    }

    // Declared before the tools, so it is registered before they are built and destroyed after
    // them.
    RecordingMainAudio audio;
    RainToolDrawStrategy rain{ToolServices(), Drops(), RainServices()};
    AcidToolStrategy acid{ToolServices(), Drops(), Get<map::IMapService>()};
    LavaToolStrategy lava{ToolServices(), Drops(), Get<map::IMapService>()};
    FreezingToolStrategy freezing{ToolServices(), Drops(), Get<map::ISnowService>()};
    FireToolStrategy fire{ToolServices(), Drops(), Get<map::IFireService>()};
};

// The rain form is the landing tile and its four neighbours. At (0, 0) the left and lower ones are
// off the map, which leaves 3 tiles and 1 + 3 = 4 particle plays.
TEST_F(RainTools, ACornerRaindropChangesTheThreeFormTilesOnTheMapAndLoopsRainUntilStop) {
    EXPECT_EQ(Drop(rain, {0, 0}), 3);
    ASSERT_EQ(particles.plays.size(), 4u);  // the drop, then a flash per tile
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::Rain);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(particles.plays[i].type, data::EParticleEffectType::TileChange);
    EXPECT_EQ(particles.plays[2].position, (engine::scene::Vector2{0.0f, 1.0f}));  // up before right
    EXPECT_EQ(particles.plays[3].position, (engine::scene::Vector2{1.0f, 0.0f}));
    EXPECT_EQ(audio.events, (std::vector<std::string>{"Play Rain", "Stop Rain"}));
}

// Both drops count 5, although four of the tiles in each form are rock and stay rock: rain counts
// the tiles it falls on. The forms around (3, 3) and (6, 6) share no tile, so neither drop
// disturbs the other's result.
TEST_F(RainTools, RainCoolsLavaToHillThinsAcidAndOnRockStillCounts) {
    Tile(3, 3).ReplaceTileType(ETileType::RedLava);
    Tile(6, 6).ReplaceTileType(ETileType::Acid);
    EXPECT_EQ(Drop(rain, {3, 3}), 5);
    EXPECT_EQ(Tile(3, 3).TileType(), ETileType::Hill);
    EXPECT_EQ(Tile(3, 4).TileType(), ETileType::Rock);
    EXPECT_EQ(Drop(rain, {6, 6}), 5);
    EXPECT_EQ(Tile(6, 6).TileType(), ETileType::ShallowWater);
}

// Fire takes the whole first drop: the burn of 60 and the bare ground are untouched until a second
// drop finds the tile without fire.
TEST_F(RainTools, RainOnFireOnlyPutsItOutThenHealsTheBurnAndGrowsGrassInOneDrop) {
    const map::MapEntity tile = Tile(3, 3);
    tile.ReplaceTileType(ETileType::GroundPlain);
    tile.ReplaceFire(40);
    tile.ReplaceBurnt(60);
    Drop(rain, {3, 3});
    EXPECT_FALSE(tile.HasFire());
    EXPECT_EQ(tile.Burnt(), 60);
    EXPECT_EQ(tile.TileType(), ETileType::GroundPlain);
    Drop(rain, {3, 3});
    EXPECT_EQ(tile.Burnt(), 0);
    EXPECT_EQ(tile.TileType(), ETileType::Plain);
}

// The hut is put on the landing tile as its occupant, while the sheep is merely listed at (5, 6),
// a neighbour within the form. The expected list holds each of them once, as uids 100 and 101; the
// wolf at (9, 9) is out of reach and keeps burning.
TEST_F(RainTools, RainPutsOutTheOccupantAndEveryListedObject) {
    GameEntity& hut = Object(5, 5);
    Tile(5, 5).AddPlacedOnTile(hut.Uid().Value);
    GameEntity& sheep = Object(5, 6);
    GameEntity& wolf = Object(9, 9);
    for (GameEntity* e : {&hut, &sheep, &wolf})
        effects.present.insert({static_cast<std::int32_t>(e->Uid().Value), data::EEffectType::Burning});
    Drop(rain, {5, 5});
    EXPECT_EQ(effects.removed, (std::vector<std::int32_t>{100, 101}));
}

// Waking does not depend on a change of type: the second drop finds acid, counts 0 and still
// clears the sleep flag set again before it.
TEST_F(RainTools, AcidRainWakesItsTileEvenWhenItWasAcidAlready) {
    const map::MapEntity tile = Tile(4, 4);
    tile.SetSleep(true);
    EXPECT_EQ(Drop(acid, {4, 4}), 1);
    EXPECT_EQ(tile.TileType(), ETileType::Acid);
    EXPECT_FALSE(tile.IsSleep());
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::FlyAcid);
    tile.SetSleep(true);
    EXPECT_EQ(Drop(acid, {4, 4}), 0);
    EXPECT_FALSE(tile.IsSleep());
    EXPECT_EQ(Tile(4, 5).TileType(), ETileType::Rock);  // a form of one tile
}

// The sound is requested before the gate decides, hence two Play events for one drop. The events
// are compared before LandAll, so the loop ends with the stroke and not with the landing.
TEST_F(RainTools, LavaRainLoopsAtEveryUseEvenWhenTheGateSwallowsIt) {
    lava.Use({5.0f, 5.0f});
    lava.Use({5.0f, 5.0f});  // within the interruption: no drop
    EXPECT_EQ(particles.Count(data::EParticleEffectType::FlyLava), 1u);
    lava.Stop();
    EXPECT_EQ(audio.events, (std::vector<std::string>{"Play Lava", "Play Lava", "Stop Lava"}));
    LandAll();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 4}, {4, 5}, {4, 3}, {5, 4}, {3, 4}})
        EXPECT_EQ(Tile(x, y).TileType(), ETileType::YellowLava) << x << "," << y;
    EXPECT_EQ(lava.ChangedTilesCounter().Value(), 5);
}

// The count is 4 because the bed keeps its type, while its four neighbours turn to snow. Unlike
// rain, a single freezing drop removes both the fire and the burn.
TEST_F(RainTools, FreezingKeepsAGardenBedButPutsOutAndHealsIt) {
    Tile(5, 5).ReplaceTileType(ETileType::GardenBed);
    Tile(5, 5).ReplaceFire(30);
    Tile(5, 5).ReplaceBurnt(30);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 6}, {6, 5}, {5, 4}, {4, 5}})
        Tile(x, y).ReplaceTileType(ETileType::GroundPlain);
    EXPECT_EQ(Drop(freezing, {5, 5}), 4);
    EXPECT_EQ(Tile(5, 5).TileType(), ETileType::GardenBed);
    EXPECT_FALSE(Tile(5, 5).HasFire());
    EXPECT_EQ(Tile(5, 5).Burnt(), 0);
    EXPECT_EQ(Tile(5, 6).TileType(), ETileType::SnowGroundPlain);
    EXPECT_EQ(audio.events, (std::vector<std::string>{"Play Freezing", "Stop Freezing"}));
}

// The target is made forest first, since the fixture's rock would refuse the fire. A tile counts
// when it is lit, not when a drop merely lands on it.
TEST_F(RainTools, FireLightsItsLandingTileOnceAndRefusesRock) {
    Tile(2, 2).ReplaceTileType(ETileType::Forest);
    EXPECT_EQ(Drop(fire, {2, 2}), 1);
    EXPECT_EQ(Tile(2, 2).Fire(), 100);
    EXPECT_EQ(Drop(fire, {2, 2}), 0);  // already at 100
    EXPECT_EQ(Drop(fire, {7, 7}), 0);  // rock does not burn
    EXPECT_EQ(Tile(2, 3).Fire(), 0);
}

}  // namespace
}  // namespace terrarch::world::tools::test
