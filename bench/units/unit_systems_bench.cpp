// One frame of the unit systems, the unit AI systems and the brain system over 1,000 units on a 256 × 256
// map, beside a plain loop over a struct array that makes the same hunger, acid-tile and health checks.
// Every periodic system steps once in the measured frame (its interval is set to the frame's length): the
// frame in which they all meet, the heaviest a player sees. The services are the game scene's own (the map
// and units installers, the real cooldowns, tools and building tiles), with the scene's pending stand-ins
// for the settlement bot, plants, brush button and projectile views. The units stand still, so the AI
// systems that react to a move or a task change only check what changed. The closing table gives the
// frame's time as a multiple of the plain loop's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "bench/no_plants.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/world/tools/flow/brush_button_view.hpp"
#include "game/world/settlements/bot/settlement_bot_driver.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/database_set.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/core/callbacks.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/generation/map_installer.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"
#include "game/world/settlements/buildings/building_tile_service_impl.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "game/world/settlements/objects/destroying_visualize_service_impl.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/tools/flow/brush_service_impl.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"
#include "game/world/tools/flow/tool_service_impl.hpp"
#include "game/world/units/life/animation_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/ai/brain_system.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/effects/effect_service_impl.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/ai/unit_ai_systems.hpp"
#include "game/world/units/life/unit_life_systems.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/life/unit_spawn_systems.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"
#include "game/world/units/life/unit_strategies.hpp"
#include "game/world/units/life/units_installer.hpp"

namespace {

using namespace terrarch;
namespace units = world::units;
using units::GameEntity;

constexpr int kUnits = 1000;
constexpr std::int16_t kSide = 256;
constexpr int kAcidEvery = 7;      // one tile in seven is acid
constexpr int kWarmUpFrames = 300;  // the animals and slimes reach their limits
constexpr float kFrame = 1.0f / 30.0f;
constexpr std::int32_t kEndless = 1 << 30;  // health no acid wears down during a run

class FrameTime final : public ecs::core::ITimeProvider {
  public:
    float time = 0.0f;
    float Time() const override { return time; }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return kFrame; }
    float UnscaledDeltaTime() const override { return kFrame; }
    float FixedDeltaTime() const override { return 0.02f; }
};

/// Hunger drawn from the unit's index: a third of the units are fed enough to heal.
std::int32_t HungerOf(int i) {
    return 40 + (i * 37) % 61;
}

bool IsAcid(int x, int y) {
    return (x + y * kSide) % kAcidEvery == 0;
}

/// A leaf that succeeds at once: the brain's own cost is measured, not a task's.
class Done final : public units::AActionTask {
  public:
    std::string_view Name() const override { return "done"; }
    units::ETaskStatus OnUpdate(GameEntity&) override { return units::ETaskStatus::Success; }
};

class IdleAction final : public units::IAction {
  public:
    explicit IdleAction(units::IBehaviourTree& tree) : tree_(tree) {}
    data::EActionType Type() const override { return data::EActionType::HerbivorousWandering; }
    float Cooldown() const override { return 1.0f; }
    float GetWeight(GameEntity&) override { return 10.0f; }
    bool Begin(GameEntity&) override { return true; }
    units::ETaskStatus Execute(GameEntity& entity, const units::ExecuteState& state) override {
        return tree_.Update(*entity.Memory().Value, entity, state);
    }
    bool End(GameEntity&) override { return true; }

  private:
    units::IBehaviourTree& tree_;
};

/// The units' world has no settlements: the bot's step has nobody to run.
class NoSettlementBots final : public world::settlements::ISettlementBotExecutor {
  public:
    using Contracts = engine::di::Contracts<world::settlements::ISettlementBotExecutor>;
    void Execute(std::span<world::settlements::ISettlementBotContext* const>) override {}
};

/// No unit shoots in this benchmark: a projectile would never arrive.
/// Draw mode never changes here: no brush button to show it.
class UnseenBrushButton final : public world::tools::IBrushButtonView {
  public:
    void SetBrushToggle(bool) override {}
    void SetDrawModeShown(bool) override {}
};

class UnseenProjectiles final : public world::tools::IProjectileViewerService {
  public:
    using Contracts = engine::di::Contracts<world::tools::IProjectileViewerService>;
    core::ICompletable& Play(data::EProjectileType, core::Vector2, core::Vector2, float) override {
        return core::Completable::Empty();
    }
};

