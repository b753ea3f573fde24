// The brush bases: the price and its charge per stroke, the not-enough-mana window, the stroke's events
// (none for a stroke that applied nothing), the half-second report, the shared interruption gate, the
// number of drops and their late landings, patterns, and the object and unit brushes.
#include <gtest/gtest.h>

#include "engine/app/log.hpp"

#include <array>
#include <string>
#include <vector>

#include "game/ecs/core/game_utils.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "game/world/tools/flow/brush_object_tool_strategies.hpp"
#include "tests/game/world/tools/brush_tool_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EToolType;
using ecs::generated::GameEntity;

/// Counts its applications and the tiles each covered; every covered tile counts as changed.
class PaintTool final : public ABrushToolStrategy {
  public:
    explicit PaintTool(const BrushToolServices& services) : ABrushToolStrategy(services) {}
    EToolType Type() const override { return EToolType::Sand; }
    std::vector<std::size_t> applications;  // covered tiles per application

  protected:
    // Counts every covered tile as changed, so the reported amounts can be worked out from the
    // brush alone: a 2 × 3 brush wholly on the map adds 6.
    void InternalModifyTiles(engine::scene::Vector3, std::int32_t, const data::Brush&,
                             const std::vector<core::Vector2Short>& tiles, core::Counter& counter) override {
        applications.push_back(tiles.size());
        counter.Add(static_cast<std::int32_t>(tiles.size()));
    }
};

/// An interrupted tool of a given type that counts its applications.
class GatedTool final : public AInterruptionToolStrategy {
  public:
    GatedTool(EToolType type, const BrushToolServices& services, const data::IParticleToolSettingsDatabase& settings)
        : AInterruptionToolStrategy(services, settings), type_(type) {}
    EToolType Type() const override { return type_; }
    int applications = 0;

  protected:
    // The counter is left alone here, so `applications` shows only how many uses passed the gate.
    void InternalModifyTiles(engine::scene::Vector3, std::int32_t, const data::Brush&,
                             const std::vector<core::Vector2Short>&, core::Counter&) override {
        ++applications;
    }

  private:
    // Initialised after the base class, so `Type()` gives the chosen type only once construction
    // is complete.
    EToolType type_;
};

/// Counts its drops.
class CountingDrops final : public ARandomInterruptionTool {
  public:
    CountingDrops(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& settings)
        : ARandomInterruptionTool(services, settings) {}
    EToolType Type() const override { return EToolType::Rain; }
    int drops = 0;

  protected:
    // One call stands for one drop; the counter is untouched, so a test reads `drops` and has to
    // reset it between cases.
    void Execute(engine::scene::Vector3, const std::vector<core::Vector2Short>&, core::Counter&) override { ++drops; }
};

/// Rain drops change each landing tile (one tile each); with a form, the tiles of a small cross.
class RainDrops : public AFormToolStrategy {
  public:
    RainDrops(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& settings,
              const ecs::core::IRandomProvider& random, IParticleEffectService& particles,
              const map::IMapEntityHolder& holder, bool withForm)
        : AFormToolStrategy(services, settings, random, particles, holder), withForm_(withForm) {}
    EToolType Type() const override { return EToolType::Rain; }
    std::vector<core::Vector2Short> changed;

  protected:
    data::EParticleEffectType ParticleType() const override { return data::EParticleEffectType::Rain; }
    // The qualified calls bypass virtual dispatch and pick the base whose landing is tested: the
    // form version spreads the landing over `Form()`, the plain one changes the landing tile
    // alone.
    void ApplyParticle(core::Vector2Short tile, core::Counter& counter) override {
        if (withForm_) {
            AFormToolStrategy::ApplyParticle(tile, counter);
        } else {
            AInterruptionDropToolStrategy::ApplyParticle(tile, counter);
        }
    }
    // Noted once for each tile reached. The returned 1 is what ends up in the changed-tiles
    // counter, so a landing over two tiles raises it by 2.
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override {
        changed.push_back(entity.TilePosition());
        return 1;
    }
    // The span points into a static array, so it stays valid after the call returns.
    std::span<const core::Vector2Short> Form() const override { return kForm; }

  private:
    // Three offsets in a single row: a landing on (5, 4) covers (4, 4), (5, 4) and (6, 4).
    static constexpr std::array<core::Vector2Short, 3> kForm{core::Vector2Short(-1, 0), core::Vector2Short(0, 0),
                                                            core::Vector2Short(1, 0)};
    bool withForm_;
};

