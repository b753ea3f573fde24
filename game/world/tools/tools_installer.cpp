// The tools installer.
#include "game/world/tools/tools_installer.hpp"

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/building_races.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/world/map/camera_service.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/map/map_service.hpp"
#include "game/world/map/quad_grid.hpp"
#include "game/world/map/tile_effect_services.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/map/world_effect_pools.hpp"
#include "game/world/tools/particle_effect_service.hpp"
#include "game/world/units/damage_service.hpp"
#include "game/world/units/effect_service.hpp"
#include "game/world/units/health_service.hpp"
#include "game/world/units/unit_service.hpp"
#include "game/data/tools_database.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/persistence/technologies_state.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/settlements/building_placement.hpp"
#include "game/world/settlements/settlement_service.hpp"
#include "game/world/tools/brush_service_impl.hpp"
#include "game/world/tools/earthquake_tool_strategy.hpp"
#include "game/world/tools/heat_lightning_volcano_tool_strategies.hpp"
#include "game/world/tools/laser_ray_tool_strategy.hpp"
#include "game/world/tools/meteorite_tool_strategy.hpp"
#include "game/world/tools/particle_effect_service.hpp"
#include "game/world/tools/tool_lock_service.hpp"
#include "game/world/tools/tool_service.hpp"
#include "game/world/tools/unit_band_tool_strategies.hpp"
#include "game/world/tools/unit_effect_tool_strategies.hpp"
#include "game/world/tools/unit_tool_strategies.hpp"
#include "game/world/units/allow_for_moving_service.hpp"
#include "game/world/units/unit_service.hpp"

namespace terrarch::world::tools {

namespace {
template <typename TStrategy>
void BindStrategy(engine::di::Container& c) {
    c.Bind<IUseToolStrategy>().To<TStrategy>().AsSingle();
}
}  // namespace

void ToolsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Impls::ToolService>().AsSingle();
    container.BindInterfacesTo<Impls::BrushService>().AsSingle();
    container.BindInterfacesTo<Impls::ToolLockService>().AsSingle();
    BindToolStrategies(container);
}

void ToolsInstaller::BindToolStrategies(engine::di::Container& c) {
    c.Bind<UnitToolServices>().To<UnitToolServices>().AsSingle();
    // The tool list, in its order; a row in a comment is a tool not written yet. Turtle has none.
    // DownToolStrategy, UpToolStrategy, ShallowWaterTileToolStrategy, ForestGroundTileToolStrategy,
    // PlainGroundTileToolStrategy, RockTileToolStrategy, SandTileToolStrategy, AxeToolStrategy,
    // DemolitionToolStrategy, SickleToolStrategy, BucketToolStrategy, FingerToolStrategy, DeepOceanToolStrategy,
    // OceanToolStrategy, HillToolStrategy
    BindStrategy<ChickenToolStrategy>(c);
    BindStrategy<SheepToolStrategy>(c);
    BindStrategy<PigToolStrategy>(c);
    BindStrategy<BearToolStrategy>(c);
    BindStrategy<WolfToolStrategy>(c);
    BindStrategy<HumanToolStrategy>(c);
    BindStrategy<ZombieToolStrategy>(c);
    BindStrategy<ZombieHouseToolStrategy>(c);
    BindStrategy<AncientCockroachToolStrategy>(c);
    c.BindInterfacesTo<HealingToolStrategy>().AsSingle();
    c.BindInterfacesTo<BlessingToolStrategy>().AsSingle();
    c.BindInterfacesTo<CursingToolStrategy>().AsSingle();
    c.BindInterfacesTo<AcceleratingToolStrategy>().AsSingle();
    c.BindInterfacesTo<DeceleratingToolStrategy>().AsSingle();
    c.BindInterfacesTo<ZombieVirusToolStrategy>().AsSingle();
    c.BindInterfacesTo<MadnessToolStrategy>().AsSingle();
    BindStrategy<AcidSlimeToolStrategy>(c);
    BindStrategy<GolemToolStrategy>(c);
    BindStrategy<NecromancerToolStrategy>(c);
    BindStrategy<EntToolStrategy>(c);
    BindStrategy<CowToolStrategy>(c);
    BindStrategy<LegendaryHeroesToolStrategy>(c);
    BindStrategy<RabbitToolStrategy>(c);
    BindStrategy<SharkToolStrategy>(c);
    BindStrategy<FishToolStrategy>(c);
    BindStrategy<FoxToolStrategy>(c);
    BindStrategy<CrabToolStrategy>(c);
    BindStrategy<CatToolStrategy>(c);
    BindStrategy<PenguinToolStrategy>(c);
    // RainToolDrawStrategy, PlantSeedsToolStrategy, FreezingToolStrategy
    c.BindInterfacesTo<HeatToolStrategy>().AsSingle();
    // FireToolStrategy
    c.BindInterfacesTo<LightingToolDrawStrategy>().AsSingle();
    c.BindInterfacesTo<DeathToolStrategy>().AsSingle();
    // LavaToolStrategy
    c.BindInterfacesTo<VolcanoToolStrategy>().AsSingle();
    // AcidToolStrategy
    c.BindInterfacesTo<PlagueToolDrawStrategy>().AsSingle();
    // GrenadeToolStrategy, NapalmExplosionStrategy, MegaExplosionStrategy
    c.BindInterfacesTo<EarthquakeToolStrategy>().AsSingle();
    c.BindInterfacesTo<MeteoriteToolStrategy>().AsSingle();
    c.BindInterfacesTo<LaserRayToolStrategy>().AsSingle();
    // BlackHoleExplosionToolStrategy, PalmToolStrategy, TreeToolStrategy, CristmasTreeToolStrategy,
    // CactusToolStrategy, BushToolStrategy, SelectUnitToolStrategy, SelectSettlementToolStrategy
}

}  // namespace terrarch::world::tools