/// The systems of one frame, in the registration table's order.
void BindFrameSystems(engine::di::Container& c) {
    ecs::core::BindSystem<units::FedRegenerationSystem>(c);
    ecs::core::BindSystem<units::UnitSpawnSystem>(c);
    ecs::core::BindSystem<units::OnUnitSpawnSystem>(c);
    ecs::core::BindSystem<units::MovingFlagsCleanSystem>(c);
    ecs::core::BindSystem<units::UpdateVisionSystem>(c);
    ecs::core::BindSystem<units::UnitUpdateMapPositionSystem>(c);
    ecs::core::BindSystem<units::SettlementBotSystem>(c);
    ecs::core::BindSystem<units::BrainSystem>(c);
    ecs::core::BindSystem<units::AddHungerEffectUnitSystem>(c);
    ecs::core::BindSystem<units::UnitBurningSystem>(c);
    ecs::core::BindSystem<units::UnitChangeTaskSystem>(c);
    ecs::core::BindSystem<units::AcidSlimeSpawnSystem>(c);
    ecs::core::BindSystem<units::DeathChiefSystem>(c);
    ecs::core::BindSystem<units::AnimalSpawnSystem>(c);
    ecs::core::BindSystem<units::AcidDamageSystem>(c);
    ecs::core::BindSystem<units::RemoveHungerEffectFromDeadSystem>(c);
    ecs::core::BindSystem<units::DisableAiFromDeadSystem>(c);
    ecs::core::BindSystem<units::UpdateMovingAnimationSystem>(c);
    ecs::core::BindSystem<units::UnitDeadSystem>(c);  // the Low group's, in this order
    ecs::core::BindSystem<units::LowUnitHealthSystem>(c);
}

struct UnitWorld {
    std::unique_ptr<data::StaticDatabases> databases = data::StaticDatabases::Load(data::DefaultDataFolder());
    ecs::core::Contexts contexts;
    FrameTime time;
    ecs::core::Impls::MirelRandomProvider random;
    ecs::core::Impls::FixedSeedProvider seeds{42};
    core::PixelSpriteCatalogue sprites = core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    engine::scene::Scene scene;
    engine::scene::GameObject& ground = scene.CreateObject("TileMapView");
    world::map::Impls::TileMapView& tileMapView =
        ground.AddComponent<world::map::Impls::TileMapView>(world::map::Impls::TileMapViewSettings{"Acid", {0, -0.5f, 0}});
    Done done;
    std::unique_ptr<units::BehaviourTree> tree = units::BehaviourTree::Builder().Sequence().AddTask(done).End().Build();
    IdleAction idle{*tree};
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};  // the container's; the frame is driven by hand
    engine::di::Container c;
    std::vector<engine::ecs::ISystem*> systems;

    UnitWorld() {
        engine::app::Random::InitState(42);
        c.SetFrameLoop(loop);
        ground.GetTransform().SetPosition({-0.5f, -0.5f, 0.0f});
        data::BindDatabases(c, *databases);
        ecs::core::BindContextFromInstance(c, contexts.Game());
        ecs::core::BindContextFromInstance(c, contexts.Effect());
        ecs::core::BindContextFromInstance(c, contexts.Settlement());
        ecs::core::BindContextFromInstance(c, contexts.Input());
        c.BindInterfacesTo<ecs::core::Impls::GameUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::EffectUtils>().AsSingle();
        c.BindInterfacesTo<ecs::core::Impls::SettlementUtils>().AsSingle();
        c.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        c.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        c.Bind<ecs::core::ISeedProvider>().FromInstance(static_cast<ecs::core::ISeedProvider&>(seeds));
        c.BindInterfacesTo<ecs::core::Impls::CommandsesBuffer>().AsSingle();
        c.Bind<world::map::ITileMapView, ecs::core::IResetable>().FromInstance(tileMapView);
        c.Bind<core::PixelSpriteCatalogue>().FromInstance(sprites);
        // what the map and the units read from the tools and the settlements
        c.BindInterfacesTo<world::tools::Impls::ToolService>().AsSingle();
        c.BindInterfacesTo<world::tools::Impls::BrushService>().AsSingle();
        c.Bind<world::tools::IBrushButtonView>().To<UnseenBrushButton>().AsSingle();
        c.BindInterfacesTo<bench::NoPlants>().AsSingle();
        c.BindInterfacesTo<world::settlements::Impls::CooldownService>().AsSingle();
        c.BindInterfacesTo<world::settlements::Impls::DestroyingVisualizeService>().AsSingle();
        c.BindInterfacesTo<world::settlements::Impls::SettlementMaterialService>().AsSingle();
        c.BindInterfacesTo<world::settlements::Impls::BuildingSpriteSource>().AsSingle();
        c.BindInterfacesTo<world::settlements::Impls::BuildingTileService>().AsSingle();
        c.BindInterfacesTo<UnseenProjectiles>().AsSingle();
        c.BindInterfacesTo<NoSettlementBots>().AsSingle();
        c.BindInterfacesTo<world::settlements::Impls::SettlementBotContextsHolder>().AsSingle();
        c.Install<world::map::MapInstaller>();
        c.Install<units::UnitsInstaller>();
        BindFrameSystems(c);
        c.Start();

        // as the map's initialize system does at a world start
        c.Resolve<world::map::IMap>().Initialize(kSide, kSide);
        auto& objectsOnMap = c.Resolve<world::map::IObjectsOnMapService>();
        objectsOnMap.Initialize(kSide, kSide);
        auto& holder = c.Resolve<world::map::IMapEntityHolder>();
        holder.Initialize(kSide, kSide);
        c.Resolve<world::settlements::IBuildingTileService>().Initialize(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                holder.GetEntity(x, y).ReplaceTileType(IsAcid(x, y) ? data::ETileType::Acid : data::ETileType::Plain);

        for (engine::ecs::ISystem* system : c.ResolveAll<engine::ecs::ISystem>())
            systems.push_back(system);
        for (engine::ecs::ISystem* system : systems) {
            if (auto* interval = dynamic_cast<ecs::core::IntervalExecuteSystem*>(system)) interval->Interval(kFrame);
            if (auto* init = dynamic_cast<engine::ecs::IInitializeSystem*>(system)) init->Initialize();
        }

        auto& gameUtils = c.Resolve<ecs::core::IGameUtils>();
        for (int i = 0; i < kUnits; ++i) {
            const int x = (i * 97) % kSide;
            const int y = (i * 61) % kSide;
            // a land unit set down on acid dies at once (its first tile check): acid golems stand there
            const data::EObjectType type = IsAcid(x, y) ? data::EObjectType::GolemAcid : data::EObjectType::Human;
            GameEntity& unit =
                gameUtils.CreateUnit(type, {static_cast<float>(x), static_cast<float>(y)}, 0);
            unit.ReplaceHealth(kEndless / 2);
            unit.ReplaceMaxHealth(kEndless);
            unit.AddHunger(HungerOf(i));
            unit.AddMaxHunger(100);
            unit.AddTask(i % 2 == 0 ? units::ETaskType::Walking : units::ETaskType::Idle);
            if (i % 2 == 0) unit.AddPath(core::Vector2Short{0, 0}, core::Vector2Short{1, 1}, nullptr);
            unit.AddMemory(std::make_shared<std::vector<std::int32_t>>());
            auto brain = std::make_shared<units::Impls::Brain>(unit, time);
            brain->AddWork(idle);
            unit.AddBrain(brain);
            objectsOnMap.RegisterEntity(unit);
        }
        for (int f = 0; f < kWarmUpFrames; ++f)
            Frame();
    }

    void Frame() {
        time.time += kFrame;
        for (engine::ecs::ISystem* system : systems)
            if (auto* update = dynamic_cast<engine::ecs::IUpdateSystem*>(system)) update->Update();
    }
};