/// Accepts wolves only.
class HealWolves final : public AUnitBrushToolStrategy {
  public:
    HealWolves(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& settings,
               IParticleEffectService& particles, ecs::core::IGameUtils& gameUtils)
        : AUnitBrushToolStrategy(services, settings, particles, gameUtils) {}
    EToolType Type() const override { return EToolType::Healing; }
    std::vector<GameEntity*> offered;

  protected:
    // The unit is noted before the decision, so `offered` also holds the refused ones. The result
    // decides whether the unit is reported in an object event.
    bool ProcessUnit(GameEntity& unit) override {
        offered.push_back(&unit);
        return unit.ObjectType().Value == data::EObjectType::Wolf;
    }
};

// Notes the entities the object brush hands over and leaves them as they are, so a test sees the
// selection and not its effects.
class ChopObjects final : public AStaticGameEntityProcessingTool {
  public:
    ChopObjects(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& settings,
                const map::IMapEntityHolder& holder, IParticleEffectService& particles, ecs::core::IGameUtils& gameUtils)
        : AStaticGameEntityProcessingTool(services, settings, holder, particles, gameUtils) {}
    EToolType Type() const override { return EToolType::Axe; }
    std::vector<GameEntity*> processed;

  protected:
    void ProcessEntity(GameEntity& entity) override { processed.push_back(&entity); }
};

// Holds one ready `PaintTool` for the stroke tests. Tests of other tools build their own, and
// where they call `Initialize` they also call `Dispose` before the tool goes out of scope.
class BrushTools : public BrushToolFixture {
  protected:
    BrushTools() { paint.Initialize(); }
    // The destructor body runs before any member or the base fixture is destroyed, so the tool is
    // disposed while the services it was built on still exist.
    ~BrushTools() override { paint.Dispose(); }
    // A whole stroke in its shortest form: one application, then the stop that ends it. The
    // default point is the middle of the 16 × 16 map, so small brushes lie fully on it.
    void Tap(ABrushToolStrategy& tool, engine::scene::Vector2 at = {8, 8}) {
        tool.Use(at);
        tool.Stop();
    }

    // The base fixture is complete by the time this initialiser runs, so `Services()` can be
    // called here; the constructor body then initialises the tool.
    PaintTool paint{Services()};
};

TEST_F(BrushTools, WithManaEqualToThePriceATapLeavesZeroAndTheNextOpensTheWindowWithoutEvents) {
    // Size 0 costs 5, so this is the boundary case: a price equal to the balance must still be
    // accepted.
    mana.value = 5;
    Tap(paint);
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(mana.subs, std::vector<std::int32_t>{5});
    EXPECT_EQ(mana.subSignals, std::vector<std::int32_t>{5});  // the change signal raised at once
    EXPECT_EQ(paint.applications.size(), 1u);
    ASSERT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.tools[0].ToolType, EToolType::Sand);
    ASSERT_EQ(events.brushes.size(), 1u);
    EXPECT_EQ(events.brushes[0].BrushName, "rect");
    EXPECT_EQ(events.brushes[0].BrushSize, 0);
    EXPECT_EQ(analytics.Of("mana.spend"), (std::vector<AnalyticsParameters>{{{"Tools", std::string("Sand")}}}));
    EXPECT_TRUE(windows.empty());

    // The balance of 0 no longer covers the price of 5, so the use is refused before it applies
    // anything. Each count below therefore keeps its value from the first tap, and only the window
    // is new.
    Tap(paint);
    EXPECT_EQ(paint.applications.size(), 1u);
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(windows, std::vector<std::string>{"UnlockToolByMana"});
    EXPECT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.brushes.size(), 1u);
    EXPECT_EQ(analytics.Of("mana.spend").size(), 1u);
}

// One charge at the start and one for each full second inside 2.5 s make 3 charges, or 3 × 5 = 15
// mana. Two frame lengths show that the cost follows the time and not the number of uses.
TEST_F(BrushTools, AStrokeIsChargedAtItsStartAndOncePerSecondOfApplications) {
    struct Case {
        float delta;
        int uses;  // the deltas sum to 2.5 s
    };
    // Both deltas are exact binary fractions, so their sums reach 1 s and 2 s without rounding and
    // no charge slips by a frame.
    for (const Case c : {Case{0.5f, 5}, Case{0.25f, 10}}) {
        mana.value = 1000;
        // The recorder keeps adding, so it is emptied for each case; otherwise the second case
        // would see 6 charges.
        mana.subs.clear();
        time.delta = c.delta;
        for (int i = 0; i < c.uses; ++i)
            paint.Use({8, 8});
        // Ends the stroke, so the next case begins with a start charge of its own.
        paint.Stop();
        EXPECT_EQ(mana.subs.size(), 3u) << c.delta;
        EXPECT_EQ(mana.value, 1000 - 15) << c.delta;
    }
    EXPECT_EQ(events.tools.size(), 2u);  // one per stroke
}

