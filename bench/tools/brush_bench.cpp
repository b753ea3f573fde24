// The unit brush: one application of a unit brush tool with a 32 × 32 brush over 2,000 units on a 64 × 64
// map (the covered tiles' effects, the scan of the units on the map with its linear membership test, the
// accepted units' events), beside a plain loop over a struct array that makes the same test.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/brush.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/tools/flow/brush_object_tool_strategies.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace {

using namespace terrarch;
namespace tools = world::tools;
using core::Vector2Short;
using FixedTime = ecs::core::test::ManualTime;

constexpr int kUnits = 2000;
constexpr int kSide = 64;   // the map
constexpr int kBrush = 32;  // the brush's side

// The services the tool reads, reduced to what one application needs.
class PlayerMana final : public persistence::IBalanceProperty, public persistence::IBalanceState {
  public:
    // Set, Sub and Add change nothing, so the balance stays at 1 << 30 = 1,073,741,824 however
    // many applications are paid for. Sub and Add return a lambda that does nothing rather than an
    // empty std::function, which would throw if it were called.
    std::int32_t Value() const override { return 1 << 30; }
    void Set(std::int32_t) override {}
    std::function<void()> Sub(std::int32_t) override { return [] {}; }
    std::function<void()> Add(std::int32_t) override { return [] {}; }
    persistence::IBalanceProperty& Mana() override { return *this; }
    // the tools spend mana only
    core::IIntPropertyWithEvent& Coins() override { return coins; }
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return energy; }
    core::IntInfinityPropertyWithEvent coins{0};
    engine::rx::ReactiveProperty<std::int32_t> energy{0};
};