/// The same checks on plain data: the tile under the unit, its hunger, its health.
struct PlainUnit {
    std::int16_t x, y;
    std::int32_t hunger, maxHunger;
    std::int32_t health, maxHealth;
    bool acidImmune, regenerationCooldown, dead;
};

struct PlainWorld {
    std::vector<data::ETileType> tiles = std::vector<data::ETileType>(static_cast<std::size_t>(kSide) * kSide);
    std::vector<PlainUnit> units;

    PlainWorld() {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                tiles[static_cast<std::size_t>(x + y * kSide)] = IsAcid(x, y) ? data::ETileType::Acid : data::ETileType::Plain;
        for (int i = 0; i < kUnits; ++i)
            units.push_back({static_cast<std::int16_t>((i * 97) % kSide), static_cast<std::int16_t>((i * 61) % kSide),
                             HungerOf(i), 100, kEndless / 2, kEndless, false, false, false});
    }

    void Frame() {
        for (PlainUnit& u : units) {
            if (u.dead) continue;
            if (tiles[static_cast<std::size_t>(u.x + u.y * kSide)] == data::ETileType::Acid && !u.acidImmune)
                u.health -= 2;
            if (u.maxHunger > 0 && 10 * (u.maxHunger - u.hunger) <= 3 * u.maxHunger && !u.regenerationCooldown &&
                u.health < u.maxHealth)
                ++u.health;
            if (u.health < 1) u.dead = true;
        }
    }
};

void BM_UnitSystemsFrame(benchmark::State& state) {
    UnitWorld world;
    for (auto _ : state)
        world.Frame();
    state.SetItemsProcessed(state.iterations() * kUnits);
    state.counters["units"] = static_cast<double>(world.c.Resolve<ecs::core::IGameUtils>().UnitsOnMapGroup().List().size());
}
BENCHMARK(BM_UnitSystemsFrame)->Unit(benchmark::kMicrosecond);

void BM_UnitSystemsFrameBaseline(benchmark::State& state) {
    PlainWorld world;
    for (auto _ : state) {
        world.Frame();
        benchmark::DoNotOptimize(world.units.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_UnitSystemsFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv, {{"UnitSystemsFrame", "BM_UnitSystemsFrame", "BM_UnitSystemsFrameBaseline", 10}});
}