// The size selects the price: 5 at size 0, 9 at size 1. Size 7 has none, and the use throws
// instead of falling back to another price.
TEST_F(BrushTools, ThePriceFollowsTheBrushSize) {
    mana.value = 100;
    settable.size.Set(1);
    Tap(paint);
    EXPECT_EQ(mana.subs, std::vector<std::int32_t>{9});
    settable.size.Set(7);
    EXPECT_THROW(paint.Use({8, 8}), std::out_of_range);
}

TEST_F(BrushTools, AnApplicationWhollyOffTheMapIsChargedButModifiesNothing) {
    mana.value = 100;
    // The covered area shares no tile with the map. An empty `applications` proves that the
    // modifying step was not called at all, since even an empty tile list would have added a 0.
    Tap(paint, {-50, -50});
    EXPECT_TRUE(paint.applications.empty());
    EXPECT_EQ(mana.subs, std::vector<std::int32_t>{5});
    EXPECT_EQ(events.tools.size(), 1u);  // the tool was applied, on no tile
}

TEST_F(BrushTools, BeforeAnyBrushIsChosenAUseDoesNothingCostsNothingAndSaysSoOnce) {
    mana.value = 100;
    settable.chosen = false;
    // Declared outside the inner block, so it outlives the sink handle whose lambda writes to it
    // by reference.
    std::vector<std::string> errors;
    {
        auto sink = engine::app::Log::AddSink([&errors](engine::app::LogLevel level, std::string_view line) {
            // Lower levels are dropped, so ordinary log lines cannot disturb the exact comparison
            // below.
            if (level >= engine::app::LogLevel::Error) errors.emplace_back(line);
        });
        Tap(paint);
        Tap(paint);
    }
    EXPECT_TRUE(paint.applications.empty());
    EXPECT_EQ(mana.value, 100);
    EXPECT_TRUE(events.tools.empty());
    EXPECT_TRUE(windows.empty());
    // Two taps, yet one line: the message is given once and not for every ignored use. The
    // comparison also fixes its wording.
    EXPECT_EQ(errors, std::vector<std::string>{"[ABrushToolStrategy] No brush chosen for: Sand: the use is ignored"});
}

TEST_F(BrushTools, AStopWithoutAnApplicationPushesNothing) {
    mana.value = 100;
    // There is plenty of mana, so the silence can only come from the missing application.
    paint.Stop();  // deselecting an unused tool
    EXPECT_TRUE(events.tools.empty());
    EXPECT_TRUE(events.brushes.empty());
    EXPECT_TRUE(analytics.Of("mana.spend").empty());
    EXPECT_TRUE(windows.empty());
}

TEST_F(BrushTools, ChangedTilesAreReportedEveryHalfSecondOfGameTimeAndNotWhilePaused) {
    mana.value = 100;
    settable.brush = data::Brush(2, 3, true);
    Tap(paint);  // six tiles
    for (int frame = 0; frame < 14; ++frame)
        loop.RunFrame();
    // 14 frames are about 0.47 s, just short of the half second.
    EXPECT_TRUE(events.squares.empty());
    loop.RunFrame();  // 15 frames of 1/30 s
    ASSERT_EQ(events.squares.size(), 1u);
    EXPECT_EQ(events.squares[0].ToolType, EToolType::Sand);
    EXPECT_EQ(events.squares[0].Amount, 6);
    // The report takes the counted tiles with it, so the next one starts from 0 and no tile is
    // reported twice.
    EXPECT_EQ(paint.ChangedTilesCounter().Value(), 0);

    // With a time scale of 0 the 60 frames below add no game time. The tiles of this tap must be
    // kept, not lost, and appear after the clock runs again.
    loop.GetClock().SetTimeScale(0.0f);
    Tap(paint);
    for (int frame = 0; frame < 60; ++frame)
        loop.RunFrame();
    EXPECT_EQ(events.squares.size(), 1u);
    loop.GetClock().SetTimeScale(1.0f);
    for (int frame = 0; frame < 15; ++frame)
        loop.RunFrame();
    EXPECT_EQ(events.squares.size(), 2u);
    // 30 frames cover two more report periods; with the counter at 0 neither may push an event.
    for (int frame = 0; frame < 30; ++frame)  // nothing changed since: no report
        loop.RunFrame();
    EXPECT_EQ(events.squares.size(), 2u);
}