class Brushes final : public tools::IBrushService {
  public:
    data::Brush brush{kBrush, kBrush, true};
    bool IsDrawModeActive() const override { return true; }
    void IsDrawModeActive(bool) override {}
    const std::string& CurrentBrushName() const override { return name_; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override { return size_; }
    const data::Brush* CurrentBrush() const override { return &brush; }
    // ExceedTime is the only setter here that stores its value, so what is written during one
    // application can be read back in the next. The other setters ignore their arguments, which
    // keeps the brush fixed throughout.
    float ExceedTime() const override { return exceed_; }
    void ExceedTime(float value) override { exceed_ = value; }
    std::optional<data::ETileType> SelectedTileType() const override { return std::nullopt; }
    void SelectedTileType(std::optional<data::ETileType>) override {}
    // Centres the brush on the origin: 32 x 32 gives (-16, -16, 32, 32), and GetBrushWorldRect
    // shifts that to start at (16, 16) for the point (32, 32).
    core::RectPoints GetBrushRect(const data::Brush& b) const override {
        return {-b.Width() / 2, -b.Height() / 2, b.Width(), b.Height()};
    }
    core::RectPoints GetBrushWorldRect(Vector2Short p, const data::Brush& b) const override {
        const core::RectPoints r = GetBrushRect(b);
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
    bool IsCurrentBrush(std::string_view, std::int32_t) const override { return true; }
    void ReplaceBrush(const std::string&, std::int32_t) override {}

  private:
    std::string name_ = "rect";
    engine::rx::ReactiveProperty<std::int32_t> size_{0};
    float exceed_ = 0.0f;
};

/// The brush's square of tiles, clipped to the map, in row order; the tool needs nothing else of it.
class SquareMapMath final : public world::map::IMapMath {
  public:
    explicit SquareMapMath(const tools::IBrushService& brushes) : brushes_(brushes) {}
    void GetTilePositions(core::Vector2 position, const data::Brush& brush,
                          std::vector<Vector2Short>& tiles) const override {
        GetTilePositions(Vector2Short::RoundToInt(position), brush, tiles);
    }
    void GetTilePositions(Vector2Short point, const data::Brush& brush, std::vector<Vector2Short>& tiles) const override {
        // Tiles are appended without clearing the list first, so the caller must pass an empty one
        // to get a single square. A brush at (5, 5) would start at -11 and is cut to 0, while at
        // (32, 32), the point the benchmark uses, nothing is cut.
        const core::RectPoints r = brushes_.GetBrushWorldRect(point, brush);
        for (int y = std::max<int>(r.y, 0); y <= std::min<int>(r.yMax(), kSide - 1); ++y)
            for (int x = std::max<int>(r.x, 0); x <= std::min<int>(r.xMax(), kSide - 1); ++x)
                tiles.emplace_back(x, y);
    }
    void GetTilePositions(core::Vector2, std::string_view, std::int32_t, std::vector<Vector2Short>&) const override {
        Unused();
    }
    core::RectPoints LocalToWorldRect(Vector2Short, const data::Brush&) const override { Unused(); }
    bool InsideMapRect(core::RectPoints) const override { Unused(); }
    core::RectPoints GetExecutionRect(core::RectPoints) const override { Unused(); }
    world::map::MapEntity FindClosest(Vector2Short, std::span<const Vector2Short>,
                                      const world::map::TileFilter&) const override {
        Unused();
    }
    world::map::MapEntity FindClosest(Vector2Short, std::string_view, std::int32_t,
                                      const world::map::TileFilter&) const override {
        Unused();
    }
    world::map::MapEntity FindClosest(Vector2Short, std::span<const world::map::MapEntity>,
                                      const world::map::TileFilter&) const override {
        Unused();
    }
    world::map::MapEntity FindClosest(Vector2Short, std::span<const world::map::MapEntity>) const override {
        Unused();
    }
    void GetTilePositionsWithRotate(Vector2Short, const data::Brush&, std::vector<Vector2Short>&,
                                    std::int32_t) const override {
        Unused();
    }
    void GetTilePositionsWithRotate(core::RectPoints, core::RectPoints, const data::Brush&,
                                    std::vector<Vector2Short>&, std::int32_t) const override {
        Unused();
    }

  private:
    // Reaching one of the methods above that are not implemented ends in an exception instead of a
    // time measured on made-up results. [[noreturn]] is what lets the overrides that return a
    // value consist of this call alone.
    [[noreturn]] static void Unused() { throw std::logic_error("[SquareMapMath] Not used by the benchmark"); }
    // Held by reference, so the brush service must outlive this object; the benchmark declares
    // brushes before math for that reason.
    const tools::IBrushService& brushes_;
};

class NoParticles final : public tools::IParticleEffectService {
  public:
    core::ICompletable& Play(data::EParticleEffectType, engine::scene::Vector2) override {
        return core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType, engine::scene::Vector2) override {}
};

/// Accepts every other unit it is offered.
class HalfHealing final : public tools::AUnitBrushToolStrategy {
  public:
    HalfHealing(const tools::BrushToolServices& services, const data::IParticleToolSettingsDatabase& settings,
                tools::IParticleEffectService& particles, ecs::core::IGameUtils& gameUtils)
        : AUnitBrushToolStrategy(services, settings, particles, gameUtils) {}
    // Prices and Settings each hold a row for Healing only, so a different type here needs new
    // rows in both.
    data::EToolType Type() const override { return data::EToolType::Healing; }
    int accepted = 0;

  protected:
    bool ProcessUnit(ecs::generated::GameEntity& unit) override {
        // The lowest bit of the column decides, the same test as in the plain loop: a unit at (20,
        // 44) is accepted, one at (47, 33) is not. accepted is not reset between applications and
        // grows over the whole run.
        const bool accept = (unit.MapPosition().Value.x & 1) == 0;
        accepted += accept ? 1 : 0;
        return accept;
    }
};

data::Impls::ToolsManaPriceDatabase::Data Prices() {
    data::Impls::ToolsManaPriceDatabase::Data data;
    data.toolManaPrices.push_back({data::EToolType::Healing, {1}});
    return data;
}
data::Impls::ParticleToolSettingsDatabase::Data Settings() {
    data::Impls::ParticleToolSettingsDatabase::Data data;
    data.toolSettings.push_back({data::EToolType::Healing, 0.25f, {1.0f}});
    return data;
}

/// Unit i stands on a tile spread over the map by a fixed walk.
Vector2Short UnitTile(int i) {
    // 37 is odd, so 64 units in a row visit all 64 columns. Without i / kSide, unit 65 would land
    // on unit 1's tile, because 11 * 64 is a multiple of 64. With it, unit 1 stands at (37, 11)
    // and unit 65 at (37, 12), and the 2,000 units get 2,000 different tiles.
    return {(i * 37) % kSide, (i * 11 + i / kSide) % kSide};
}

void BM_UnitBrushApplication(benchmark::State& state) {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils gameUtils(contexts.Game());
    for (int i = 0; i < kUnits; ++i) {
        const Vector2Short t = UnitTile(i);
        gameUtils.CreateUnit(data::EObjectType::Wolf, {float(t.x), float(t.y)}, 0);
    }
    // The tool is given the objects from here to particles, so they are declared before it and
    // destroyed after it. Like the units, they are set up outside the timed loop.
    FixedTime time;
    PlayerMana mana;
    Brushes brushes;
    SquareMapMath math(brushes);
    data::Impls::ToolsManaPriceDatabase prices(Prices());
    data::Impls::ParticleToolSettingsDatabase settings(Settings());
    engine::di::SignalBus bus;
    NoParticles particles;
    HalfHealing tool(tools::BrushToolServices{brushes, math, prices, mana, bus, time}, settings, particles,
                     gameUtils);
    for (auto _ : state) {
        time.time += 1.0f;  // past the interruption gate: every request is applied
        tool.Use({32.0f, 32.0f});
    }
    benchmark::DoNotOptimize(tool.accepted);
    // The rate counts the 2,000 units on the map for each application, not the smaller number that
    // the brush covers or the tool accepts.
    state.SetItemsProcessed(state.iterations() * kUnits);
}

struct PlainUnit {
    Vector2Short tile;
    // Each unit is created with false, so the loop tests this on every unit and skips none.
    bool inside;
    int objectType;
};

void BM_PlainUnitBrushLoop(benchmark::State& state) {
    std::vector<PlainUnit> units;
    for (int i = 0; i < kUnits; ++i)
        units.push_back({UnitTile(i), false, 203});
    std::vector<Vector2Short> tiles;
    int accepted = 0;
    for (auto _ : state) {
        // clear keeps the vector's capacity, so the list is rebuilt in each iteration without
        // allocating again after the first.
        tiles.clear();
        for (int y = 32 - kBrush / 2; y < 32 + kBrush / 2; ++y)
            for (int x = 32 - kBrush / 2; x < 32 + kBrush / 2; ++x)
                tiles.emplace_back(x, y);
        for (const PlainUnit& u : units) {
            if (u.inside) continue;
            // A linear search in row order, which for a unit outside the brush passes over all
            // 1,024 tiles. Unit 4 at (20, 44) is found at index 28 * 32 + 4 = 900 and counted;
            // unit 3 at (47, 33) is found at index 575, but its column is odd.
            if (std::find(tiles.begin(), tiles.end(), u.tile) == tiles.end()) continue;
            accepted += (u.tile.x & 1) == 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}

BENCHMARK(BM_UnitBrushApplication)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainUnitBrushLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The pair is looked up by the names BENCHMARK registers, which are the function names, so
    // these strings must change together with them.
    return terrarch::bench::RunWithRatios(argc, argv, {{"UnitBrushApplication", "BM_UnitBrushApplication", "BM_PlainUnitBrushLoop"}});
}
