// A plague application and a lightning strike over 2,000 units on a 256 × 256 map, the plague with the
// largest shipped brush (circle, size 4: 15 × 15), each beside a plain loop over a struct array that makes
// the same membership or distance test for every unit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/data/brush_database.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/tools/disasters/heat_lightning_volcano_tool_strategies.hpp"
#include "game/world/tools/units/unit_effect_tool_strategies.hpp"
#include "tests/game/world/tools/disaster_fixture.hpp"

namespace {

using namespace terrarch;
namespace tools = world::tools;

// With 2,000 units, i * 104729 stays near 209 million at most and so fits an int in the position
// formulas below.
constexpr int kUnits = 2000;
constexpr int kSide = 256;

class BigWorld final : public world::map::test::MapFixture {
  public:
    BigWorld() {
        Build(kSide, kSide);
        // One string for each row and one character for each tile, so both dimensions must match
        // the Build call above.
        Paint(std::vector<std::string>(kSide, std::string(kSide, 'P')));
        auto& utils = Get<ecs::core::IGameUtils>();
        for (int i = 0; i < kUnits; ++i) {
            // Modulo 256 the factors act as 239 and 25, so unit 1 stands on (239, 25) and the
            // pattern repeats every 256 units. The 2,000 units therefore share 256 tiles, 7 or 8
            // on each, and PlainUnits has to use the same formulas to give the plain loops the
            // same crowd.
            const float x = static_cast<float>((i * 7919) % kSide);
            const float y = static_cast<float>((i * 104729) % kSide);
            auto& unit = utils.CreateUnit(data::EObjectType::Wolf, {x, y}, 0);
            unit.AddMaxHealth(10);
            unit.AddHealth(10);
        }
    }
};

struct Unit {
    float x, y;
    int health;
};

std::vector<Unit> PlainUnits() {
    std::vector<Unit> units;
    for (int i = 0; i < kUnits; ++i)
        units.push_back({static_cast<float>((i * 7919) % kSide), static_cast<float>((i * 104729) % kSide), 10});
    return units;
}

void BM_PlagueApplication(benchmark::State& state) {
    BigWorld world;
    tools::test::SettableBrushes brushes;
    brushes.brush = world.Get<data::IBrushDatabase>().GetBrush("circle", 4);
    tools::test::NotingMana mana;
    // 2^30 is the largest power of two an int can hold.
    mana.value = 1 << 30;
    engine::di::SignalBus bus;
    ecs::core::test::ManualTime time;
    tools::test::RecordingEffects effects;
    tools::test::RecordingParticles particles;
    tools::test::ScriptedDraws draws;
    data::Impls::ToolsManaPriceDatabase prices{tools::test::DisasterPrices()};
    tools::PlagueToolDrawStrategy plague(brushes, world.Get<world::map::IMapMath>(), prices, mana, bus, time,
                                         world.Get<ecs::core::IGameUtils>(), effects, world.Holder(), particles,
                                         draws);
    for (auto _ : state) {
        plague.Use({128, 128});
        // The doubles keep a record of what they are told. Emptying them within the timed loop
        // keeps the lists from growing with the iteration count.
        effects.effects.clear();
        effects.added.clear();
        particles.plays.clear();
        particles.completions.clear();
        mana.subs.clear();
    }
}

void BM_PlainPlagueLoop(benchmark::State& state) {
    std::vector<Unit> units = PlainUnits();
    std::vector<core::Vector2Short> tiles;
    // Both axes run over 128 ± 7, from 121 to 135, which gives 225 tiles centred on the point the
    // plague is used at.
    for (int y = 121; y < 136; ++y)
        for (int x = 121; x < 136; ++x)
            tiles.emplace_back(x, y);
    for (auto _ : state) {
        int infected = 0;
        for (Unit& u : units) {
            // The coordinates are whole numbers from 0 to 255, so the cast to 16 bits loses
            // nothing.
            const core::Vector2Short p(static_cast<std::int16_t>(u.x), static_cast<std::int16_t>(u.y));
            // This is a linear search, so a unit outside the area costs all 225 comparisons. Only
            // units with i % 256 == 128 stand inside, at (128, 128) itself, and infected ends at
            // 8.
            if (std::find(tiles.begin(), tiles.end(), p) != tiles.end()) ++infected;
        }
        // Without this the compiler could drop the whole loop, since nothing else reads the count.
        benchmark::DoNotOptimize(infected);
    }
}

void BM_LightningStrike(benchmark::State& state) {
    BigWorld world;
    tools::test::NotingMana mana;
    mana.value = 1 << 30;
    engine::di::SignalBus bus;
    tools::test::RecordingDamage damage;
    tools::test::RecordingParticles particles;
    tools::test::RecordingShake shake;
    data::Impls::ToolsManaPriceDatabase prices{tools::test::DisasterPrices()};
    data::Impls::ToolShakingDatabase shakings{tools::test::Shakings()};
    tools::LightingToolDrawStrategy lightning(damage, world.Holder(), particles, shake,
                                              world.Get<world::map::IFireService>(),
                                              world.Get<ecs::core::IGameUtils>(), prices, shakings, mana, bus);
    // The world is built once, outside the loop, so each strike meets the units as the previous
    // one left them.
    for (auto _ : state) {
        lightning.Use({128, 128});
        damage.blows.clear();
        particles.plays.clear();
        particles.completions.clear();
        shake.shakes.clear();
        mana.subs.clear();
    }
}

void BM_PlainLightningLoop(benchmark::State& state) {
    std::vector<Unit> units = PlainUnits();
    for (auto _ : state) {
        for (Unit& u : units) {
            const float dx = u.x - 128.0f;
            const float dy = u.y - 128.0f;
            // Comparing squares avoids a root: 16 is a radius of 4, rim included. Eight units at
            // the centre pass, and later iterations write the same 0 to them again, so every pass
            // does equal work.
            if (dx * dx + dy * dy <= 16.0f) u.health = 0;
        }
        benchmark::DoNotOptimize(units.data());
    }
}

}  // namespace

BENCHMARK(BM_PlagueApplication)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPlagueLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightningStrike)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLightningLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Each entry holds a label and the names of the two benchmarks to compare. The names are plain
    // strings, so renaming a benchmark function means changing them here too.
    return terrarch::bench::RunWithRatios(argc, argv, {{"PlagueApplication", "BM_PlagueApplication", "BM_PlainPlagueLoop"},
                                                          {"LightningStrike", "BM_LightningStrike", "BM_PlainLightningLoop"}});
}