TEST_F(BrushTools, InterruptedToolsShareOneGateThatAStopReopens) {
    mana.value = 100;
    GatedTool slow(EToolType::AcidRain, Services(), dropSettings);  // every 1 s
    GatedTool quick(EToolType::Rain, Services(), dropSettings);     // every 0.25 s
    time.time = 0.0f;
    // Passes the open gate and moves it to 0 + 1 = 1 s.
    slow.Use({8, 8});
    time.time = 0.5f;
    slow.Use({8, 8});   // dropped
    // Its own interval of 0.25 s has passed, but the gate belongs to the shared brush settings, so
    // the slow tool's 1 s holds for this one too.
    quick.Use({8, 8});  // waits for the slow tool's gate
    EXPECT_EQ(slow.applications, 1);
    EXPECT_EQ(quick.applications, 0);
    time.time = 1.0f;
    slow.Use({8, 8});  // at the gate's time: passes
    EXPECT_EQ(slow.applications, 2);
    // The new gate is the time of the application plus the tool's interval: 1.0 + 1.0.
    EXPECT_EQ(settable.exceedTime, 2.0f);
    slow.Stop();
    EXPECT_EQ(settable.exceedTime, 0.0f);
    // The time is still 1.0, before the gate of 2.0 that the slow tool had set, so this passes
    // only because the stop put the gate back to 0. The new gate is 1.0 + 0.25.
    quick.Use({8, 8});
    EXPECT_EQ(quick.applications, 1);
    EXPECT_EQ(settable.exceedTime, 1.25f);
}

TEST_F(BrushTools, AnApplicationMakesTheCeilingOfChanceTimesTilesDropsAndAtLeastOne) {
    mana.value = 1000;
    settable.brush = data::Brush(2, 5, true);  // ten tiles
    CountingDrops tool(Services(), dropSettings);
    tool.Initialize();
    struct Case {
        std::int32_t size;  // chance 0.25, 0, 0.15, 0.2
        int drops;
    };
    // With ten tiles: 2.5 rounds up to 3, 0 is raised to 1, 1.5 rounds up to 2, and an exact 2
    // must stay 2 and not become 3.
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        settable.size.Set(c.size);
        tool.drops = 0;
        tool.Use({8, 8});
        // The time does not move between the cases, so without this stop the gate set by one case
        // would block the use of the next.
        tool.Stop();
        EXPECT_EQ(tool.drops, c.drops) << "size " << c.size;
    }
    tool.Dispose();
}

TEST_F(BrushTools, ADropLandsAfterItsParticleEvenOnceTheStrokeEnded) {
    mana.value = 100;
    settable.brush = data::Brush(1, 3, true);  // (6, 7), (7, 7), (8, 7): odd sides reach further down
    // The draw selects the third covered tile, (8, 7), which the particle's position and the
    // landing below confirm.
    random.draws = {2};
    RainDrops tool(Services(), dropSettings, random, particles, Holder(), false);
    tool.Initialize();
    // 0.25 × 3 = 0.75 rounds up to 1.
    tool.Use({8, 8});  // chance 0.25 of three tiles: one drop
    tool.Stop();
    ASSERT_EQ(particles.plays.size(), 1u);
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::Rain);
    EXPECT_EQ(particles.plays[0].position.x, 8.0f);
    EXPECT_EQ(particles.plays[0].position.y, 7.0f);
    // The stroke is over and the particle is playing, but the map must not change before the drop
    // lands.
    EXPECT_TRUE(tool.changed.empty());
    // Stands for the end of the particle, which the recording service never brings about by
    // itself. The landing still reaches the tool's counter after the stop, so the periodic report
    // picks it up.
    particles.completions[0]->Invoke();
    EXPECT_EQ(tool.changed, std::vector<core::Vector2Short>{core::Vector2Short(8, 7)});
    EXPECT_EQ(tool.ChangedTilesCounter().Value(), 1);
    for (int frame = 0; frame < 15; ++frame)
        loop.RunFrame();
    ASSERT_EQ(events.squares.size(), 1u);
    EXPECT_EQ(events.squares[0].ToolType, EToolType::Rain);
    EXPECT_EQ(events.squares[0].Amount, 1);
    tool.Dispose();
}

