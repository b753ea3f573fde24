// One frame of the four effect systems over 2,000 units that each carry a ticking Hunger and 500 flag
// effects, beside a plain loop over a struct array doing the same delay arithmetic and damage. The
// closing table gives the frame's time as a multiple of the plain loop's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/di/container.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/database_set.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/effects/effect_impls_damage.hpp"
#include "game/world/units/effects/effect_service_impl.hpp"
#include "game/world/units/effects/effect_systems.hpp"
#include "game/world/units/combat/health_service.hpp"

namespace {

using namespace terrarch;
namespace units = world::units;

constexpr int kUnits = 2000;
constexpr int kFlags = 500;
constexpr float kFrame = 1.0f / 30.0f;

class FrameTime final : public ecs::core::ITimeProvider {
  public:
    float time = 0.0f;
    float Time() const override { return time; }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return kFrame; }
    float UnscaledDeltaTime() const override { return kFrame; }
    float FixedDeltaTime() const override { return 0.02f; }
};

/// The services the four systems and the hunger need, with every unit's effects applied.
struct EffectWorld {
    std::unique_ptr<data::StaticDatabases> databases = data::StaticDatabases::Load(data::DefaultDataFolder());
    ecs::core::Contexts contexts;
    FrameTime time;
    engine::di::Container c;
    std::vector<engine::ecs::IUpdateSystem*> systems;

    EffectWorld() {
        data::BindDatabases(c, *databases);
        ecs::core::BindContextFromInstance(c, contexts.Game());
        ecs::core::BindContextFromInstance(c, contexts.Effect());
        c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::EffectUtils>().AsSingle();
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.BindInterfacesTo<world::settlements::Impls::CooldownService>().AsSingle();
        c.BindInterfacesTo<units::Impls::HealthService>().AsSingle();
        c.BindInterfacesTo<units::Impls::DamageService>().AsSingle();
        c.BindInterfacesTo<units::Impls::EffectService>().AsSingle();
        c.BindInterfacesTo<units::Impls::EffectApplyRuleService>().AsSingle();
        c.BindInterfacesTo<units::HungerEffectImpl>().AsSingle();
        c.BindInterfacesTo<units::Impls::EffectImplRepository>().AsSingle();
        ecs::core::BindSystem<units::ApplyEffectSystem>(c);
        ecs::core::BindSystem<units::UniqueEffectFilterSystem>(c);
        ecs::core::BindSystem<units::ExecuteEffectSystem>(c);
        ecs::core::BindSystem<units::RemoveEffectSystem>(c);
        c.Start();
        systems = {&c.Resolve<units::ApplyEffectSystem>(), &c.Resolve<units::UniqueEffectFilterSystem>(),
                   &c.Resolve<units::ExecuteEffectSystem>(), &c.Resolve<units::RemoveEffectSystem>()};

        auto& gameUtils = c.Resolve<ecs::core::IGameUtils>();
        auto& effects = c.Resolve<units::IEffectService>();
        for (int i = 0; i < kUnits; ++i) {
            auto& unit = gameUtils.CreateUnit(data::EObjectType::Human, {float(i % 100), float(i / 100)}, 0);
            unit.ReplaceHealth(1 << 30);  // no one dies during the run
            unit.ReplaceMaxHealth(1 << 30);
            unit.ReplaceHunger(0);  // every tick damages
            effects.AddEffect(unit.Uid().Value, data::EEffectType::Hunger);
            if (i < kFlags) effects.AddEffect(unit.Uid().Value, data::EEffectType::FireImmune);
        }
        // the apply pass ends after each flag: enough frames to apply everything
        for (int i = 0; i < kFlags + 4; ++i)
            Frame();
    }
    void Frame() {
        time.time += kFrame;
        for (auto* system : systems)
            system->Update();
    }
};

/// What a frame of the pipeline does, on plain data: every effect's delay, its steps, and the damage.
struct PlainHunger {
    float delay;
    std::int32_t hunger;
    std::int32_t health;
};

// On its own cache line: where the linker happened to put the loop changed its time by a quarter from one
// build to the next, other code moving around it.
[[gnu::noinline, gnu::aligned(64)]] void PlainFrame(std::vector<PlainHunger>& units, float tick, std::int32_t damage) {
    for (PlainHunger& u : units) {
        float delay = u.delay - kFrame;
        std::int32_t steps = 0;
        while (delay <= 0.0f) {
            ++steps;
            delay += tick;
        }
        u.delay = delay;
        if (steps > 0 && u.hunger <= 0) u.health = std::max(0, u.health - damage * steps);
    }
}

void BM_EffectPipelineFrame(benchmark::State& state) {
    EffectWorld world;
    for (auto _ : state) world.Frame();
    state.counters["effects"] = kUnits + kFlags;
}
BENCHMARK(BM_EffectPipelineFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_PlainHungerLoop(benchmark::State& state) {
    std::vector<PlainHunger> units(kUnits, PlainHunger{2.0f, 0, 1 << 30});
    for (auto _ : state) {
        PlainFrame(units, 2.0f, 1);
        benchmark::DoNotOptimize(units.data());
    }
}
BENCHMARK(BM_Baseline_PlainHungerLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv, {{"EffectPipelineFrame", "BM_EffectPipelineFrame", "BM_Baseline_PlainHungerLoop", 5}});
}