TEST_F(BrushTools, AFormLandingChangesItsPatternOnTheMapOnly) {
    mana.value = 100;
    settable.brush = data::Brush(1, 1, true);
    RainDrops tool(Services(), dropSettings, random, particles, Holder(), true);
    tool.Initialize();
    // The row around (0, 4) would be (-1, 4), (0, 4) and (1, 4). The first lies off the map and is
    // skipped, so two tiles change and the counter shows 2.
    tool.Use({1, 5});  // the tile (0, 4)
    ASSERT_EQ(particles.completions.size(), 1u);
    particles.completions[0]->Invoke();
    EXPECT_EQ(tool.changed, (std::vector<core::Vector2Short>{core::Vector2Short(0, 4), core::Vector2Short(1, 4)}));
    EXPECT_EQ(tool.ChangedTilesCounter().Value(), 2);
    tool.Dispose();
}

TEST_F(BrushTools, TheUnitBrushOffersTheUnitsOnCoveredTilesAndReportsThoseItAccepted) {
    mana.value = 100;
    settable.brush = data::Brush(3, 3, true);  // (6..8, 6..8)
    auto& units = Get<ecs::core::IGameUtils>();
    GameEntity& wolf = units.CreateUnit(data::EObjectType::Wolf, {8, 8}, 0);
    // One tile beyond the covered square on both axes, so it must not be offered.
    GameEntity& far = units.CreateUnit(data::EObjectType::Wolf, {9, 9}, 0);
    GameEntity& hidden = units.CreateUnit(data::EObjectType::Wolf, {7, 7}, 0);
    // Its tile (7, 7) is covered, but a unit inside another entity is left out.
    hidden.AddInside(wolf.Uid().Value);
    // Offered but refused by `ProcessUnit`, which separates being covered from being reported: two
    // units are offered and one event is pushed.
    GameEntity& man = units.CreateUnit(data::EObjectType::Human, {6, 6}, 0);
    man.AddRace(data::ERaceType::Human);
    HealWolves tool(Services(), dropSettings, particles, units);
    tool.Initialize();
    Tap(tool);
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 9u);
    // Vector equality also checks the order, here the order in which the two units were created.
    EXPECT_EQ(tool.offered, (std::vector<GameEntity*>{&wolf, &man}));
    ASSERT_EQ(events.objects.size(), 1u);
    EXPECT_EQ(events.objects[0].ToolType, EToolType::Healing);
    EXPECT_EQ(events.objects[0].ObjectType, data::EObjectType::Wolf);
    // The wolf was given no race, so the event carries `None`.
    EXPECT_EQ(events.objects[0].ObjectRace, data::ERaceType::None);
    // Accepted units are reported as objects and do not count as changed tiles.
    EXPECT_EQ(tool.ChangedTilesCounter().Value(), 0);
    (void)far;
    tool.Dispose();
}

TEST_F(BrushTools, TheObjectBrushProcessesWhatIsPlacedOnTheCoveredTiles) {
    mana.value = 100;
    settable.brush = data::Brush(1, 3, true);  // (6, 7), (7, 7), (8, 7)
    auto& units = Get<ecs::core::IGameUtils>();
    GameEntity& tree = units.CreatePlant(data::EObjectType::Tree, {8, 7});
    GameEntity& outside = units.CreatePlant(data::EObjectType::Tree, {3, 3});
    // The test registers each plant on its tile by hand, because the brush looks for objects
    // through what is placed on the covered tiles.
    Tile(8, 7).AddPlacedOnTile(tree.Uid().Value);
    Tile(3, 3).AddPlacedOnTile(outside.Uid().Value);
    // The tile is covered but this uid leads to no entity, so the brush has to pass over it and
    // still process the tree.
    Tile(6, 7).AddPlacedOnTile(ecs::core::Uid(999));  // an occupant without an entity
    ChopObjects tool(Services(), dropSettings, Holder(), particles, units);
    tool.Initialize();
    Tap(tool);
    EXPECT_EQ(particles.Count(data::EParticleEffectType::TileChange), 3u);
    EXPECT_EQ(tool.processed, std::vector<GameEntity*>{&tree});
    EXPECT_EQ(tool.ChangedTilesCounter().Value(), 0);
    tool.Dispose();
}

}  // namespace
}  // namespace terrarch::world::tools::test
